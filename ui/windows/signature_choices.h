#pragma once

#include <QColor>
#include <QWidget>
#include <cstddef>
#include <memory>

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
    // Makes `drawing` the signature: an entry "手写" in the style list, chosen. While it is
    // chosen the design carries the drawing and the spacing, which it does not use, is off.
    void UseDrawing(std::shared_ptr<const HandDrawing> drawing);

  signals:
    void Changed();

  private:
    // What an entry of the style list after the six styles holds; a style's has none.
    enum class ExtraEntry { None = 0, Family = 1, Drawn = 2 };
    int EntryOf(ExtraEntry kind) const;
    void SelectEntry(ExtraEntry kind, const QString& text);
    void BuildInks(FormGrid* form);
    void StyleChosen(int style);
    void ChooseOwnInk();
    void ChooseFamily();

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
    // The family chosen in 全部字体 and the drawing made with 手写…, each an entry after
    // the styles once there is one.
    QString family_;
    std::shared_ptr<const HandDrawing> drawing_;
};
