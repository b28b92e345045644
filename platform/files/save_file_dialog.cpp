#include "save_file_dialog.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>

#include "typed_save_path.h"

namespace {

QString MissingFolderWarning(const QString& folder) {
    return QStringLiteral("%1\n文件夹不存在。\n请检查路径是否正确。")
        .arg(QDir::toNativeSeparators(folder));
}

QString RefusedNameWarning(const QString& name, const QString& refused) {
    QStringList characters;
    for (const QChar character : refused)
        characters.append(character);
    return QStringLiteral("%1\n文件名不能包含下列字符：\n%2").arg(name, characters.join(u' '));
}

// What this dialog reaches inside Qt's own file dialog, all in this one place. It relies on
// two things of Qt 6's widget-based dialog (qfiledialog.ui, qfiledialog.cpp): its name box
// is a QLineEdit named "fileNameEdit", and its question about an existing file is
// QFileDialog's translated text "%1 already exists.\nDo you want to replace it?". Should
// either change, a name typed with quotes is read as the toolkit reads it, or the question
// is asked in English; nothing else changes.
struct ToolkitDialogParts {
    QLineEdit* nameBox;  // may be null
    QString replaceQuestion;
};

ToolkitDialogParts PartsOf(const QFileDialog& dialog) {
    return {dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?")};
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
    typedWhole_.clear();
    QLineEdit* field = PartsOf(*this).nameBox;
    const QString typed = field != nullptr ? field->text() : QString();
    if (ToolkitSplitsTypedName(typed)) {
        const QString path =
            WithTypeExtension(TypedSavePath(typed, directory().absolutePath(), defaultSuffix()));
        if (!Refused(path)) AcceptWhole(path);
        return;
    }
    // The names the dialog would return: typed names completed with the default suffix.
    QStringList chosen = selectedFiles();
    if (!chosen.isEmpty() && field != nullptr) {
        const QString completed = WithTypeExtension(chosen.first());
        if (completed != chosen.first()) {
            // The completed name goes in the name field, where the dialog reads it next;
            // selectFile leaves a field with the focus as it is.
            field->setText(completed);
            chosen = selectedFiles();
        }
    }
    if (!chosen.isEmpty() && Refused(chosen.first())) return;
    QFileDialog::accept();
}

bool SaveFileDialog::Refused(const QString& path) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    if (pathMustExist_ && !file.isDir() && !QFileInfo(folder).isDir()) {
        QMessageBox::warning(this, windowTitle(), MissingFolderWarning(folder));
        return true;
    }
    const QString refused = CharactersRefusedInNames();
    for (const QChar character : refused) {
        if (file.fileName().contains(character)) {
            QMessageBox::warning(this, windowTitle(), RefusedNameWarning(file.fileName(), refused));
            return true;
        }
    }
    return false;
}

void SaveFileDialog::AcceptWhole(const QString& path) {
    const QFileInfo file(path);
    // A folder is opened, as the toolkit opens one typed without quotes.
    if (file.isDir()) {
        setDirectory(file.absoluteFilePath());
        if (QLineEdit* field = PartsOf(*this).nameBox) field->clear();
        return;
    }
    // The toolkit's own question, in its own words and language.
    if (file.exists() && !testOption(QFileDialog::DontConfirmOverwrite)) {
        const QString question = PartsOf(*this).replaceQuestion;
        if (QMessageBox::warning(this, windowTitle(), question.arg(file.fileName()),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    typedWhole_ = path;
    QDialog::accept();
}

QString SaveFileDialog::WithTypeExtension(const QString& path) const {
    const QFileInfo file(path);
    if (typeExtensions_.isEmpty() || defaultSuffix().isEmpty() || file.isDir() ||
        typeExtensions_.contains(TypeExtensionOf(path)))
        return path;
    return path + '.' + defaultSuffix();
}

QString SaveFileDialog::ChosenFile() const {
    if (!typedWhole_.isEmpty()) return typedWhole_;
    const QStringList chosen = selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}
