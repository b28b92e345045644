#include "start_program.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPixmap>

#include "bundled_fonts.h"
#include "exit_routine.h"
#include "installed_families.h"
#include "load_window.h"
#include "loaded_window.h"
#include "main_window.h"
#include "modal_owner.h"
#include "process_services.h"
#include "runtime_error.h"
#include "shared_lists.h"
#include "stand_in_fonts.h"
#include "toolkit_translations.h"
#include "web_engine_loader.h"

namespace {

QIcon ApplicationIcon() {
    // Read as PNG by name: a file of unnamed format is shown to every image plugin in
    // turn, which loads the GIF, ICO and JPEG plugins and libjpeg before the first frame.
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/glyphora-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace

void PrepareProcess() {
    // Before anything can read settings: nothing is kept between runs.
    KeepNoSettingsBetweenRuns();
    PrepareWebEngine();
    // The typefaces are read while the application object is made, which draws no text.
    PrefetchBundledFonts();
    // The web engine describes its set-up on every start; that is no news for a user.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));
    // The desktop entry of this id gives the program its name and icon on the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.glyphora.Glyphora"));
}

int StartProgram() {
    // The program's services: its folder, its typefaces and icon, the owner of modal windows.
    SetCurrentFolderToProgramFolder();
    RegisterBundledFonts();
    PutFoundFamilyFirst(MayBeInstalledFamily);
    QApplication::setWindowIcon(ApplicationIcon());
    LoadToolkitTranslations();
    CreateModalOwnerWindow();
    SetDefaultFloatingPointMode();
    CreateSharedLists();
    RegisterExitRoutine(ReleaseSharedLists);
    // The program decides itself when to quit: after the last of its windows is destroyed.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!LoadWindow(MainWindowDescription(), nullptr, false))
        ReportRuntimeError(0, kStartupWindowFailedMessage);
    if (!LoadedWindow::All().isEmpty()) {
        MarkEventLoopStarted();
        QApplication::exec();
    }
    return 0;
}

void EndProgram() {
    RunExitRoutine();
    ReleaseModalOwnerWindow();
}
