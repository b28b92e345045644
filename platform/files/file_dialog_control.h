#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "text.h"

// What a file dialog control asks for. The program shows save dialogs only; a control of
// another kind does not open.
enum class FileDialogKind : std::int32_t { Save = 1, Open = 2 };

// The settings of a non-visual file dialog control, as its window describes them.
struct FileDialogSettings {
    FileDialogKind kind = FileDialogKind::Save;
    const char* title = "";
    const char* filter = "";
    std::int32_t initialFilter = 0;
    const char* initialFolder = "";
    const char* defaultExtension = "";
    bool promptOverwrite = false;
    bool pathMustExist = false;
    // With several types: a name whose extension is none of theirs (x.jpg, v1.2) gets the
    // chosen type's added, so that a file's name never belies its content.
    bool extensionNamesType = false;
};

// A file dialog control: nothing of it is drawn. It keeps the confirmed path in
// `fileName`, with which the next dialog opens.
class FileDialogControl : public QObject {
    Q_OBJECT

  public:
    FileDialogControl(QObject* parent, const FileDialogSettings& settings);

    // A new copy of the confirmed full path; empty until a dialog has been confirmed.
    Text FileName() const { return fileName_; }

    // Shows the save dialog modally over the active window and waits for it: at the kept
    // path, else in the initial folder, else in DefaultSaveFolder(). True when the
    // user confirmed a name: `fileName` then holds its full path, completed with the
    // default extension. False on cancel, or when the dialog cannot be shown; nothing has
    // changed then. The keyboard focus returns to where it was.
    bool Open();

    // A file name (no folder) that the next Open() offers in its name field, in the folder
    // it would open in anyway: the kept path's, else the initial one. Used once.
    void ProposeName(const QString& name) { proposedName_ = name; }

  protected:
    FileDialogSettings settings_;
    Text fileName_;
    QString proposedName_;
};
