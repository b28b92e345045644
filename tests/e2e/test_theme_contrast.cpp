// The texts of the three windows as they reach the screen, under two light styles and a
// dark one, measured from the pixels of screenshots of the built program.
#include <QHash>
#include <QtTest>

#include "colour_contrast.h"
#include "program_under_test.h"

namespace {

const QString kProgram = QStringLiteral(GLYPHORA_PROGRAM);
const QString kMain = QStringLiteral("Glyphora  v3.0 官方正式版");
const QString kAbout = QStringLiteral("关于本软件");
const QString kFont = QStringLiteral("字体下载与安装");

// How a text is given in the window tables.
enum class Given {
    BlackOnFace,   // black on the face colour: follows a dark theme
    Theme,         // a button's caption: the theme's own colours
    BlackOnWhite,  // an edit box: black on white whatever the theme
    Coloured,      // a coloured text on the face colour: keeps its colour
};

struct TextArea {
    const char* what;
    QRect area;  // in the window's client area, where the text stands
    Given given;
    QRgb colour = 0;  // coloured texts
};

// The check box caption lies right of its indicator; the About window's warning is
// measured above the button drawn over it.
const TextArea kMainTexts[] = {
    {"中文姓名：", {8, 8, 56, 20}, Given::BlackOnFace},
    {"英文姓名：", {208, 8, 56, 20}, Given::BlackOnFace},
    {"反色", {30, 35, 26, 20}, Given::BlackOnFace},
    {"编辑框1", {82, 10, 116, 16}, Given::BlackOnWhite},
    {"编辑框2", {274, 10, 132, 16}, Given::BlackOnWhite},
    {"预览", {84, 39, 88, 16}, Given::Theme},
    {"保存图片", {204, 39, 88, 16}, Given::Theme},
    {"关于软件", {238, 438, 62, 21}, Given::Theme},
    {"支持作者", {338, 438, 62, 21}, Given::Theme},
};
const TextArea kAboutTexts[] = {
    {"thanks and contact lines", {16, 11, 432, 133}, Given::BlackOnFace},
    {"warning", {20, 144, 384, 48}, Given::Coloured, qRgb(0xFF, 0x00, 0xFF)},
    {"请点击这里下载字体", {115, 196, 168, 24}, Given::Theme},
};
const TextArea kFontTexts[] = {
    {"字体下载地址：", {24, 152, 104, 40}, Given::BlackOnFace},
    {"installation text", {12, 7, 348, 140}, Given::Coloured, qRgb(0xFF, 0x00, 0x00)},
    {"网盘下载1", {29, 196, 72, 24}, Given::Theme},
    {"网盘下载2", {166, 196, 72, 24}, Given::Theme},
    {"网站下载", {299, 196, 72, 24}, Given::Theme},
};

Colour ToColour(QRgb rgb) {
    return MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    return ContrastRatio(ToColour(a), ToColour(b));
}

// A text's area as measured: its background is the colour most of its pixels have, its
// text the pixel that stands out most from it.
struct Reading {
    QRgb background = 0;
    QRgb strongest = 0;
    bool hasColour = false;  // some pixel has exactly the text's given colour
    double Contrast() const { return ::Contrast(strongest, background); }
};

Reading Read(const QImage& shot, QRect area, QRgb colour) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xFF000000];
    Reading reading;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) std::tie(reading.background, most) = std::pair(it.key(), it.value());
    double best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (Contrast(it.key(), reading.background) > best) {
            best = Contrast(it.key(), reading.background);
            reading.strongest = it.key();
        }
        if (it.key() == (colour | 0xFF000000)) reading.hasColour = true;
    }
    return reading;
}

bool IsBlack(QRgb rgb) {
    return qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb) && qRed(rgb) <= 8;
}

QString Hex(QRgb rgb) {
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

}  // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void textsReadOnTheirFace_data();
    void textsReadOnTheirFace();

  private:
    void Check(const QImage& shot, QPoint client, const TextArea& text, bool dark);
};

