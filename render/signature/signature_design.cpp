/*
 * Turns a style index or a design into a default design, a font and printed sizes. Every lookup of
 * the style table goes through ValidStyle, so an index past the end reads the last row instead.
 * SignatureFontFor clamps the design's height and spacing to the window's ranges before using
 * them.
 */
#include "signature_design.h"

#include <algorithm>

#include "font_record.h"
#include "stand_in_fonts.h"
#include "style_table.h"

namespace {

// The boards' em is their size in points on a screen of 96 dots per inch; the signature's
// does not depend on the screen the window is on.
constexpr double kBoardDotsPerInch = 96.0;
constexpr int kBoardsToSignature = 4;

// With a table of n rows, any index of n-1 or more gives row n-1.
std::size_t ValidStyle(std::size_t style) {
    return std::min(style, kStyleTable.size() - 1);
}

}  // namespace

int DefaultHeightPixels(std::size_t style) {
    const SignatureStyle& row = kStyleTable[ValidStyle(style)];
    return EmHeightInPixels(row.size, kBoardDotsPerInch) * kBoardsToSignature;
}

SignatureDesign DefaultDesign(std::size_t style, const QString& name) {
    SignatureDesign design;
    design.style = ValidStyle(style);
    design.name = name;
    design.heightPixels = DefaultHeightPixels(design.style);
    return design;
}

QFont SignatureFontFor(const SignatureDesign& design) {
    const SignatureStyle& row = kStyleTable[ValidStyle(design.style)];
    QFont font;
    if (design.family.isEmpty())
        font.setFamilies(FamilyWithStandIns(QString::fromUtf8(row.faces.family)));
    else
        font.setFamilies({design.family});
    // A height of 0, as in a design left at its defaults, still gives an em of 1 pixel.
    const int em = std::clamp(design.heightPixels, 1, kLargestHeightPixels);
    font.setPixelSize(em);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    const int spacing =
        std::clamp(design.spacingPercent, kTightestSpacingPercent, kLoosestSpacingPercent);
    // Spacing is hundredths of the em: em 192 and spacing 10 add 19.2 pixels after each character;
    // 0 leaves the font's spacing untouched.
    if (spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, em * spacing / 100.0);
    return font;
}

double PrintedMillimetres(int pixels) {
    // At 300 dots per inch, 192 pixels print as 192 × 25.4 / 300 = 16.256 mm.
    return pixels * 25.4 / kSignatureDotsPerInch;
}
