#include "hand_drawing.h"

#include <algorithm>
#include <cmath>

#include "stroke_outline.h"

namespace {

// Width from pressure: a light touch writes a hair line, a firm one half as wide again as
// the pen's base.
constexpr qreal kLightestPressureWidth = 0.25;
constexpr qreal kPressureWidthRange = 1.25;
// Width from speed, as a fountain pen lays down less ink the faster it moves: the base
// width times kSlowWidth / (1 + speed / kHalvingSpeed), within the bounds below. Speed is in
// canvas units per millisecond; a calm hand writes at about half a unit.
constexpr qreal kSlowWidth = 1.4;
constexpr qreal kHalvingSpeed = 0.8;
constexpr qreal kNarrowest = 0.4;
constexpr qreal kWidest = 1.5;
// Events can arrive in bursts with the same time stamp; a burst counts as this long.
constexpr qreal kShortestInterval = 4;
// Each new width moves this far towards what the point asks for, so that one jerky sample
// does not make a knot.
constexpr qreal kSpeedSmoothing = 0.3;
constexpr qreal kPressureSmoothing = 0.5;
// The ends narrow over this many base widths (or a third of a short stroke), starting from
// this share of the width.
constexpr qreal kTaperWidths = 4;
constexpr qreal kTaperStart = 0.3;
// Points closer than this add nothing to a stroke but noise.
constexpr qreal kClosestPoints = 0.5;
// The centre line is thinned to this tolerance before its outline is made.
constexpr qreal kCentreTolerance = 0.25;

qreal Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

qreal TaperLength(const HandStroke& stroke, qreal total) {
    return std::min(kTaperWidths * stroke.baseWidth, total / 3);
}

// The share of the width left at `along` from an end, over a taper of `taper` units.
qreal Taper(qreal along, qreal taper) {
    if (taper <= 0) return 1;
    return std::min(1.0, kTaperStart + (1 - kTaperStart) * along / taper);
}

// The width the point asks for, before smoothing.
qreal AskedWidth(const HandStroke& stroke, const PenPoint& point) {
    if (point.pressure >= 0)
        return stroke.baseWidth *
               (kLightestPressureWidth + kPressureWidthRange * std::min(point.pressure, 1.0));
    if (stroke.points.isEmpty()) return stroke.baseWidth;
    const PenPoint& last = stroke.points.last();
    const qreal interval = std::max(qreal(point.timeMs - last.timeMs), kShortestInterval);
    const qreal speed = Distance(point.position, last.position) / interval;
    return stroke.baseWidth *
           std::clamp(kSlowWidth / (1 + speed / kHalvingSpeed), kNarrowest, kWidest);
}

void Append(HandStroke& stroke, const PenPoint& point) {
    const qreal asked = AskedWidth(stroke, point);
    qreal width = asked;
    qreal length = 0;
    if (!stroke.points.isEmpty()) {
        const qreal smoothing = point.pressure >= 0 ? kPressureSmoothing : kSpeedSmoothing;
        width = stroke.widths.last() + smoothing * (asked - stroke.widths.last());
        length = stroke.lengths.last() + Distance(point.position, stroke.points.last().position);
    }
    stroke.points.append(point);
    stroke.widths.append(width);
    stroke.lengths.append(length);
}

// The stroke's outline while it is written: the ends are not known yet, so only its start
// narrows.
QPainterPath LastPiece(const HandStroke& stroke) {
    const qsizetype n = stroke.points.size();
    const qreal taper = kTaperWidths * stroke.baseWidth;
    auto at = [&](qsizetype i) {
        return WidePoint{stroke.points[i].position,
                         stroke.widths[i] * Taper(stroke.lengths[i], taper)};
    };
    if (n == 1) return RibbonOutline({at(0)});
    const WidePoint before = at(std::max<qsizetype>(n - 3, 0));
    const WidePoint last = at(n - 1);
    return RibbonOutline(SmoothCentreLine({at(n - 2), last}, before, last));
}

QPainterPath WholeOutline(const HandStroke& stroke) {
    const qreal total = stroke.lengths.last();
    const qreal taper = TaperLength(stroke, total);
    QList<WidePoint> points;
    points.reserve(stroke.points.size());
    for (qsizetype i = 0; i < stroke.points.size(); ++i) {
        const qreal along = stroke.lengths[i];
        const qreal share = std::min(Taper(along, taper), Taper(total - along, taper));
        points.append({stroke.points[i].position, stroke.widths[i] * share});
    }
    points = Simplified(points, kCentreTolerance);
    return RibbonOutline(SmoothCentreLine(points, points.first(), points.last()));
}

}  // namespace

qreal BaseWidth(PenWidth width) {
    switch (width) {
        case PenWidth::Thin:
            return 2.5;
        case PenWidth::Medium:
            return 4;
        case PenWidth::Thick:
            return 6.5;
    }
    return 4;
}

QPainterPath HandDrawing::BeginStroke(const PenPoint& point) {
    current_ = HandStroke();
    current_.baseWidth = BaseWidth(pen_);
    writing_ = true;
    Append(current_, point);
    return LastPiece(current_);
}

QPainterPath HandDrawing::AddPoint(const PenPoint& point) {
    if (!writing_) return BeginStroke(point);
    if (Distance(point.position, current_.points.last().position) < kClosestPoints) return {};
    Append(current_, point);
    return LastPiece(current_);
}

QPainterPath HandDrawing::EndStroke() {
    if (!writing_) return {};
    writing_ = false;
    current_.outline = WholeOutline(current_);
    QList<HandStroke> strokes = strokes_;
    strokes.append(current_);
    current_ = HandStroke();
    Record(strokes);
    return strokes_.last().outline;
}

QList<QPainterPath> HandDrawing::Outlines() const {
    QList<QPainterPath> outlines;
    outlines.reserve(strokes_.size());
    for (const HandStroke& stroke : strokes_)
        outlines.append(stroke.outline);
    return outlines;
}

qsizetype HandDrawing::PointCount() const {
    qsizetype count = 0;
    for (const HandStroke& stroke : strokes_)
        count += stroke.points.size();
    return count;
}

void HandDrawing::Record(QList<HandStroke> strokes) {
    undo_.append(strokes_);
    redo_.clear();
    strokes_ = std::move(strokes);
}

void HandDrawing::Undo() {
    if (undo_.isEmpty()) return;
    redo_.append(strokes_);
    strokes_ = undo_.takeLast();
}

void HandDrawing::Redo() {
    if (redo_.isEmpty()) return;
    undo_.append(strokes_);
    strokes_ = redo_.takeLast();
}

void HandDrawing::Clear() {
    // Clearing an empty pad is no step to undo.
    if (strokes_.isEmpty()) return;
    Record({});
}
