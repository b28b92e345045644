/*
 * Qt Test suite for modal windows opened from the main window. `WhileOpen` registers a callback
 * that runs, with the window of the given number, while that window is open. The click or
 * `OpenAboutWindow` call that opened the window returns only after the callback has run and the
 * window has closed. The tests check which loaded windows a modal window disables and how their
 * states come back, that Escape closes only the top window, reloading and failed loads, painting
 * while disabled, and which window owns each dialog. The invisible owner window is made once for
 * the suite and released at its end; each test loads the main window fresh.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <array>

#include "about_window.h"
#include "control_factory.h"
#include "control_registry.h"
#include "font_window.h"
#include "load_window.h"
#include "loaded_window.h"
#include "main_window.h"
#include "main_window_fixture.h"
#include "main_window_refs.h"
#include "modal_owner.h"
#include "shared_lists.h"
#include "web_strip.h"
#include "while_open.h"

namespace {

using Recorded = QList<QPair<std::uint32_t, bool>>;

// The windows a modal window disabled, by number, with the states they had.
Recorded RecordedBy(const LoadedWindow* window) {
    Recorded recorded;
    // Each entry pairs a disabled window with whether it was enabled before; a null window is
    // recorded as number 0.
    for (const auto& [disabled, wasEnabled] : window->DisabledWindows())
        recorded.append({disabled ? disabled->Number() : 0, wasEnabled});
    return recorded;
}

// A click as the window system delivers it, so the toolkit's own blocking applies.
void ClickThroughWindowSystem(QWidget* control) {
    // The control's centre in top-level coordinates, because the click goes to the `QWindow`
    // handle rather than the widget. Going through the window system is what lets Qt's modal
    // blocking refuse it.
    const QPoint inWindow = control->mapTo(control->window(), control->rect().center());
    QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {}, inWindow);
}

void PressEscape() {
    // Goes to the focused widget, which is inside the topmost modal window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Returning false lets every paint through; the filter only counts.
        return false;
    }
};

// A window whose one control cannot be made: it names a panel that does not exist.
const std::array<ControlRow, 1> kBrokenControls = {{
    {"图片框1",
     ControlKind::PictureBox,
     0x16010001,
     0,
     0,
     10,
     10,
     true,
     false,
     nullptr,
     {.parent = "图片框9"}},
}};
// Loading must fail on the control whose parent 图片框9 is absent; its window and control numbers are
// checked afterwards to show nothing stayed registered.
const WindowDescription kBrokenWindow = {
    .settings = {.name = "BrokenWindow",
                 .number = 0x520100FF,
                 .caption = "broken",
                 .outerWidth = 100,
                 .outerHeight = 100,
                 .minimiseButton = false,
                 .taskBarEntry = true,
                 .escCloses = true},
    .controls = kBrokenControls,
    .bindings = {},
};

}  // namespace

class ModalWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    // Releases the owner window that `initTestCase` created.
    void cleanupTestCase() { ReleaseModalOwnerWindow(); }
    void init();
    void cleanup();
    void aboutHoldsTheMainWindowExactlyWhileOpen_data();
    void aboutHoldsTheMainWindowExactlyWhileOpen();
    void fontWindowHoldsBothAndTheyCloseInReverseOrder();
    void aWindowDisabledBeforeStaysSo_data();
    void aWindowDisabledBeforeStaysSo();
    void reopeningGivesAFreshWindow();
    void aLoadedWindowIsBroughtBackNotMadeAgain();
    void aWindowThatCannotBeMadeLeavesNothing();
    void aNamedParentMustBeLoaded();
    void disabledWindowsGoOnPainting();
    void modalWindowsAreOwnedDialogs();
    void withoutAWindowToOpenFromTheInvisibleOwnerOwns();

  private:
    LoadedWindow* main_ = nullptr;
};

void ModalWindowsTest::initTestCase() {
    WebStrip::SetEngineAllowed(false);
    // Made once, before any test, so there is an owner when no loaded window can open a dialog.
    CreateModalOwnerWindow();
}

void ModalWindowsTest::init() {
    main_ = LoadMainWindow();
    QVERIFY(main_ != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

void ModalWindowsTest::cleanup() {
    UnloadMainWindow();
}

void ModalWindowsTest::aboutHoldsTheMainWindowExactlyWhileOpen_data() {
    QTest::addColumn<QString>("button");
    // Each row names a main-window button that opens the About window.
    QTest::newRow("关于软件") << "按钮5";
    QTest::newRow("支持作者") << "按钮4";
}

void ModalWindowsTest::aboutHoldsTheMainWindowExactlyWhileOpen() {
    QFETCH(QString, button);
    auto* opener = main_->findChild<QPushButton*>(button);
    // Counts clicks on 按钮1, which must get none while About holds the main window.
    QSignalSpy previews(main_->findChild<QPushButton*>("按钮1"), &QAbstractButton::clicked);
    QPointer<LoadedWindow> about;
    bool clickReturned = false;
    bool opened = false;

    // `clickReturned` still false here proves the opening click has not returned while About is
    // open.
    WhileOpen(kAboutWindowNumber, [&](LoadedWindow* window) {
        opened = true;
        about = window;
        QVERIFY(!clickReturned);
        QVERIFY(!main_->isEnabled());
        QVERIFY(about->isEnabled());
        QVERIFY(about->IsModal());
        // Activation happens asynchronously, so this polls.
        QTRY_COMPARE(QApplication::activeWindow(), about.data());
        // The main window takes no input.
        ClickThroughWindowSystem(main_->findChild<QWidget*>("按钮1"));
        QCOMPARE(previews.count(), 0);
        QCOMPARE(LoadedWindow::Find(kMainWindowNumber), main_);
        // Esc closes About only.
        PressEscape();
        // Find stops returning About as soon as Escape is handled, and the main window is enabled
        // again before the callback ends.
        QCOMPARE(LoadedWindow::Find(kAboutWindowNumber), nullptr);
        QVERIFY(main_->isEnabled());
    });
    // Blocks until the callback has run and About has closed.
    QTest::mouseClick(opener, Qt::LeftButton);
    clickReturned = true;

    QVERIFY(opened);
    // The handler returned only after About was gone, and the main window is usable again
    // with the focus where it was.
    QVERIFY(about.isNull());
    QVERIFY(main_->isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), main_);
    // Focus goes back to the button that opened About.
    QCOMPARE(QApplication::focusWidget(), opener);
    QCOMPARE(LoadedWindow::All(), QList<LoadedWindow*>{main_});
}

void ModalWindowsTest::fontWindowHoldsBothAndTheyCloseInReverseOrder() {
    // Captured inside the callbacks and compared only after both windows have closed.
    Recorded byAbout, byFont;
    bool fontClosedFirst = false;
    bool aboutUsableAgain = false;

    WhileOpen(kAboutWindowNumber, [&](LoadedWindow* about) {
        byAbout = RecordedBy(about);
        auto* download = about->findChild<QPushButton*>("按钮3");
        // Registered inside About's callback, so it fires when About's 按钮3 opens the font window.
        WhileOpen(kFontWindowNumber, [&](LoadedWindow* font) {
            byFont = RecordedBy(font);
            QVERIFY(!main_->isEnabled());
            QVERIFY(!about->isEnabled());
            QVERIFY(font->isEnabled());
            QTRY_COMPARE(QApplication::activeWindow(), font);
            // About beneath takes no click; Esc in the font window closes it alone.
            QSignalSpy downloads(download, &QAbstractButton::clicked);
            // The click must be blocked because the font window is above About.
            ClickThroughWindowSystem(download);
            QCOMPARE(downloads.count(), 0);
            PressEscape();
            QCOMPARE(LoadedWindow::Find(kFontWindowNumber), nullptr);
            QCOMPARE(LoadedWindow::Find(kAboutWindowNumber), about);
            // Closing gives About its input back at once and leaves the main window held.
            QVERIFY(about->isEnabled());
            QVERIFY(!main_->isEnabled());
        });
        // Opens the font window from About and blocks until the nested callback is done.
        QTest::mouseClick(download, Qt::LeftButton);
        // Read after the nested wait returns, so the font window must already be gone.
        fontClosedFirst = LoadedWindow::Find(kFontWindowNumber) == nullptr;
        QVERIFY(!main_->isEnabled());
        QTRY_COMPARE(QApplication::activeWindow(), about);
        QCOMPARE(QApplication::focusWidget(), download);
        aboutUsableAgain = about->isEnabled();
        PressEscape();
        QCOMPARE(LoadedWindow::Find(kAboutWindowNumber), nullptr);
    });
    // 按钮5 opens About, which starts the whole nested sequence.
    QTest::mouseClick(main_->findChild<QWidget*>("按钮5"), Qt::LeftButton);

    QVERIFY(fontClosedFirst);
    QVERIFY(aboutUsableAgain);
    QVERIFY(main_->isEnabled());
    // Each recorded every other loaded window in the order they were loaded, with the
    // state it had then.
    QCOMPARE(byAbout, (Recorded{{kMainWindowNumber, true}}));
    // The font window records the main window as already disabled (false), because About disabled
    // it first, then records About as enabled (true).
    QCOMPARE(byFont, (Recorded{{kMainWindowNumber, false}, {kAboutWindowNumber, true}}));
}

void ModalWindowsTest::aWindowDisabledBeforeStaysSo_data() {
    QTest::addColumn<bool>("enabledBefore");
    QTest::newRow("enabled before") << true;
    QTest::newRow("disabled before") << false;
}

void ModalWindowsTest::aWindowDisabledBeforeStaysSo() {
    QFETCH(bool, enabledBefore);
    // After About closes, the main window must return to this state: a window that was disabled
    // before is not enabled on the way out.
    main_->setEnabled(enabledBefore);
    bool enabledWhileOpen = true;
    WhileOpen(kAboutWindowNumber, [&](LoadedWindow*) { enabledWhileOpen = main_->isEnabled(); });
    OpenAboutWindow();
    QVERIFY(!enabledWhileOpen);
    QCOMPARE(main_->isEnabled(), enabledBefore);
}

void ModalWindowsTest::reopeningGivesAFreshWindow() {
    // Expected text of the third control in About's description, as `DisplayText` renders it.
    const QString thanks = DisplayText(AboutWindowDescription().controls[2].text);
    QPointer<LoadedWindow> first;
    QPointer<QLabel> firstLabel;
    WhileOpen(kAboutWindowNumber, [&](LoadedWindow* about) {
        first = about;
        firstLabel = about->findChild<QLabel*>("标签1");
        QCOMPARE(firstLabel->text(), thanks);
        // Text, position and focus are changed in the first instance; the second opening must show
        // none of them.
        firstLabel->setText("changed");
        about->move(0, 0);
        about->findChild<QWidget*>("按钮3")->setFocus();
    });
    OpenAboutWindow();
    // Both guarded pointers are null: the first window and its label were destroyed, not hidden.
    QVERIFY(first.isNull());
    QVERIFY(firstLabel.isNull());

    bool checked = false;
    WhileOpen(kAboutWindowNumber, [&](LoadedWindow* about) {
        auto* label = about->findChild<QLabel*>("标签1");
        QCOMPARE(label->text(), thanks);
        // The registry entry for this window and control number points at the new label.
        QCOMPARE(ControlRegistry::Find({kAboutWindowNumber, 0x1601004A}), label);
        // Back at 282, 180 although the first instance was moved to 0, 0.
        QCOMPARE(about->geometry().topLeft(), QPoint(282, 180));
        // Focus starts on 超文本浏览框1, not on 按钮3 where the first instance left it.
        QTRY_COMPARE(QApplication::focusWidget(), about->findChild<QWidget*>("超文本浏览框1"));
        checked = true;
    });
    OpenAboutWindow();
    QVERIFY(checked);
}

void ModalWindowsTest::aLoadedWindowIsBroughtBackNotMadeAgain() {
    // Loading an already loaded window succeeds without making a second instance.
    QVERIFY(LoadWindow(MainWindowDescription(), nullptr, false));
    QCOMPARE(LoadedWindow::All(), QList<LoadedWindow*>{main_});

    bool returnedAtOnce = false;
    bool restored = false;
    QList<LoadedWindow*> windowsWhileOpen;
    WhileOpen(kAboutWindowNumber, [&](LoadedWindow* about) {
        windowsWhileOpen = LoadedWindow::All();
        // Still inside About's wait: a second modal load of it comes straight back.
        returnedAtOnce = LoadWindow(AboutWindowDescription(), nullptr, true);
        QCOMPARE(LoadedWindow::All(), windowsWhileOpen);
        about->showMinimized();
        QVERIFY(about->isMinimized());
        // Loading a minimised window again restores it instead of making a new one.
        QVERIFY(LoadWindow(AboutWindowDescription(), nullptr, true));
        restored = !about->isMinimized();
        QCOMPARE(LoadedWindow::All(), windowsWhileOpen);
    });
    OpenAboutWindow();
    QVERIFY(returnedAtOnce);
    QVERIFY(restored);
    // Two windows: the main window and About.
    QCOMPARE(windowsWhileOpen.size(), 2);
}

void ModalWindowsTest::aWindowThatCannotBeMadeLeavesNothing() {
    // The failed load leaves no window, no registered control and no disabled main window behind.
    QVERIFY(!LoadWindow(kBrokenWindow, nullptr, true));
    QCOMPARE(LoadedWindow::All(), QList<LoadedWindow*>{main_});
    QCOMPARE(ControlRegistry::Find({0x520100FF, 0x16010001}), nullptr);
    QVERIFY(main_->isEnabled());
}

void ModalWindowsTest::aNamedParentMustBeLoaded() {
    // A plain widget, not a loaded window: both the modal and the non-modal load refuse it as a
    // parent.
    QWidget stranger;
    QVERIFY(!LoadWindow(AboutWindowDescription(), &stranger, true));
    QVERIFY(!LoadWindow(AboutWindowDescription(), &stranger, false));
    QCOMPARE(LoadedWindow::All(), QList<LoadedWindow*>{main_});
    QVERIFY(main_->isEnabled());
}

void ModalWindowsTest::disabledWindowsGoOnPainting() {
    QWidget* board = main_->findChild<QWidget*>("画板1");
    PaintCounter counter;
    board->installEventFilter(&counter);
    bool painted = false;
    WhileOpen(kAboutWindowNumber, [&](LoadedWindow*) {
        // Reset inside the callback so only paints made while About is open are counted.
        counter.paints = 0;
        board->update();
        // Paint events arrive through the event loop, so this polls.
        QTRY_VERIFY(counter.paints > 0);
        // True only if the paint arrived while the main window was disabled.
        painted = !main_->isEnabled();
    });
    OpenAboutWindow();
    QVERIFY(painted);
}

void ModalWindowsTest::modalWindowsAreOwnedDialogs() {
    // A dialog owned by the given window, with a close button and system menu but no minimise or
    // maximise, and a fixed size because its minimum equals its maximum.
    const auto ownedDialog = [](LoadedWindow* window, LoadedWindow* owner) {
        QCOMPARE(window->windowType(), Qt::Dialog);
        QCOMPARE(window->windowHandle()->transientParent(), owner->windowHandle());
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->minimumSize(), window->maximumSize());
    };
    int checked = 0;
    WhileOpen(kAboutWindowNumber, [&](LoadedWindow* about) {
        ownedDialog(about, main_);
        ++checked;
        WhileOpen(kFontWindowNumber, [&](LoadedWindow* font) {
            ownedDialog(font, about);
            ++checked;
        });
        QTest::mouseClick(about->findChild<QWidget*>("按钮3"), Qt::LeftButton);
    });
    // 按钮4 opens About, and About's 按钮3 opens the font window; `checked` reaching 2 shows both
    // callbacks ran.
    QTest::mouseClick(main_->findChild<QWidget*>("按钮4"), Qt::LeftButton);
    QCOMPARE(checked, 2);
    // The main window has a task-bar entry of its own.
    QCOMPARE(main_->windowType(), Qt::Window);
    QCOMPARE(main_->windowHandle()->transientParent(), nullptr);
}

void ModalWindowsTest::withoutAWindowToOpenFromTheInvisibleOwnerOwns() {
    // Destroys the main window, leaving no loaded window to open About from.
    delete main_;
    bool owned = false;
    WhileOpen(kAboutWindowNumber, [&](LoadedWindow* about) {
        // With no opener, the invisible owner window becomes About's transient parent.
        QCOMPARE(about->windowHandle()->transientParent(), ModalOwnerWindow()->windowHandle());
        owned = true;
    });
    OpenAboutWindow();
    QVERIFY(owned);
}

QTEST_MAIN(ModalWindowsTest)
#include "test_modal_windows.moc"
