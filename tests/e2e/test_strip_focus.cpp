// Tab and Shift+Tab through the main window's web strip, in the built program driven from
// outside: the strip takes its place in the focus order, the page's own elements are
// walked inside it, and the focus goes on to the buttons after it, whether the page has
// loaded, failed to load (the strip then stays white) or the window has the plain white
// strip.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "loopback_server.h"
#include "program_under_test.h"

#include <xcb/xcb.h>

namespace {

const QString kProbe = QStringLiteral(GLYPHORA_PROBE);
const QString kStrip = QStringLiteral("超文本浏览框1");

// A page with two links. The page's colour tells which of them has the focus: green for
// none, red for the first, blue for the second.
const char kPage[] = R"(<!doctype html>
<html><head><meta charset="utf-8"><style>
  body { margin: 0; background: #00ff00; }
  a { display: inline-block; margin: 30px 0 0 150px; font-size: 8px; color: black; }
</style></head><body>
<a id="first" href="#first">one</a><a id="second" href="#second">two</a>
<script>
  const colour = { first: '#ff0000', second: '#0000ff' };
  document.addEventListener('focusin', e => document.body.style.background = colour[e.target.id] || '#00ff00');
  document.addEventListener('focusout', () => document.body.style.background = '#00ff00');
</script></body></html>)";

// The probe's reports of where the focus went, as they come.
class FocusReports {
  public:
    explicit FocusReports(ProgramUnderTest& program) : program_(program) {}
    // The control that has the focus by the probe's last report, once that is `expected`
    // or, failing that, after ten seconds.
    QString WaitFor(const QString& expected) {
        return QTest::qWaitFor([&] { return Last() == expected; }, 10000) ? expected : Last();
    }
    // The control that has the focus now, by the probe's last report.
    QString Last() {
        output_ += QString::fromUtf8(program_.StandardOutput());
        const auto lines = output_.split('\n', Qt::SkipEmptyParts);
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (line->startsWith("focus ")) return line->mid(6);
        return {};
    }

  private:
    ProgramUnderTest& program_;
    QString output_;
};

// Counts the windows that X unmaps from now on: a window that is made anew when the
// engine's view arrives is unmapped first, and flickers.
class UnmapWatch {
  public:
    UnmapWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        free(xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                                connection_, root, XCB_CW_EVENT_MASK, &mask)));
    }
    ~UnmapWatch() { xcb_disconnect(connection_); }
    int Count() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            unmapped_ += (event->response_type & 0x7f) == XCB_UNMAP_NOTIFY;
            free(event);
        }
        return unmapped_;
    }

  private:
    xcb_connection_t* connection_;
    int unmapped_ = 0;
};

// The colour in the middle of the strip's part that no panel covers.
QRgb StripColour(const ProgramUnderTest& program, const QRect& client) {
    return program.Screenshot().pixel(client.left() + 60, client.top() + 530) & 0xFFFFFF;
}

bool WaitForStripColour(const ProgramUnderTest& program, const QRect& client,
                        const std::function<bool(QRgb)>& wanted) {
    return QTest::qWaitFor([&] { return wanted(StripColour(program, client)); }, 30000);
}

// The strip's part that no panel covers, as the screen shows it.
QImage StripPicture(const ProgramUnderTest& program, const QRect& client) {
    return program.Screenshot().copy(client.left(), client.top() + 467, 414, 88);
}

// Whether the strip's part that no panel covers is all white.
bool StripIsWhite(const ProgramUnderTest& program, const QRect& client) {
    const QImage shot = StripPicture(program, client);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
    return true;
}

// Whether the About window's strip, below its panels, is all white.
bool AboutStripIsWhite(const ProgramUnderTest& program, const QRect& client) {
    const QImage shot = program.Screenshot().copy(client.left() + 12, client.top() + 316, 424, 50);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return false;
    return true;
}

// An address that answers the strip's own question (with an error status, an answer all
// the same) but drops each request of the engine without an answer, as a network that
// goes down fails: the engine has tried the page once it has sent a request.
class FailingServer {
  public:
    FailingServer()
        : server_([](const QByteArray& head) {
              if (IsEngineRequest(head))
                  return LoopbackServer::Answer{LoopbackServer::Answer::Drop};
              return LoopbackServer::Answer{
                  LoopbackServer::Answer::Respond,
                  "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n"};
          }) {}
    QString Address() const { return server_.Address(); }
    bool WaitForEngineRequests(int count) {
        return QTest::qWaitFor(
            [&] {
                return std::count_if(server_.Heads().begin(), server_.Heads().end(),
                                     IsEngineRequest) >= count;
            },
            30000);
    }

