/*
 * Turns a typed save name into a full path and supplies the small checks that the save dialog
 * makes on it.
 */
#include "typed_save_path.h"

#include <QDir>
#include <QFileInfo>

bool ToolkitSplitsTypedName(const QString& typed) {
    return typed.contains(u'"');
}

QString TypedSavePath(const QString& typed, const QString& folder, const QString& defaultSuffix) {
    QString name = QDir::fromNativeSeparators(typed);
    // Only a bare "~" or a name starting with "~/" is expanded; "~user" stays a literal name
    // inside the folder.
    if (name == u'~' || name.startsWith(QLatin1String("~/"))) name = QDir::homePath() + name.mid(1);
    QString path = QDir(folder).absoluteFilePath(name);
    const QFileInfo file(path);
    // The suffix is added only when the file name holds no dot at all, so "a.b" gets none; neither
    // does an existing folder.
    if (!defaultSuffix.isEmpty() && !file.isDir() && !file.fileName().contains(u'.'))
        path += u'.' + defaultSuffix;
    return path;
}

QString CharactersRefusedInNames() {
#if defined(Q_OS_WIN)
    return QStringLiteral("\"*:<>?|");
#else
    return {};
#endif
}

QString TypeExtensionOf(const QString& path) {
    return QFileInfo(path).suffix().trimmed().toLower();
}
