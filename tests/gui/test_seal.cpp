/*
 * Checks seals from design to output: which characters CarvedCharacters keeps, where each one is
 * carved, the transparency and vermilion of the ink, and how the two carvings cover the seal. It
 * also checks the printed size that the PNG, SVG and PDF state when read back by outside tools,
 * that wear repeats for a pattern number, and where a seal stamped on a signature lands. Pictures
 * are compared through AlphaInk or DarkInk grids and the scores UnmatchedInk gives, where a lower
 * score means closer ink. Files go into a temporary directory owned by the test object, and
 * initTestCase requires at least six program fonts before anything is drawn.
 */
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "files_on_disk.h"
#include "ink.h"
#include "program_fonts.h"
#include "run_tool.h"
#include "seal_design.h"
#include "seal_drawing.h"
#include "signature_design.h"
#include "signature_drawing.h"
#include "signature_shape.h"

// Needs rsvg-convert (librsvg), pdftoppm and pdfinfo (poppler) and ImageMagick's identify,
// to read the files as other programs read them.

namespace {

constexpr double kMillimetresPerInch = 25.4;

// Only the text, carving and shape are set; every other SealDesign field keeps its default until a
// test changes it.
SealDesign Seal(const QString& text, SealCarving carving = SealCarving::RedText,
                SealShape shape = SealShape::Square) {
    SealDesign design;
    design.text = text;
    design.carving = carving;
    design.shape = shape;
    return design;
}

// The ink of `picture` inside `area`, cut to its own box and scaled to a small square:
// a character's shape whatever the size and proportions of its cell.
QImage CharacterShape(const QImage& picture, const QRect& area) {
    const QImage part = picture.copy(area);
    const QRect box = InkBox(AlphaInk(part));
    // An area without ink gives a null image, which the layout test rejects for each part it
    // reads.
    if (box.isEmpty()) return {};
    // Scaling to 48 by 48 without keeping proportions makes a character drawn alone in the full
    // seal comparable with the same character squeezed into half or a quarter of it.
    return part.copy(box).scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The layout test takes a lower score as a closer match and wants the best match under 0.2.
double Mismatch(const QImage& a, const QImage& b) {
    return UnmatchedInk(AlphaInk(a), AlphaInk(b));
}

// Share of the pixels in `area` that are mostly covered by ink.
double InkedShare(const QImage& picture, const QRect& area) {
    const InkGrid grid = AlphaInk(picture.copy(area));
    const auto inked =
        std::count_if(grid.ink.begin(), grid.ink.end(), [](int a) { return a > 127; });
    return double(inked) / double(grid.ink.size());
}

// The box of the pixels whose colour is near the seal's red, on white.
QRect RedBox(const QImage& picture) {
    const QImage image = OnWhite(picture);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Strong red with low green and blue: a pixel of 200, 60, 50 counts, while a grey or
            // black stroke does not, nor does white where the picture was transparent.
            if (qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110)
                box |= QRect(x, y, 1, 1);
        }
    return box;
}

}  // namespace

// The seal cut from its design: its characters in reading order, its ink, its files and
// its place beside a signature.
class SealTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void carvedCharacters_data();
    void carvedCharacters();
    void charactersReadFromTheRightInColumns_data();
    void charactersReadFromTheRightInColumns();
    void transparentWhereThereIsNoInk();
    void whiteTextIsMostlyRedAndRedTextMostlyPaper();
    void filesStateThePrintedSize_data();
    void filesStateThePrintedSize();
    void thePatternNumberDecidesTheWear();
    void signatureStampedInEveryOutput();

  private:
    // Holds every file the test writes, each under its own base name; the directory is removed
    // together with the test object.
    QTemporaryDir dir_;
};

void SealTest::initTestCase() {
    QVERIFY(SetUpProgramFonts() >= 6);
    QVERIFY(dir_.isValid());
}

