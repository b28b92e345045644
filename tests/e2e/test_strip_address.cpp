// The web strips ask their address before they start the web engine, in the built program
// driven from outside: offline they stay white and no engine process starts; a page that
// answers shows in both strips; a server that never answers holds neither the strip nor
// the window. Reads the program's child processes from Linux's /proc.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include "loopback_server.h"
#include "program_under_test.h"

namespace {

const QString kProbe = QStringLiteral(GLYPHORA_PROBE);
const QString kMain = QStringLiteral("Glyphora  v3.0 官方正式版");
const QString kAbout = QStringLiteral("关于本软件");
// How long after start-up (and after the About window opens) no engine may have started.
constexpr int kQuietMs = 8000;

constexpr QRgb kPageColour = 0x3399CC;
const QByteArray kPage =
    "<!doctype html><html><body style=\"margin:0; background:#3399cc\">"
    "</body></html>";

// Whether a process of Qt WebEngine runs as a child of `parent`.
bool HasEngineProcess(qint64 parent) {
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // "pid (command) state ppid ...": the command may hold spaces but not ") ".
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(") ");
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        if (close > 0 && rest.size() > 1 && rest[1].toLongLong() == parent &&
            line.contains("(QtWebEngineProc"))
            return true;
    }
    return false;
}

// True when no engine process has started by `quietMs` after the clock started: watched
// all along, so an engine that starts fails at once.
bool NoEngineUntil(const ProgramUnderTest& program, const QElapsedTimer& clock, int quietMs) {
    const int left = int(std::max<qint64>(0, quietMs - clock.elapsed()));
    return !QTest::qWaitFor([&] { return HasEngineProcess(program.ProcessId()); }, left) &&
           !HasEngineProcess(program.ProcessId());
}

// The probe's lines (its strips' reports, where the focus went), as they come.
class ProbeLines {
  public:
    explicit ProbeLines(ProgramUnderTest& program) : program_(program) {}
    bool WaitFor(const QString& line, int timeoutMs = 30000) {
        return QTest::qWaitFor([&] { return Has(line); }, timeoutMs);
    }
    bool Has(const QString& line) {
        output_ += QString::fromUtf8(program_.StandardOutput());
        return output_.split('\n').contains(line);
    }

  private:
    ProgramUnderTest& program_;
    QString output_;
};

// Whether every pixel of `area` of the screen is white.
bool IsWhite(const QImage& shot, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
    return true;
}

// The strips' parts that no panel covers, on the screen.
QRect MainStrip(const QRect& client) {
    return {client.left(), client.top() + 467, 414, 88};
}
QRect AboutStrip(const QRect& client) {
    return {client.left() + 12, client.top() + 316, 424, 50};
}

bool WaitForColour(const ProgramUnderTest& program, const QRect& area, QRgb colour) {
    return QTest::qWaitFor(
        [&] { return (program.Screenshot().pixel(area.center()) & 0xFFFFFF) == colour; }, 30000);
}

bool IsEngineRequest(const QByteArray& head) {
    return head.contains("QtWebEngine/");
}

}  // namespace

class StripAddressTest : public QObject {
    Q_OBJECT

  private slots:
    void offlineStripsStayWhiteWithoutTheEngine();
    void answeringPageShowsInBothStrips();
    void silentServerHoldsNeitherStripNorWindow();
};

