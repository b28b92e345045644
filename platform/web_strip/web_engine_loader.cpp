#include "web_engine_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace {

using CreateView = QWidget* (*)(QWidget*, const QString&);

// The module's place relative to the program file, the same installed and in the build.
QString ModulePath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(GLYPHORA_WEB_MODULE_RELATIVE_PATH));
}

CreateView LoadModule() {
    // The engine stays loaded for the rest of the run: its threads outlive any view.
    QLibrary module(ModulePath());
    module.setLoadHints(QLibrary::PreventUnloadHint);
    if (!module.load()) {
        qWarning("The web strip stays white: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    const auto create = reinterpret_cast<CreateView>(module.resolve("GlyphoraCreateWebView"));
    if (create == nullptr)
        qWarning("The web strip stays white: %s", qPrintable(module.errorString()));
    return create;
}

}  // namespace

QWidget* CreateWebEngineView(QWidget* parent, const QString& address) {
    static const CreateView create = LoadModule();
    return create != nullptr ? create(parent, address) : nullptr;
}

void PrepareWebEngine() {
#ifdef GLYPHORA_HAVE_WEBENGINE
    // Chromium refuses to start as root with its sandbox.
#if defined(Q_OS_UNIX)
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
#endif
#endif
}
