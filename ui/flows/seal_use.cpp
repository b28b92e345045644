/*
 * Copies a seal to the clipboard or saves it to a file. Copying needs both the PNG bytes and the
 * on-white image, and warns if either is missing. Saving takes the writer from the seal file-type
 * table, chosen by the extension of the name the dialog returns, and passes the bytes to
 * SavePictureOrWarn.
 */
#include "seal_use.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

#include "file_dialog_control.h"
#include "focus_return.h"
#include "picture_file.h"
#include "seal_drawing.h"
#include "typed_save_path.h"

void CopySeal(const SealDrawing& seal, QWidget* owner) {
    const QByteArray png = seal.Png();
    const QImage onWhite = seal.ImageOnWhite();
    if (png.isEmpty() || onWhite.isNull()) {
        const FocusReturn focusReturn(owner);
        QMessageBox::warning(owner, QStringLiteral("复制印章"),
                             QStringLiteral("印章没有复制。\n\n没有可以刻的字。"));
        return;
    }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(onWhite);
    // The clipboard takes ownership of the QMimeData made above.
    QGuiApplication::clipboard()->setMimeData(data);
}

bool SaveSeal(const SealDrawing& seal, FileDialogControl& dialog, QWidget* owner) {
    if (!dialog.Open()) return false;
    const Text path = dialog.FileName();
    const SealFileType& type = SealFileTypeFor(TypeExtensionOf(path.ToQString()));
    // type.write is a member pointer, called on this seal to produce the bytes of the chosen type.
    return SavePictureOrWarn(owner, path, (seal.*type.write)(), QStringLiteral("保存印章"));
}
