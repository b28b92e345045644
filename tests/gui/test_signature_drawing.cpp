#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "files_on_disk.h"
#include "ink.h"
#include "program_fonts.h"
#include "run_tool.h"
#include "signature_design.h"
#include "signature_drawing.h"
#include "signature_shape.h"

// Needs rsvg-convert (librsvg), pdftoppm, pdfinfo and pdffonts (poppler) and ImageMagick's
// identify, to read what is written as other programs read it.

namespace {

constexpr std::size_t kSeal = 0;
constexpr std::size_t kGrass = 1;
constexpr std::size_t kFirstEnglish = 4;
constexpr std::size_t kSecondEnglish = 5;

QImage Picture(const SignatureDesign& design) {
    return SignatureDrawing(design).Image();
}

QRect AlphaBox(const QImage& picture) {
    return InkBox(AlphaInk(picture));
}

double InkMismatch(const QImage& a, const QImage& b) {
    return UnmatchedInk(DarkInk(OnWhite(a)), DarkInk(OnWhite(b)));
}

}  // namespace

// A designed signature laid out once and written as a picture, an SVG and a PDF, checked
// on what is drawn and on what other programs read from the files.
class SignatureDrawingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void defaultSizeIsTheStylesWhateverTheNamesLength_data();
    void defaultSizeIsTheStylesWhateverTheNamesLength();
    void smallLettersAloneStayInProportion();
    void slantLeansTheOutlinesByItsTangent_data();
    void slantLeansTheOutlinesByItsTangent();
    void spacingMovesTheCharactersApart();
    void inkAndGround();
    void filesHaveThePicturesShapeColourAndPrintedSize_data();
    void filesHaveThePicturesShapeColourAndPrintedSize();
    void hostileNamesGiveFilesThatReadersOpen_data();
    void hostileNamesGiveFilesThatReadersOpen();
    void oneDesignGivesTheSameBytesInEveryRun();
    void namesWithoutAPictureGiveNothing_data();
    void namesWithoutAPictureGiveNothing();

  private:
    QTemporaryDir dir_;
};

void SignatureDrawingTest::initTestCase() {
    // The faces the program draws with.
    QVERIFY(SetUpProgramFonts() >= 6);
    QVERIFY(dir_.isValid());
}

void SignatureDrawingTest::defaultSizeIsTheStylesWhateverTheNamesLength_data() {
    QTest::addColumn<qulonglong>("style");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("longName");
    QTest::addColumn<int>("height");
    QTest::newRow("seal") << qulonglong(kSeal) << "苏墨"
                          << "爱新觉罗溥仪" << 192;
    // At the same em, the z of Dadaz reaches far below the other name's letters.
    QTest::newRow("first English") << qulonglong(kFirstEnglish) << "Dadaz"
                                   << "Catherine Zeta-Jones" << 148;
    QTest::newRow("second English") << qulonglong(kSecondEnglish) << "Dadaz"
                                    << "Catherine Zeta-Jones" << 148;
}

void SignatureDrawingTest::defaultSizeIsTheStylesWhateverTheNamesLength() {
    QFETCH(qulonglong, style);
    QFETCH(QString, shortName);
    QFETCH(QString, longName);
    QFETCH(int, height);
    QCOMPARE(DefaultHeightPixels(style), height);
    const QRect shortInk = AlphaBox(Picture(DefaultDesign(style, shortName)));
    const QRect longInk = AlphaBox(Picture(DefaultDesign(style, longName)));
    qInfo("%s: %d x %d, %s: %d x %d", qPrintable(shortName), shortInk.width(), shortInk.height(),
          qPrintable(longName), longInk.width(), longInk.height());
    QVERIFY(longInk.width() > shortInk.width() * 2);
    for (const QRect& ink : {shortInk, longInk})
        QVERIFY2(qAbs(ink.height() - height) <= 2, qPrintable(QString::number(ink.height())));
}

void SignatureDrawingTest::smallLettersAloneStayInProportion() {
    // Small letters and a single stroke grow at most half as much again as the em: not to
    // the height of capitals and descenders.
    for (const auto& [style, name] :
         {std::pair{kFirstEnglish, QString("mona")}, std::pair{kSeal, QString("一")}}) {
        const int height = DefaultHeightPixels(style);
        const int ink = AlphaBox(Picture(DefaultDesign(style, name))).height();
        QVERIFY2(ink < height * 0.8, qPrintable(QString("%1: %2").arg(name).arg(ink)));
    }
}

