/*
 * Gives widgets theme-dependent colours that can be applied again later. SetBackColour and
 * SetTextColour first store the colour as a property on the widget, then write it into the
 * widget's palette. RefreshThemeColours reads those properties back from a window and all its
 * descendants and repeats the palette step.
 */
#include "theme_colours.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "colour_qt.h"

namespace {

// The colours the description gives, kept on the widget.
constexpr char kBackColour[] = "glyphoraBackColour";
constexpr char kTextColour[] = "glyphoraTextColour";

// Without auto-fill, the widget does not paint its Window role, so the colour would not show.
void ApplyBackColour(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void ApplyTextColour(QWidget* widget, Colour colour) {
    QPalette palette = widget->palette();
    // Styles draw a caption beside a check box in one role or the other.
    const QColor drawn = FaceTextColour(colour);
    palette.setColor(QPalette::WindowText, drawn);
    palette.setColor(QPalette::Text, drawn);
    widget->setPalette(palette);
}

void Refresh(QWidget* widget) {
    // Widgets that were never given a colour carry no property and are left as they are.
    if (const QVariant back = widget->property(kBackColour); back.isValid())
        ApplyBackColour(widget, back.toUInt());
    if (const QVariant text = widget->property(kTextColour); text.isValid())
        ApplyTextColour(widget, text.toUInt());
}

}  // namespace

void SetBackColour(QWidget* widget, Colour colour) {
    // The colour is stored before it is applied, so a later RefreshThemeColours can find and
    // reapply it.
    widget->setProperty(kBackColour, QVariant::fromValue(uint(colour)));
    ApplyBackColour(widget, colour);
}

void SetTextColour(QWidget* widget, Colour colour) {
    widget->setProperty(kTextColour, QVariant::fromValue(uint(colour)));
    ApplyTextColour(widget, colour);
}

void RefreshThemeColours(QWidget* window) {
    Refresh(window);
    for (QWidget* widget : window->findChildren<QWidget*>())
        Refresh(widget);
}
