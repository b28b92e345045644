#pragma once

#include <QColor>
#include <QDialog>
#include <cstddef>
#include <memory>

#include "practice_sheet.h"
#include "signature_design.h"

class DrawingBoard;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;
class SignatureDrawing;
class PracticeSheetPreview;
class QGroupBox;
class SignaturePreview;
class SignatureSaveDialogs;

// "设计签名": one style's signature made the user's own (ink, size, slant, spacing,
// ground), seen at once in a large preview, then copied or saved. Owned by the main
// window; nothing in it is kept once it closes.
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
    void BuildChoices();
    void BuildActions();
    QWidget* BuildPractice();
    void StyleChosen(int style);
    void InkChosen(int ink);
    void Redraw();

    QComboBox* style_ = nullptr;
    QLineEdit* name_ = nullptr;
    QButtonGroup* inks_ = nullptr;
    QSpinBox* size_ = nullptr;
    QLabel* printedSize_ = nullptr;
    QSpinBox* slant_ = nullptr;
    QSpinBox* spacing_ = nullptr;
    QButtonGroup* grounds_ = nullptr;
    SignaturePreview* preview_ = nullptr;
    QButtonGroup* paper_ = nullptr;
    QButtonGroup* cellGuides_ = nullptr;
    QButtonGroup* tracing_ = nullptr;
    QButtonGroup* guideColour_ = nullptr;
    PracticeSheetPreview* sheetPreview_ = nullptr;
    QVBoxLayout* signatureColumn_ = nullptr;
    std::size_t styleShown_ = 0;
    QColor customInk_;
    int lastInk_ = 0;
    std::unique_ptr<SignatureDrawing> drawing_;
    SignatureSaveDialogs* dialogs_ = nullptr;
};

// Opens the window for the board's style and the name it shows, modally over the main
// window; returns when it has closed.
void OpenSignatureWindow(DrawingBoard& board, SignatureSaveDialogs& dialogs);