void SignatureDrawingTest::slantLeansTheOutlinesByItsTangent_data() {
    QTest::addColumn<qulonglong>("style");
    QTest::addColumn<QString>("name");
    // Whether the name's leftmost and rightmost strokes reach its full height, so that its
    // ink box widens by the whole shear.
    QTest::addColumn<bool>("upright");
    QTest::newRow("seal, boxes") << qulonglong(kSeal) << "田国" << true;
    QTest::newRow("grass") << qulonglong(kGrass) << "王小明" << false;
    QTest::newRow("English") << qulonglong(kFirstEnglish) << "Dadaz" << false;
}

void SignatureDrawingTest::slantLeansTheOutlinesByItsTangent() {
    QFETCH(qulonglong, style);
    QFETCH(QString, name);
    QFETCH(bool, upright);
    SignatureDesign design = DefaultDesign(style, name);
    const QImage straight = Picture(design);
    const QRect straightInk = AlphaBox(straight);
    // The ink's middle in its top quarter less that in its bottom quarter.
    auto lean = [](const QImage& picture, const QRect& box) {
        const InkGrid grid = AlphaInk(picture);
        auto middle = [&](int from, int to) {
            long long sum = 0, weight = 0;
            for (int y = from; y < to; ++y)
                for (int x = 0; x < grid.width; ++x) {
                    sum += (long long)x * grid.At(x, y);
                    weight += grid.At(x, y);
                }
            return weight == 0 ? 0.0 : double(sum) / double(weight);
        };
        const int quarter = box.height() / 4;
        return middle(box.top(), box.top() + quarter) -
               middle(box.bottom() - quarter, box.bottom() + 1);
    };
    for (int slant : {15, -15}) {
        design.slantDegrees = slant;
        const QImage leaning = Picture(design);
        const QRect ink = AlphaBox(leaning);
        const double shear = ink.height() * std::tan(15 * M_PI / 180);
        const int widening = ink.width() - straightInk.width();
        qInfo("slant %d: %d x %d against %d x %d, the shear %.1f", slant, ink.width(), ink.height(),
              straightInk.width(), straightInk.height(), shear);
        // A shear keeps the height, but for where the edge pixels fall.
        QVERIFY(qAbs(ink.height() - straightInk.height()) <= 1);
        QVERIFY(widening <= shear + 2);
        // Leaning right, the upright strokes at the name's ends take the whole shear.
        if (upright && slant > 0) QVERIFY(widening >= shear - 6);
        // Right when positive: the top of the ink moves right of its bottom.
        const double change = lean(leaning, ink) - lean(straight, straightInk);
        QVERIFY2(slant > 0 ? change > shear / 3 : change < -shear / 3,
                 qPrintable(QString::number(change)));
    }
}

void SignatureDrawingTest::spacingMovesTheCharactersApart() {
    SignatureDesign design = DefaultDesign(kFirstEnglish, "Dadaz");
    const int upright = AlphaBox(Picture(design)).width();
    design.spacingPercent = kLoosestSpacingPercent;
    const int loose = AlphaBox(Picture(design)).width();
    design.spacingPercent = kTightestSpacingPercent;
    const int tight = AlphaBox(Picture(design)).width();
    // Four gaps of half an em more, and of a fifth of an em less; the ink of Dadaz is
    // about an em tall.
    const double em = DefaultHeightPixels(kFirstEnglish);
    QVERIFY2(qAbs(loose - upright - 4 * 0.5 * em) <= 6, qPrintable(QString::number(loose)));
    QVERIFY2(qAbs(upright - tight - 4 * 0.2 * em) <= 6, qPrintable(QString::number(tight)));
}

void SignatureDrawingTest::inkAndGround() {
    SignatureDesign design = DefaultDesign(kGrass, "苏墨");
    design.ink = kSignatureBlueInk;
    const SignatureDrawing transparent(design);
    const QImage clear = transparent.Image();
    QVERIFY(clear.hasAlphaChannel());
    QVERIFY(TransparentShare(clear) > 0.4);
    const QColor ink = MeanInk(clear);
    QVERIFY2(ink.blue() > ink.red() + 60 && ink.blue() > ink.green() + 40, qPrintable(ink.name()));
    // Formats without transparency get the same ink on white.
    const QImage onWhite = transparent.ImageOnWhite();
    QVERIFY(!onWhite.hasAlphaChannel());
    QCOMPARE(onWhite.pixel(0, 0), qRgb(255, 255, 255));
    QVERIFY(InkMismatch(onWhite, clear) < 0.01);

    design.ground = SignatureGround::White;
    const QImage white = SignatureDrawing(design).Image();
    QCOMPARE(TransparentShare(white), 0.0);
    const QImage opaque = white.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x)
            QCOMPARE(qAlpha(opaque.pixel(x, y)), 255);
    QCOMPARE(opaque.pixel(0, 0), qRgb(255, 255, 255));
    QVERIFY(InkMismatch(white, clear) < 0.01);
}

