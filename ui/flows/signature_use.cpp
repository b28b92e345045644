#include "signature_use.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QMimeData>

#include "board_style.h"
#include "drawing_board.h"
#include "file_dialog_control.h"
#include "focus_return.h"
#include "picture_file.h"
#include "proposed_file_name.h"
#include "shown_name.h"
#include "signature_drawing.h"
#include "signature_file_types.h"
#include "typed_save_path.h"

namespace {

const QString kCopyTitle = QStringLiteral("复制签名");
// The dialog is titled 另存签名; a save that fails says so under a title of its own.
const QString kFailedSaveTitle = QStringLiteral("保存签名");

// The full-quality types offered beside the PNG, where the toolkit writes them: each
// holds every pixel, on white.
struct OfferedType {
    const char* mimeType;
    const char* format;
};
constexpr OfferedType kOnWhiteTypes[] = {
    {"image/bmp", "BMP"},
    {"image/jpeg", "JPEG"},
    {"image/tiff", "TIFF"},
};

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    // JPEG at the quality at which strokes keep clean edges.
    if (!image.save(&buffer, format, 95)) return {};
    return bytes;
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
    // The PNG as made here, with its transparency; the other types cannot hold it and get
    // the ink on white, where a transparent ground would turn black. Only these: the
    // toolkit, given an image, would offer every type it writes, icons shrunk and
    // black-and-white types dithered among them, and a program taking the first it knows
    // could get one of those.
    data->setData(QStringLiteral("image/png"), png);
    const QList<QByteArray> written = QImageWriter::supportedMimeTypes();
    for (const OfferedType& type : kOnWhiteTypes) {
        if (!written.contains(type.mimeType)) continue;
        const QByteArray bytes = Encoded(onWhite, type.format);
        if (!bytes.isEmpty()) data->setData(QString::fromLatin1(type.mimeType), bytes);
    }
#ifdef Q_OS_WIN
    // The system's bitmap (CF_DIB), which Windows programs paste, is made from an image.
    data->setImageData(onWhite);
#endif
    QGuiApplication::clipboard()->setMimeData(data);
}

bool SaveSignature(const SignatureDrawing& signature, FileDialogControl& dialog, QWidget* owner) {
    dialog.ProposeName(ProposedFileName(signature.Title(),
                                        QString::fromLatin1(kSignatureFileTypes.front().suffix)));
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