// At most four characters are carved, and a fill goes only into free places: two characters plus
// 之印 make four; three plus 之印 would make five, so only 印 is added; four leave no room.
void SealTest::carvedCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fill");
    QTest::addColumn<QStringList>("carved");
    QTest::newRow("name and 之印")
        << "苏墨" << int(SealFill::ZhiYin) << QStringList{"苏", "墨", "之", "印"};
    QTest::newRow("three and 之印: 印 alone fits")
        << "张三丰" << int(SealFill::ZhiYin) << QStringList{"张", "三", "丰", "印"};
    QTest::newRow("four and 印: no room")
        << "欧阳娜娜" << int(SealFill::Yin) << QStringList{"欧", "阳", "娜", "娜"};
    QTest::newRow("six cut to four")
        << "爱新觉罗溥仪" << int(SealFill::None) << QStringList{"爱", "新", "觉", "罗"};
    // 𠀀 takes two UTF-16 units and e with a combining acute takes two code points, yet each is
    // carved as one character.
    QTest::newRow("surrogate pairs and marks count once")
        << QString::fromUtf8("𠀀䶮e\u0301") << int(SealFill::None)
        << QStringList{QString::fromUtf8("𠀀"), "䶮", QString::fromUtf8("e\u0301")};
    QTest::newRow("spaces dropped")
        << " 苏 墨 " << int(SealFill::Yin) << QStringList{"苏", "墨", "印"};
    // Only spaces leave no name, and the fill is not carved on its own.
    QTest::newRow("no name, no fill") << "  " << int(SealFill::ZhiYin) << QStringList{};
}

void SealTest::carvedCharacters() {
    QFETCH(QString, text);
    QFETCH(int, fill);
    QFETCH(QStringList, carved);
    SealDesign design = Seal(text);
    // The data column is an int, so the fill is cast back to SealFill here.
    design.fill = SealFill(fill);
    QCOMPARE(CarvedCharacters(design), carved);
    // A seal without a character has no picture and no file.
    const SealDrawing drawing(design);
    QCOMPARE(drawing.IsNull(), carved.isEmpty());
    if (carved.isEmpty()) {
        QVERIFY(drawing.Png().isEmpty());
        QVERIFY(drawing.Svg().isEmpty());
        QVERIFY(drawing.Pdf().isEmpty());
    }
}

void SealTest::charactersReadFromTheRightInColumns_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shape");
    // Where each character is, as a part of the seal: left, top, width, height.
    QTest::addColumn<QList<QRectF>>("parts");
    // Parts are fractions of the seal's width and height, right column first. Three characters
    // give the first one the whole right column and stack the other two on the left; four go top
    // then bottom in the right column, then in the left.
    const QRectF right(0.5, 0, 0.5, 1), left(0, 0, 0.5, 1);
    const QRectF rightTop(0.5, 0, 0.5, 0.5), rightBottom(0.5, 0.5, 0.5, 0.5);
    const QRectF leftTop(0, 0, 0.5, 0.5), leftBottom(0, 0.5, 0.5, 0.5);
    QTest::newRow("two side by side") << "苏墨" << int(SealShape::Square) << QList{right, left};
    QTest::newRow("three") << "苏墨林" << int(SealShape::Square)
                           << QList{right, leftTop, leftBottom};
    QTest::newRow("four") << "苏墨林水" << int(SealShape::Square)
                          << QList{rightTop, rightBottom, leftTop, leftBottom};
    QTest::newRow("two in a circle") << "林水" << int(SealShape::Round) << QList{right, left};
    QTest::newRow("two stacked in an oval")
        << "苏墨" << int(SealShape::Oval) << QList{QRectF(0, 0, 1, 0.5), QRectF(0, 0.5, 1, 0.5)};
}

void SealTest::charactersReadFromTheRightInColumns() {
    QFETCH(QString, text);
    QFETCH(int, shape);
    QFETCH(QList<QRectF>, parts);
    // Without a border only the characters are inked.
    SealDesign design = Seal(text, SealCarving::RedText, SealShape(shape));
    design.borderPercent = 0;
    // The full seal. Below, each character is drawn alone from the same design so that its shape
    // can be found in the full picture.
    const QImage whole = SealDrawing(design).Image();
    QVERIFY(!whole.isNull());
    QList<QImage> alone;
    for (const QString& character : SealCharacters(text)) {
        design.text = character;
        const QImage single = SealDrawing(design).Image();
        alone.append(CharacterShape(single, single.rect()));
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QRectF& part = parts[i];
        // Fractions become pixels by rounding: in a picture 237 pixels wide, the right half starts
        // at qRound(118.5) = 119 and is 119 pixels wide.
        const QRect area(qRound(part.x() * whole.width()), qRound(part.y() * whole.height()),
                         qRound(part.width() * whole.width()),
                         qRound(part.height() * whole.height()));
        const QImage shown = CharacterShape(whole, area);
        QVERIFY(!shown.isNull());
        QList<double> mismatches;
        for (const QImage& single : alone)
            mismatches.append(Mismatch(shown, single));
        // Every score is logged to help when the order check fails.
        qInfo() << text << i << mismatches;
        // The character carved there is the one in that place of the reading order.
        QCOMPARE(std::min_element(mismatches.begin(), mismatches.end()) - mismatches.begin(), i);
        // Besides being the best match, the character in place i must differ from its own single
        // shape by less than 0.2.
        QVERIFY2(mismatches[i] < 0.2, qPrintable(QString::number(mismatches[i])));
    }
}

