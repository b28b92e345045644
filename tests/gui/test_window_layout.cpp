// The three windows as the one loader builds them from their tables: place, controls,
// stacking, focus order and the names a screen reader hears, checked in one table.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "about_window.h"
#include "control_factory.h"
#include "control_registry.h"
#include "focus_name.h"
#include "font_window.h"
#include "load_window.h"
#include "loaded_window.h"
#include "main_window.h"
#include "main_window_fixture.h"
#include "web_strip.h"
#include "window_placement.h"

namespace {

// Any name other than "Main" or "About" gets the font window's description, so a misspelt window
// name silently tests the font window.
const WindowDescription& DescriptionOf(const QString& window) {
    if (window == "Main") return MainWindowDescription();
    return window == "About" ? AboutWindowDescription() : FontWindowDescription();
}

// The window loaded on its own, without modality, and active; the main window as the
// program loads it, with its shared lists.
LoadedWindow* Load(const QString& window) {
    // Stays null when loading fails, when the number finds no window, or when the window is not
    // active within 30 seconds. Each test then fails at its own QVERIFY instead of checking a
    // window that never came up.
    LoadedWindow* loaded = nullptr;
    if (window == "Main") {
        loaded = LoadMainWindow();
    } else {
        const WindowDescription& description = DescriptionOf(window);
        if (LoadWindow(description, nullptr, false))
            loaded = LoadedWindow::Find(description.settings.number);
    }
    return loaded != nullptr && QTest::qWaitForWindowActive(loaded, 30000) ? loaded : nullptr;
}

// Each window of the table, as one row of a test's data.
void AddWindowRows() {
    // Shared by three _data slots; each row's name is also its window column value.
    QTest::addColumn<QString>("window");
    for (const char* window : {"Main", "About", "Font"})
        QTest::newRow(window) << QString(window);
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before any window is loaded, so every strip in every test is built with the engine
    // not allowed.
    void initTestCase() { WebStrip::SetEngineAllowed(false); }
    // Runs after each data row. Only the main window is unloaded here.
    void cleanup() { UnloadMainWindow(); }
    void captionSizeAndCentredPlace_data();
    void captionSizeAndCentredPlace();
    void everyControlAtItsPlaceWithItsText_data() { AddWindowRows(); }
    void everyControlAtItsPlaceWithItsText();
    void siblingsStackInTableOrder_data() { AddWindowRows(); }
    void siblingsStackInTableOrder();
    void topmostControlAtAPoint_data();
    void topmostControlAtAPoint();
    void tabWalksTheFocusOrderAndWraps_data();
    void tabWalksTheFocusOrderAndWraps();
    void everyVisibleControlHasAnAccessibleName_data() { AddWindowRows(); }
    void everyVisibleControlHasAnAccessibleName();
    void windowsOpenTogetherAreFoundByTheirNumbers();
};

// placeOn1024x768 is checked only when the primary screen is exactly 1024x768. On any other
// screen, only the computed centre is compared.
void WindowLayoutTest::captionSizeAndCentredPlace_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<bool>("minimiseButton");
    QTest::addColumn<QPoint>("placeOn1024x768");
    QTest::newRow("Main") << "Main"
                          << "Glyphora  v3.0 官方正式版" << QSize(415, 556) << true
                          << QPoint(301, 91);
    QTest::newRow("About") << "About"
                           << "关于本软件" << QSize(454, 378) << false << QPoint(282, 180);
    QTest::newRow("Font") << "Font"
                          << "字体下载与安装" << QSize(401, 245) << false << QPoint(308, 247);
}