void ThemeContrastTest::textsReadOnTheirFace_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QTest::newRow("default style") << QString() << false;
    // What a GNOME desktop gives its programs, in light mode, whose own text colour is a
    // dark grey, and in dark mode.
    QTest::newRow("Adwaita") << QStringLiteral("Adwaita") << false;
    QTest::newRow("Adwaita-Dark") << QStringLiteral("Adwaita-Dark") << true;
}

void ThemeContrastTest::Check(const QImage& shot, QPoint client, const TextArea& text, bool dark) {
    const Reading reading = Read(shot, text.area.translated(client), text.colour);
    const QString seen =
        QStringLiteral("%1: %2 on %3, %4:1")
            .arg(QString::fromUtf8(text.what), Hex(reading.strongest), Hex(reading.background))
            .arg(reading.Contrast(), 0, 'f', 2);
    qInfo().noquote() << seen;
    switch (text.given) {
        case Given::BlackOnFace:
            if (dark) {
                // The style is in force: black would not read on this face.
                QVERIFY2(Contrast(qRgb(0, 0, 0), reading.background) < kReadableContrast,
                         qPrintable(seen));
                QVERIFY2(reading.Contrast() >= kReadableContrast, qPrintable(seen));
            } else {
                // Black, not the theme's own text colour: the darkest pixel is a neutral
                // grey at most a shade off black where a thin stroke is smoothed.
                QVERIFY2(IsBlack(reading.strongest), qPrintable(seen));
            }
            break;
        case Given::Theme:
            QVERIFY2(reading.Contrast() >= kReadableContrast, qPrintable(seen));
            break;
        case Given::BlackOnWhite:
            QVERIFY2(reading.background == qRgb(0xFF, 0xFF, 0xFF), qPrintable(seen));
            QVERIFY2(IsBlack(reading.strongest), qPrintable(seen));
            break;
        case Given::Coloured:
            // Drawn in its own colour on either theme; how well it reads is noted above.
            QVERIFY2(reading.hasColour, qPrintable(seen));
            qInfo().noquote() << QStringLiteral("  %1 on %2: %3:1")
                                     .arg(Hex(text.colour), Hex(reading.background))
                                     .arg(Contrast(text.colour, reading.background), 0, 'f', 2);
            break;
    }
}

void ThemeContrastTest::textsReadOnTheirFace() {
    QFETCH(QString, style);
    QFETCH(bool, dark);
    ProgramUnderTest program(kProgram,
                             style.isEmpty() ? QStringList() : QStringList{"-style", style});
    program.SetEnvironment("QT_STYLE_OVERRIDE", "");
    QVERIFY(program.Start(kMain));

    const unsigned long main = program.WaitForWindow(kMain);
    const QPoint mainClient = program.ClientGeometry(main).topLeft();
    QImage shot = program.Screenshot();
    for (const TextArea& text : kMainTexts)
        Check(shot, mainClient, text, dark);
    QVERIFY(!QTest::currentTestFailed());

    program.Click(mainClient + QRect(234, 434, 70, 29).center());
    const unsigned long about = program.WaitForWindow(kAbout);
    QVERIFY(about != 0);
    const QPoint aboutClient = program.ClientGeometry(about).topLeft();
    shot = program.Screenshot();
    for (const TextArea& text : kAboutTexts)
        Check(shot, aboutClient, text, dark);
    QVERIFY(!QTest::currentTestFailed());

    program.Click(aboutClient + QRect(111, 192, 176, 32).center());
    const unsigned long font = program.WaitForWindow(kFont);
    QVERIFY(font != 0);
    shot = program.Screenshot();
    for (const TextArea& text : kFontTexts)
        Check(shot, program.ClientGeometry(font).topLeft(), text, dark);
    QVERIFY(!QTest::currentTestFailed());

    for (const QString& title : {kFont, kAbout}) {
        program.Key("Escape");
        QVERIFY(program.WaitForWindowGone(title));
    }
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

QTEST_MAIN(ThemeContrastTest)
#include "test_theme_contrast.moc"
