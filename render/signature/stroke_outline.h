#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>

// The geometry of a written stroke: a smooth centre line through the pen's points with a
// width at each, made into one outline to be filled.

struct WidePoint {
    QPointF centre;
    qreal width = 0;
};

// The centre line through the points as Catmull-Rom curves (cubic Béziers through every
// point), sampled finely enough to look smooth, the width running linearly between points.
// `before` and `after` are the neighbours that shape the first and last piece.
QList<WidePoint> SmoothCentreLine(const QList<WidePoint>& points, const WidePoint& before,
                                  const WidePoint& after);

// One closed outline around the samples, with round ends; a single sample is a dot.
QPainterPath RibbonOutline(const QList<WidePoint>& samples);

// The points with the fewest kept that stay within `tolerance` of the rest, the width
// counted as a third coordinate (Douglas-Peucker).
QList<WidePoint> Simplified(const QList<WidePoint>& points, qreal tolerance);
