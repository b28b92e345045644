#pragma once

#include <QColor>
#include <QDialog>
#include <memory>

#include "seal_design.h"

class FileDialogControl;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class SealDrawing;
class SealPreview;
class SignatureSaveDialogs;

// "印章": a name seal designed in a large live preview, then copied or saved. The
// signature window stamps the seal designed here when asked to.
class SealDialog : public QDialog {
    Q_OBJECT

  public:
    // Saves with `dialogs`, kept for the run; without them with a dialog of its own.
    SealDialog(QWidget* parent, const SealDesign& start, SignatureSaveDialogs* dialogs = nullptr);
    ~SealDialog() override;

    SealDesign Design() const;
    const SealDrawing& Drawing() const { return *drawing_; }

  signals:
    // The preview shows the new drawing.
    void Redrawn();

  private:
    QLayout* BuildChoices();
    QLayout* BuildActions();
    void TextChanged(const QString& text);
    void ChooseOwnColour();
    void Redraw();

    QLineEdit* text_ = nullptr;
    QLabel* textNote_ = nullptr;
    QButtonGroup* fill_ = nullptr;
    QButtonGroup* carving_ = nullptr;
    QButtonGroup* shape_ = nullptr;
    QComboBox* face_ = nullptr;
    QSpinBox* border_ = nullptr;
    QSpinBox* wear_ = nullptr;
    QLabel* colourShown_ = nullptr;
    QSpinBox* side_ = nullptr;
    SealPreview* preview_ = nullptr;
    quint32 wearPattern_ = 1;
    QColor colour_;
    std::unique_ptr<FileDialogControl> ownDialog_;
    FileDialogControl* saveDialog_ = nullptr;
    std::unique_ptr<SealDrawing> drawing_;
};

// The first `most` characters of `text` as a reader counts them, whitespace not counted
// but kept between them; `cut` tells whether any were left out.
QString FirstSealCharacters(const QString& text, int most, bool* cut);
