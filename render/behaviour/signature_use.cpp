#include "signature_use.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>

#include "drawing_board.h"
#include "file_dialog_control.h"
#include "focus_return.h"
#include "picture_file.h"
#include "shown_name.h"
#include "signature_picture.h"

namespace {

const QString kCopyTitle = QStringLiteral("复制签名");
// The dialog is titled 另存签名; a save that fails says so under a title of its own.
const QString kFailedSaveTitle = QStringLiteral("保存签名");

// The types in the order of the dialog's list; PNG first, the type of a bare name.
const FileDialogSettings kSignatureDialog = {
    .kind = FileDialogKind::Save,
    .title = "另存签名",
    .filter = "PNG 图片(*.png)|*.png|SVG 图片(*.svg)|*.svg",
    .initialFilter = 0,
    .initialFolder = "",
    .defaultExtension = "png",
    .promptOverwrite = true,
    .pathMustExist = true,
};
constexpr qsizetype kSvgType = 1;

// One dialog for the six boards, kept by the main window for the run: each dialog opens
// where the last one saved.
FileDialogControl& SignatureDialog(QWidget* window) {
    static const QString kName = QStringLiteral("signatureSaveDialog");
    auto* dialog = window->findChild<FileDialogControl*>(kName, Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) {
        dialog = new FileDialogControl(window, kSignatureDialog);
        dialog->setObjectName(kName);
    }
    return *dialog;
}

bool WantsSvg(const Text& path, qsizetype chosenType) {
    const QString extension = QFileInfo(path.ToQString()).suffix().toLower();
    if (extension == QLatin1String("svg")) return true;
    if (extension == QLatin1String("png")) return false;
    return chosenType == kSvgType;
}

}  // namespace

void CopySignature(const DrawingBoard& board) {
    const QImage signature = SignatureImage(ShownName(board), board.CurrentFont());
    const QByteArray png = SignaturePng(signature);
    if (png.isEmpty()) {
        QWidget* owner = board.window();
        const FocusReturn focusReturn(owner);
        QMessageBox::warning(owner, kCopyTitle, QStringLiteral("签名没有复制。\n\n无法生成图片。"));
        return;
    }
    auto* data = new QMimeData;
    // The PNG as made here, with its alpha; the toolkit offers the other formats from
    // the image itself.
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(signature);
    QGuiApplication::clipboard()->setMimeData(data);
}

void SaveSignature(DrawingBoard& board) {
    // What the menu was opened on, before the dialog.
    const QString name = ShownName(board);
    const QFont font = board.CurrentFont();
    FileDialogControl& dialog = SignatureDialog(board.window());
    if (!dialog.Open()) return;
    const Text path = dialog.FileName();
    const QByteArray picture = WantsSvg(path, dialog.ChosenType())
                                   ? SignatureSvg(name, font)
                                   : SignaturePng(SignatureImage(name, font));
    SavePictureOrWarn(board.window(), path, picture, kFailedSaveTitle);
}