void SealTest::transparentWhereThereIsNoInk() {
    for (SealCarving carving : {SealCarving::RedText, SealCarving::WhiteText}) {
        SealDesign design = Seal("苏墨之印", carving, SealShape::Round);
        // Wear at 60 % means worn spots are part of what the transparency and colour checks cover.
        design.wearPercent = 60;
        const QImage picture = SealDrawing(design).Image();
        QVERIFY(picture.hasAlphaChannel());
        // Outside the circle, and through the cut characters of 白文.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(0, picture.height() - 1),
              QPoint(picture.width() - 1, picture.height() - 1)})
            QCOMPARE(qAlpha(picture.pixel(corner)), 0);
        // The middle half of each side: a 400 by 400 picture gives the square from 100 to 299.
        // More than a fifth of that square must be see-through, whichever the carving.
        const QRect middle = picture.rect().adjusted(picture.width() / 4, picture.height() / 4,
                                                     -picture.width() / 4, -picture.height() / 4);
        QVERIFY(TransparentShare(picture.copy(middle)) > 0.2);
        // What is inked is the seal's red, only its edges' cover varies.
        const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < straight.height(); ++y)
            for (int x = 0; x < straight.width(); ++x) {
                const QRgb pixel = straight.pixel(x, y);
                if (qAlpha(pixel) < 128) continue;
                QVERIFY(qAbs(qRed(pixel) - kVermilionInk.red()) <= 3);
                QVERIFY(qAbs(qGreen(pixel) - kVermilionInk.green()) <= 3);
                QVERIFY(qAbs(qBlue(pixel) - kVermilionInk.blue()) <= 3);
            }
    }
}

void SealTest::whiteTextIsMostlyRedAndRedTextMostlyPaper() {
    const QImage red = SealDrawing(Seal("苏墨之印", SealCarving::RedText)).Image();
    const QImage white = SealDrawing(Seal("苏墨之印", SealCarving::WhiteText)).Image();
    QCOMPARE(red.size(), white.size());
    const double redShare = InkedShare(red, red.rect());
    const double whiteShare = InkedShare(white, white.rect());
    qInfo("red in the seal's box: 朱文 %.2f, 白文 %.2f", redShare, whiteShare);
    // 朱文 leaves most of the seal's box as paper, under 45 % inked, while 白文 inks over 60 %.
    QVERIFY(redShare < 0.45);
    QVERIFY(whiteShare > 0.6);
    // Inside the border the two are each other's negative.
    const int border = red.height() * 6 / 100 + 2;
    const QRect inside = red.rect().adjusted(border, border, -border, -border);
    QVERIFY(qAbs(InkedShare(red, inside) + InkedShare(white, inside) - 1) < 0.05);
}

void SealTest::filesStateThePrintedSize_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("millimetres");
    QTest::addColumn<double>("widthShare");
    // widthShare is width over height: the oval's 40 mm is its height and it is 0.72 of that, 28.8
    // mm, wide; the square and the round seal are as wide as they are high.
    QTest::newRow("square, 20 mm") << int(SealShape::Square) << 20 << 1.0;
    QTest::newRow("round, 10 mm") << int(SealShape::Round) << 10 << 1.0;
    QTest::newRow("oval, 40 mm") << int(SealShape::Oval) << 40 << 0.72;
}

