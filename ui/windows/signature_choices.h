#pragma once

#include <QColor>
#include <QWidget>
#include <cstddef>

#include "signature_design.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class FormGrid;

// The signature window's choices, top to bottom: style, name, ink, height with the
// printed size beside it, slant, spacing and ground. It tells when the design changes,
// however a control was changed.
class SignatureChoices : public QWidget {
    Q_OBJECT

  public:
    SignatureChoices(QWidget* parent, const SignatureDesign& start);

    SignatureDesign Design() const;
    // Puts the keyboard focus on the first choice, the style.
    void FocusFirst();
    // Shows the printed size of the picture made from the design.
    void ShowPrintedSize(const QString& text);

  signals:
    void Changed();

  private:
    void BuildInks(FormGrid* form);
    void StyleChosen(int style);
    void ChooseOwnInk();

    QComboBox* style_ = nullptr;
    QLineEdit* name_ = nullptr;
    QButtonGroup* inks_ = nullptr;
    QAbstractButton* ownInk_ = nullptr;  // the colour chosen with 自定义…, once there is one
    QSpinBox* size_ = nullptr;
    QLabel* printedSize_ = nullptr;
    QSpinBox* slant_ = nullptr;
    QSpinBox* spacing_ = nullptr;
    QButtonGroup* grounds_ = nullptr;
    std::size_t styleShown_ = 0;
    QColor ownColour_;
};
