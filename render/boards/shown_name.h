#pragma once

#include <QString>

#include "text.h"

class DrawingBoard;

// The name a preview board shows, as the last preview drew it: what a signature made from
// the board writes, whatever the edit boxes hold since.
void RecordShownName(DrawingBoard& board, const Text& name);
// Empty before the first preview and when the board shows no name.
QString ShownName(const DrawingBoard& board);
