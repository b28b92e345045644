#pragma once

#include <QDialog>
#include <cstddef>
#include <memory>

#include "practice_sheet.h"
#include "signature_design.h"

class DrawingBoard;
class PracticeSheetPanel;
class QPushButton;
class SignatureChoices;
class SignatureDrawing;
class SignaturePreview;
class SignatureSaveDialogs;

// "设计签名": one style's signature made the user's own (ink, size, slant, spacing,
// ground), seen at once in a large preview, then copied or saved, with its practice sheet
// beside it. Owned by the main window; nothing in it is kept once it closes.
class SignatureWindow : public QDialog {
    Q_OBJECT

  public:
    // The window saves with `dialogs`, kept by the main window for the run; without them
    // it keeps dialogs of its own while it is open.
    SignatureWindow(QWidget* mainWindow, std::size_t style, const QString& name,
                    SignatureSaveDialogs* dialogs = nullptr);
    ~SignatureWindow() override;

    SignatureDesign Design() const;
    PracticeSheetOptions PracticeOptions() const;
    const SignatureDrawing& Drawing() const { return *drawing_; }

  signals:
    // The preview shows the new drawing.
    void Redrawn();

  private:
    QLayout* BuildActions();
    void Redraw();

    SignatureSaveDialogs* dialogs_ = nullptr;
    SignatureChoices* choices_ = nullptr;
    SignaturePreview* preview_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
    PracticeSheetPanel* practice_ = nullptr;
    std::unique_ptr<SignatureDrawing> drawing_;
};

// Opens the window for the board's style and the name it shows, modally over the main
// window; returns when it has closed.
void OpenSignatureWindow(DrawingBoard& board, SignatureSaveDialogs& dialogs);
