/*
 * Helpers for process-wide setup, whose platform branches are chosen at compile time.
 */
#include "process_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cfenv>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

void SetCurrentFolderToProgramFolder() {
    const QString folder = QCoreApplication::applicationDirPath();
    // An empty path, when no program folder is known, leaves the current folder unchanged.
    if (!folder.isEmpty()) QDir::setCurrent(folder);
}

void SetDefaultFloatingPointMode() {
    std::fesetround(FE_TONEAREST);
#if defined(__GLIBC__)
    // On glibc, fedisableexcept turns off exception traps; on MSVC, every mask bit is set; on
    // other platforms only the rounding mode and the flags are touched.
    fedisableexcept(FE_ALL_EXCEPT);
#elif defined(_MSC_VER)
    unsigned int ignored = 0;
    _controlfp_s(&ignored, _MCW_EM, _MCW_EM);
#endif
    // Clears any exception flags raised before this call, so none carry over.
    std::feclearexcept(FE_ALL_EXCEPT);
}

#ifdef GLYPHORA_HAVE_WEBENGINE
namespace {

bool RunningAsSuperuser() {
#if defined(Q_OS_UNIX)
    return geteuid() == 0;
#else
    return false;
#endif
}

}  // namespace
#endif

void PrepareWebEngine() {
#ifdef GLYPHORA_HAVE_WEBENGINE
    // Chromium refuses to start as root with its sandbox.
    if (RunningAsSuperuser()) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
}
