/*
 * Drives the loaded main window through QtTest to check its six preview boards: the startup
 * picture (white on black, with a label in the top-left cell and a centred name), and how the 选择框1
 * checkbox, the two name edits and the 按钮1 button change them. It also checks how rare and very
 * long names are drawn and what accessibility reports for each board. The tests expect edits and
 * the checkbox to leave every board as it was until 按钮1 is clicked. Boards 1 to 4 show the 编辑框1
 * name and boards 5 and 6 the 编辑框2 name. Each test function gets a fresh window from init and
 * gives it up in cleanup, so no state carries from one function to the next.
 */
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include "centring.h"
#include "drawing_board.h"
#include "ink.h"
#include "load_window.h"
#include "loaded_window.h"
#include "main_window.h"
#include "main_window_fixture.h"
#include "main_window_refs.h"
#include "shared_lists.h"
#include "web_strip.h"

namespace {

// Object names of the six preview boards; Board(i) looks up entry i - 1, so board 1 is the first
// entry.
const QString kBoards[] = {"画板1", "画板2", "画板3", "画板4", "画板5", "画板6"};
// Each board's label, at the same position as its board: the text LabelCell measures and the
// accessible name expected. Boards 5 and 6 share one label, and they are the two that show the
// 编辑框2 name.
const QString kLabels[] = {"篆体签", "草书签", "行书签", "艺术签", "英文签", "英文签"};

// True when red, green and blue are equal, so any grey level passes, including anti-aliased edges
// between black and white, while any coloured fringe, as from subpixel text rendering, fails.
bool IsGrey(QRgb p) {
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}

// The cell a label occupies: "宋体" 9 points at (5, 5).
QRect LabelCell(const QString& label) {
    // A board that is never shown, used only to measure the label with the text metrics a real 180
    // by 100 board uses.
    DrawingBoard probe(nullptr, 180, 100, 0x000000, 0xFFFFFF);
    probe.SetFontFamily(Text::FromUtf8("宋体"));
    probe.SetFontSize(9);
    const Text text = Text::FromQString(label);
    // The measured box grows by one pixel on each side to take in anti-aliased edges: a label 50
    // wide and 12 high gives left 4, top 4, right 55, bottom 17.
    return QRect(5, 5, probe.TextWidth(text), probe.TextHeight(text)).adjusted(-1, -1, 1, 1);
}

}  // namespace

// QtTest runs init before and cleanup after each private slot, and a slot ending in _data feeds
// its rows one at a time to the test of the same name.
class PreviewsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void centringTruncatesTowardZero_data();
    void centringTruncatesTowardZero();
    void startupPreviewsAreWhiteOnBlackAndCentred();
    void invertTakesEffectOnlyOnPreview();
    void latinNameReachesOnlyItsBoards();
    void sameInputsGiveIdenticalBoards();
    void emptyChineseNameLeavesOnlyLabels();
    void longNameIsCutOffOnBothSides();
    void rareCharacterIsDrawnAsTyped();
    void pastedFortyThousandCharactersAreKeptAndCentred();
    void boardsAreNamedByStyleAndDescribedByTheirName();

  private:
    // Takes a 1-based index from 1 to 6 and finds the board by object name among the window's
    // descendants.
    DrawingBoard* Board(int index) const {
        return window_->findChild<DrawingBoard*>(kBoards[index - 1]);
    }
    QImage Shot(int index) const { return Board(index)->Snapshot(); }
    // Replaces the whole text of the named line edit at once; the boards are expected to change
    // only after ClickPreview.
    void SetName(const char* edit, const QString& text) {
        window_->findChild<QLineEdit*>(edit)->setText(text);
    }
    // The tests treat 按钮1 as the preview action that redraws every board from the current edits
    // and checkbox.
    void ClickPreview() {
        QTest::mouseClick(window_->findChild<QPushButton*>("按钮1"), Qt::LeftButton);
    }

    // Replaced in init for every test function; the helpers above dereference it without checks,
    // so they rely on init's QVERIFY having passed.
    LoadedWindow* window_ = nullptr;
};

