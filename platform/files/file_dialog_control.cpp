#include "file_dialog_control.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

#include "default_save_folder.h"
#include "file_type_filter.h"
#include "focus_return.h"
#include "save_file_dialog.h"

namespace {

// A text setting of the window's description; absent counts as empty.
QString Setting(const char* utf8) {
    return utf8 != nullptr ? QString::fromUtf8(utf8) : QString();
}

// The extension of a type's first pattern, "png" for "*.png;*.PNG"; empty for "*.*".
QString ExtensionOf(const FileType& type) {
    const QString first = type.pattern.section(';', 0, 0).trimmed();
    if (!first.startsWith(QLatin1String("*."))) return {};
    const QString extension = first.mid(2);
    if (extension.contains('*') || extension.contains('?')) return {};
    return extension;
}

// The entry of `types` that the dialog names `shown`: with its patterns hidden, the dialog
// names the chosen type by its description alone. -1 for none.
qsizetype TypeShown(const QList<FileType>& types, const QString& shown) {
    for (qsizetype i = 0; i < types.size(); ++i)
        if (types[i].description == shown || NameFilterFor(types[i]) == shown) return i;
    return -1;
}

// Shows the types of the settings in the dialog and returns them; none when there are none.
QList<FileType> ApplyFileTypes(QFileDialog& dialog, const FileDialogSettings& settings) {
    const QList<FileType> types = ParseFileFilter(Text::FromQString(Setting(settings.filter)));
    if (types.isEmpty()) return {};
    QStringList filters;
    for (const FileType& type : types)
        filters.append(NameFilterFor(type));
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[InitialFileType(settings.initialFilter, filters.size())]);
    // With several types, a name typed without an extension gets the chosen type's (the
    // dialog itself swaps a typed extension for the new type's).
    if (types.size() > 1) {
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, types] {
            const qsizetype index = TypeShown(types, dialog.selectedNameFilter());
            if (index < 0) return;
            const QString extension = ExtensionOf(types[index]);
            if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
        });
    }
    return types;
}

}  // namespace

FileDialogControl::FileDialogControl(QObject* parent, const FileDialogSettings& settings)
    : QObject(parent), settings_(settings), fileName_(Text::FromBytes("", 0)) {}

bool FileDialogControl::Open() {
    if (settings_.kind != FileDialogKind::Save) return false;
    // The dialog belongs to the window the user is working in: the one Save was clicked in.
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr) owner = qobject_cast<QWidget*>(parent());
    const FocusReturn focusReturn(owner != nullptr ? owner->window() : nullptr);

    SaveFileDialog dialog(owner, settings_.pathMustExist);
    dialog.setWindowModality(Qt::WindowModal);
    const QString title = Setting(settings_.title);
    if (!title.isEmpty()) dialog.setWindowTitle(title);
    // With no folder given, the first dialog of a run opens where the user keeps pictures,
    // not in the current folder (the program's own, often read-only); later dialogs open at
    // the kept path below.
    const QString folder = Setting(settings_.initialFolder);
    dialog.setDirectory(!folder.isEmpty() ? folder : DefaultSaveFolder());
    // The dialog adds the extension to a typed name before it asks about an existing file,
    // so the question is about the file that will be written.
    const QString extension = Setting(settings_.defaultExtension);
    if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
    const QList<FileType> types = ApplyFileTypes(dialog, settings_);
    if (settings_.extensionNamesType) {
        QStringList extensions;
        for (const FileType& type : types)
            if (!ExtensionOf(type).isEmpty()) extensions.append(ExtensionOf(type).toLower());
        dialog.SetTypeExtensions(extensions);
    }
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !settings_.promptOverwrite);
    // The kept path is handed over whole, however long: the name goes to the name field
    // and its folder is where the dialog opens.
    const QString proposed = std::exchange(proposedName_, QString());
    if (!fileName_.IsEmpty()) {
        const QString kept = fileName_.ToQString();
        dialog.selectFile(proposed.isEmpty() ? kept : QFileInfo(kept).dir().filePath(proposed));
    } else if (!proposed.isEmpty()) {
        dialog.selectFile(proposed);
    }

    const bool confirmed = dialog.exec() == QDialog::Accepted;
    const QString chosen = dialog.ChosenFile();
    if (!confirmed || chosen.isEmpty()) return false;
    fileName_ = Text::FromQString(QDir::toNativeSeparators(chosen));
    return true;
}
