/*
 * Builds one control per row of a window description. MakeControl sends file dialog rows to a
 * FileDialogControl owned by the window, and every other row through MakeWidget, which picks a
 * maker by the row's kind. MakeControl then gives each widget the settings all kinds share: its
 * name, font, place, focus policy and visibility. DisplayText turns each row text into what the
 * widget shows.
 */
#include "control_factory.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

#include "drawing_board.h"
#include "file_dialog_control.h"
#include "fitted_edit_box.h"
#include "stand_in_fonts.h"
#include "theme_colours.h"
#include "web_strip.h"
#include "window_description.h"
#include "wrapped_label.h"

// A null text gives an empty string. "a\r\nb" becomes "a\nb", so every line break ends as one LF,
// and a lone LF stays as it is.
QString DisplayText(const char* utf8) {
    if (utf8 == nullptr) return {};
    return QString::fromUtf8(utf8).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

namespace {

// A row without a family keeps the font the widget inherited. Otherwise the pixel height and
// weight come from the row, and the weight number is cast straight to QFont::Weight.
void ApplyFont(QWidget* widget, const ControlFont& given) {
    if (given.family == nullptr) return;
    QFont font = widget->font();
    font.setFamilies(FamilyWithStandIns(QString::fromUtf8(given.family)));
    font.setPixelSize(given.pixelHeight);
    font.setWeight(QFont::Weight(given.weight));
    widget->setFont(font);
}

// Wrapping rows get a WrappedLabel. Other rows get a plain-text label, aligned left and centred
// vertically, so markup in the text shows as typed. A transparent label is given no back colour of
// its own.
QLabel* MakeLabel(const ControlRow& row, QWidget* parent, bool transparent) {
    QLabel* label = nullptr;
    if (row.look.wrap) {
        label = new WrappedLabel(DisplayText(row.text), parent);
    } else {
        label = new QLabel(DisplayText(row.text), parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    SetTextColour(label, row.look.textColour);
    if (!transparent) SetBackColour(label, row.look.backColour);
    return label;
}

QLineEdit* MakeEditBox(const ControlRow& row, QWidget* parent) {
    auto* edit = new FittedEditBox(DisplayText(row.text), parent);
    // No length limit: a pasted name is kept whole, however long (Qt cuts at 32,767).
    edit->setMaxLength(std::numeric_limits<int>::max());
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // The selection shows only while the box has the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    edit->setPalette(palette);
    // The cursor goes to the start and nothing is selected, so a long text shows its beginning.
    edit->setCursorPosition(0);
    edit->deselect();
    return edit;
}

QPushButton* MakeButton(const ControlRow& row, QWidget* parent) {
    auto* button = new QPushButton(DisplayText(row.text), parent);
    // Neither flag is set, so no button becomes the one that Enter presses.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(const ControlRow& row, QWidget* parent) {
    auto* box = new QCheckBox(DisplayText(row.text), parent);
    box->setChecked(row.look.checked);
    SetTextColour(box, row.look.textColour);
    return box;
}

QWidget* MakePanel(const ControlRow& row, QWidget* parent) {
    auto* panel = new QWidget(parent);
    SetBackColour(panel, row.look.backColour);
    return panel;
}

// File dialog rows, and any kind not listed here, give null. MakeControl handles file dialogs
// before it gets this far.
QWidget* MakeWidget(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
        case ControlKind::PictureBox:
            return MakePanel(row, parent);
        case ControlKind::Button:
            return MakeButton(row, parent);
        case ControlKind::Label:
            return MakeLabel(row, parent, false);
        case ControlKind::TransparentLabel:
            return MakeLabel(row, parent, true);
        case ControlKind::EditBox:
            return MakeEditBox(row, parent);
        case ControlKind::CheckBox:
            return MakeCheckBox(row, parent);
        case ControlKind::DrawingBoard:
            return new DrawingBoard(parent, row.width, row.height, row.look.backColour,
                                    row.look.textColour);
        case ControlKind::WebView:
            // The row text is the page address. It is not passed through DisplayText.
            return new WebStrip(parent, QString::fromUtf8(row.text));
        case ControlKind::FileDialog:
            break;
    }
    return nullptr;
}

}  // namespace

QObject* MakeControl(const ControlRow& row, QWidget* parent, QWidget* window) {
    // A file dialog row without dialog settings gives null. The dialog belongs to the window, not
    // to the parent panel, and gets no place, font, focus or visibility.
    if (row.kind == ControlKind::FileDialog) {
        if (row.look.dialog == nullptr) return nullptr;
        auto* dialog = new FileDialogControl(window, *row.look.dialog);
        dialog->setObjectName(QString::fromUtf8(row.name));
        return dialog;
    }
    QWidget* widget = MakeWidget(row, parent);
    if (widget == nullptr) return nullptr;
    widget->setObjectName(QString::fromUtf8(row.name));
    ApplyFont(widget, row.look.font);
    widget->setGeometry(row.left, row.top, row.width, row.height);
    // StrongFocus lets Tab and clicks reach the control. NoFocus keeps it out of the focus order.
    widget->setFocusPolicy(row.tab ? Qt::StrongFocus : Qt::NoFocus);
    widget->setVisible(row.visible);
    return widget;
}