void WindowLayoutTest::captionSizeAndCentredPlace() {
    QFETCH(QString, window);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(bool, minimiseButton);
    QFETCH(QPoint, placeOn1024x768);
    LoadedWindow* loaded = Load(window);
    QVERIFY(loaded != nullptr);
    QCOMPARE(loaded->windowTitle(), caption);
    QCOMPARE(loaded->size(), clientSize);
    // Equal minimum and maximum sizes mean the window cannot be resized, so the client size
    // compared above cannot drift.
    QCOMPARE(loaded->minimumSize(), loaded->maximumSize());
    const Qt::WindowFlags flags = loaded->windowFlags();
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimiseButton);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Without a window manager the client area starts where the frame would.
    const WindowSettings& settings = DescriptionOf(window).settings;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The centre is computed from the outer size in the settings, not from the client size,
    // because the client area's top-left stands where the frame's would.
    QCOMPARE(loaded->geometry().topLeft(),
             CentredPosition(screen, {settings.outerWidth, settings.outerHeight}));
    if (screen == QSize(1024, 768)) QCOMPARE(loaded->geometry().topLeft(), placeOn1024x768);
}

// For each table row: the object with the row's name exists and is the one the registry holds
// under (window number, row number). Every row that is a widget also matches its parent, geometry,
// visibility, focus policy and text.
void WindowLayoutTest::everyControlAtItsPlaceWithItsText() {
    QFETCH(QString, window);
    LoadedWindow* loaded = Load(window);
    QVERIFY(loaded != nullptr);
    const WindowDescription& description = DescriptionOf(window);
    for (const ControlRow& row : description.controls) {
        const QString name = QString::fromUtf8(row.name);
        QObject* control = loaded->findChild<QObject*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        QCOMPARE(ControlRegistry::Find({description.settings.number, row.number}), control);
        auto* widget = qobject_cast<QWidget*>(control);
        // File dialog rows are registered objects but not widgets, so they have no geometry or
        // text to compare.
        if (row.kind == ControlKind::FileDialog) {
            QVERIFY(widget == nullptr);
            continue;
        }
        QVERIFY2(widget != nullptr, qPrintable(name));
        // A null or empty parent in the table means the control sits directly on the window.
        const QString parent = row.look.parent != nullptr ? QString::fromUtf8(row.look.parent) : "";
        QCOMPARE(widget->parentWidget(),
                 parent.isEmpty() ? loaded : loaded->findChild<QWidget*>(parent));
        // Geometry is relative to the parent widget, so the table's left and top are parent
        // coordinates.
        QCOMPARE(widget->geometry(), QRect(row.left, row.top, row.width, row.height));
        // isVisibleTo compares visibility relative to the window itself, whether or not the window
        // is shown.
        QCOMPARE(widget->isVisibleTo(loaded), row.visible);
        QVERIFY(widget->isEnabled());
        // A row marked tab must accept focus in some way, and any other row must have no focus at
        // all.
        QCOMPARE(widget->focusPolicy() != Qt::NoFocus, row.tab);
        // A widget of none of these types keeps an empty text, so its row's displayed text must be
        // empty too. The comparison is with DisplayText of the table text, not the raw text.
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) text = edit->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
        if (auto* strip = qobject_cast<WebStrip*>(widget)) text = strip->Address();
        QCOMPARE(text, DisplayText(row.text));
        // Enter presses no button: none is a default button.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
    }
}

// Checks the window and every widget in it as a parent. Widgets with no rows under them (inner
// parts of Qt widgets) are skipped at the final compare, but the window is always compared.
void WindowLayoutTest::siblingsStackInTableOrder() {
    QFETCH(QString, window);
    LoadedWindow* loaded = Load(window);
    QVERIFY(loaded != nullptr);
    // The table lists each parent's controls topmost first; children() lists siblings
    // from the bottom of the stack up.
    QList<QWidget*> parents = {loaded};
    parents += loaded->findChildren<QWidget*>();
    for (QWidget* parent : parents) {
        QStringList bottomUp;
        // Prepending reverses children(): children A, B, C with C on top give C, B, A, topmost
        // first like the table. Child windows are left out, since they do not stack inside this
        // parent.
        for (QObject* child : parent->children())
            if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
                bottomUp.prepend(widget->objectName());
        QStringList topDown;
        for (const ControlRow& row : DescriptionOf(window).controls) {
            const QString rowParent = row.look.parent != nullptr ? row.look.parent : "";
            const bool here =
                parent == loaded ? rowParent.isEmpty() : rowParent == parent->objectName();
            // File dialog rows have no widget in the stack, so they are left out of the expected
            // order.
            if (here && row.kind != ControlKind::FileDialog)
                topDown.append(QString::fromUtf8(row.name));
        }
        // For the window, the compare also fails when a widget stands on it that has no row in the
        // table.
        if (!topDown.isEmpty() || parent == loaded) QCOMPARE(bottomUp, topDown);
    }
}

