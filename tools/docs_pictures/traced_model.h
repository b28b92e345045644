#pragma once

#include <QList>
#include <QPainterPath>

class HandDrawing;

// Writes over a model as a careful hand would: along the middle of each of its strokes,
// one pen stroke for each, at an even pace. `model` is in canvas units (kHandCanvas). The
// strokes follow the model's skeleton, found by thinning its ink on a fine grid.
void TraceModel(const QList<QPainterPath>& model, HandDrawing& drawing);
