// The About and font download windows' texts, fonts and colours and what their buttons
// do; their place, controls, stacking and focus order are checked with the main window's
// in test_window_layout. The program always opens them modally; that is tested with the
// main window in test_modal_windows. Here each is loaded on its own, which builds it the
// same way.
#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "desktop_catcher.h"
#include "focus_name.h"

#include "about_window.h"
#include "build_settings.h"
#include "control_factory.h"
#include "font_window.h"
#include "load_window.h"
#include "loaded_window.h"
#include "percent_encoded.h"
#include "text.h"
#include "web_strip.h"
#include "while_open.h"
#include "wrapped_label.h"

namespace {

// Only the exact name About selects the About window; every other name, Font included, gives the
// font window's description.
const WindowDescription& DescriptionOf(const QString& window) {
    return window == "About" ? AboutWindowDescription() : FontWindowDescription();
}

// The UTF-8 literal is decoded to a QString and then encoded, so expected texts are written
// readably here but compared as the program's GB18030 bytes.
QByteArray Gb18030(const char* utf8) {
    return EncodeGb18030(QString::fromUtf8(utf8));
}

// Searches the description's rows in order and returns the first whose UTF-8 name matches. With no
// match, qFatal ends the whole test run, so a caller never gets a missing row.
const ControlRow& RowNamed(const WindowDescription& description, const QString& name) {
    for (const ControlRow& row : description.controls)
        if (QString::fromUtf8(row.name) == name) return row;
    qFatal("no row %s", qPrintable(name));
}

}  // namespace

// Loads the About and font windows one at a time and catches every web address their buttons would
// open.
class SecondaryWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void textsByteForByte_data();
    void textsByteForByte();
    void fontsAndColours_data();
    void fontsAndColours();
    void transparentLabelsShowWhatLiesBeneath_data();
    void transparentLabelsShowWhatLiesBeneath();
    void wrappedTextsStayInSight_data();
    void wrappedTextsStayInSight();
    void downloadButtonsHandTheirAddressesOver();
    void spaceOpensTheFocusedAddressAndEnterNothing();
    void spaceOnTheAboutButtonOpensTheFontWindowAndEnterNothing();

  private:
    // Returns null when loading fails, when no window carries the description's number, or when it
    // never becomes active; each caller checks for that with QVERIFY.
    LoadedWindow* Load(const QString& window);

    // Gets the http and https addresses that QDesktopServices would open and keeps them in
    // `opened` instead of starting a browser.
    DesktopCatcher desktop_;
};

void SecondaryWindowsTest::initTestCase() {
    WebStrip::SetEngineAllowed(false);
    // Both schemes are routed to the catcher's Open slot, so an address of either kind is caught
    // rather than opened.
    QDesktopServices::setUrlHandler("https", &desktop_, "Open");
    QDesktopServices::setUrlHandler("http", &desktop_, "Open");
}

void SecondaryWindowsTest::cleanupTestCase() {
    // The handlers are removed before `desktop_` is destroyed along with the test object.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
}

void SecondaryWindowsTest::cleanup() {
    // Runs after every test function and every data row. Deleting every loaded window lets the
    // next Load build a fresh one, so Find cannot return a window left over from an earlier row.
    for (LoadedWindow* window : LoadedWindow::All())
        delete window;
    // Recorded addresses are cleared too, so each test compares only what it opened itself.
    desktop_.opened.clear();
}

LoadedWindow* SecondaryWindowsTest::Load(const QString& window) {
    const WindowDescription& description = DescriptionOf(window);
    if (!LoadWindow(description, nullptr, false)) return nullptr;
    LoadedWindow* loaded = LoadedWindow::Find(description.settings.number);
    // Waiting for activation rather than mere exposure lets the focus tests rely on the window's
    // own initial focus.
    if (loaded == nullptr || !QTest::qWaitForWindowActive(loaded)) return nullptr;
    return loaded;
}

