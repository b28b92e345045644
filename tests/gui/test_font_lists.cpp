// The shortcuts taken with a font's list of families must not change what it draws or
// how it measures. Leaving out the families that are not installed must not change a
// single pixel: the toolkit would skip them anyway. A family that a face names only in
// Chinese, as the commercial style faces do, is installed too. The first family alone
// must give the height and ascent the whole list gives.
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "bundled_fonts.h"
#include "font_record.h"
#include "font_renaming.h"
#include "installed_families.h"
#include "stand_in_fonts.h"
#include "style_table.h"

namespace {

QImage Draw(const QStringList& families, int pixels, const QString& text) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixels);
    QImage image(pixels * (int(text.size()) + 2), pixels * 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(pixels / 2.0, pixels * 1.4), text);
    return image;
}

QStringList Families(const QString& family, FamilyPresence presence) {
    LeaveOutMissingFamilies(presence);
    const QStringList families = FamilyWithStandIns(family);
    LeaveOutMissingFamilies(nullptr);
    return families;
}

QStringList StyleFamilies() {
    QStringList families{"宋体"};
    for (const SignatureStyle& style : kStyleTable)
        families << QString::fromUtf8(style.family);
    return families;
}

}  // namespace

class FontListsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QCOMPARE(RegisterBundledFonts(), 7); }
    void shorterListsDrawTheSame_data();
    void shorterListsDrawTheSame();
    void familyNamedOnlyInChineseStays();
    void firstFamilyAloneMeasuresTheSame();
};

void FontListsTest::shorterListsDrawTheSame_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("names the window starts with") << "苏墨 Dadaz";
    QTest::newRow("rare standard characters") << "仉芄岈劢卮犰钋钌迕";
    QTest::newRow("traditional and extension B") << "張偉 䶮𠀀";
    QTest::newRow("Latin Extended and Vietnamese") << "Łukasz Dvořák Nguyễn Thị";
    QTest::newRow("scripts no listed face has") << "שלום Ωμέγα ☺";
}

void FontListsTest::shorterListsDrawTheSame() {
    QFETCH(QString, text);
    int shortened = 0;
    for (const QString& family : StyleFamilies()) {
        const QStringList whole = Families(family, nullptr);
        const QStringList found = Families(family, MayBeInstalledFamily);
        shortened += found.size() < whole.size();
        for (int pixels : {12, 48})
            QVERIFY2(Draw(found, pixels, text) == Draw(whole, pixels, text),
                     qPrintable(
                         QString("%1 at %2 px: %3").arg(family).arg(pixels).arg(found.join(", "))));
    }
    // Most style families are commercial faces missing here; else nothing was compared.
    QVERIFY(shortened >= 4);
}

void FontListsTest::familyNamedOnlyInChineseStays() {
    QFile file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const int id = QFontDatabase::addApplicationFontFromData(
        FontWithFamily(file.readAll(), "Glyphora Test Xingkai", "华文行楷"));
    QVERIFY(id >= 0);
    const QStringList found = Families("华文行楷", MayBeInstalledFamily);
    QCOMPARE(found.value(0), QString("华文行楷"));
    const QImage testFace = Draw({"Glyphora Test Xingkai"}, 48, "Dadaz");
    QCOMPARE(Draw(found, 48, "Dadaz"), testFace);
    QCOMPARE(Draw(Families("华文行楷", nullptr), 48, "Dadaz"), testFace);
}

void FontListsTest::firstFamilyAloneMeasuresTheSame() {
    int alone = 0;
    for (const QString& family : StyleFamilies()) {
        for (FamilyPresence presence : {FamilyPresence(nullptr), &MayBeInstalledFamily}) {
            QFont font;
            font.setFamilies(Families(family, presence));
            for (int pixels : {12, 37, 48}) {
                font.setPixelSize(pixels);
                const QFont first = FirstFamilyAlone(font);
                // It stands alone where the toolkit finds the first family by that name.
                const bool found = QFontInfo(font).family().compare(font.families().first(),
                                                                    Qt::CaseInsensitive) == 0;
                QCOMPARE(first.families().size() == 1, found);
                alone += found;
                const QFontMetrics whole(font), single(first);
                const QString what =
                    QString("%1 at %2 px").arg(font.families().join(", ")).arg(pixels);
                QVERIFY2(single.height() == whole.height(), qPrintable(what));
                QVERIFY2(single.ascent() == whole.ascent(), qPrintable(what));
                QVERIFY2(single.descent() == whole.descent(), qPrintable(what));
            }
        }
    }
    QVERIFY(alone > 0);
}

QTEST_MAIN(FontListsTest)
#include "test_font_lists.moc"
