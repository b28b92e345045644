#include "save_file_dialog.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QString MissingFolderWarning(const QString& folder) {
    return QStringLiteral("%1\n文件夹不存在。\n请检查路径是否正确。")
        .arg(QDir::toNativeSeparators(folder));
}

}  // namespace

SaveFileDialog::SaveFileDialog(QWidget* owner, bool pathMustExist)
    : QFileDialog(owner), pathMustExist_(pathMustExist) {
    // The same dialog on every desktop, with the rules below.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void SaveFileDialog::accept() {
    // The names the dialog would return: typed names completed with the default suffix.
    QStringList chosen = selectedFiles();
    if (!typeExtensions_.isEmpty() && !defaultSuffix().isEmpty() && !chosen.isEmpty()) {
        const QFileInfo file(chosen.first());
        auto* nameField = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!file.isDir() && nameField != nullptr &&
            !typeExtensions_.contains(file.suffix().toLower())) {
            // The completed name goes in the name field, where the dialog reads it next;
            // selectFile leaves a field with the focus as it is.
            nameField->setText(chosen.first() + '.' + defaultSuffix());
            chosen = selectedFiles();
        }
    }
    if (pathMustExist_ && !chosen.isEmpty()) {
        const QFileInfo file(chosen.first());
        const QString folder = file.absolutePath();
        if (!file.isDir() && !QFileInfo(folder).isDir()) {
            QMessageBox::warning(this, windowTitle(), MissingFolderWarning(folder));
            return;
        }
    }
    QFileDialog::accept();
}
