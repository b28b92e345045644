#include <QtTest>

#include "colour_contrast.h"

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;  // 0x00BBGGRR
constexpr Colour kMagenta = 0xFF00FF;

constexpr Colour Grey(std::uint8_t level) {
    return MakeColour(level, level, level);
}

}  // namespace

class ColourContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void contrastRatio_data();
    void contrastRatio();
    void textColourOnFace_data();
    void textColourOnFace();
};

void ColourContrastTest::contrastRatio_data() {
    QTest::addColumn<Colour>("first");
    QTest::addColumn<Colour>("second");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << kBlack << kWhite << 21.0;
    QTest::newRow("white on black, the same") << kWhite << kBlack << 21.0;
    QTest::newRow("a colour on itself") << kMagenta << kMagenta << 1.0;
    // WCAG's own examples: #767676 is the lightest grey that reads on white.
    QTest::newRow("#767676 on white") << Grey(0x76) << kWhite << 4.54;
    QTest::newRow("#777777 on white") << Grey(0x77) << kWhite << 4.48;
    // Channels weigh differently: pure red is much darker to the eye than pure green.
    QTest::newRow("red on black") << kRed << kBlack << 5.25;
    QTest::newRow("green on black") << MakeColour(0, 0xFF, 0) << kBlack << 15.3;
}

void ColourContrastTest::contrastRatio() {
    QFETCH(Colour, first);
    QFETCH(Colour, second);
    QFETCH(double, ratio);
    QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(first, second))));
}

void ColourContrastTest::textColourOnFace_data() {
    QTest::addColumn<Colour>("given");
    QTest::addColumn<Colour>("face");
    QTest::addColumn<Colour>("themeText");
    QTest::addColumn<Colour>("drawn");
    const Colour lightFace = MakeColour(0xEF, 0xEF, 0xEF);
    const Colour darkFace = MakeColour(0x35, 0x35, 0x35);
    const Colour lightText = MakeColour(0xEE, 0xEE, 0xEC);
    // A light theme keeps black exactly, whatever its own text colour.
    QTest::newRow("light face, black theme text") << kBlack << lightFace << kBlack << kBlack;
    QTest::newRow("light face, grey theme text") << kBlack << lightFace << Grey(0x30) << kBlack;
    QTest::newRow("white face") << kBlack << kWhite << Grey(0x20) << kBlack;
    // Black stays while it still reads (4.62:1 on #767676) and gives way just below.
    QTest::newRow("face where black just reads") << kBlack << Grey(0x76) << kWhite << kBlack;
    QTest::newRow("face where black no longer reads") << kBlack << Grey(0x70) << kWhite << kWhite;
    // A dark face: the theme's own text colour.
    QTest::newRow("dark face") << kBlack << darkFace << lightText << lightText;
    QTest::newRow("black face") << kBlack << kBlack << lightText << lightText;
    // A theme whose text does not read on its own face: white reads best on a dark one.
    QTest::newRow("dark face, dark theme text") << kBlack << darkFace << Grey(0x50) << kWhite;
    // Coloured texts keep their colours, readable or not.
    QTest::newRow("red on a dark face") << kRed << darkFace << lightText << kRed;
    QTest::newRow("magenta on a dark face") << kMagenta << darkFace << lightText << kMagenta;
    QTest::newRow("white on a light face") << kWhite << lightFace << kBlack << kWhite;
    QTest::newRow("near black on a dark face") << Grey(1) << darkFace << lightText << Grey(1);
}

void ColourContrastTest::textColourOnFace() {
    QFETCH(Colour, given);
    QFETCH(Colour, face);
    QFETCH(Colour, themeText);
    QFETCH(Colour, drawn);
    QCOMPARE(TextColourOnFace(given, face, themeText), drawn);
}

QTEST_APPLESS_MAIN(ColourContrastTest)
#include "test_colour_contrast.moc"
