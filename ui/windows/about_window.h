#pragma once

#include "about_window_refs.h"
#include "window_description.h"

// The makers' thanks, the warning that the typefaces must be installed, the way to the
// font download window and the web strip. Always opened modally.
const WindowDescription& AboutWindowDescription();

// Opens the About window modally; returns when it has closed.
void OpenAboutWindow();
