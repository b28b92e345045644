#pragma once

#include <cstddef>

class DrawingBoard;

// The row of the style table that a preview board draws; the boards stand in the table's
// order. 0 for a board that is not a preview board.
std::size_t StyleOfBoard(const DrawingBoard& board);
