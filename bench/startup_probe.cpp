// The program's own start-up, timed to its first frame: prints the steady clock when the
// main window has first painted (its previews are drawn before it shows), then the peak
// resident memory, and quits. --no-web-engine builds the window with the plain strip;
// --web-address URL shows that page in the strips instead of the built-in one.
#include <QApplication>

#include "first_frame.h"
#include "start_program.h"
#include "web_strip.h"

int main(int argc, char** argv) {
    PrepareProcess();
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains("--no-web-engine")) WebStrip::SetEngineAllowed(false);
    const qsizetype address = arguments.indexOf("--web-address");
    if (address > 0 && address + 1 < arguments.size())
        WebStrip::SetAddressForTests(arguments[address + 1]);
    ReportFirstFrame(&application, "MainWindow", arguments);
    const int status = StartProgram();
    EndProgram();
    return status;
}