void SecondaryWindowsTest::textsByteForByte_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("bytes");  // GB18030, the program's text encoding

    // Lines in the program's texts end in CR LF.
    const QByteArray crlf = "\r\n";
    // The pieces are encoded separately and joined with raw bytes, so the two spaces before the
    // first CR LF and every line end must match exactly.
    const QByteArray thanks =
        Gb18030(
            "很感谢大家能使用我们开发的软件，如果觉得我们的软件好，请将软件推荐给你的朋友，"
            "谢谢您的支持！") +
        "  " + crlf + crlf + Gb18030("欢迎与本人洽谈：软件开发 与 网站建设业务！") + crlf + crlf +
        Gb18030(kContactLine1) + crlf + Gb18030(kContactLine2);
    QTest::newRow("About: thanks") << "About"
                                   << "标签1" << thanks;
    QTest::newRow("About: warning")
        << "About"
        << "透明标签2"
        << Gb18030("如果你的电脑没有本软件所需要的字体，请先下载并安装字体，否则无法使用本软件！");
    QTest::newRow("About: button") << "About"
                                   << "按钮3" << Gb18030("请点击这里下载字体");
    // After the first method comes CR LF followed by a lone LF, which the check below treats as
    // one more line end.
    QTest::newRow("Font: installation")
        << "Font"
        << "透明标签1"
        << Gb18030("安装字体有两种方法:") + crlf + crlf +
               Gb18030("一是:复制到C:\\WINDOWS\\Fonts目录。") + crlf + "\n" +
               Gb18030("二是:打控制面板里面的“字体” ") + crlf + Gb18030("然后把字体文件拖进去");
    QTest::newRow("Font: label") << "Font"
                                 << "标签1" << Gb18030("字体下载地址：");
    // The names do not follow the buttons' order: 按钮3 is the middle button and 按钮2 the right one.
    QTest::newRow("Font: left button") << "Font"
                                       << "按钮1" << Gb18030("网盘下载1");
    QTest::newRow("Font: middle button") << "Font"
                                         << "按钮3" << Gb18030("网盘下载2");
    QTest::newRow("Font: right button") << "Font"
                                        << "按钮2" << Gb18030("网站下载");
}

void SecondaryWindowsTest::textsByteForByte() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QByteArray, bytes);
    // The description's own text must equal the expected bytes before the built widget is looked
    // at.
    QCOMPARE(Gb18030(RowNamed(DescriptionOf(window), control).text), bytes);

    // What the control shows: each CR LF, and the lone LF, ends a line.
    LoadedWindow* loaded = Load(window);
    QVERIFY(loaded != nullptr);
    QWidget* widget = loaded->findChild<QWidget*>(control);
    QString shown;
    // If the control is neither a label nor a button, `shown` stays empty and the comparison
    // fails.
    if (auto* label = qobject_cast<QLabel*>(widget)) shown = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown = button->text();
    // Folding each CR LF into LF gives what Qt shows. For example, the installation text's CR LF
    // and lone LF become two LFs, which leaves a blank line.
    QCOMPARE(shown, DecodeGb18030(bytes).replace("\r\n", "\n"));
}

void SecondaryWindowsTest::fontsAndColours_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");  // empty: the default user-interface font
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QColor>("textColour");  // invalid: not a label
    QTest::addColumn<bool>("ownBackground");

    // Colours are exact RGB values, since QColor comparison requires them to be equal.
    const QColor black(0, 0, 0), magenta(0xFF, 0x00, 0xFF), red(0xFF, 0x00, 0x00);
    QTest::newRow("About: thanks") << "About"
                                   << "标签1"
                                   << "宋体" << 16 << 400 << black << true;
    QTest::newRow("About: warning") << "About"
                                    << "透明标签2"
                                    << "宋体" << 19 << 700 << magenta << false;
    QTest::newRow("About: button") << "About"
                                   << "按钮3"
                                   << "宋体" << 12 << 700 << QColor() << true;
    QTest::newRow("Font: installation") << "Font"
                                        << "透明标签1"
                                        << "宋体" << 19 << 700 << red << false;
    // With an empty family, the height and weight zeros are placeholders that fontsAndColours
    // never reads.
    QTest::newRow("Font: label") << "Font"
                                 << "标签1"
                                 << "" << 0 << 0 << black << true;
    QTest::newRow("Font: button") << "Font"
                                  << "按钮1"
                                  << "" << 0 << 0 << QColor() << true;
}

