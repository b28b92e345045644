#pragma once

#include "font_window_refs.h"
#include "window_description.h"

// How to install the typefaces, and three places to download them from. Always opened
// modally, from the About window.
const WindowDescription& FontWindowDescription();

// Opens the font download window modally; returns when it has closed.
void OpenFontWindow();
