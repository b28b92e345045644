#pragma once

class DrawingBoard;

// What the menu of a preview board does with the board's signature (see
// signature_picture.h): the name the last preview drew there, in the board's font.

// Puts the signature on the clipboard as a picture: a PNG with its transparency, and the
// toolkit's usual image formats beside it. A name that gives no picture is said in a
// warning box instead.
void CopySignature(const DrawingBoard& board);

// Asks for a file, a PNG or an SVG of outlines, and writes the signature there. The type
// follows the extension of the name confirmed (.png, .svg), else the type chosen in the
// dialog. The first dialog of a run opens in the pictures folder, later ones at the last
// path. A save that fails leaves the old file whole and says so in a warning box.
void SaveSignature(DrawingBoard& board);
