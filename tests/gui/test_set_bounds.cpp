/*
 * Tests SetBounds on a plain panel and on a registered DrawingBoard, checking the final geometry
 * and the move, resize and paint events each call causes. init builds a window holding a panel and
 * a board at the same start rectangle, registers the board under kBoardRef, and waits until the
 * window is exposed. cleanup deletes the window, and its children with it. Each data row runs once
 * for the panel, called by widget, and once for the board, called by reference. Notifications
 * filters count events, so an unchanged rectangle can be shown to cause none.
 */
#include <QtTest>
#include <optional>

#include "control_registry.h"
#include "drawing_board.h"
#include "set_bounds.h"

namespace {

using Value = std::optional<int>;

// An empty field is passed as std::nullopt; the rows expect -1 for width or height to keep the
// current value.
struct Request {
    Value left, top, width, height;
};

// Counts the move, size and paint events a control gets.
class Notifications : public QObject {
  public:
    int moves = 0;
    int resizes = 0;
    int paints = 0;

  protected:
    // Only counts and returns false, so the control still gets every event.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move) ++moves;
        if (event->type() == QEvent::Resize) ++resizes;
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Both controls start here, and the expected rectangles are derived from it: width -1 with height
// 50 gives (10, 20, 56, 50).
constexpr QRect kStart(10, 20, 56, 32);
constexpr ControlRef kBoardRef{0x7E570001, 0x16010032};

}  // namespace

// Lets QFETCH carry a Request as a data column.
Q_DECLARE_METATYPE(Request)

class SetBoundsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void movesAndSizesAsAsked_data();
    void movesAndSizesAsAsked();
    void boardTakesItsNewSizeThroughItsRaster();

  private:
    QWidget* window_ = nullptr;
    QWidget* panel_ = nullptr;
    DrawingBoard* board_ = nullptr;
    // What the window and the board, which covers the panel, got when first shown.
    Notifications windowShown_;
    Notifications boardShown_;
};

void SetBoundsTest::init() {
    window_ = new QWidget;
    window_->resize(300, 200);
    panel_ = new QWidget(window_);
    panel_->setGeometry(kStart);
    board_ = new DrawingBoard(window_, kStart.width(), kStart.height(), 0xFFFFFF, 0x000000);
    board_->setGeometry(kStart);
    ControlRegistry::Register(kBoardRef, board_);
    // The filters are members that outlive each row, so paint counts from an earlier window must
    // not satisfy the next row's wait.
    windowShown_.paints = boardShown_.paints = 0;
    window_->installEventFilter(&windowShown_);
    board_->installEventFilter(&boardShown_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void SetBoundsTest::cleanup() {
    delete window_;
}

void SetBoundsTest::movesAndSizesAsAsked_data() {
    QTest::addColumn<bool>("board");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QRect>("expected");

    const Value none;
    const struct {
        const char* name;
        Request request;
        QRect expected;
    } cases[] = {
        {"width and height only", {none, none, 120, 40}, {10, 20, 120, 40}},
        {"width -1 keeps the width", {none, none, -1, 50}, {10, 20, 56, 50}},
        {"height -1 keeps the height", {none, none, 80, -1}, {10, 20, 80, 32}},
        {"left moves, width stays", {30, none, none, none}, {30, 20, 56, 32}},
        {"negative top and a height", {none, -5, none, 10}, {10, -5, 56, 10}},
        {"everything at once", {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"width and height -1", {none, none, -1, -1}, kStart},
        {"the same size again", {none, none, 56, 32}, kStart},
        {"the same rectangle again", {10, 20, 56, 32}, kStart},
        {"nothing given", {none, none, none, none}, kStart},
    };
    // Each of the ten cases is added twice, as "panel: …" and "board: …".
    for (bool board : {false, true})
        for (const auto& c : cases)
            QTest::addRow("%s: %s", board ? "board" : "panel", c.name)
                << board << c.request << c.expected;
}

void SetBoundsTest::movesAndSizesAsAsked() {
    QFETCH(bool, board);
    QFETCH(Request, request);
    QFETCH(QRect, expected);
    QWidget* control = board ? static_cast<QWidget*>(board_) : panel_;
    // The first paint is over: the window and the board have been painted, and nothing
    // is pending.
    QTRY_VERIFY(windowShown_.paints > 0 && boardShown_.paints > 0);
    // Flushes events left over from showing, so they are not counted in seen.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    Notifications seen;
    // Installed after the flush, so it counts only what SetBounds causes.
    control->installEventFilter(&seen);

    if (board)
        SetBounds(kBoardRef, request.left, request.top, request.width, request.height);
    else
        SetBounds(control, request.left, request.top, request.width, request.height);
    // Delivers the events that SetBounds posted before they are counted.
    QCoreApplication::processEvents();

    QCOMPARE(control->geometry(), expected);
    // An unchanged rectangle gives no notification and no repaint; a change comes in one
    // step and is shown.
    if (expected == kStart) {
        QCOMPARE(seen.moves, 0);
        QCOMPARE(seen.resizes, 0);
        QCOMPARE(seen.paints, 0);
    } else if (!expected.isEmpty()) {
        // An empty rectangle cannot be painted, so only a non-empty change waits for a paint.
        QTRY_VERIFY(seen.paints > 0);
    }
    // A changed top-left must give exactly one move: left 30 gives (30, 20) and one Move event.
    if (expected.topLeft() != kStart.topLeft()) QCOMPARE(seen.moves, 1);
    // One resize only when the size differs; "width and height -1" keeps 56 x 32 and expects none.
    QCOMPARE(seen.resizes, expected.size() != kStart.size() ? 1 : 0);
}

void SetBoundsTest::boardTakesItsNewSizeThroughItsRaster() {
    // The save flow sizes the hidden board this way before it copies the previews in.
    SetBounds(kBoardRef, std::nullopt, std::nullopt, 360, 300);
    QCOMPARE(board_->geometry(), QRect(10, 20, 360, 300));
    // The snapshot's size shows that the board's raster was resized along with its geometry.
    QCOMPARE(board_->Snapshot().size(), QSize(360, 300));
    // Width -1 keeps the 360 set by the call before, and only the height becomes 30.
    SetBounds(kBoardRef, std::nullopt, std::nullopt, -1, 30);
    QCOMPARE(board_->Snapshot().size(), QSize(360, 30));
}

QTEST_MAIN(SetBoundsTest)
#include "test_set_bounds.moc"
