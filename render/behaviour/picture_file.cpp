/*
 * Writes picture bytes to a path. On failure it shows a warning box, owned by `owner`, with the
 * path and the reason, and returns false.
 */
#include "picture_file.h"

#include <QMessageBox>

#include "file_output.h"
#include "focus_return.h"

bool SavePictureOrWarn(QWidget* owner, const Text& path, const QByteArray& picture,
                       const QString& title) {
    QString reason;
    // An empty picture must not replace the file with 0 bytes.
    if (picture.isEmpty()) {
        reason = QStringLiteral("无法生成图片。");
    } else if (WriteBytesToFile(path, picture, &reason)) {
        return true;
    }
    // The FocusReturn lives until the warning box has closed.
    const FocusReturn focusReturn(owner);
    QMessageBox::warning(owner, title,
                         QStringLiteral("图片没有保存到\n%1\n\n%2").arg(path.ToQString(), reason));
    return false;
}
