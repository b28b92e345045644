#pragma once

#include <QGroupBox>

#include "practice_sheet.h"

class FileDialogControl;
class PracticeSheetPreview;
class QButtonGroup;
class QPushButton;

// The signature window's practice sheet (练习帖): a small picture of the page, the sheet's
// choices, and the buttons that save and print it. A change of its choices redraws the
// sheet alone; a new design of the signature comes through Show.
class PracticeSheetPanel : public QGroupBox {
    Q_OBJECT

  public:
    // Saves with `dialog`, which must outlive the panel.
    PracticeSheetPanel(QWidget* parent, FileDialogControl& dialog);

    PracticeSheetOptions Options() const;
    // The sheet of `design`; `canWrite` false when the signature has no ink, and there is
    // then nothing to save or print.
    void Show(const SignatureDesign& design, bool canWrite);

  private:
    void Redraw();

    FileDialogControl& dialog_;
    SignatureDesign design_;
    PracticeSheetPreview* preview_ = nullptr;
    QButtonGroup* paper_ = nullptr;
    QButtonGroup* cellGuides_ = nullptr;
    QButtonGroup* tracing_ = nullptr;
    QButtonGroup* guideColour_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* print_ = nullptr;
};