// Points are in client coordinates of the window. An empty name means no child is there and the
// bare window shows.
void WindowLayoutTest::topmostControlAtAPoint_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("shown");
    // What shows at a point of the client area: the topmost control there, or none.
    QTest::newRow("Main: panel over the strip") << "Main" << QPoint(200, 460) << "图片框1";
    QTest::newRow("Main: strip below the panel") << "Main" << QPoint(200, 500) << "超文本浏览框1";
    QTest::newRow("About: button over the warning") << "About" << QPoint(150, 200) << "按钮3";
    QTest::newRow("About: button's far corner") << "About" << QPoint(286, 223) << "按钮3";
    QTest::newRow("About: warning over the panel") << "About" << QPoint(100, 235) << "透明标签2";
    QTest::newRow("About: panel below the warning") << "About" << QPoint(100, 250) << "图片框2";
    // The panels inside 图片框2 show only within it: above it lies the bare window.
    QTest::newRow("About: 图片框5 cut off by its panel") << "About" << QPoint(450, 225) << "";
    QTest::newRow("About: 图片框3 lies past its panel")
        << "About" << QPoint(20, 350) << "超文本浏览框1";
    QTest::newRow("About: 图片框7 over the strip") << "About" << QPoint(5, 300) << "图片框7";
    QTest::newRow("About: strip below 图片框7") << "About" << QPoint(5, 320) << "超文本浏览框1";
    QTest::newRow("About: 图片框6 over the strip") << "About" << QPoint(445, 300) << "图片框6";
    QTest::newRow("About: strip left of 图片框6") << "About" << QPoint(430, 300) << "超文本浏览框1";
    QTest::newRow("About: 图片框4 over the strip") << "About" << QPoint(200, 370) << "图片框4";
    QTest::newRow("About: strip above 图片框4") << "About" << QPoint(200, 360) << "超文本浏览框1";
    QTest::newRow("Font: label over the text") << "Font" << QPoint(30, 160) << "标签1";
    QTest::newRow("Font: text beside the label") << "Font" << QPoint(200, 160) << "透明标签1";
    QTest::newRow("Font: left button") << "Font" << QPoint(30, 200) << "按钮1";
    QTest::newRow("Font: middle button") << "Font" << QPoint(200, 200) << "按钮3";
    QTest::newRow("Font: right button") << "Font" << QPoint(300, 200) << "按钮2";
}

void WindowLayoutTest::topmostControlAtAPoint() {
    QFETCH(QString, window);
    QFETCH(QPoint, at);
    QFETCH(QString, shown);
    LoadedWindow* loaded = Load(window);
    QVERIFY(loaded != nullptr);
    // childAt returns the deepest visible child at the point, so a control nested in a panel is
    // reported rather than the panel.
    QWidget* topmost = loaded->childAt(at);
    QCOMPARE(topmost != nullptr ? topmost->objectName() : QString(), shown);
}

// The first name is the control focused as the window loads; the list is the Tab order from there.
void WindowLayoutTest::tabWalksTheFocusOrderAndWraps_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Main") << "Main" << QStringList{"编辑框1", "按钮1",         "编辑框2", "选择框1",
                                                   "按钮2",   "超文本浏览框1", "按钮4",   "按钮5"};
    QTest::newRow("About") << "About" << QStringList{"超文本浏览框1", "按钮3"};
    // From the left button to the right one, then to the middle one.
    QTest::newRow("Font") << "Font" << QStringList{"按钮1", "按钮2", "按钮3"};
}

