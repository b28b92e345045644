/*
 * Checks the drawing board through the pixels it leaves in its raster: filling with the back
 * colour, the Qt font each family, size and weight setting gives, where text ink lands against its
 * measured width and height, copying between boards with clipping, resizing, and BMP export. Most
 * tests build a board that is never shown, draw on it, then compare snapshots with InkBounds or
 * IsUniform. Those helpers ignore the alpha byte. Colours go in as Colour values whose low byte
 * reads back as red, so 0x0000FF shows as qRgb(255, 0, 0). The pixel expectations assume a 96 dpi
 * logical resolution, which initTestCase checks first.
 */
#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "colour_qt.h"
#include "drawing_board.h"
#include "text_pieces.h"

namespace {

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0x000000;

// The rectangle holding every pixel that differs from `background`; empty if none.
QRect InkBounds(const QImage& image, QRgb background) {
    // A default QRect is empty, and uniting it with each differing 1×1 pixel grows it to the
    // smallest rectangle covering them all.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool IsUniform(const QImage& image, QRgb colour) {
    // True when no pixel differs from `colour`, so that InkBounds finds nothing.
    return InkBounds(image, colour).isEmpty();
}

Text T(const char* utf8) {
    return Text::FromUtf8(utf8);
}

}  // namespace

class DrawingBoardTest : public QObject {
    Q_OBJECT

  private slots:
    void longLinesAreCutOnlyWhereTheirOrderAllows_data();
    void longLinesAreCutOnlyWhereTheirOrderAllows();
    void initTestCase();
    void sizeAndFirstFill();
    void sameBackColourKeepsTheDrawingOtherColourReplacesIt();
    void blackBoardWithWhiteText();
    void faceColourIsLookedUpWhenFilling();
    void familyLengthRule_data();
    void familyLengthRule();
    void pointsBecomePixelsAtTheLogicalResolution();
    void emptyTextsMeasureZeroAndDrawNothing();
    void cellHeightIsTheSameForEveryText();
    void textIsDrawnWithItsCellAtThePoint();
    void measurementMatchesDrawing();
    void longTextIsMeasuredAndDrawnWhole_data();
    void longTextIsMeasuredAndDrawnWhole();
    void copyIsClippedToTheDestination_data();
    void copyIsClippedToTheDestination();
    void resizeKeepsTheOldPixels();
    void exportsTheRasterAsItIs_data();
    void exportsTheRasterAsItIs();
};

void DrawingBoardTest::initTestCase() {
    // The point-to-pixel numbers in the tests below (36 points as 48 pixels, for example) hold
    // only at 96 logical dots per inch, so the whole run stops here if the screen reports
    // otherwise.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
}

void DrawingBoardTest::sizeAndFirstFill() {
    // Never shown: drawing does not depend on visibility.
    DrawingBoard board(nullptr, 180, 100, kWhite, kBlack);
    QCOMPARE(board.Width(), 180);
    QCOMPARE(board.Height(), 100);
    const QImage raster = board.Snapshot();
    QCOMPARE(raster.size(), QSize(180, 100));
    QVERIFY(IsUniform(raster, qRgb(255, 255, 255)));
    // A 0×0 board still yields a 1×1 raster, so a board is never sized to nothing.
    DrawingBoard empty(nullptr, 0, 0, kWhite, kBlack);
    QCOMPARE(empty.Snapshot().size(), QSize(1, 1));
}

void DrawingBoardTest::sameBackColourKeepsTheDrawingOtherColourReplacesIt() {
    DrawingBoard board(nullptr, 180, 100, kWhite, kBlack);
    board.Clear();
    board.SetFontSize(20);
    board.WriteAt(10, 10, T("苏墨"));
    const QImage drawn = board.Snapshot();
    QVERIFY(!IsUniform(drawn, qRgb(255, 255, 255)));
    // Setting the back colour the board already has leaves the drawing untouched; only a different
    // colour refills the board.
    board.SetBackColour(kWhite);
    QCOMPARE(board.Snapshot(), drawn);
    board.SetBackColour(0x0000FF);
    // 0x0000FF reads back as pure red, so the Colour value has red in its low byte.
    QVERIFY(IsUniform(board.Snapshot(), qRgb(255, 0, 0)));
}

