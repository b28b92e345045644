#pragma once

#include "colour.h"

// Contrast as WCAG 2 measures it: from 1:1 (the same colour) to 21:1 (black on white).
double RelativeLuminance(Colour colour);
double ContrastRatio(Colour a, Colour b);

// The least contrast at which ordinary text is easy to read (WCAG AA).
inline constexpr double kReadableContrast = 4.5;

// The colour a text given as `given` is drawn in on the face colour `face`, where the
// theme draws its own texts on that face in `themeText`. The black of the window tables
// is the text colour of a light face: it stays black wherever black reads on the face,
// and becomes the theme's text colour where the face is too dark for it. Other colours
// are drawn as given.
Colour TextColourOnFace(Colour given, Colour face, Colour themeText);