void SealTest::filesStateThePrintedSize() {
    QFETCH(int, shape);
    QFETCH(int, millimetres);
    QFETCH(double, widthShare);
    SealDesign design = Seal("苏墨", SealCarving::WhiteText, SealShape(shape));
    design.sideMillimetres = millimetres;
    const SealDrawing drawing(design);
    // Each data row writes its own files, named by its data tag.
    const QString base = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    const double width = millimetres * widthShare;
    // A pixel at 300 dpi is less than a tenth of a millimetre.
    const double pixel = kMillimetresPerInch / kSignatureDotsPerInch;

    WriteFile(base + ".png", drawing.Png());
    const QStringList png =
        QString::fromLatin1(RunTool("identify", {"-units", "PixelsPerInch", "-format",
                                                 "%x %y %w %h", base + ".png"}))
            .split(' ');
    QCOMPARE(png.size(), 4);
    QVERIFY2(qAbs(png[0].toDouble() - 300) < 0.5, qPrintable(png.join(' ')));
    QVERIFY(qAbs(png[1].toDouble() - 300) < 0.5);
    // Pixel count times pixel size must land within one pixel of the stated size: at 20 mm, 236
    // pixels give about 19.98 mm.
    QVERIFY(qAbs(png[2].toDouble() * pixel - width) <= pixel);
    QVERIFY(qAbs(png[3].toDouble() * pixel - millimetres) <= pixel);

    const QByteArray svg = drawing.Svg();
    WriteFile(base + ".svg", svg);
    // The SVG must hold no text element, so its characters are drawn shapes and do not depend on
    // the fonts where the file is opened.
    QVERIFY(!svg.contains("<text"));
    const QRegularExpressionMatch size =
        QRegularExpression(R"(width="([0-9.]+)pt" height="([0-9.]+)pt")").match(svg);
    QVERIFY2(size.hasMatch(), svg.left(400).constData());
    // One point is 25.4 / 72, about 0.353 mm, so 20 mm is about 56.69 pt.
    const double point = kMillimetresPerInch / 72;
    QVERIFY(qAbs(size.captured(1).toDouble() * point - width) <= pixel);
    QVERIFY(qAbs(size.captured(2).toDouble() * point - millimetres) <= pixel);
    int exitCode = -1;
    const QImage svgDrawn = QImage::fromData(
        RunTool("rsvg-convert",
                {"--dpi-x", "300", "--dpi-y", "300", "--format", "png", base + ".svg"}, &exitCode),
        "PNG");
    QCOMPARE(exitCode, 0);
    // The stated size is exact: the SVG draws the PNG's pixels.
    QCOMPARE(svgDrawn.size(), drawing.PixelSize());

    WriteFile(base + ".pdf", drawing.Pdf());
    const QString info = QString::fromUtf8(RunTool("pdfinfo", {base + ".pdf"}));
    const QRegularExpressionMatch page =
        QRegularExpression(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)").match(info);
    QVERIFY2(page.hasMatch(), qPrintable(info));
    // A page is whole points: the smallest that holds the seal.
    const double pageWidth = page.captured(1).toDouble() * point;
    const double pageHeight = page.captured(2).toDouble() * point;
    // 56.69 pt rounds up to a 57 pt page, about 20.11 mm, which lies between one pixel under and
    // one point over the seal's size.
    QVERIFY2(pageWidth >= width - pixel && pageWidth < width + point, qPrintable(info));
    QVERIFY(pageHeight >= millimetres - pixel && pageHeight < millimetres + point);
    // The three files show the same seal.
    RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", base + ".pdf", base + "-pdf"},
            &exitCode);
    // With -singlefile, pdftoppm writes its one page as base-pdf.png, which is read back below.
    QCOMPARE(exitCode, 0);
    // The three files show the same seal; the PDF's in the middle of its page.
    const QImage onWhite = drawing.ImageOnWhite();
    const QImage pdfPage(base + "-pdf.png");
    // The page is larger than the seal by its rounding, so a seal-sized rectangle is cut from its
    // middle: a page 238 pixels wide around a 236-pixel seal is cut from column 1.
    const QSize extra = pdfPage.size() - onWhite.size();
    const QImage pdfDrawn =
        pdfPage.copy(QRect(QPoint(extra.width() / 2, extra.height() / 2), onWhite.size()));
    // The SVG rendering is laid on white like the others and compared over the area both pictures
    // share; each file must differ by less than 3 % of ink.
    const QRect common = onWhite.rect() & svgDrawn.rect();
    const double pdfMismatch = UnmatchedInk(DarkInk(onWhite), DarkInk(pdfDrawn));
    const double svgMismatch =
        UnmatchedInk(DarkInk(onWhite.copy(common)), DarkInk(OnWhite(svgDrawn).copy(common)));
    qInfo("mismatch of the SVG %.4f, of the PDF %.4f", svgMismatch, pdfMismatch);
    QVERIFY(pdfMismatch < 0.03);
    QVERIFY(svgMismatch < 0.03);
}