void DrawingBoardTest::blackBoardWithWhiteText() {
    DrawingBoard board(nullptr, 180, 100, kWhite, kBlack);
    board.Clear();
    board.SetTextColour(kWhite);
    // The back colour differs from the white the board was made with, so this call repaints the
    // whole board black before any text is drawn.
    board.SetBackColour(kBlack);
    QVERIFY(IsUniform(board.Snapshot(), qRgb(0, 0, 0)));
    board.SetFontSize(36);
    board.WriteAt(10, 10, T("Dadaz"));
    const QImage raster = board.Snapshot();
    int white = 0;
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            const QRgb p = raster.pixel(x, y);
            // Only greys: white glyphs and their smoothed edges on black.
            QVERIFY(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
            white += p == qRgb(255, 255, 255);
        }
    // Beyond the smoothed edges, the solid strokes of a 36-point "Dadaz" must give some exactly
    // white pixels.
    QVERIFY(white > 50);
}

void DrawingBoardTest::faceColourIsLookedUpWhenFilling() {
    DrawingBoard board(nullptr, 56, 32, kFaceColour, kBlack);
    // The board was made with kFaceColour, and the fill shows the colour FaceColour() gives.
    QVERIFY(IsUniform(board.Snapshot(), FaceColour().rgb()));
    // Switching to white first makes the next SetBackColour a change rather than a repeat, so the
    // face colour is looked up and filled again.
    board.SetBackColour(kWhite);
    board.SetBackColour(kFaceColour);
    board.Clear();
    QVERIFY(IsUniform(board.Snapshot(), FaceColour().rgb()));
}

void DrawingBoardTest::familyLengthRule_data() {
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<QString>("realised");
    // An empty family falls back to 宋体, as does one of 32 bytes; 31 bytes is the longest family
    // kept as given.
    QTest::newRow("empty") << QByteArray() << "宋体";
    QTest::newRow("32 bytes") << QByteArray(32, 'A') << "宋体";
    QTest::newRow("31 bytes") << QByteArray(31, 'A') << QString(31, 'A');
    // Eight Chinese characters are 16 bytes in GB18030, two per character, so the limit is counted
    // in encoded bytes, not characters.
    QTest::newRow("16 bytes of Chinese") << EncodeGb18030("方正硬笔行书简体") << "方正硬笔行书简体";
    QTest::newRow("1 byte") << QByteArray("A") << "A";
}

void DrawingBoardTest::familyLengthRule() {
    QFETCH(QByteArray, family);
    QFETCH(QString, realised);
    DrawingBoard board(nullptr, 10, 10, kWhite, kBlack);
    board.SetFontFamily(Text::FromBytes(family));
    // The family the board asks Qt for is the first entry of its font's family list.
    QCOMPARE(board.CurrentFont().families().value(0), realised);
}

void DrawingBoardTest::pointsBecomePixelsAtTheLogicalResolution() {
    DrawingBoard board(nullptr, 10, 10, kWhite, kBlack);
    // At 96 dpi a point is 4/3 of a pixel: 9 points give 12 pixels, 36 give 48, and 28 give 37.33,
    // which is kept as 37.
    for (auto [points, pixels] : {std::pair{9, 12}, {28, 37}, {36, 48}}) {
        board.SetFontSize(points);
        QCOMPARE(board.CurrentFont().pixelSize(), pixels);
    }
    board.SetFontBold(true);
    QCOMPARE(board.CurrentFont().weight(), QFont::Bold);
    board.SetFontBold(false);
    QCOMPARE(board.CurrentFont().weight(), QFont::Normal);

    // Two boards set with the same family but sizes 0 and -1 must give equal fonts and equal
    // widths for the same text.
    DrawingBoard zero(nullptr, 10, 10, kWhite, kBlack);
    zero.SetFontFamily(T("宋体"));
    zero.SetFontSize(0);
    DrawingBoard negative(nullptr, 10, 10, kWhite, kBlack);
    negative.SetFontFamily(T("宋体"));
    negative.SetFontSize(-1);
    QCOMPARE(negative.CurrentFont(), zero.CurrentFont());
    QCOMPARE(negative.TextWidth(T("苏墨")), zero.TextWidth(T("苏墨")));
}

