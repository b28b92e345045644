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
    void openWindowFollowsTheTheme_data();
    void openWindowFollowsTheTheme();

  private:
    QString lightStyle_;
    QPalette lightPalette_;
};

void ThemeChangeTest::initTestCase() {
    if (!QStyleFactory::keys().contains("Adwaita-Dark", Qt::CaseInsensitive))
        QSKIP("the dark theme (adwaita-qt6) is not installed");
    lightStyle_ = QApplication::style()->name();
    lightPalette_ = QApplication::palette();
}

void ThemeChangeTest::cleanup() {
    UnloadMainWindow();
    QApplication::setStyle(lightStyle_);
}

void ThemeChangeTest::openWindowFollowsTheTheme_data() {
    QTest::addColumn<bool>("byPalette");
    // A GNOME desktop switches its Qt style; a KDE one its colour scheme, the palette.
    QTest::newRow("style") << false;
    QTest::newRow("colour scheme") << true;
}

void ThemeChangeTest::openWindowFollowsTheTheme() {
    QFETCH(bool, byPalette);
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
        // A new palette reaches the widgets through posted events.
        QTRY_COMPARE(window->palette().color(QPalette::Window), Theme(QPalette::Button));
        QCOMPARE(ContrastRatio(0x000000, ToColour(Theme(QPalette::Button))) < 4.5, dark);
        for (QWidget* text : blackOnFace) {
            const QColor drawn = text->palette().color(QPalette::WindowText);
            QCOMPARE(drawn, dark ? Theme(QPalette::ButtonText) : QColor(Qt::black));
            QVERIFY(ContrastRatio(ToColour(drawn), ToColour(Theme(QPalette::Button))) >= 4.5);
        }
        QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::black));
    };
    check(false);
    if (byPalette)
        QApplication::setPalette(QPalette(QColor(0x20, 0x20, 0x20)));  // white text on it
    else
        QApplication::setStyle("Adwaita-Dark");
    check(true);
    if (byPalette)
        QApplication::setPalette(lightPalette_);
    else
        QApplication::setStyle(lightStyle_);
    check(false);
}

QTEST_MAIN(ThemeChangeTest)
#include "test_theme_change.moc"