void SignatureDrawingTest::filesHaveThePicturesShapeColourAndPrintedSize_data() {
    QTest::addColumn<qulonglong>("style");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<int>("slant");
    QTest::addColumn<bool>("white");
    QTest::newRow("seal, blue") << qulonglong(kSeal) << "苏䶮" << kSignatureBlueInk << 0 << false;
    QTest::newRow("grass, red, leaning, on white")
        << qulonglong(kGrass) << "欧阳娜娜" << kSealRedInk << 12 << true;
    QTest::newRow("English, black, leaning back")
        << qulonglong(kSecondEnglish) << "Nguyễn Thị" << kBlackInk << -10 << false;
}

void SignatureDrawingTest::filesHaveThePicturesShapeColourAndPrintedSize() {
    QFETCH(qulonglong, style);
    QFETCH(QString, name);
    QFETCH(QColor, ink);
    QFETCH(int, slant);
    QFETCH(bool, white);
    SignatureDesign design = DefaultDesign(style, name);
    design.ink = ink;
    design.slantDegrees = slant;
    design.ground = white ? SignatureGround::White : SignatureGround::Transparent;
    const SignatureDrawing drawing(design);
    QVERIFY(!drawing.IsNull());
    const QSize pixels = drawing.PixelSize();
    const QString base = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));

    // The PNG records 300 dots per inch.
    WriteFile(base + ".png", drawing.Png());
    const QImage png(base + ".png", "PNG");
    QCOMPARE(png.size(), pixels);
    const QString dpi = QString::fromLatin1(
        RunTool("identify", {"-units", "PixelsPerInch", "-format", "%x", base + ".png"}));
    QVERIFY2(qAbs(dpi.toDouble() - 300) < 0.5, qPrintable(dpi));

    // The SVG states the same size, exactly, and holds outlines, no text.
    const QByteArray svg = drawing.Svg();
    WriteFile(base + ".svg", svg);
    QVERIFY(!svg.contains("<text"));
    const QRegularExpressionMatch size =
        QRegularExpression(R"(width="([0-9.]+)pt" height="([0-9.]+)pt")").match(svg);
    QVERIFY2(size.hasMatch(), svg.left(400).constData());
    QCOMPARE(size.captured(1).toDouble() * 300 / 72, double(pixels.width()));
    QCOMPARE(size.captured(2).toDouble() * 300 / 72, double(pixels.height()));
    int exitCode = -1;
    const QImage svgDrawn = QImage::fromData(
        RunTool("rsvg-convert",
                {"--dpi-x", "300", "--dpi-y", "300", "--format", "png", base + ".svg"}, &exitCode),
        "PNG");
    QCOMPARE(exitCode, 0);
    QCOMPARE(svgDrawn.size(), pixels);

    // The PDF: one page of the picture's printed size, outlines and no fonts.
    WriteFile(base + ".pdf", drawing.Pdf());
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {base + ".pdf"}));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    const QRegularExpressionMatch page =
        QRegularExpression(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)").match(info);
    QVERIFY2(page.hasMatch(), qPrintable(info));
    QCOMPARE(page.captured(1).toDouble(), pixels.width() * 72.0 / 300);
    QCOMPARE(page.captured(2).toDouble(), pixels.height() * 72.0 / 300);
    const QStringList fonts =
        QString::fromUtf8(RunTool("pdffonts", {base + ".pdf"})).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(fonts.size(), 2);  // the heading and its rule: no font at all
    RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", base + ".pdf", base + "-pdf"},
            &exitCode);
    QCOMPARE(exitCode, 0);
    const QImage pdfDrawn(base + "-pdf.png");
    QCOMPARE(pdfDrawn.size(), pixels);

    // The same shape and colour, drawn by three programs.
    const double svgMismatch = InkMismatch(svgDrawn, png);
    const double pdfMismatch = InkMismatch(pdfDrawn, png);
    qInfo("%d x %d pixels; mismatch of the SVG %.4f, of the PDF %.4f", pixels.width(),
          pixels.height(), svgMismatch, pdfMismatch);
    QVERIFY(svgMismatch < 0.02);
    QVERIFY(pdfMismatch < 0.02);
    for (const QImage& drawn : {png, svgDrawn, pdfDrawn}) {
        const QColor mean = MeanInk(drawn);
        QVERIFY2(qAbs(mean.red() - ink.red()) < 40 && qAbs(mean.green() - ink.green()) < 40 &&
                     qAbs(mean.blue() - ink.blue()) < 40,
                 qPrintable(mean.name() + " for " + ink.name()));
    }
    // A white ground is in every file; a transparent one is in the PNG and the SVG.
    QCOMPARE(qAlpha(png.pixel(0, 0)), white ? 255 : 0);
    QCOMPARE(qAlpha(svgDrawn.pixel(0, 0)), white ? 255 : 0);
}

