// Naming the first family that is installed ahead of a list whose first family is not
// must not change a single pixel of what the list draws, even where no listed face has a
// character and the missing families decide which platform face draws it. A family that
// a face names only in Chinese, as the commercial style faces do, is installed too.
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "bundled_fonts.h"
#include "font_renaming.h"
#include "installed_families.h"
#include "portable_build.h"
#include "stand_in_fonts.h"
#include "style_table.h"

namespace {

// Qt keeps the faces it loaded for a family and script, with the fallbacks of whichever
// list asked for them first; adding and removing a face makes it forget them, so each
// list draws with faces of its own.
void ForgetLoadedFaces() {
    static const QByteArray face = [] {
        QFile file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
        return file.open(QIODevice::ReadOnly)
                   ? FontWithFamily(file.readAll(), "Glyphora Forgetting Face")
                   : QByteArray();
    }();
    QFontDatabase::removeApplicationFont(QFontDatabase::addApplicationFontFromData(face));
}

QImage Draw(const QStringList& families, int pixels, const QString& text) {
    ForgetLoadedFaces();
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
    PutFoundFamilyFirst(presence);
    const QStringList families = FamilyWithStandIns(family);
    PutFoundFamilyFirst(nullptr);
    return families;
}

QStringList StyleFamilies() {
    QStringList families{QString::fromUtf8(kLabelFaces.family)};
    for (const SignatureStyle& style : kStyleTable)
        families << QString::fromUtf8(style.faces.family);
    return families;
}

}  // namespace

class FontListsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QCOMPARE(RegisterBundledFonts(), 7); }
    void foundFamilyFirstDrawsTheSame_data();
    void foundFamilyFirstDrawsTheSame();
    void familyNamedOnlyInChineseStays();
};

void FontListsTest::foundFamilyFirstDrawsTheSame_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("names the window starts with") << "苏墨 Dadaz";
    QTest::newRow("rare standard characters") << "仉芄岈劢卮犰钋钌迕";
    QTest::newRow("traditional and extension B") << "張偉 䶮𠀀";
    QTest::newRow("Latin Extended and Vietnamese") << "Łukasz Dvořák Nguyễn Thị";
    QTest::newRow("scripts no listed face has") << "שלום Ωμέγα ☺";
}

void FontListsTest::foundFamilyFirstDrawsTheSame() {
    if (kPortableBuild)
        QSKIP("the portable build asks no font list which families exist, so none is reordered");
    QFETCH(QString, text);
    int reordered = 0;
    for (const QString& family : StyleFamilies()) {
        const QStringList whole = Families(family, nullptr);
        const QStringList found = Families(family, MayBeInstalledFamily);
        reordered += found.value(0) != whole.value(0);
        for (int pixels : {12, 48})
            QVERIFY2(Draw(found, pixels, text) == Draw(whole, pixels, text),
                     qPrintable(
                         QString("%1 at %2 px: %3").arg(family).arg(pixels).arg(found.join(", "))));
    }
    // Most style families are commercial faces missing here; else nothing was compared.
    QVERIFY(reordered >= 4);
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

QTEST_MAIN(FontListsTest)
#include "test_font_lists.moc"
