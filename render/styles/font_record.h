#pragma once

#include <QFont>
#include <cstdint>

#include "text.h"

// What a drawing board knows of its font. Until a field is first set the board draws
// in the platform's default user-interface font; the first field set copies that font
// and changes the one field.
struct FontRecord {
    bool stored = false;
    Text family;
    std::int32_t size = 0;  // points; 0 leaves the height to the family's default
    // An em height in pixels in place of `size` when above 0: a name fitted to its board
    // takes sizes between whole points.
    std::int32_t pixels = 0;
    // The letters' width in percent of their normal width when between 1 and 99: a name
    // too wide for its board even at the smallest size is drawn condensed.
    std::int32_t stretch = 0;
    bool bold = false;
};

// Families of 1 to 31 bytes are kept; an empty or longer one becomes "宋体".
Text FamilyToStore(const Text& family);

// size points at the given logical dots per inch, rounded half away from zero.
int EmHeightInPixels(std::int32_t points, double dotsPerInch);

// The record as it stands after its first field is set.
FontRecord RecordFromDefaultFont(const QFont& defaultFont, double dotsPerInch);

// From this height on, in pixels, text is drawn unhinted.
constexpr int kUnhintedFromPixels = 24;
// Smaller text is hinted lightly, as the desktop's font settings ask by default. It is
// pinned rather than left to the platform, which stops hinting on a high-resolution
// screen: the raster, and so a saved picture, would then depend on the screen.
constexpr QFont::HintingPreference kSmallTextHinting = QFont::PreferVerticalHinting;

// The font that drawing and measuring use for a record. Text of display size is drawn
// with its outlines as designed: hinting, which fits strokes to the pixel grid, helps
// small text only, bends brush strokes at large sizes, and its analysis of a whole face
// is the largest part of the first drawing in a face with tens of thousands of glyphs.
QFont RealiseFont(const FontRecord& record, const QFont& defaultFont, double dotsPerInch);
