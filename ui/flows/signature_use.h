#pragma once

class DrawingBoard;
class FileDialogControl;
class QWidget;
class SignatureDrawing;

// What is done with a signature (see signature_drawing.h), from a board's menu or the
// signature window.

// Puts the signature on the clipboard as a picture: a PNG with its ground as designed,
// and beside it BMP, JPEG and TIFF (where the toolkit writes them; on Windows the
// system's bitmap too), which cannot hold transparency, on white; nothing shrunk or
// dithered. A signature without a picture is said in a warning box owned by `owner`.
void CopySignature(const SignatureDrawing& signature, QWidget* owner);

// Asks for a file with `dialog` (see SignatureSaveDialogs), a PNG, an SVG or a PDF,
// offering a name made of the signature's name and style ("苏墨 草书签.png"), and
// writes the signature there. A name ending in .png, .svg or .pdf gives that type; the
// dialog adds the chosen type's extension to any other name. A save that fails leaves
// the old file whole and says so in a box owned by `owner`. Returns whether a file was
// written.
bool SaveSignature(const SignatureDrawing& signature, FileDialogControl& dialog, QWidget* owner);

// The board's menu items: the name the last preview drew there in the board's style, at
// the style's default size, black on a transparent ground.
void CopyBoardSignature(DrawingBoard& board);
void SaveBoardSignature(DrawingBoard& board, FileDialogControl& dialog);