void DrawingBoardTest::emptyTextsMeasureZeroAndDrawNothing() {
    DrawingBoard board(nullptr, 180, 100, kWhite, kBlack);
    board.SetFontSize(36);
    QCOMPARE(board.TextWidth(T("")), 0);
    QCOMPARE(board.TextHeight(T("")), 0);
    // An empty UTF-8 text and a default-made Text must both measure zero.
    QCOMPARE(board.TextWidth(Text()), 0);
    const QImage before = board.Snapshot();
    board.WriteAt(10, 10, T(""));
    board.WriteAt(10, 10, Text());
    QCOMPARE(board.Snapshot(), before);
}

void DrawingBoardTest::cellHeightIsTheSameForEveryText() {
    DrawingBoard board(nullptr, 180, 100, kWhite, kBlack);
    board.SetFontFamily(T("方正小篆体"));
    board.SetFontSize(36);
    const int height = board.TextHeight(T("W"));
    // The cell is at least the 48 pixels that 36 points make at 96 dpi.
    QVERIFY(height >= 48);
    // Wide and narrow glyphs, a descender and a rare ideograph all report one cell height, so the
    // height comes from the font and not from the glyphs.
    for (const char* text : {"苏墨", ".", "g", "Dadaz", "䶮"})
        QCOMPARE(board.TextHeight(T(text)), height);
}

void DrawingBoardTest::textIsDrawnWithItsCellAtThePoint() {
    DrawingBoard board(nullptr, 180, 100, kWhite, kBlack);
    board.Clear();
    board.SetFontSize(28);
    const Text text = T("HH");
    board.WriteAt(20, 30, text);
    const QRect ink = InkBounds(board.Snapshot(), qRgb(255, 255, 255));
    const QRect cell(20, 30, board.TextWidth(text), board.TextHeight(text));
    // The cell is widened by one pixel on each side because smoothed stroke edges can spill just
    // past the advance width.
    QVERIFY2(cell.adjusted(-1, 0, 1, 0).contains(ink), qPrintable(QString("ink %1,%2 %3x%4")
                                                                      .arg(ink.x())
                                                                      .arg(ink.y())
                                                                      .arg(ink.width())
                                                                      .arg(ink.height())));
    // Capital H reaches from the baseline up to near the top of the cell.
    QVERIFY(ink.top() - cell.top() < cell.height() / 3);
    // Drawing starts at the cell's left edge, with at most a small side bearing before the first
    // H.
    QVERIFY(ink.left() - cell.left() <= 4);
}

void DrawingBoardTest::measurementMatchesDrawing() {
    // A text drawn at its own width to the left of x = 0 leaves no ink on the board.
    DrawingBoard board(nullptr, 180, 100, kWhite, kBlack);
    board.Clear();
    board.SetFontSize(36);
    const Text text = T("苏墨");
    // The extra 2 pixels keep smoothed edges at the last glyph's right side off column 0, so any
    // ink on the board would mean TextWidth was too small.
    board.WriteAt(-board.TextWidth(text) - 2, 10, text);
    QVERIFY(IsUniform(board.Snapshot(), qRgb(255, 255, 255)));
    // The same check vertically: a text drawn a full cell height above the board must leave no
    // ink.
    board.WriteAt(0, -board.TextHeight(text), text);
    QVERIFY(IsUniform(board.Snapshot(), qRgb(255, 255, 255)));
    // Far outside in any direction: clipped, no error.
    board.WriteAt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), text);
    board.WriteAt(std::numeric_limits<int>::max(), 0, text);
    QVERIFY(IsUniform(board.Snapshot(), qRgb(255, 255, 255)));
}

void DrawingBoardTest::longTextIsMeasuredAndDrawnWhole_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("startInView");  // characters before what the board shows
    // startInView is the index of the first character whose cell begins in view; the draw position
    // below puts it at x = 7.
    QTest::newRow("10,000 characters") << "苏墨" << 5000 << 4096;
    QTest::newRow("a million characters, past Qt's fixed point") << "苏" << 1000000 << 500000;
}

