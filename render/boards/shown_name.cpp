#include "shown_name.h"

#include <QVariant>

#include "drawing_board.h"

namespace {

// Kept on the board itself, so it lives and dies with it.
constexpr char kShownName[] = "glyphoraShownName";

}  // namespace

void RecordShownName(DrawingBoard& board, const Text& name) {
    board.setProperty(kShownName, name.ToQString());
}

QString ShownName(const DrawingBoard& board) {
    return board.property(kShownName).toString();
}
