#include "signature_use.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

#include "board_style.h"
#include "drawing_board.h"
#include "file_dialog_control.h"
#include "focus_return.h"
#include "picture_file.h"
#include "shown_name.h"
#include "signature_drawing.h"
#include "signature_file_types.h"
#include "typed_save_path.h"

namespace {

const QString kCopyTitle = QStringLiteral("复制签名");
// The dialog is titled 另存签名; a save that fails says so under a title of its own.
const QString kFailedSaveTitle = QStringLiteral("保存签名");

SignatureDrawing BoardSignature(const DrawingBoard& board) {
    return SignatureDrawing(DefaultDesign(StyleOfBoard(board), ShownName(board)));
}

}  // namespace

void CopySignature(const SignatureDrawing& signature, QWidget* owner) {
    const QByteArray png = signature.Png();
    const QImage onWhite = signature.ImageOnWhite();
    if (png.isEmpty() || onWhite.isNull()) {
        const FocusReturn focusReturn(owner);
        QMessageBox::warning(owner, kCopyTitle, QStringLiteral("签名没有复制。\n\n无法生成图片。"));
        return;
    }
    auto* data = new QMimeData;
    // The PNG as made here, with its transparency; the toolkit makes the other formats
    // (BMP, JPEG, the system's bitmap) from the image, which holds the ink on white
    // where a format would turn a transparent ground black.
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(onWhite);
    QGuiApplication::clipboard()->setMimeData(data);
}

bool SaveSignature(const SignatureDrawing& signature, FileDialogControl& dialog, QWidget* owner) {
    if (!dialog.Open()) return false;
    const Text path = dialog.FileName();
    // The dialog has given the name the extension of one of the types.
    const SignatureFileType& type = SignatureFileTypeFor(TypeExtensionOf(path.ToQString()));
    return SavePictureOrWarn(owner, path, (signature.*type.write)(), kFailedSaveTitle);
}

void CopyBoardSignature(DrawingBoard& board) {
    CopySignature(BoardSignature(board), board.window());
}

void SaveBoardSignature(DrawingBoard& board, FileDialogControl& dialog) {
    // What the menu was opened on, before the dialog.
    const SignatureDrawing signature = BoardSignature(board);
    SaveSignature(signature, dialog, board.window());
}
