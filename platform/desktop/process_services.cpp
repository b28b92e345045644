#include "process_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cfenv>

void SetCurrentFolderToProgramFolder() {
    const QString folder = QCoreApplication::applicationDirPath();
    if (!folder.isEmpty()) QDir::setCurrent(folder);
}

void KeepNoSettingsBetweenRuns() {
#if defined(Q_OS_UNIX)
    // Below a device file no folder can ever be made: reads find nothing and writes fail
    // quietly, and no run, not even one that is killed, leaves a folder behind.
    const QString path = QStringLiteral("/dev/null/glyphora-settings");
#else
    // Lives until the process ends, then takes whatever was written with it.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/glyphora-settings-XXXXXX"));
    const QString path = folder.isValid()
                             ? folder.path()
                             : QDir::tempPath() + QStringLiteral("/glyphora-settings-unavailable");
#endif
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, path);
}

void SetDefaultFloatingPointMode() {
    std::fesetround(FE_TONEAREST);
#if defined(__GLIBC__)
    fedisableexcept(FE_ALL_EXCEPT);
#elif defined(_MSC_VER)
    unsigned int ignored = 0;
    _controlfp_s(&ignored, _MCW_EM, _MCW_EM);
#endif
    std::feclearexcept(FE_ALL_EXCEPT);
}