// A failing QVERIFY in init aborts that test function, so no test runs against a missing window;
// waiting for exposure puts the boards on screen before the first Snapshot.
void PreviewsTest::init() {
    window_ = LoadMainWindow();
    QVERIFY(window_ != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void PreviewsTest::cleanup() {
    UnloadMainWindow();
}

// Each expected offset is (outer - inner) / 2 in integer arithmetic: 105 / 2 gives 52 and 51 / 2
// gives 25, and for text wider than the board -21 / 2 gives -10, not the floor -11.
void PreviewsTest::centringTruncatesTowardZero_data() {
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("offset");
    QTest::newRow("75 wide on 180") << 180 << 75 << 52;
    QTest::newRow("49 high on 100") << 100 << 49 << 25;
    QTest::newRow("201 wide on 180") << 180 << 201 << -10;
    QTest::newRow("even difference") << 180 << 80 << 50;
    QTest::newRow("empty text") << 180 << 0 << 90;
}

void PreviewsTest::centringTruncatesTowardZero() {
    QFETCH(int, outer);
    QFETCH(int, inner);
    QFETCH(int, offset);
    QCOMPARE(CentredOffset(outer, inner), offset);
}

void PreviewsTest::startupPreviewsAreWhiteOnBlackAndCentred() {
    for (int i = 1; i <= 6; ++i) {
        const QImage shot = Shot(i);
        QCOMPARE(shot.size(), QSize(180, 100));
        int black = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                QVERIFY2(IsGrey(shot.pixel(x, y)), qPrintable(kBoards[i - 1]));
                black += (shot.pixel(x, y) & 0xFFFFFF) == 0;
            }
        QVERIFY(black > 180 * 100 / 2);
        const QRect label = LabelCell(kLabels[i - 1]);
        QVERIFY(!InkIn(shot, qRgb(0, 0, 0), label).isEmpty());
        // Everything else is the name; its ink is centred up to the glyphs' side bearings.
        QRect name;
        // The name's ink is gathered from a strip below the label cell and a strip to its right,
        // which together cover the board outside the label's corner, so the label's ink never
        // widens the name's box.
        for (const QRect& part :
             {QRect(0, label.bottom() + 1, 180, 100), QRect(label.right() + 1, 0, 180, 100)})
            name |= InkIn(shot, qRgb(0, 0, 0), part);
        // More than 40 pixels of width shows a real name was found before its margins are
        // compared.
        QVERIFY2(name.width() > 40, qPrintable(kBoards[i - 1]));
        // Gaps from the ink to the left and right edges, 179 being the last column. The vertical
        // check allows 20 pixels because the name is centred by its line height, which includes
        // room above and below the glyphs.
        const int left = name.left(), right = 179 - name.right();
        QVERIFY2(std::abs(left - right) <= 8,
                 qPrintable(QString("%1: %2 vs %3").arg(kBoards[i - 1]).arg(left).arg(right)));
        const int top = name.top(), bottom = 99 - name.bottom();
        QVERIFY2(std::abs(top - bottom) <= 20,
                 qPrintable(QString("%1: %2 vs %3").arg(kBoards[i - 1]).arg(top).arg(bottom)));
    }
}

void PreviewsTest::invertTakesEffectOnlyOnPreview() {
    QImage before[6];
    for (int i = 1; i <= 6; ++i)
        before[i - 1] = Shot(i);
    // The click at (5, 10) leaves the box unchecked, so it starts checked; until the preview click
    // the boards must not change.
    QTest::mouseClick(window_->findChild<QCheckBox*>("选择框1"), Qt::LeftButton, {}, QPoint(5, 10));
    QVERIFY(!window_->findChild<QCheckBox*>("选择框1")->isChecked());
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(Shot(i), before[i - 1]);
    ClickPreview();
    for (int i = 1; i <= 6; ++i) {
        const QImage shot = Shot(i);
        // White corners show the ground has changed, TextColour and BackColour confirm the swap,
        // and ink is now sought against a white ground.
        QCOMPARE(shot.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(shot.pixel(179, 99), qRgb(255, 255, 255));
        QCOMPARE(Board(i)->TextColour(), Colour(0x000000));
        QCOMPARE(Board(i)->BackColour(), Colour(0xFFFFFF));
        QVERIFY(!InkIn(shot, qRgb(255, 255, 255), shot.rect()).isEmpty());
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 180; ++x)
                QVERIFY(IsGrey(shot.pixel(x, y)));
    }
}

// After the preview click, boards 1 to 4 must be the same images pixel for pixel, and only boards
// 5 and 6 may differ.
void PreviewsTest::latinNameReachesOnlyItsBoards() {
    QImage before[6];
    for (int i = 1; i <= 6; ++i)
        before[i - 1] = Shot(i);
    SetName("编辑框2", "Wang Xiaoming");
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(Shot(i), before[i - 1]);
    ClickPreview();
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(Shot(i), before[i - 1]);
    for (int i = 5; i <= 6; ++i)
        QVERIFY(Shot(i) != before[i - 1]);
}

// Rendering must be repeatable: a second preview with unchanged inputs reproduces each board
// exactly, which the equality checks in the other tests depend on.
void PreviewsTest::sameInputsGiveIdenticalBoards() {
    SetName("编辑框1", "王小明");
    ClickPreview();
    QImage first[6];
    for (int i = 1; i <= 6; ++i)
        first[i - 1] = Shot(i);
    ClickPreview();
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(Shot(i), first[i - 1]);
}

// With 编辑框1 empty, all ink on boards 1 to 4 must lie inside the label cell. Board 5 still carries
// the 编辑框2 name from startup, so its ink reaches outside that cell.
void PreviewsTest::emptyChineseNameLeavesOnlyLabels() {
    SetName("编辑框1", "");
    ClickPreview();
    for (int i = 1; i <= 4; ++i) {
        const QImage shot = Shot(i);
        const QRect ink = InkIn(shot, qRgb(0, 0, 0), shot.rect());
        QVERIFY(!ink.isEmpty());
        QVERIFY2(LabelCell(kLabels[i - 1]).contains(ink), qPrintable(kBoards[i - 1]));
    }
    QVERIFY(!LabelCell("英文签").contains(InkIn(Shot(5), qRgb(0, 0, 0), QRect(0, 0, 180, 100))));
}

void PreviewsTest::longNameIsCutOffOnBothSides() {
    // Eighty characters are far wider than 180 pixels, so CentredOffset gives a negative start, as
    // in the -10 row, and the text overhangs both edges evenly.
    SetName("编辑框1", QString("苏墨").repeated(40));
    ClickPreview();
    for (int i = 1; i <= 4; ++i) {
        const QImage shot = Shot(i);
        // The name's row is inked at both edges of the board.
        const QRect row(0, 40, 180, 30);
        const QRect ink = InkIn(shot, qRgb(0, 0, 0), row);
        QCOMPARE(ink.left(), 0);
        QCOMPARE(ink.right(), 179);
    }
}

void PreviewsTest::rareCharacterIsDrawnAsTyped() {
    // Characters GBK cannot hold: a conversion through GBK would draw "?" instead.
    for (const QString& rare : {QString("䶮"), QString("𠀀")}) {
        SetName("编辑框1", rare);
        ClickPreview();
        DrawingBoard* board = Board(1);
        const QImage shot = board->Snapshot();
        // The reference is drawn straight with QPainter in the board's font, white on black, where
        // the board's centring places it: x from the text's advance, and the baseline from the
        // centred line height plus the ascent.
        QImage direct(180, 100, QImage::Format_RGB32);
        // The reference takes the snapshot's resolution because the painter and QFontMetrics size
        // the font from the device's DPI; a different DPI would change the glyph pixels.
        direct.setDotsPerMeterX(shot.dotsPerMeterX());
        direct.setDotsPerMeterY(shot.dotsPerMeterY());
        direct.fill(Qt::black);
        QPainter painter(&direct);
        painter.setFont(board->CurrentFont());
        painter.setPen(Qt::white);
        const QFontMetrics metrics(board->CurrentFont(), &direct);
        painter.drawText(CentredOffset(180, metrics.horizontalAdvance(rare)),
                         CentredOffset(100, metrics.height()) + metrics.ascent(), rare);
        painter.end();
        // Only rows 30 to 99 are compared, which leaves out the label that the reference does not
        // draw; the reference must have ink there, or two empty areas would compare equal.
        const QRect below(0, 30, 180, 70);
        QVERIFY(!InkIn(direct, qRgb(0, 0, 0), below).isEmpty());
        QCOMPARE(shot.copy(below), direct.copy(below));
    }
}

// No length limit: the name is pasted whole and centred by its full width, so the X
// between 20,000 spaces on either side stands at the board's centre.
void PreviewsTest::pastedFortyThousandCharactersAreKeptAndCentred() {
    // 40,001 characters in all, which is above QLineEdit's default maximum length of 32767, so the
    // text survives only if the edit accepts more than that default.
    const QString spaces(20000, u' ');
    const QString name = spaces + "X" + spaces;
    for (const char* edit : {"编辑框1", "编辑框2"}) {
        auto* box = window_->findChild<QLineEdit*>(edit);
        // Selecting all first lets Ctrl+V replace the current name instead of inserting into it.
        // The length is compared before the text so that a cut shows up as a short count.
        box->selectAll();
        QApplication::clipboard()->setText(name);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text().size(), name.size());
        QCOMPARE(box->text(), name);
    }
    ClickPreview();
    for (int i = 1; i <= 6; ++i) {
        const QImage shot = Shot(i);
        const QRect label = LabelCell(kLabels[i - 1]);
        const QRect ink = InkIn(shot, qRgb(0, 0, 0), QRect(0, label.bottom() + 1, 180, 100));
        QVERIFY2(ink.width() > 5, qPrintable(kBoards[i - 1]));
        // The ink is taken only below the label cell; ink from column 86 to 93 gives a centre of
        // (86 + 93 + 1) / 2 = 90, the board's middle, and 3 pixels of drift are allowed.
        const double centre = (ink.left() + ink.right() + 1) / 2.0;
        QVERIFY2(std::abs(centre - 90) <= 3,
                 qPrintable(QString("%1: X centred at %2").arg(kBoards[i - 1]).arg(centre)));
        // Both edits hold the pasted name, so every board's description must be all 40,001
        // characters.
        QCOMPARE(Board(i)->accessibleDescription(), name);
    }
}

