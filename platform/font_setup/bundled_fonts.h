#pragma once

#include <QString>

// The folder of the typefaces that come with the program, beside its executable:
// <prefix>/share/glyphora/fonts for <prefix>/bin/glyphora (the build tree has the same shape).
QString BundledFontFolder();

// Starts reading those typefaces on a second thread while the application object is
// made, where the platform allows it. Call before QApplication exists.
void PrefetchBundledFonts();

// Registers every font file in that folder for this process, taking over what a
// prefetch read; returns how many loaded.
int RegisterBundledFonts();
