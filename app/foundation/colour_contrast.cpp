/*
 * Measures colours by WCAG 2 luminance and contrast, and chooses the colour text is drawn in:
 * black stays where it reads at 4.5:1 on the face, else the theme's text colour, else whichever of
 * white or black contrasts more.
 */
#include "colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;

double Linear(std::uint8_t channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Colour colour) {
    return 0.2126 * Linear(RedOf(colour)) + 0.7152 * Linear(GreenOf(colour)) +
           0.0722 * Linear(BlueOf(colour));
}

double ContrastRatio(Colour a, Colour b) {
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    // The 0.05 keeps black's luminance of 0 from dividing by zero; white on black gives 1.05 /
    // 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Colour TextColourOnFace(Colour given, Colour face, Colour themeText) {
    if (given != kBlack || ContrastRatio(kBlack, face) >= kReadableContrast) return given;
    if (ContrastRatio(themeText, face) >= kReadableContrast) return themeText;
    // A theme whose own text does not read on its face: the more readable extreme.
    return ContrastRatio(kWhite, face) > ContrastRatio(kBlack, face) ? kWhite : kBlack;
}