void StripAddressTest::offlineStripsStayWhiteWithoutTheEngine() {
#ifndef GLYPHORA_HAVE_WEBENGINE
    QSKIP("built without the web engine");
#endif
    ProgramUnderTest program(kProbe, {"--report-strips", "--web-address", ClosedLoopbackAddress()});
    QElapsedTimer sinceStart;
    sinceStart.start();
    QVERIFY(program.Start(kMain));
    const QRect client = program.ClientGeometry(program.WaitForWindow(kMain));
    ProbeLines lines(program);
    QVERIFY2(lines.WaitFor("strip MainWindow silent"), "the main window's strip did not ask");
    QVERIFY2(NoEngineUntil(program, sinceStart, kQuietMs), "the engine started offline");
    QVERIFY2(IsWhite(program.Screenshot(), MainStrip(client)), "the main strip shows something");

    program.Click(client.topLeft() + QPoint(234 + 35, 434 + 14));  // 按钮4 opens About
    const unsigned long about = program.WaitForWindow(kAbout);
    QVERIFY(about != 0);
    QElapsedTimer sinceAbout;
    sinceAbout.start();
    const QRect aboutClient = program.ClientGeometry(about);
    QVERIFY2(lines.WaitFor("strip AboutWindow silent"), "the About window's strip did not ask");
    QVERIFY2(NoEngineUntil(program, sinceAbout, kQuietMs), "the engine started for About");
    const QImage shot = program.Screenshot();
    QVERIFY2(IsWhite(shot, AboutStrip(aboutClient)), "the About strip shows something");
    QVERIFY2(IsWhite(shot, MainStrip(client)), "the main strip shows something");
    program.Key("Escape");
    QVERIFY(program.WaitForWindowGone(kAbout));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

void StripAddressTest::answeringPageShowsInBothStrips() {
#ifndef GLYPHORA_HAVE_WEBENGINE
    QSKIP("built without the web engine");
#endif
    LoopbackServer server([](const QByteArray&) { return LoopbackServer::Page(kPage); });
    ProgramUnderTest program(kProbe, {"--report-strips", "--web-address", server.Address()});
    QVERIFY(program.Start(kMain));
    const QRect client = program.ClientGeometry(program.WaitForWindow(kMain));
    ProbeLines lines(program);
    QVERIFY2(lines.WaitFor("strip MainWindow answered"), "the main window's strip did not ask");
    QVERIFY2(WaitForColour(program, MainStrip(client), kPageColour), "the page did not show");
    QVERIFY(HasEngineProcess(program.ProcessId()));

    program.Click(client.topLeft() + QPoint(234 + 35, 434 + 14));  // 按钮4 opens About
    const unsigned long about = program.WaitForWindow(kAbout);
    QVERIFY(about != 0);
    QVERIFY2(lines.WaitFor("strip AboutWindow answered"), "the About window's strip did not ask");
    QVERIFY2(WaitForColour(program, AboutStrip(program.ClientGeometry(about)), kPageColour),
             "the page did not show in the About window");
    // Each strip asked the server itself before its engine fetched the page.
    const auto& heads = server.Heads();
    QCOMPARE(std::count_if(heads.begin(), heads.end(),
                           [](const QByteArray& head) { return !IsEngineRequest(head); }),
             2);
    QVERIFY(!IsEngineRequest(heads.first()));
    program.Key("Escape");
    QVERIFY(program.WaitForWindowGone(kAbout));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

// The question waits on the network, never on the window: while the server holds it, the
// main window takes keys; once it is given up, the strip stays white and no engine starts.
// An About window closed while its strip asks ends its question, and asks afresh when it
// opens again.
void StripAddressTest::silentServerHoldsNeitherStripNorWindow() {
#ifndef GLYPHORA_HAVE_WEBENGINE
    QSKIP("built without the web engine");
#endif
    LoopbackServer server(
        [](const QByteArray&) { return LoopbackServer::Answer{LoopbackServer::Answer::Hold}; });
    ProgramUnderTest program(
        kProbe, {"--report-strips", "--report-focus", "--web-address", server.Address()});
    QElapsedTimer sinceStart;
    sinceStart.start();
    QVERIFY(program.Start(kMain));
    const QRect client = program.ClientGeometry(program.WaitForWindow(kMain));
    ProbeLines lines(program);
    QVERIFY2(QTest::qWaitFor([&] { return server.Requests() == 1; }, 15000),
             "the main window's strip did not ask");
    for (const char* control : {"按钮1", "编辑框2"}) {
        program.Key("Tab");
        QVERIFY2(lines.WaitFor(QStringLiteral("focus ") + QString::fromUtf8(control), 5000),
                 "the window did not answer the key");
    }
    QVERIFY2(server.OpenConnections() == 1 && !lines.Has("strip MainWindow silent"),
             "the question was over before the keys came");
    QVERIFY2(lines.WaitFor("strip MainWindow silent"), "the question was never given up");
    QVERIFY(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 5000));
    QVERIFY2(NoEngineUntil(program, sinceStart, kQuietMs), "the engine started without an answer");
    QVERIFY2(IsWhite(program.Screenshot(), MainStrip(client)), "the main strip shows something");

    for (int opening = 1; opening <= 2; ++opening) {
        program.Click(client.topLeft() + QPoint(234 + 35, 434 + 14));  // 按钮4 opens About
        QVERIFY(program.WaitForWindow(kAbout) != 0);
        QVERIFY2(QTest::qWaitFor([&] { return server.Requests() == 1 + opening; }, 15000),
                 "the About window's strip did not ask");
        program.Key("Escape");
        QVERIFY(program.WaitForWindowGone(kAbout));
        QVERIFY2(QTest::qWaitFor([&] { return server.OpenConnections() == 0; }, 3000),
                 "the question outlived its window");
    }
    QVERIFY(!lines.Has("strip AboutWindow silent"));
    QVERIFY(!HasEngineProcess(program.ProcessId()));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
    QCOMPARE(program.ExitCode(), 0);
}

QTEST_MAIN(StripAddressTest)
#include "test_strip_address.moc"
