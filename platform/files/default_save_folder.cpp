#include "default_save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DefaultSaveFolder() {
    // The toolkit reads the desktop's own choice (user-dirs.dirs, the known folders of
    // Windows) and otherwise names ~/Pictures, whether it exists or not.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
    return QDir::homePath();
}
