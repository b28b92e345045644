/*
 * Matches the board's address against kStyleBoards in order; no match gives row 0.
 */
#include "board_style.h"

#include "control_properties.h"
#include "main_window_refs.h"

std::size_t StyleOfBoard(const DrawingBoard& board) {
    for (std::size_t row = 0; row < kStyleBoards.size(); ++row)
        if (FindBoard(kStyleBoards[row]) == &board) return row;
    return 0;
}
