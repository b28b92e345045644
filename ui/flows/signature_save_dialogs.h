#pragma once

#include <QObject>

#include "file_dialog_control.h"

// The save dialogs of a signature, its practice sheet and its seal, kept for the run by the
// object that owns this one (the main window): each opens where the last of its kind
// saved, the first of a run in the pictures folder.
class SignatureSaveDialogs : public QObject {
    Q_OBJECT

  public:
    explicit SignatureSaveDialogs(QObject* keeper);

    FileDialogControl& Signature() { return signature_; }
    FileDialogControl& Sheet() { return sheet_; }
    // A seal is saved as the same types as a signature.
    FileDialogControl& Seal() { return seal_; }

  private:
    FileDialogControl signature_;
    FileDialogControl sheet_;
    FileDialogControl seal_;
};
