#include "signature_use.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

#include "control_properties.h"
#include "drawing_board.h"
#include "file_dialog_control.h"
#include "focus_return.h"
#include "main_window_refs.h"
#include "picture_file.h"
#include "shown_name.h"
#include "signature_drawing.h"
#include "style_table.h"

namespace {

const QString kCopyTitle = QStringLiteral("复制签名");
// The dialog is titled 另存签名; a save that fails says so under a title of its own.
const QString kFailedSaveTitle = QStringLiteral("保存签名");

// The types in the order of the dialog's list; PNG first, the type of a bare name.
const FileDialogSettings kSignatureDialog = {
    .kind = FileDialogKind::Save,
    .title = "另存签名",
    .filter = "PNG 图片(*.png)|*.png|SVG 图片(*.svg)|*.svg|PDF 文档(*.pdf)|*.pdf",
    .initialFilter = 0,
    .initialFolder = "",
    .defaultExtension = "png",
    .promptOverwrite = true,
    .pathMustExist = true,
    .extensionNamesType = true,
};

// One dialog for every signature, kept by the main window for the run: each dialog opens
// where the last one saved.
FileDialogControl& SignatureDialog(QWidget* keeper) {
    return FileDialogControl::KeptBy(keeper, QStringLiteral("signatureSaveDialog"),
                                     kSignatureDialog);
}

// The dialog has given the name an extension of one of its types.
QByteArray FileFor(const Text& path, const SignatureDrawing& signature) {
    const QString extension = QFileInfo(path.ToQString()).suffix().trimmed().toLower();
    if (extension == QLatin1String("svg")) return signature.Svg();
    if (extension == QLatin1String("pdf")) return signature.Pdf();
    return signature.Png();
}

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

bool SaveSignature(const SignatureDrawing& signature, QWidget* keeper, QWidget* owner) {
    FileDialogControl& dialog = SignatureDialog(keeper);
    if (!dialog.Open()) return false;
    const Text path = dialog.FileName();
    return SavePictureOrWarn(owner, path, FileFor(path, signature), kFailedSaveTitle);
}

std::size_t StyleOfBoard(const DrawingBoard& board) {
    for (std::size_t row = 0; row < kStyleBoards.size(); ++row)
        if (FindBoard(kStyleBoards[row]) == &board) return row;
    return 0;
}

void CopyBoardSignature(const DrawingBoard& board) {
    CopySignature(BoardSignature(board), board.window());
}

void SaveBoardSignature(DrawingBoard& board) {
    // What the menu was opened on, before the dialog.
    const SignatureDrawing signature = BoardSignature(board);
    SaveSignature(signature, board.window(), board.window());
}