// A line far wider than the board, drawn far to the left, shows on the board what the
// same characters show when only the part in view is drawn: however long the line, it
// is measured as a whole, and a width beyond Qt's 26.6 fixed point (33,554,432 pixels)
// still adds up.
void DrawingBoardTest::longTextIsMeasuredAndDrawnWhole() {
    QFETCH(QString, unit);
    QFETCH(int, repeats);
    QFETCH(int, startInView);
    DrawingBoard board(nullptr, 180, 100, kBlack, kWhite);
    board.SetFontSize(36);
    const int perCharacter = board.TextWidth(Text::FromQString(unit.left(1)));
    QVERIFY(perCharacter > 0);
    const Text line = Text::FromQString(unit.repeated(repeats));
    // The expected width is computed in 64 bits, and the board's result must equal per-character
    // width times character count exactly, with nothing lost in rounding along the line.
    QCOMPARE(qint64(board.TextWidth(line)), qint64(perCharacter) * unit.size() * repeats);
    // Character startInView is placed at x = 7, with every earlier character to the left of the
    // board.
    const int x = -perCharacter * startInView + 7;
    board.Clear();
    board.WriteAt(x, 20, line);

    DrawingBoard part(nullptr, 180, 100, kBlack, kWhite);
    part.SetFontSize(36);
    part.Clear();
    // The board is filled by a window of the same line starting two characters before startInView.
    // Drawn at 7 - 2 × perCharacter, these characters land exactly where they do in the whole
    // line, so the two snapshots must match pixel for pixel.
    const QString shown = QString(unit).repeated(repeats).mid(startInView - 2, 12);
    part.WriteAt(7 - 2 * perCharacter, 20, Text::FromQString(shown));
    // Guards against both boards being blank, which would make the comparison below pass without
    // testing anything.
    QVERIFY(!IsUniform(part.Snapshot(), qRgb(0, 0, 0)));
    QCOMPARE(board.Snapshot(), part.Snapshot());
}

void DrawingBoardTest::copyIsClippedToTheDestination_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRect>("covered");
    // The destination is 360×300 and the source 180×100, so a copy at (180, 200) fits exactly in
    // the bottom-right corner.
    QTest::newRow("bottom-right sixth") << QPoint(180, 200) << QRect(180, 200, 180, 100);
    // At (300, 250) only 360 - 300 = 60 columns and 300 - 250 = 50 rows of the source fit.
    QTest::newRow("partly outside") << QPoint(300, 250) << QRect(300, 250, 60, 50);
    // At (-170, -95) only the source's last 10 columns and 5 rows land, covering (0, 0) to (10,
    // 5).
    QTest::newRow("partly left and above") << QPoint(-170, -95) << QRect(0, 0, 10, 5);
    QTest::newRow("wholly outside") << QPoint(360, 0) << QRect();
    QTest::newRow("far outside") << QPoint(std::numeric_limits<int>::min(), 0) << QRect();
}

void DrawingBoardTest::copyIsClippedToTheDestination() {
    QFETCH(QPoint, at);
    QFETCH(QRect, covered);
    DrawingBoard source(nullptr, 180, 100, kBlack, kWhite);
    source.SetFontSize(36);
    source.WriteAt(0, 0, T("苏"));
    // The destination is filled with 0x0000FF, which reads back as qRgb(255, 0, 0), so every pixel
    // the copy did not reach stays red.
    DrawingBoard destination(nullptr, 360, 300, 0x0000FF, kBlack);
    source.CopyTo(destination, at.x(), at.y());
    const QImage result = destination.Snapshot();
    const QImage original = source.Snapshot();
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x) {
            const QRgb expected =
                covered.contains(x, y) ? original.pixel(x - at.x(), y - at.y()) : qRgb(255, 0, 0);
            if (result.pixel(x, y) != expected)
                QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
}