void SecondaryWindowsTest::fontsAndColours() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixelHeight);
    QFETCH(int, weight);
    QFETCH(QColor, textColour);
    QFETCH(bool, ownBackground);
    LoadedWindow* loaded = Load(window);
    QVERIFY(loaded != nullptr);
    QWidget* widget = loaded->findChild<QWidget*>(control);

    const QFont font = widget->font();
    if (family.isEmpty()) {
        // QApplication::font(widget) is the default font for the widget's class, so a button and a
        // label are each held to their own default.
        QCOMPARE(font, QApplication::font(widget));
    } else {
        // Pixel size rather than point size is checked, so the size does not depend on the
        // screen's dots per inch.
        QCOMPARE(font.families().value(0), family);
        QCOMPARE(font.pixelSize(), pixelHeight);
        QCOMPARE(font.weight(), QFont::Weight(weight));
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    }
    if (textColour.isValid()) {
        // The same in every state, so a window held by a modal one keeps its colours.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(widget->palette().color(group, QPalette::WindowText), textColour);
        // Labels with their own background fill it; the transparent labels must not, or the window
        // beneath would be hidden.
        QCOMPARE(widget->autoFillBackground(), ownBackground);
    }
}

void SecondaryWindowsTest::transparentLabelsShowWhatLiesBeneath_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPoint>("bare");  // a point of the label that its text leaves bare
    QTest::newRow("About") << "About"
                           << "透明标签2" << QColor(0xFF, 0x00, 0xFF) << QPoint(400, 180);
    QTest::newRow("Font") << "Font"
                          << "透明标签1" << QColor(0xFF, 0x00, 0x00) << QPoint(340, 15);
}

void SecondaryWindowsTest::transparentLabelsShowWhatLiesBeneath() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    QFETCH(QPoint, bare);
    LoadedWindow* loaded = Load(window);
    QVERIFY(loaded != nullptr);
    // A background of the window that no label or panel has: it shows only through the
    // transparent label.
    const QColor green(0x00, 0xC0, 0x00);
    QPalette palette = loaded->palette();
    palette.setColor(QPalette::Window, green);
    loaded->setPalette(palette);
    // Grabbing renders the window into an image whose pixels line up with the window's
    // coordinates, where the `bare` points are given.
    const QImage shot = loaded->grab().toImage();
    QCOMPARE(shot.pixelColor(bare), green);

    const QRect rect = loaded->findChild<QWidget*>(label)->geometry();
    int written = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (shot.pixelColor(x, y) == colour) ++written;
    // More than 100 solid pixels shows the text was painted over the background, not merely that
    // the background shows.
    QVERIFY(written > 100);
}

void SecondaryWindowsTest::wrappedTextsStayInSight_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<int>("bottom");  // where a control above it or its own edge begins
    QTest::newRow("About: thanks, inside its label") << "About"
                                                     << "标签1" << 6 << 144;
    QTest::newRow("About: warning, above the button") << "About"
                                                      << "透明标签2" << 1 << 192;
    QTest::newRow("Font: installation, above its label") << "Font"
                                                         << "透明标签1" << 6 << 152;
}

