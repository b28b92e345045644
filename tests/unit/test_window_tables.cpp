// The three shipped window tables are sound, and the loader refuses tables that are not:
// checked on the descriptions alone, without a window system.

#include <QtTest>
#include <vector>

#include "about_window.h"
#include "description_check.h"
#include "font_window.h"
#include "main_window.h"
#include "window_loader.h"

namespace {

// Handler for the fixture's one binding; it only has to be non-null.
void Nothing() {}

// A small sound table that each broken case changes in one place.
struct Fixture {
    // Three controls, each with its own name and number. The label names 按钮1 and sits in 图片框1, so
    // a parent reference and a named control are both present for the breakages to spoil.
    std::vector<ControlRow> rows = {
        {"按钮1", ControlKind::Button, 1, 0, 0, 80, 24, true, true, "确定"},
        {"标签1",
         ControlKind::Label,
         2,
         0,
         30,
         80,
         24,
         true,
         false,
         "说明",
         {.parent = "图片框1", .names = "按钮1"}},
        {"图片框1", ControlKind::PictureBox, 3, 0, 60, 80, 80, true, false, nullptr},
    };
    // The binding targets the button, a control that accepts one.
    std::vector<EventBinding> bindings = {{"按钮1", Nothing}};

    // Built afresh from the current rows and bindings on each call, so a breakage applied to the
    // fixture shows up in the next description.
    WindowDescription Description() const {
        return {.settings = {"TestWindow", 0x52019999, "测试", 200, 200, false, true, true},
                .controls = rows,
                .bindings = bindings};
    }
};

// One change that breaks the fixture's table.
struct Breakage {
    // A plain function pointer; the captureless lambdas in the data rows convert to it.
    void (*apply)(Fixture&) = nullptr;
};

}  // namespace

// Lets Breakage be stored in a QTest data column.
Q_DECLARE_METATYPE(Breakage)

class TestWindowTables : public QObject {
    Q_OBJECT

  private slots:
    void shippedTablesAreSound_data() {
        // Each row carries a pointer to one of the three shipped descriptions.
        QTest::addColumn<const WindowDescription*>("description");
        QTest::newRow("MainWindow") << &MainWindowDescription();
        QTest::newRow("AboutWindow") << &AboutWindowDescription();
        QTest::newRow("FontWindow") << &FontWindowDescription();
    }
    void shippedTablesAreSound() {
        QFETCH(const WindowDescription*, description);
        // DescriptionFault returns an empty string for a sound table; comparing it as a QString
        // prints the fault text if a shipped table fails.
        QCOMPARE(QString::fromStdString(DescriptionFault(*description)), QString());
    }

    void brokenTablesAreRefused_data() {
        QTest::addColumn<Breakage>("breakage");
        QTest::newRow("duplicate name") << Breakage{[](Fixture& f) { f.rows[1].name = "按钮1"; }};
        QTest::newRow("duplicate number") << Breakage{[](Fixture& f) { f.rows[2].number = 1; }};
        QTest::newRow("unknown parent")
            << Breakage{[](Fixture& f) { f.rows[1].look.parent = "图片框9"; }};
        // A parent must be a panel kind; the picture box is accepted and a button is not.
        QTest::newRow("parent that is not a panel")
            << Breakage{[](Fixture& f) { f.rows[1].look.parent = "按钮1"; }};
        // The added dialog has a fresh name and number, so only its place in the focus order is at
        // fault.
        QTest::newRow("file dialog in the focus order") << Breakage{[](Fixture& f) {
            f.rows.push_back(
                {"通用对话框1", ControlKind::FileDialog, 4, 0, 0, 24, 24, false, true, nullptr});
        }};
        QTest::newRow("label naming an unknown control")
            << Breakage{[](Fixture& f) { f.rows[1].look.names = "编辑框9"; }};
        // Naming another control is allowed for the label but refused for the button.
        QTest::newRow("button naming a control")
            << Breakage{[](Fixture& f) { f.rows[0].look.names = "标签1"; }};
        QTest::newRow("binding to an unknown control")
            << Breakage{[](Fixture& f) { f.bindings[0].control = "按钮9"; }};
        // A binding to an existing control is still refused when that control is a label.
        QTest::newRow("binding to a label")
            << Breakage{[](Fixture& f) { f.bindings[0].control = "标签1"; }};
        QTest::newRow("binding without a handler")
            << Breakage{[](Fixture& f) { f.bindings[0].clicked = nullptr; }};
    }
    void brokenTablesAreRefused() {
        QFETCH(Breakage, breakage);
        Fixture fixture;
        // The untouched fixture has to pass first, so the refusal below comes from the one
        // breakage alone.
        QCOMPARE(QString::fromStdString(DescriptionFault(fixture.Description())), QString());
        breakage.apply(fixture);
        QVERIFY(!DescriptionFault(fixture.Description()).empty());
        // The loader refuses it before it makes any widget, so no window system is needed.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("Window TestWindow cannot be built: .+"));
        // BuildWindow returns null for a faulty description and logs the warning; ignoreMessage
        // also fails the test if that warning never comes.
        QCOMPARE(BuildWindow(fixture.Description(), nullptr), nullptr);
    }
};

// Only a core application is created, with no GUI.
QTEST_GUILESS_MAIN(TestWindowTables)
#include "test_window_tables.moc"
