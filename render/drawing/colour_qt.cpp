/*
 * Converts the program's Colour values to QColor, resolving the face-colour marker and the face's
 * text colour from the application palette at each call, so a theme change is picked up.
 */
#include "colour_qt.h"

#include <QGuiApplication>
#include <QPalette>

#include "colour_contrast.h"

namespace {

Colour FromQColor(const QColor& colour) {
    // Alpha is dropped.
    return MakeColour(std::uint8_t(colour.red()), std::uint8_t(colour.green()),
                      std::uint8_t(colour.blue()));
}

}  // namespace

QColor FaceColour() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor ToQColor(Colour colour) {
    if (colour == kFaceColour) return FaceColour();
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

QColor FaceTextColour(Colour given) {
    const QPalette palette = QGuiApplication::palette();
    return ToQColor(
        TextColourOnFace(given, FromQColor(FaceColour()),
                         FromQColor(palette.color(QPalette::Active, QPalette::ButtonText))));
}