void SignatureDrawingTest::hostileNamesGiveFilesThatReadersOpen_data() {
    QTest::addColumn<QString>("name");
    // What the files' titles hold, as pdfinfo reads it.
    QTest::addColumn<QString>("title");
    QTest::newRow("markup") << "Tom & Jerry <b>\"x\"</b>'s"
                            << "Tom & Jerry <b>\"x\"</b>'s 英文签（Dancing Script）";
    QTest::newRow("an entity") << "A&amp;B &#0; ]]>"
                               << "A&amp;B &#0; ]]> 英文签（Dancing Script）";
    QTest::newRow("control characters")
        << QString::fromUtf16(u"Jo\u0001\u0008hn\u001B\uFFFE\uFFFF Do\u0007e")
        << "John Doe 英文签（Dancing Script）";
    QTest::newRow("lone surrogates") << QString(u'A') + QChar(0xD800) + u'B' + QChar(0xDC00) + u'C'
                                     << "ABC 英文签（Dancing Script）";
    QTest::newRow("a pair and marks")
        << QString::fromUtf16(u"\u202E😀e\u0301\u200F𠀀")
        << QString::fromUtf16(u"\u202E😀e\u0301\u200F𠀀 英文签（Dancing Script）");
    // 199 letters and then a pair, which a cut at 200 units would halve.
    QTest::newRow("a pair at the cut")
        << QString(199, u'a') + QString::fromUtf16(u"😀😀") << QString(199, u'a');
}

void SignatureDrawingTest::hostileNamesGiveFilesThatReadersOpen() {
    QFETCH(QString, name);
    QFETCH(QString, title);
    const SignatureDrawing drawing(DefaultDesign(kFirstEnglish, name));
    QVERIFY(!drawing.IsNull());
    const QSize pixels = drawing.PixelSize();
    const QString base = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    WriteFile(base + ".svg", drawing.Svg());
    WriteFile(base + ".pdf", drawing.Pdf());
    QVERIFY(QSvgRenderer(base + ".svg").isValid());
    int exitCode = -1;
    const QImage svgDrawn = QImage::fromData(
        RunTool("rsvg-convert",
                {"--dpi-x", "300", "--dpi-y", "300", "--format", "png", base + ".svg"}, &exitCode),
        "PNG");
    QCOMPARE(exitCode, 0);
    QCOMPARE(svgDrawn.size(), pixels);
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {base + ".pdf"}, &exitCode));
    QCOMPARE(exitCode, 0);
    const QRegularExpressionMatch shown =
        QRegularExpression(R"(^Title:\s+(.*)$)", QRegularExpression::MultilineOption).match(info);
    QVERIFY2(shown.hasMatch(), qPrintable(info));
    QCOMPARE(shown.captured(1), title);
    RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", base + ".pdf", base + "-pdf"},
            &exitCode);
    QCOMPARE(exitCode, 0);
    QCOMPARE(QImage(base + "-pdf.png").size(), pixels);
}

void SignatureDrawingTest::oneDesignGivesTheSameBytesInEveryRun() {
    // Latin, Chinese, a rare character and an emoji: runs of several faces, which the
    // layout gives in no fixed order.
    const QString name = QString::fromUtf16(u"Dadaz 苏墨 é 𠀀 😀");
    for (const char* format : {"svg", "png"}) {
        QByteArray first;
        for (int run = 0; run < 4; ++run) {
            int exitCode = -1;
            const QByteArray bytes = RunTool(SIGNATURE_FILES_PROBE, {"4", name, format}, &exitCode);
            QCOMPARE(exitCode, 0);
            QVERIFY(!bytes.isEmpty());
            if (run == 0) first = bytes;
            QVERIFY2(bytes == first, format);
        }
    }
}

void SignatureDrawingTest::namesWithoutAPictureGiveNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << "   ";
    QTest::newRow("a control character") << "\t";
    // Far wider than any picture is made for, refused before it is laid out.
    QTest::newRow("forty thousand characters") << QString(40000, QChar(u'墨'));
}

void SignatureDrawingTest::namesWithoutAPictureGiveNothing() {
    QFETCH(QString, name);
    for (std::size_t style : {kSeal, kFirstEnglish}) {
        const SignatureDrawing drawing(DefaultDesign(style, name));
        QVERIFY(drawing.IsNull());
        QVERIFY(drawing.Image().isNull());
        QVERIFY(drawing.ImageOnWhite().isNull());
        QVERIFY(drawing.Png().isEmpty());
        QVERIFY(drawing.Svg().isEmpty());
        QVERIFY(drawing.Pdf().isEmpty());
    }
}

QTEST_MAIN(SignatureDrawingTest)
#include "test_signature_drawing.moc"
