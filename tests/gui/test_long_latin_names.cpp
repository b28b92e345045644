// Full Latin names of 35 to 50 letters through the real main window, in the program's
// own script faces (Dancing Script and Kaushan Script): each is whole on both English
// boards, its ink clear of their edges, at the largest size that fits or, below the
// smallest size, condensed no more than it must be; the saved picture holds them so.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "bundled_fonts.h"
#include "centring.h"
#include "composite_picture.h"
#include "drawing_board.h"
#include "main_window_fixture.h"
#include "shared_lists.h"

namespace {

constexpr int kSmallestPixels = 12;
constexpr int kNarrowestStretch = 50;  // percent of the name's width
constexpr int kRoom = 172;             // the board's width less 4 pixels on each side

// Columns holding ink below the label, as the first and last; (-1, -1) for none.
QPair<int, int> InkColumns(const QImage& board) {
    int left = -1;
    int right = -1;
    for (int x = 0; x < board.width(); ++x)
        for (int y = 22; y < board.height(); ++y)
            if ((board.pixel(x, y) & 0xFFFFFF) != 0) {
                if (left < 0) left = x;
                right = x;
                break;
            }
    return {left, right};
}

int Stretch(const QFont& font) {
    return font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
}

// The ink columns of the name drawn in `font` on a board wide enough for all of it.
QPair<int, int> InkAlone(int style, const QFont& font, const QString& name) {
    DrawingBoard board(nullptr, 4 * 180, 100, 0x000000, 0xFFFFFF);
    board.Clear();
    board.SetFontFamily(styleFonts.At(style));
    board.SetFontPixels(font.pixelSize());
    board.SetFontStretch(Stretch(font));
    const Text text = Text::FromQString(name);
    board.WriteAt(CentredOffset(board.Width(), board.TextWidth(text)),
                  CentredOffset(100, board.TextHeight(text)), text);
    return InkColumns(board.Snapshot());
}

}  // namespace

class LongLatinNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeOnBothEnglishBoards_data();
    void wholeOnBothEnglishBoards();
    void tooLongToCondenseIsCutAtItsWidth();

  private:
    DrawingBoard* Board(int index) const {
        return window_->findChild<DrawingBoard*>(QString("画板%1").arg(index));
    }
    void Preview(const QString& latin) {
        window_->findChild<QLineEdit*>("编辑框2")->setText(latin);
        QTest::mouseClick(window_->findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    }

    LoadedWindow* window_ = nullptr;
};

void LongLatinNamesTest::initTestCase() {
    QVERIFY(RegisterBundledFonts() > 0);
}

void LongLatinNamesTest::init() {
    window_ = LoadMainWindow();
    QVERIFY(window_ != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void LongLatinNamesTest::cleanup() {
    UnloadMainWindow();
}

void LongLatinNamesTest::wholeOnBothEnglishBoards_data() {
    QTest::addColumn<QString>("latin");
    QTest::newRow("35 letters, one word") << "Wolfeschlegelsteinhausenbergerdorff";
    QTest::newRow("38 letters") << "Maximilian Alexander Featherstonehaugh";
    QTest::newRow("44 letters, Vietnamese")
        << "Nguyễn Thị Minh Khai Trần Hưng Đạo Lê Thánh Tông Quang";
    QTest::newRow("50 letters") << "Alexandra Charlotte Anne Featherstonehaugh-Montmorency";
    QTest::newRow("50 letters, a long word")
        << "Hubert Blaine Wolfeschlegelsteinhausenbergerdorff Woo";
}

void LongLatinNamesTest::wholeOnBothEnglishBoards() {
    QFETCH(QString, latin);
    Preview(latin);
    for (int i = 5; i <= 6; ++i) {
        const QString where = QString("画板%1 %2").arg(i).arg(latin);
        const QFont font = Board(i)->CurrentFont();
        const int stretch = Stretch(font);
        // Whole: the ink as wide as the name drawn alone, and 2 pixels or more from the
        // edges (a glyph's antialiasing may take half of the 4 kept free).
        const auto [left, right] = InkColumns(Board(i)->Snapshot());
        const auto [aloneLeft, aloneRight] = InkAlone(i, font, latin);
        const QString seen = where + QString(": %1 px at %2%, ink %3 to %4")
                                         .arg(font.pixelSize())
                                         .arg(stretch)
                                         .arg(left)
                                         .arg(right);
        QVERIFY2(left >= 2 && right <= 177, qPrintable(seen));
        QVERIFY2(right - left == aloneRight - aloneLeft, qPrintable(seen));
        // Condensed only at the smallest size, no narrower than half its width, and no
        // more than it must be: its ink fills the board's room but for a few pixels (a
        // percent of stretch is about two).
        QVERIFY2(font.pixelSize() >= kSmallestPixels, qPrintable(seen));
        if (stretch == 100) continue;
        QVERIFY2(font.pixelSize() == kSmallestPixels && stretch >= kNarrowestStretch,
                 qPrintable(seen));
        QVERIFY2(right - left + 1 >= kRoom - 8, qPrintable(seen));
    }
    // The saved picture holds the boards as shown.
    const DrawingBoard* composite = ComposePreviews();
    QVERIFY(composite != nullptr);
    for (int i = 5; i <= 6; ++i)
        QCOMPARE(composite->Snapshot().copy(180 * ((i - 1) % 2), 200, 180, 100),
                 Board(i)->Snapshot());
    // A name that fits is drawn at its full width again.
    Preview("Dadaz");
    for (int i = 5; i <= 6; ++i)
        QCOMPARE(Stretch(Board(i)->CurrentFont()), 100);
}

// A Latin name that even half its width would not fit is not condensed: it is drawn at
// the smallest size and cut, as any name too long for the board.
void LongLatinNamesTest::tooLongToCondenseIsCutAtItsWidth() {
    Preview(QString("Maximilian Alexander Featherstonehaugh ").repeated(4).trimmed());
    for (int i = 5; i <= 6; ++i) {
        QCOMPARE(Board(i)->CurrentFont().pixelSize(), kSmallestPixels);
        QCOMPARE(Stretch(Board(i)->CurrentFont()), 100);
        const auto [left, right] = InkColumns(Board(i)->Snapshot());
        QVERIFY2(left <= 2 && right >= 177, qPrintable(QString("画板%1").arg(i)));
    }
}

QTEST_MAIN(LongLatinNamesTest)
#include "test_long_latin_names.moc"
