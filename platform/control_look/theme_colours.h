#pragma once

#include "colour.h"

class QWidget;

// The colours of a window's controls that depend on the theme: the face colour, and the
// black of texts on it, which follows the theme's text colour where the face is dark.
// Each widget keeps the colour its description gives, so the theme's colours can be
// taken again when the desktop changes its theme.

// Fills the widget with `colour`; kFaceColour is the theme's face colour.
void SetBackColour(QWidget* widget, Colour colour);
// Draws the widget's text in `colour` as it reads on the face colour (FaceTextColour).
void SetTextColour(QWidget* widget, Colour colour);
// Takes the theme's colours again for the window and every widget below it set above.
void RefreshThemeColours(QWidget* window);
