// A window already open when the desktop changes its theme takes the new theme's colours:
// its face, the black texts on it, and nothing else.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include "colour_contrast.h"
#include "main_window_fixture.h"

namespace {

Colour ToColour(const QColor& colour) {
    return MakeColour(colour.red(), colour.green(), colour.blue());
}

QColor Theme(QPalette::ColorRole role) {
    return QApplication::palette().color(QPalette::Active, role);
}

}  // namespace

class ThemeChangeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void openWindowFollowsTheTheme();

  private:
    QString lightStyle_;
};

void ThemeChangeTest::initTestCase() {
    if (!QStyleFactory::keys().contains("Adwaita-Dark", Qt::CaseInsensitive))
        QSKIP("the dark theme (adwaita-qt6) is not installed");
    lightStyle_ = QApplication::style()->name();
}

void ThemeChangeTest::cleanup() {
    UnloadMainWindow();
    QApplication::setStyle(lightStyle_);
}

void ThemeChangeTest::openWindowFollowsTheTheme() {
    LoadedWindow* window = LoadMainWindow();
    QVERIFY(window != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QList<QWidget*> blackOnFace = {window->findChild<QLabel*>("标签1"),
                                         window->findChild<QLabel*>("标签2"),
                                         window->findChild<QCheckBox*>("选择框1")};
    auto* edit = window->findChild<QLineEdit*>("编辑框1");
    QVERIFY(!blackOnFace.contains(nullptr) && edit != nullptr);

    // The colours as loaded on a light theme, then on a dark one and on the light one
    // again, without reloading the window.
    const auto check = [&](bool dark) {
        QCOMPARE(ContrastRatio(0x000000, ToColour(Theme(QPalette::Button))) < 4.5, dark);
        QCOMPARE(window->palette().color(QPalette::Window), Theme(QPalette::Button));
        for (QWidget* text : blackOnFace) {
            const QColor drawn = text->palette().color(QPalette::WindowText);
            QCOMPARE(drawn, dark ? Theme(QPalette::ButtonText) : QColor(Qt::black));
            QVERIFY(ContrastRatio(ToColour(drawn), ToColour(Theme(QPalette::Button))) >= 4.5);
        }
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::black));
    };
    check(false);
    QApplication::setStyle("Adwaita-Dark");
    check(true);
    QApplication::setStyle(lightStyle_);
    check(false);
}

QTEST_MAIN(ThemeChangeTest)
#include "test_theme_change.moc"