void DrawingBoardTest::resizeKeepsTheOldPixels() {
    DrawingBoard board(nullptr, 56, 32, 0x00FF00, kBlack);
    board.SetFontSize(12);
    board.WriteAt(2, 2, T("AB"));
    const QImage before = board.Snapshot();
    // Growing from 56×32 to 360×300 keeps the old pixels at the top left and fills the new area
    // with the back colour, 0x00FF00, which reads as green.
    board.SetOuterBounds({board.pos(), QSize(360, 300)});
    QCOMPARE(board.Width(), 360);
    QCOMPARE(board.Height(), 300);
    const QImage after = board.Snapshot();
    QCOMPARE(after.size(), QSize(360, 300));
    QCOMPARE(after.copy(0, 0, 56, 32), before);
    QVERIFY(IsUniform(after.copy(56, 0, 304, 300), qRgb(0, 255, 0)));
    QVERIFY(IsUniform(after.copy(0, 32, 360, 268), qRgb(0, 255, 0)));
    // Setting the same size again changes nothing on the board.
    board.SetOuterBounds({board.pos(), QSize(360, 300)});
    QCOMPARE(board.Snapshot(), after);
    board.SetOuterBounds({board.pos(), QSize(20, 10)});
    // Shrinking crops from the top-left corner, keeping the original pixels.
    QCOMPARE(board.Snapshot(), before.copy(0, 0, 20, 10));
}

void DrawingBoardTest::exportsTheRasterAsItIs_data() {
    QTest::addColumn<Colour>("back");
    QTest::addColumn<char>("pixelByte");
    QTest::newRow("white board") << kWhite << char(0xFF);
    QTest::newRow("black board") << kBlack << char(0x00);
}

void DrawingBoardTest::exportsTheRasterAsItIs() {
    QFETCH(Colour, back);
    QFETCH(char, pixelByte);
    // Never shown: the picture comes from the raster.
    DrawingBoard board(nullptr, 180, 100, kWhite, kBlack);
    board.SetBackColour(back);
    board.Clear();
    const QByteArray picture = board.ExportPicture();
    // A 54-byte header, then 100 rows of 180 pixels at 3 bytes each: 540 bytes per row, already a
    // multiple of 4, so the rows carry no padding.
    QCOMPARE(picture.size(), 54 + 540 * 100);
    QCOMPARE(picture.left(2), QByteArray("BM"));
    // After the header every byte is the back colour, the same value for all three channels of
    // white or black.
    QCOMPARE(picture.mid(54), QByteArray(540 * 100, pixelByte));

    // XOR with 0xFFFFFF turns white into black and black into white, so the text always contrasts
    // with the board.
    board.SetTextColour(back ^ 0xFFFFFF);
    board.SetFontSize(28);
    board.WriteAt(10, 10, T("苏墨"));
    const QByteArray drawn = board.ExportPicture();
    QVERIFY(drawn != picture);
    // Exporting twice without drawing in between gives identical bytes.
    QCOMPARE(board.ExportPicture(), drawn);
}

// A long line is measured in pieces unless it holds right-to-left text, whose visual order
// only the whole line gives, whichever plane its script lies in.
void DrawingBoardTest::longLinesAreCutOnlyWhereTheirOrderAllows_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("whole");
    const auto repeated = [](char32_t character, qsizetype count) {
        return QString::fromUcs4(&character, 1).repeated(count);
    };
    // A Latin line of twice kPieceLength characters may be split, so it must give more than one
    // piece.
    QTest::newRow("Latin") << repeated(U'a', 2 * kPieceLength) << false;
    QTest::newRow("Hebrew") << repeated(U'\u05D0', 2 * kPieceLength) << true;
    // Each Adlam character takes two UTF-16 units, so this line is 2 × kPieceLength units long,
    // yet it must stay one piece.
    QTest::newRow("Adlam, beyond the first plane") << repeated(U'\U0001E900', kPieceLength) << true;
    // A line of exactly kPieceLength characters is not cut.
    QTest::newRow("short Latin") << repeated(U'a', kPieceLength) << true;
}

void DrawingBoardTest::longLinesAreCutOnlyWhereTheirOrderAllows() {
    QFETCH(QString, line);
    QFETCH(bool, whole);
    // Only a paint device is needed for the font metrics, so a small image stands in for a board.
    const QImage device(10, 10, QImage::Format_RGB32);
    const PiecedText measured = MeasureInPieces(line, QFont("DejaVu Sans", 12), &device);
    // `whole` means the whole line was measured as a single piece.
    QCOMPARE(measured.pieces.size() == 1, whole);
}

QTEST_MAIN(DrawingBoardTest)
#include "test_drawing_board.moc"
