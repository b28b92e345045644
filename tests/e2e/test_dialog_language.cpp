// The toolkit's save dialog and its replace question, and the web strip's own menu, as a
// screen reader reads them over AT-SPI, in a program started with the C locale: Chinese,
// as the program's own texts.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "accessibility_bus.h"
#include "program_under_test.h"

namespace {

const QString kProgram = QStringLiteral(GLYPHORA_PROGRAM);
const QString kProbe = QStringLiteral(GLYPHORA_PROBE);
const QString kMainTitle = QStringLiteral("Glyphora  v3.0 官方正式版");
const QString kDialogTitle = QStringLiteral("另存为");
// The centre of 按钮2 "保存图片" in the main window's client area.
constexpr QPoint kSaveButton(200 + 48, 35 + 12);

// The English texts of the toolkit's dialog and question.
const QStringList kEnglish = {
    "Save As", "Look in:", "File name:", "Files of type:", "Save", "Cancel", "Yes", "No"};

// The names of every object on the bus, as a screen reader says them: without the "&"
// that marks a shortcut.
QStringList Names(AccessibilityBus& bus) {
    QStringList names;
    for (const AccessibilityBus::Node& node : bus.Objects())
        if (!node.name.isEmpty()) names.append(QString(node.name).remove('&'));
    return names;
}

// Which of `expected` are missing from `names`, and which English texts are there.
QString Mismatch(const QStringList& names, const QStringList& expected) {
    QStringList wrong;
    for (const QString& text : expected)
        if (!names.contains(text)) wrong.append("missing " + text);
    for (const QString& text : kEnglish)
        if (names.contains(text)) wrong.append("English " + text);
    return wrong.join(", ");
}

// Starts the program in a locale that names no language at all.
void UseTheCLocale(ProgramUnderTest& program) {
    program.SetEnvironment("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    program.SetEnvironment("LANG", "C");
    program.SetEnvironment("LC_ALL", "C");
    program.SetEnvironment("LANGUAGE", "");
}

// Serves one green page over HTTP to every request, as the strip's site would.
class PageServer {
  public:
    PageServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    const QByteArray page =
                        "<!doctype html><html><body style='margin:0;background:#00ff00'>"
                        "</body></html>";
                    socket->write(
                        "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n"
                        "Content-Length: " +
                        QByteArray::number(page.size()) + "\r\n\r\n" + page);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString Address() const {
        return QStringLiteral("http://127.0.0.1:%1/").arg(server_.serverPort());
    }

  private:
    QTcpServer server_;
};

}  // namespace

class DialogLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void saveDialogAndQuestionSpeakChinese();
    void stripMenuSpeaksChinese();

  private:
    std::unique_ptr<AccessibilityBus> bus_;
};

void DialogLanguageTest::initTestCase() {
    bus_ = std::make_unique<AccessibilityBus>();
    QVERIFY2(bus_->Failure().isEmpty(), qPrintable(bus_->Failure()));
}

void DialogLanguageTest::saveDialogAndQuestionSpeakChinese() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath("signature.bmp");
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();

    ProgramUnderTest program(kProgram);
    UseTheCLocale(program);
    QVERIFY(program.Start(kMainTitle));
    const QPoint client = program.ClientGeometry(program.WaitForWindow(kMainTitle)).topLeft();

    program.Click(client + kSaveButton);
    QVERIFY2(program.WaitForWindow(kDialogTitle) != 0, "no save dialog titled 另存为");
    const QStringList dialog = {"查找范围：", "文件名称(N)：", "文件类型：", "保存(S)", "取消"};
    QTRY_VERIFY2_WITH_TIMEOUT(Mismatch(Names(*bus_), dialog).isEmpty(),
                              qPrintable(Mismatch(Names(*bus_), dialog)), 20000);

    // An existing file: the dialog asks before replacing it, in a window of the same title.
    QGuiApplication::clipboard()->setText(existing);
    program.Key("ctrl+a");
    program.Key("ctrl+v");
    program.Key("Return");
    QTRY_COMPARE_WITH_TIMEOUT(int(program.WindowsTitled(kDialogTitle).size()), 2, 10000);
    QVERIFY(program.Sync());
    const QStringList question = {"是(Y)", "否(N)"};
    QTRY_VERIFY2_WITH_TIMEOUT(Mismatch(Names(*bus_), question).isEmpty(),
                              qPrintable(Mismatch(Names(*bus_), question)), 20000);

    // "No" keeps the file and returns to the dialog; Esc closes it and then the program.
    program.Key("n");
    QTRY_COMPARE_WITH_TIMEOUT(int(program.WindowsTitled(kDialogTitle).size()), 1, 10000);
    program.Key("Escape");
    QVERIFY(program.WaitForWindowGone(kDialogTitle));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

// The engine's menu over a page, opened from the keyboard with the focus in the strip.
void DialogLanguageTest::stripMenuSpeaksChinese() {
#ifndef GLYPHORA_HAVE_WEBENGINE
    QSKIP("built without the web engine");
#endif
    // The engine's own Chinese texts, as installed; the menu must show these.
    QTranslator engine;
    if (!engine.load(QLocale(QLocale::Chinese, QLocale::China), "qtwebengine", "_",
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QSKIP("the engine's Chinese texts (qt6-translations-l10n) are not installed");
    const QStringList english = {"Back", "Forward", "Reload"};
    QStringList chinese;
    for (const QString& text : english) {
        const QString translated = engine.translate("RenderViewContextMenuQt", qPrintable(text));
        QVERIFY2(!translated.isEmpty() && translated != text, qPrintable(text));
        chinese.append(QString(translated).remove('&'));
    }

    const PageServer server;
    ProgramUnderTest program(kProbe, {"--web-address", server.Address()});
    UseTheCLocale(program);
    QVERIFY(program.Start(kMainTitle));
    const QRect client = program.ClientGeometry(program.WaitForWindow(kMainTitle));
    // The strip's part that no panel covers, once the page is there.
    const QPoint strip = client.topLeft() + QPoint(60, 530);
    const auto stripColour = [&] { return program.Screenshot().pixel(strip) & 0xFFFFFF; };
    QTRY_COMPARE_WITH_TIMEOUT(stripColour(), QRgb(0x00FF00), 60000);

    // The engine takes input a while after its first frame: until an item of its menu
    // has the focus, the user clicks into the page again, opens the menu from the
    // keyboard and goes down to its first item that can be chosen.
    bus_->FollowFocus();
    const auto menu = [&] {
        QStringList items = bus_->NamesBesideFocus();
        items.replaceInStrings("&", "");
        return items;
    };
    QDeadlineTimer deadline(60000);
    while (!menu().contains(chinese.last()) && !menu().contains(english.last()) &&
           !deadline.hasExpired()) {
        program.Click(strip);
        program.Key("shift+F10");
        program.Key("Down");
        (void)QTest::qWaitFor([&] { return !menu().isEmpty(); }, 3000);
    }
    const QStringList items = menu();
    for (const QString& text : chinese)
        QVERIFY2(items.contains(text), qPrintable(items.join(", ")));
    for (const QString& text : english)
        QVERIFY2(!items.contains(text), qPrintable(items.join(", ")));
    program.Key("Escape");
}

QTEST_MAIN(DialogLanguageTest)
#include "test_dialog_language.moc"
