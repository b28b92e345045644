/*
 * Places the carved characters inside the seal. SealCells picks an arrangement by character count
 * and builds it from Column, which cuts one column of equal cells out of the room; InscribedRoom
 * first shrinks the room of a round or oval seal so the cells stay inside its curve.
 */
#include "seal_layout.h"

#include <QtMath>

namespace {

// `rows` cells stacked in the column `column` of `columns`, counted from the right.
QList<QRectF> Column(const QRectF& room, double gap, int columns, int column, int rows) {
    // The gaps between columns are taken out before sharing: a room 100 wide, gap 5, two columns
    // gives (100 − 5) / 2 = 47.5 per column.
    const double width = (room.width() - gap * (columns - 1)) / columns;
    const double height = (room.height() - gap * (rows - 1)) / rows;
    // Counting from the right: with those numbers, column 0 starts at right − 47.5 and column 1 at
    // right − 100.
    const double left = room.right() - (column + 1) * width - column * gap;
    QList<QRectF> cells;
    for (int row = 0; row < rows; ++row)
        cells.append(QRectF(left, room.top() + row * (height + gap), width, height));
    return cells;
}

}  // namespace

QList<QRectF> SealCells(int count, SealShape shape, const QRectF& room, double gap) {
    switch (count) {
        case 1:
            return {room};
        case 2:
            if (shape == SealShape::Oval) return Column(room, gap, 1, 0, 2);
            return Column(room, gap, 2, 0, 1) + Column(room, gap, 2, 1, 1);
        case 3:
            return Column(room, gap, 2, 0, 1) + Column(room, gap, 2, 1, 2);
        case 4:
            return Column(room, gap, 2, 0, 2) + Column(room, gap, 2, 1, 2);
        // Any other count gives no cells, so CutSeal's loop, bounded by the cell count, carves
        // nothing.
        default:
            return {};
    }
}

QRectF InscribedRoom(SealShape shape, const QRectF& room) {
    if (shape == SealShape::Square) return room;
    // Dividing both sides by √2 gives the largest box of the same proportions inside the ellipse;
    // a circle 100 across holds a centred square about 70.7 on a side.
    const QSizeF inner = room.size() / M_SQRT2;
    return QRectF(room.center() - QPointF(inner.width() / 2, inner.height() / 2), inner);
}
