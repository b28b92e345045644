#pragma once

#include <QList>
#include <QRectF>

#include "seal_design.h"

// Where each of `count` characters (1 to 4) goes in `room`, in reading order: columns
// from right to left, each top to bottom, `gap` between cells. Two go side by side, the
// first on the right; three put the first alone in the right column and stack the other
// two on the left; four make two columns, the first two on the right. An oval sets two
// stacked, as its height suits.
QList<QRectF> SealCells(int count, SealShape shape, const QRectF& room, double gap);

// The largest rectangle of the room's shape with the room's own proportions: the room
// itself for a square, the box of a circle or ellipse reduced by √2.
QRectF InscribedRoom(SealShape shape, const QRectF& room);
