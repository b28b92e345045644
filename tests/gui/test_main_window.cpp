/*
 * Qt Test suite for the main window, which `init` loads fresh before each test and `cleanup`
 * unloads after it. The tests check the window's starting state, that Return and Enter on every
 * visible tab-stop control leave text, checks, drawing, focus and the window list alone, that
 * Space presses the focused button, and that Escape destroys the window. Each test reads the
 * window only through `window_` and child lookups by name.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "control_factory.h"
#include "drawing_board.h"
#include "focus_name.h"
#include "load_window.h"
#include "loaded_window.h"
#include "main_window.h"
#include "main_window_fixture.h"
#include "shared_lists.h"
#include "web_strip.h"

namespace {}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void startsAsAMainWindowWithItsNamesAndInvertChecked();
    void enterChangesNothing();
    void spacePressesTheFocusedButton();
    void escapeClosesTheWindow();

  private:
    // Set anew by each `init`, so no test sees another test's window.
    LoadedWindow* window_ = nullptr;
};

void MainWindowTest::init() {
    window_ = LoadMainWindow();
    QVERIFY(window_ != nullptr);
    // Key clicks and focus checks need the window active first; without this wait, focus could
    // still be elsewhere.
    QVERIFY(QTest::qWaitForWindowActive(window_));
}

void MainWindowTest::cleanup() {
    UnloadMainWindow();
}

void MainWindowTest::startsAsAMainWindowWithItsNamesAndInvertChecked() {
    QCOMPARE(window_->windowType(), Qt::Window);
    QVERIFY(window_->findChild<QCheckBox*>("选择框1")->isChecked());
    for (const char* name : {"编辑框1", "编辑框2"}) {
        auto* edit = window_->findChild<QLineEdit*>(name);
        QCOMPARE(edit->cursorPosition(), 0);
        QVERIFY(!edit->hasSelectedText());
    }
    // The board named 保存图片 must start at 56 by 32 with `kFaceColour` behind it.
    auto* hidden = window_->findChild<DrawingBoard*>("保存图片");
    QCOMPARE(hidden->Width(), 56);
    QCOMPARE(hidden->Height(), 32);
    QCOMPARE(hidden->BackColour(), kFaceColour);
}

void MainWindowTest::enterChangesNothing() {
    auto* first = window_->findChild<QLineEdit*>("编辑框1");
    auto* board = window_->findChild<DrawingBoard*>("画板1");
    // Taken before any key is sent, so drawing caused by Return or Enter would show as a
    // difference at the final comparison.
    const QImage before = board->Snapshot();
    for (const ControlRow& row : MainWindowDescription().controls) {
        // Only rows that are both tab stops and visible are focused and tried.
        if (!row.tab || !row.visible) continue;
        const QString name = QString::fromUtf8(row.name);
        QWidget* widget = window_->findChild<QWidget*>(name);
        widget->setFocus();
        // Both the main Return key and the keypad Enter key are sent to each control.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(widget, key);
        // Focus must still be on the same control: neither key moved it.
        QCOMPARE(FocusName(), name);
    }
    QCOMPARE(first->text(), QString("苏墨"));
    QVERIFY(window_->findChild<QCheckBox*>("选择框1")->isChecked());
    QCOMPARE(board->Snapshot(), before);
    // Exactly one loaded window: no key opened another.
    QCOMPARE(LoadedWindow::All().size(), 1);
}

void MainWindowTest::spacePressesTheFocusedButton() {
    auto* check = window_->findChild<QCheckBox*>("选择框1");
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    // The box starts checked, as the first test requires, so one Space leaves it unchecked.
    QVERIFY(!check->isChecked());
    QSignalSpy clicked(window_->findChild<QPushButton*>("按钮1"), &QAbstractButton::clicked);
    window_->findChild<QWidget*>("按钮1")->setFocus();
    // Sent to whatever has focus, so this also relies on `setFocus` having moved focus to 按钮1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
}

void MainWindowTest::escapeClosesTheWindow() {
    // A guarded pointer turns null when the window is destroyed, which `window_` cannot show.
    QPointer<LoadedWindow> window = window_;
    QTest::keyClick(window_->findChild<QWidget*>("编辑框2"), Qt::Key_Escape);
    // Destruction can finish only after events are processed, so this polls until it has.
    QTRY_VERIFY(window.isNull());
    QVERIFY(LoadedWindow::All().isEmpty());
}

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
