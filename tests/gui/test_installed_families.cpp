#include <QFile>
#include <QFontDatabase>
#include <QtTest>

#include "font_renaming.h"
#include "installed_families.h"
#include "stand_in_fonts.h"

namespace {

// A stand-in for the platform's answer: only these two families exist.
bool OnlyTwoInstalled(const QString& family) {
    return family == "Noto Serif CJK SC" || family == "LXGW WenKai";
}

bool NoneInstalled(const QString&) {
    return false;
}

}  // namespace

class InstalledFamiliesTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { SetInstalledFamilyCheck(nullptr); }
    void familiesTheSystemHas_data();
    void familiesTheSystemHas();
    void aFaceRegisteredLaterIsFoundAndForgottenWhenRemoved();
    void standInsLeaveOutOnlyMissingFamilies_data();
    void standInsLeaveOutOnlyMissingFamilies();
};

void InstalledFamiliesTest::familiesTheSystemHas_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("installed");
    // The suite's machine has these from tools/setup (fonts-noto-cjk, fonts-wqy-microhei).
    QTest::newRow("first name") << "Noto Serif CJK SC" << true;
    QTest::newRow("other case") << "noto serif cjk sc" << true;
    QTest::newRow("without blanks") << "NotoSerifCJKSC" << true;
    QTest::newRow("a face's second name") << "文泉驿微米黑" << true;
    QTest::newRow("missing") << "方正小篆体 no such face" << false;
    // An empty name and a name of only blanks are never reported as installed.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("only blanks") << "   " << false;
}

void InstalledFamiliesTest::familiesTheSystemHas() {
    QFETCH(QString, family);
    QFETCH(bool, installed);
    QCOMPARE(FamilyMayBeInstalled(family), installed);
}

// The program lists the families once and keeps the list: a face registered after that,
// as a user's installed family would be found, must still count, and not after removal.
void InstalledFamiliesTest::aFaceRegisteredLaterIsFoundAndForgottenWhenRemoved() {
    // The family starts out missing, and the face below is DejaVu Sans Mono renamed by
    // FontWithFamily, so it can only be found through its registration.
    const QString family = "琮翊签名体 test copy";
    QVERIFY(!FamilyMayBeInstalled(family));
    QFile file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const int id =
        QFontDatabase::addApplicationFontFromData(FontWithFamily(file.readAll(), family));
    QVERIFY(id >= 0);
    QVERIFY(FamilyMayBeInstalled(family));
    QVERIFY(QFontDatabase::removeApplicationFont(id));
    QVERIFY(!FamilyMayBeInstalled(family));
    // Removal forgets only the added face; a family present from the start is still found.
    QVERIFY(FamilyMayBeInstalled("Noto Serif CJK SC"));
}

void InstalledFamiliesTest::standInsLeaveOutOnlyMissingFamilies_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("check");  // 0 none, 1 only two installed, 2 none installed
    QTest::addColumn<QStringList>("families");
    const QStringList sealAll = {"方正小篆体",     "ZCOOL XiaoWei", "Noto Serif CJK SC",
                                 "AR PL UMing CN", "LXGW WenKai",   "AR PL UKai CN",
                                 "HanaMinA",       "HanaMinB"};
    QTest::newRow("no check: the whole order") << "方正小篆体" << 0 << sealAll;
    // With only two families present, the eight-family order shrinks to those two, kept in their
    // relative order.
    QTest::newRow("missing ones left out, order kept")
        << "方正小篆体" << 1 << QStringList{"Noto Serif CJK SC", "LXGW WenKai"};
    QTest::newRow("labels") << "宋体" << 1 << QStringList{"Noto Serif CJK SC"};
    // When the check rejects every family, the whole order comes back instead of an empty list.
    QTest::newRow("nothing installed: the whole order") << "方正小篆体" << 2 << sealAll;
    QTest::newRow("unknown family, missing") << "Some Face" << 1 << QStringList{"Some Face"};
    QTest::newRow("unknown family, installed") << "LXGW WenKai" << 1 << QStringList{"LXGW WenKai"};
}

void InstalledFamiliesTest::standInsLeaveOutOnlyMissingFamilies() {
    QFETCH(QString, family);
    QFETCH(int, check);
    QFETCH(QStringList, families);
    // The row's int picks the check by its index here, so 0, 1 and 2 must match this order;
    // nullptr means no check, and the order comes back unfiltered.
    const FamilyCheck checks[] = {nullptr, OnlyTwoInstalled, NoneInstalled};
    SetInstalledFamilyCheck(checks[check]);
    QCOMPARE(FamilyWithStandIns(family), families);
}

QTEST_MAIN(InstalledFamiliesTest)
#include "test_installed_families.moc"