void PreviewsTest::boardsAreNamedByStyleAndDescribedByTheirName() {
    // Gives the accessible name and description, or an empty list when the widget has no
    // accessible interface, so a missing interface also fails the comparison.
    auto seen = [](QWidget* board) {
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(board);
        return a11y == nullptr ? QStringList()
                               : QStringList{a11y->text(QAccessible::Name),
                                             a11y->text(QAccessible::Description)};
    };
    // The first pair is never entered, so it checks the names the window starts with. The second
    // holds a character outside the Basic Multilingual Plane, and the third empties both edits.
    for (const auto& [chinese, latin] :
         {std::pair<QString, QString>("苏墨", "Dadaz"), {"王小明 𠀀", "Wang Xiaoming"}, {"", ""}}) {
        if (chinese != "苏墨") {
            SetName("编辑框1", chinese);
            SetName("编辑框2", latin);
            ClickPreview();
        }
        for (int i = 1; i <= 6; ++i) {
            QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(Board(i));
            QVERIFY(a11y != nullptr);
            QCOMPARE(a11y->role(), QAccessible::Graphic);
            QVERIFY(!a11y->state().invisible);
            // In each case the accessible name is the board's label; boards 1 to 4 are described
            // by the 编辑框1 name and boards 5 and 6 by the 编辑框2 name.
            QCOMPARE(seen(Board(i)), (QStringList{kLabels[i - 1], i <= 4 ? chinese : latin}));
        }
    }
    // The hidden composition board says nothing and is reported as not shown.
    QWidget* hidden = window_->findChild<DrawingBoard*>("保存图片");
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(hidden);
    QVERIFY(a11y != nullptr);
    QVERIFY(a11y->state().invisible);
    QCOMPARE(seen(hidden), (QStringList{QString(), QString()}));
}

QTEST_MAIN(PreviewsTest)
#include "test_previews.moc"
