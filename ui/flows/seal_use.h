#pragma once

class FileDialogControl;
class QWidget;
class SealDrawing;

// What the seal window does with a seal (see seal_drawing.h).

// Puts the seal on the clipboard: a PNG, transparent where there is no ink, and the
// toolkit's other image formats beside it on white. A seal without a picture is said in a
// warning box owned by `owner`.
void CopySeal(const SealDrawing& seal, QWidget* owner);

// Asks for a file with `dialog` (see SignatureSaveDialogs::Seal), a PNG, an SVG or a PDF,
// and writes the seal there, as SaveSignature does a signature. Returns whether a file
// was written.
bool SaveSeal(const SealDrawing& seal, FileDialogControl& dialog, QWidget* owner);