  private:
    static bool IsEngineRequest(const QByteArray& head) { return head.contains("QtWebEngine/"); }
    LoopbackServer server_;
};

const QStringList kBefore = {"编辑框1", "按钮1", "编辑框2", "选择框1", "按钮2"};
const QStringList kAfter = {"按钮4", "按钮5"};

}  // namespace

class StripFocusTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void tabWalksTheLoadedPage_data();
    void tabWalksTheLoadedPage();
    void failedPageLeavesTheStripsWhite();
    void tabPassesThroughTheWhiteStrip_data();
    void tabPassesThroughTheWhiteStrip();

  private:
    QTemporaryDir folder_;
    QString pageAddress_;
};

void StripFocusTest::initTestCase() {
    QFile page(folder_.filePath("page.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(kPage);
    page.close();
    pageAddress_ = QUrl::fromLocalFile(page.fileName()).toString();
}

void StripFocusTest::tabWalksTheLoadedPage_data() {
    QTest::addColumn<QString>("key");
    // Each step: the key's result as the control with the focus, and the page's colour.
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QList<QRgb>>("colours");
    const QRgb none = 0x00FF00, first = 0xFF0000, second = 0x0000FF;
    QTest::newRow("Tab") << "Tab" << QStringList{"按钮1", "编辑框2", "选择框1", "按钮2",  kStrip,
                                                 kStrip,  "按钮4",   "按钮5",   "编辑框1"}
                         << QList<QRgb>{none, none, none, none, first, second, none, none, none};
    QTest::newRow("Shift+Tab") << "shift+Tab"
                               << QStringList{"按钮5",   "按钮4",   kStrip,  kStrip,   "按钮2",
                                              "选择框1", "编辑框2", "按钮1", "编辑框1"}
                               << QList<QRgb>{none, none, second, first, none,
                                              none, none, none,   none};
}

void StripFocusTest::tabWalksTheLoadedPage() {
#ifndef GLYPHORA_HAVE_WEBENGINE
    QSKIP("built without the web engine");
#endif
    QFETCH(QString, key);
    QFETCH(QStringList, controls);
    QFETCH(QList<QRgb>, colours);
    UnmapWatch unmaps;
    ProgramUnderTest program(kProbe, {"--report-focus", "--web-address", pageAddress_});
    QVERIFY(program.Start());
    const unsigned long window = program.WaitForWindow("Glyphora  v3.0 官方正式版");
    const QRect client = program.ClientGeometry(window);
    QVERIFY2(WaitForStripColour(program, client, [](QRgb c) { return c == 0x00FF00; }),
             "the page did not show");
    // The page came into the window as it was: not made anew, the focus where it was.
    QCOMPARE(unmaps.Count(), 0);
    QCOMPARE(Xdotool({"getwindowfocus"}).toULong(), window);
    FocusReports focus(program);
    QCOMPARE(focus.WaitFor(QString("编辑框1")), QString("编辑框1"));
    for (qsizetype step = 0; step < controls.size(); ++step) {
        program.Key(key);
        QCOMPARE(focus.WaitFor(controls[step]), controls[step]);
        QVERIFY(WaitForStripColour(program, client, [&](QRgb c) { return c == colours[step]; }));
    }
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
}

// Where the page cannot be loaded, both strips stay white, as without the engine, and Tab
// passes through the main window's strip to the buttons after it.
void StripFocusTest::failedPageLeavesTheStripsWhite() {
#ifndef GLYPHORA_HAVE_WEBENGINE
    QSKIP("built without the web engine");
#endif
    FailingServer server;
    ProgramUnderTest program(kProbe, {"--report-focus", "--web-address", server.Address()});
    QVERIFY(program.Start());
    const QRect client = program.ClientGeometry(program.WaitForWindow("Glyphora  v3.0 官方正式版"));
    QVERIFY2(server.WaitForEngineRequests(1), "the main window's strip did not try its page");
    FocusReports focus(program);
    for (const QString& key : {QStringLiteral("Tab"), QStringLiteral("shift+Tab")}) {
        const bool forward = key == "Tab";
        const QStringList outside = forward ? kBefore.mid(1) : QStringList{"按钮5", "按钮4"};
        for (const QString& control : outside) {
            program.Key(key);
            QCOMPARE(focus.WaitFor(control), control);
        }
        program.Key(key);
        QCOMPARE(focus.WaitFor(kStrip), kStrip);
        // The blank page shows no focus ring: each further key is pressed once the last
        // one has had its time to move the focus out of the strip.
        for (int inside = 1; inside < 12; ++inside) {
            if (QTest::qWaitFor([&] { return focus.Last() != kStrip; }, 2000)) break;
            program.Key(key);
        }
        const QStringList rest =
            forward ? QStringList{"按钮4", "按钮5", "编辑框1"}
                    : QStringList{"按钮2", "选择框1", "编辑框2", "按钮1", "编辑框1"};
        QCOMPARE(focus.WaitFor(rest.first()), rest.first());
        for (const QString& control : rest.mid(1)) {
            program.Key(key);
            QCOMPARE(focus.WaitFor(control), control);
        }
    }
    // Seconds after the page failed, when the engine would long have shown its own page.
    QVERIFY2(StripIsWhite(program, client), "the main window's strip shows something");

    program.Click(client.topLeft() + QPoint(234 + 35, 434 + 14));  // 按钮4 opens About
    const unsigned long about = program.WaitForWindow("关于本软件");
    QVERIFY(about != 0);
    const QRect aboutClient = program.ClientGeometry(about);
    QVERIFY2(server.WaitForEngineRequests(2), "the About window's strip did not try its page");
    // Watched over the seconds the engine takes to show its own page.
    for (int look = 0; look < 12; ++look) {
        QVERIFY2(AboutStripIsWhite(program, aboutClient),
                 "the About window's strip shows something");
        QVERIFY(program.Sync());
        QTest::qWait(250);  // between looks
    }
    QVERIFY2(StripIsWhite(program, client), "the main window's strip shows something");
    program.Key("Escape");
    QVERIFY(program.WaitForWindowGone("关于本软件"));
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
}

// The strip stays white with the engine turned off, and where the engine's module is
// missing: a copy of the program in a folder without it.
void StripFocusTest::tabPassesThroughTheWhiteStrip_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("engine off") << kProbe << QStringList{"--report-focus", "--no-web-engine"};
    const QString lonely = folder_.filePath("bin/glyphora_probe");
    QVERIFY(QDir().mkpath(folder_.filePath("bin")));
    QVERIFY(QFile::exists(lonely) || QFile::copy(kProbe, lonely));
    QTest::newRow("module missing") << lonely << QStringList{"--report-focus"};
}

void StripFocusTest::tabPassesThroughTheWhiteStrip() {
    QFETCH(QString, executable);
    QFETCH(QStringList, arguments);
    ProgramUnderTest program(executable, arguments);
    QVERIFY(program.Start());
    const QRect client = program.ClientGeometry(program.WaitForWindow("Glyphora  v3.0 官方正式版"));
    FocusReports focus(program);
    QCOMPARE(focus.WaitFor(QString("编辑框1")), QString("编辑框1"));
    const QStringList cycle =
        kBefore.mid(1) + QStringList{kStrip} + kAfter + QStringList{"编辑框1"};
    for (const QString& control : cycle) {
        program.Key("Tab");
        QCOMPARE(focus.WaitFor(control), control);
    }
    const QStringList backwards = {"按钮5",   "按钮4",   kStrip,  "按钮2",
                                   "选择框1", "编辑框2", "按钮1", "编辑框1"};
    for (const QString& control : backwards) {
        program.Key("shift+Tab");
        QCOMPARE(focus.WaitFor(control), control);
    }
    // Seconds after the first frame, when the engine would long have drawn its page.
    QVERIFY2(StripIsWhite(program, client), "the strip drew something");
    program.Key("Escape");
    QVERIFY(program.WaitForExit());
}

QTEST_MAIN(StripFocusTest)
#include "test_strip_focus.moc"