void SealTest::thePatternNumberDecidesTheWear() {
    SealDesign design = Seal("张三丰印", SealCarving::WhiteText);
    design.wearPercent = 70;
    design.wearPattern = 7;
    // Two drawings of one design must give the same PNG and SVG bytes, and pattern 8 must give
    // another PNG.
    const SealDrawing first(design), again(design);
    QCOMPARE(first.Png(), again.Png());
    QCOMPARE(first.Svg(), again.Svg());
    design.wearPattern = 8;
    const QByteArray other = SealDrawing(design).Png();
    QVERIFY(other != first.Png());
    // The wear takes ink away, more for more wear.
    design.wearPercent = 0;
    const SealDrawing fresh(design);
    design.wearPattern = 7;
    QCOMPARE(SealDrawing(design).Png(), fresh.Png());
    const double unworn = InkedShare(fresh.Image(), fresh.Image().rect());
    const double worn = InkedShare(first.Image(), first.Image().rect());
    qInfo("inked: %.3f new, %.3f worn", unworn, worn);
    // 70 % wear must lower the inked share by more than 0.01.
    QVERIFY(worn < unworn - 0.01);
}

void SealTest::signatureStampedInEveryOutput() {
    SignatureDesign design = DefaultDesign(0, "苏墨");
    const SignatureDrawing plain(design);
    // The plain signature's ink box is the reference for the seal's place and height.
    const QRect nameInk = InkBox(AlphaInk(plain.Image()));
    design.seal = Seal("苏墨", SealCarving::WhiteText);
    const SignatureDrawing stamped(design);
    // The stamped picture must be wider than the plain one, since the seal stands beside the name.
    QVERIFY(stamped.PixelSize().width() > plain.PixelSize().width());
    const QString base = dir_.filePath("stamped");
    WriteFile(base + ".svg", stamped.Svg());
    WriteFile(base + ".pdf", stamped.Pdf());
    int exitCode = -1;
    const QImage svgDrawn = QImage::fromData(
        RunTool("rsvg-convert",
                {"--dpi-x", "300", "--dpi-y", "300", "--format", "png", base + ".svg"}, &exitCode),
        "PNG");
    QCOMPARE(exitCode, 0);
    RunTool("pdftoppm", {"-r", "300", "-png", "-singlefile", base + ".pdf", base + "-pdf"},
            &exitCode);
    QCOMPARE(exitCode, 0);
    const QImage png = QImage::fromData(stamped.Png(), "PNG");
    // Four readings of the same stamped signature: the drawing's own image, its PNG decoded, and
    // the SVG and PDF as rendered at 300 dpi by outside tools.
    const QImage outputs[] = {stamped.Image(), png, svgDrawn, QImage(base + "-pdf.png")};
    for (const QImage& output : outputs) {
        QVERIFY(!output.isNull());
        // Pictures with alpha are measured by coverage; the others are measured by darkness on
        // their white page.
        const QRect all = InkBox(output.hasAlphaChannel() ? AlphaInk(output) : DarkInk(output));
        const QRect red = RedBox(output);
        qInfo() << "seal" << red << "all ink" << all;
        // The seal at the right, its lower edge on the lowest ink, 60 % of the name's height.
        QVERIFY(!red.isEmpty());
        // The seal's left edge must lie more than half the name's width to the right of the
        // leftmost ink.
        QVERIFY(red.left() > all.left() + nameInk.width() / 2);
        QVERIFY(qAbs(red.right() - all.right()) <= 2);
        QVERIFY(qAbs(red.bottom() - all.bottom()) <= 2);
        // A name 100 pixels high needs a seal between 56 and 64 pixels high.
        QVERIFY2(qAbs(red.height() - 0.6 * nameInk.height()) <= 4,
                 qPrintable(QString::number(red.height())));
    }
    // Without the seal the signature is as it was.
    design.seal.reset();
    // Once the seal is removed, the PNG and SVG must match the plain signature byte for byte.
    QCOMPARE(SignatureDrawing(design).Png(), plain.Png());
    QCOMPARE(SignatureDrawing(design).Svg(), plain.Svg());
}

QTEST_MAIN(SealTest)
#include "test_seal.moc"