void SecondaryWindowsTest::wrappedTextsStayInSight() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(int, paragraphs);
    QFETCH(int, bottom);
    LoadedWindow* loaded = Load(window);
    QVERIFY(loaded != nullptr);
    auto* wrapped = loaded->findChild<WrappedLabel*>(label);
    QVERIFY(wrapped != nullptr);
    // One line every character height, whatever face stands in for 宋体.
    QCOMPARE(wrapped->LineAdvance(), wrapped->font().pixelSize());
    // Wrapping can only add lines, so the count of paragraphs is a lower bound.
    QVERIFY(wrapped->LineCount() >= paragraphs);
    // The text's last line must end at or above `bottom`. On failure, the message gives the line
    // count and the y the text reaches.
    QVERIFY2(wrapped->y() + wrapped->TextHeight() <= bottom,
             qPrintable(QString("%1 lines reach y %2")
                            .arg(wrapped->LineCount())
                            .arg(wrapped->y() + wrapped->TextHeight())));
}

void SecondaryWindowsTest::downloadButtonsHandTheirAddressesOver() {
    LoadedWindow* font = Load("Font");
    QVERIFY(font != nullptr);
    // Each button is clicked twice, left, middle and right in turn. The expected list means each
    // click opens exactly one address, repeated clicks included.
    for (const char* button : {"按钮1", "按钮1", "按钮3", "按钮3", "按钮2", "按钮2"})
        QTest::mouseClick(font->findChild<QWidget*>(button), Qt::LeftButton);
    // Addresses are compared in percent-encoded form, as the catcher records them.
    QCOMPARE(desktop_.opened, (QList<QByteArray>{
                                  PercentEncoded(kDownloadAddress1),
                                  PercentEncoded(kDownloadAddress1),
                                  PercentEncoded(kDownloadAddress2),
                                  PercentEncoded(kDownloadAddress2),
                                  PercentEncoded(kDownloadAddress3),
                                  PercentEncoded(kDownloadAddress3),
                              }));
    // The window stays open and usable.
    QCOMPARE(LoadedWindow::Find(kFontWindowNumber), font);
    QVERIFY(font->isVisible() && font->isEnabled());
}

void SecondaryWindowsTest::spaceOpensTheFocusedAddressAndEnterNothing() {
    LoadedWindow* font = Load("Font");
    QVERIFY(font != nullptr);
    // The font window opens with focus on its left button.
    QCOMPARE(FocusName(), QString("按钮1"));
    for (const char* button : {"按钮1", "按钮2", "按钮3"}) {
        font->findChild<QWidget*>(button)->setFocus();
        // Return and Enter are sent to each button in turn, and none of them may open anything.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    }
    QVERIFY(desktop_.opened.isEmpty());
    font->findChild<QWidget*>("按钮1")->setFocus();
    // Space activates the focused button: exactly one address is opened, and focus stays where it
    // was.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(desktop_.opened, QList<QByteArray>{PercentEncoded(kDownloadAddress1)});
    QCOMPARE(FocusName(), QString("按钮1"));
}

void SecondaryWindowsTest::spaceOnTheAboutButtonOpensTheFontWindowAndEnterNothing() {
    LoadedWindow* about = Load("About");
    QVERIFY(about != nullptr);
    QWidget* download = about->findChild<QWidget*>("按钮3");
    download->setFocus();
    // Counts the font windows that open, and closes each again.
    auto opened = std::make_shared<int>(0);
    WhileOpen(kFontWindowNumber, [opened](LoadedWindow*) { ++*opened; });
    QTest::keyClick(download, Qt::Key_Return);
    QTest::keyClick(download, Qt::Key_Enter);
    // A press opens the window before keyClick returns (as Space shows below); anything
    // the keys posted has run after this.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Neither Return nor Enter opened a font window, even after posted events have run.
    QCOMPARE(*opened, 0);
    QTest::keyClick(download, Qt::Key_Space);
    // Space opens exactly one font window, and does so before keyClick returns.
    QCOMPARE(*opened, 1);
}

QTEST_MAIN(SecondaryWindowsTest)
#include "test_secondary_windows.moc"