void WindowLayoutTest::tabWalksTheFocusOrderAndWraps() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    LoadedWindow* loaded = Load(window);
    QVERIFY(loaded != nullptr);
    QCOMPARE(FocusName(), order.first());
    // Tabs twice round the list to prove it wraps. For Font (3 names), i = 1..6 gives indexes 1,
    // 2, 0, 1, 2, 0, ending back on 按钮1.
    for (int i = 1; i <= 2 * order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusName(), order[i % order.size()]);
    }
    // Walks back the same number of steps. For Font, i = 5..0 gives indexes 2, 1, 0, 2, 1, 0.
    // Focus ends on the first name again, which the click checks below rely on.
    for (int i = 2 * order.size() - 1; i >= 0; --i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), order[i % order.size()]);
    }
    // A click on a control outside the order leaves the focus where it is.
    for (const ControlRow& row : DescriptionOf(window).controls) {
        if (row.tab) continue;
        auto* widget = loaded->findChild<QWidget*>(QString::fromUtf8(row.name));
        // Controls that are absent or wholly hidden cannot be clicked and are skipped.
        if (widget == nullptr || widget->visibleRegion().isEmpty()) continue;
        // visibleRegion is in the widget's own coordinates, so the click lands on the centre of
        // the part that shows.
        const QPoint point = widget->visibleRegion().boundingRect().center();
        QTest::mouseClick(widget, Qt::LeftButton, {}, point);
        // Each click is checked against the first name, because both Tab loops left the focus
        // there.
        QVERIFY2(FocusName() == order.first(), row.name);
    }
}

// What a screen reader announces for each control a person can see; the panels are only
// decoration. The edit boxes take their names from the labels beside them.
void WindowLayoutTest::everyVisibleControlHasAnAccessibleName() {
    QFETCH(QString, window);
    LoadedWindow* loaded = Load(window);
    QVERIFY(loaded != nullptr);
    const QHash<QString, QString> expected = {{"编辑框1", "中文姓名："}, {"编辑框2", "英文姓名："}};
    for (const ControlRow& row : DescriptionOf(window).controls) {
        // Hidden rows and picture boxes are skipped; every other row must have a non-empty
        // accessible name.
        if (!row.visible || row.kind == ControlKind::PictureBox) continue;
        const QString name = QString::fromUtf8(row.name);
        auto* widget = loaded->findChild<QWidget*>(name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible != nullptr, qPrintable(name));
        const QString spoken = accessible->text(QAccessible::Name);
        QVERIFY2(!spoken.isEmpty(), qPrintable(name));
        // Exact names are checked only for the two edit boxes of the main window.
        if (window == "Main" && expected.contains(name)) QCOMPARE(spoken, expected.value(name));
    }
}

// Each window is known by its number: the three open at once are three windows, and each
// control is found under its own window's number.
void WindowLayoutTest::windowsOpenTogetherAreFoundByTheirNumbers() {
    QSet<LoadedWindow*> windows;
    for (const QString window : {"Main", "About", "Font"}) {
        LoadedWindow* loaded = Load(window);
        QVERIFY(loaded != nullptr);
        windows.insert(loaded);
    }
    // Three distinct pointers show that no load reused or replaced another window.
    QCOMPARE(windows.size(), 3);
    // The window list holds exactly these three and nothing else.
    QCOMPARE(LoadedWindow::All().size(), 3);
    for (const QString window : {"Main", "About", "Font"}) {
        const WindowDescription& description = DescriptionOf(window);
        LoadedWindow* loaded = LoadedWindow::Find(description.settings.number);
        QVERIFY(loaded != nullptr);
        QCOMPARE(loaded->windowTitle(), QString::fromUtf8(description.settings.caption));
        for (const ControlRow& row : description.controls) {
            // Each control must be found under its own window's number, with that row's object
            // name.
            QObject* control = ControlRegistry::Find({description.settings.number, row.number});
            QVERIFY2(control != nullptr, row.name);
            QCOMPARE(control->objectName(), QString::fromUtf8(row.name));
            QObject* owner = control;
            // The walk uses parent() rather than parentWidget(), so file dialog controls, which
            // are not widgets, must also belong to their window.
            while (owner != nullptr && owner != loaded)
                owner = owner->parent();
            QVERIFY2(owner == loaded, row.name);
        }
    }
}

// Builds the application object the widgets need and runs each private slot, with every data row,
// in declaration order.
QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
