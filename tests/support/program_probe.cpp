// The program's own start-up, with actions a test asks for on its command line:
//   --read-list-element N   once the window is shown, read element N of previewBoards
//   --report-exit-routine   after the end, print how often the exit routine ran
//   --report-focus          print "focus <control>" each time the keyboard focus moves
//   --web-address URL       show this page in the web strip
//   --report-strips         print "strip <window> answered" or "strip <window> silent"
//                           once a web strip has asked its address
//   --no-web-engine         build the window with the plain white strip
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "exit_routine.h"
#include "shared_lists.h"
#include "start_program.h"
#include "web_strip.h"

namespace {

// The control that holds the focus: the strip for anything inside its page.
QString ControlName(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (qobject_cast<WebStrip*>(w) != nullptr) return w->objectName();
    return widget != nullptr ? widget->objectName() : QStringLiteral("(none)");
}

// How often the exit routine released the lists, as far as the probe can tell: once if
// the lists still held the six styles when the event loop ended and were empty after
// EndProgram, and once more if the routine were still registered afterwards, so that it
// could run again.
int ExitRoutineRuns(bool heldAtTheEndOfTheLoop) {
    int runs = heldAtTheEndOfTheLoop && previewBoards.Count() == 0 ? 1 : 0;
    previewBoards.Append({0, 0});
    RunExitRoutine();
    if (previewBoards.Count() == 0) ++runs;
    return runs;
}

// Connects each web strip, as it is first shown, to a report of its address's answer.
class StripReports : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* strip = qobject_cast<WebStrip*>(watched);
        if (event->type() == QEvent::Polish && strip != nullptr)
            connect(strip, &WebStrip::AddressAsked, strip, [strip](bool answers) {
                std::printf("strip %s %s\n", strip->window()->objectName().toUtf8().constData(),
                            answers ? "answered" : "silent");
                std::fflush(stdout);
            });
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    PrepareProcess();
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype address = arguments.indexOf("--web-address");
    if (address > 0 && address + 1 < arguments.size())
        WebStrip::SetAddressForTests(arguments[address + 1]);
    if (arguments.contains("--no-web-engine")) WebStrip::SetEngineAllowed(false);
    StripReports stripReports;
    if (arguments.contains("--report-strips")) application.installEventFilter(&stripReports);
    if (arguments.contains("--report-focus"))
        QObject::connect(&application, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
            std::printf("focus %s\n", ControlName(now).toUtf8().constData());
            std::fflush(stdout);
        });
    const qsizetype read = arguments.indexOf("--read-list-element");
    if (read > 0 && read + 1 < arguments.size()) {
        const int index = arguments[read + 1].toInt();
        // The first thing the event loop does, once the main window is loaded and shown.
        QTimer::singleShot(0,
                           [index] { std::printf("read %u\n", previewBoards.At(index).control); });
    }
    const int status = StartProgram();
    const bool heldAtTheEndOfTheLoop = previewBoards.Count() == 6;
    EndProgram();
    if (arguments.contains("--report-exit-routine"))
        std::printf("exit routine ran %d time(s)\n", ExitRoutineRuns(heldAtTheEndOfTheLoop));
    std::fflush(stdout);
    return status;
}
