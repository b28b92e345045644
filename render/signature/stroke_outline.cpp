#include "stroke_outline.h"

#include <QLineF>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// A piece of the centre line is cut into parts of about this many canvas units, and never
// into more than kMostParts: smooth at any size the pad is shown.
constexpr qreal kPartLength = 2.5;
constexpr int kMostParts = 24;
constexpr int kCapSteps = 6;
// A ribbon's side is thinned out to this tolerance before it is written, which keeps files
// small with no visible change.
constexpr qreal kSideTolerance = 0.25;

qreal Length(QPointF v) {
    return std::hypot(v.x(), v.y());
}

QPointF Unit(QPointF v) {
    const qreal length = Length(v);
    return length > 1e-9 ? v / length : QPointF(1, 0);
}

QPointF Bezier(QPointF a, QPointF b, QPointF c, QPointF d, qreal t) {
    const qreal u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

// Half a circle of `radius` around `centre`, from the side `normal` points to, through
// `ahead`, to the other side.
void AddCap(QPolygonF& polygon, QPointF centre, QPointF normal, QPointF ahead, qreal radius) {
    for (int step = 1; step < kCapSteps; ++step) {
        const qreal angle = M_PI * step / kCapSteps;
        polygon << centre + radius * (std::cos(angle) * normal + std::sin(angle) * ahead);
    }
}

qreal DistanceToChord(const WidePoint& p, const WidePoint& a, const WidePoint& b) {
    const qreal dx = b.centre.x() - a.centre.x();
    const qreal dy = b.centre.y() - a.centre.y();
    const qreal dw = b.width - a.width;
    const qreal px = p.centre.x() - a.centre.x();
    const qreal py = p.centre.y() - a.centre.y();
    const qreal pw = p.width - a.width;
    const qreal span = dx * dx + dy * dy + dw * dw;
    const qreal t = span > 0 ? std::clamp((px * dx + py * dy + pw * dw) / span, 0.0, 1.0) : 0.0;
    const qreal ex = px - t * dx;
    const qreal ey = py - t * dy;
    const qreal ew = pw - t * dw;
    return std::sqrt(ex * ex + ey * ey + ew * ew);
}

QPolygonF SimplifiedSide(const QPolygonF& side) {
    QList<WidePoint> points;
    points.reserve(side.size());
    for (const QPointF& p : side)
        points.append({p, 0});
    QPolygonF kept;
    for (const WidePoint& p : Simplified(points, kSideTolerance))
        kept << p.centre;
    return kept;
}

}  // namespace

QList<WidePoint> SmoothCentreLine(const QList<WidePoint>& points, const WidePoint& before,
                                  const WidePoint& after) {
    QList<WidePoint> samples;
    if (points.isEmpty()) return samples;
    samples.append(points.first());
    const qsizetype count = points.size();
    for (qsizetype i = 0; i + 1 < count; ++i) {
        const QPointF p0 = i == 0 ? before.centre : points[i - 1].centre;
        const QPointF p1 = points[i].centre;
        const QPointF p2 = points[i + 1].centre;
        const QPointF p3 = i + 2 < count ? points[i + 2].centre : after.centre;
        // Catmull-Rom as a cubic Bézier: the tangent at each point is parallel to the chord
        // between its neighbours.
        const QPointF c1 = p1 + (p2 - p0) / 6;
        const QPointF c2 = p2 - (p3 - p1) / 6;
        const qreal span = Length(p2 - p1);
        const int parts = std::clamp(int(std::ceil(span / kPartLength)), 1, kMostParts);
        for (int part = 1; part <= parts; ++part) {
            const qreal t = qreal(part) / parts;
            samples.append({Bezier(p1, c1, c2, p2, t),
                            points[i].width + t * (points[i + 1].width - points[i].width)});
        }
    }
    return samples;
}

QPainterPath RibbonOutline(const QList<WidePoint>& samples) {
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    if (samples.isEmpty()) return outline;
    if (samples.size() == 1) {
        const qreal radius = samples.first().width / 2;
        outline.addEllipse(samples.first().centre, radius, radius);
        return outline;
    }
    const qsizetype count = samples.size();
    QPolygonF left;
    QPolygonF right;
    left.reserve(count);
    right.reserve(count);
    QList<QPointF> normals(count);
    for (qsizetype i = 0; i < count; ++i) {
        // The direction at a sample from its neighbours, so that the sides turn smoothly.
        const QPointF from = samples[std::max<qsizetype>(i - 1, 0)].centre;
        const QPointF to = samples[std::min(i + 1, count - 1)].centre;
        const QPointF ahead = Unit(to - from);
        const QPointF normal(-ahead.y(), ahead.x());
        normals[i] = normal;
        const qreal half = samples[i].width / 2;
        left << samples[i].centre + normal * half;
        right << samples[i].centre - normal * half;
    }
    left = SimplifiedSide(left);
    right = SimplifiedSide(right);

    QPolygonF polygon = left;
    const WidePoint& last = samples.last();
    const QPointF endNormal = normals.last();
    AddCap(polygon, last.centre, endNormal, QPointF(endNormal.y(), -endNormal.x()), last.width / 2);
    for (qsizetype i = right.size() - 1; i >= 0; --i)
        polygon << right[i];
    const WidePoint& first = samples.first();
    const QPointF startNormal = normals.first();
    AddCap(polygon, first.centre, -startNormal, QPointF(-startNormal.y(), startNormal.x()),
           first.width / 2);
    outline.addPolygon(polygon);
    outline.closeSubpath();
    return outline;
}

QList<WidePoint> Simplified(const QList<WidePoint>& points, qreal tolerance) {
    const qsizetype count = points.size();
    if (count <= 2) return points;
    QList<bool> keep(count, false);
    keep[0] = keep[count - 1] = true;
    // An explicit stack rather than recursion: a long stroke must not exhaust the stack.
    QList<std::pair<qsizetype, qsizetype>> spans{{0, count - 1}};
    while (!spans.isEmpty()) {
        const auto [first, last] = spans.takeLast();
        qreal farthest = 0;
        qsizetype at = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const qreal distance = DistanceToChord(points[i], points[first], points[last]);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (at < 0 || farthest <= tolerance) continue;
        keep[at] = true;
        spans.append({first, at});
        spans.append({at, last});
    }
    QList<WidePoint> kept;
    for (qsizetype i = 0; i < count; ++i)
        if (keep[i]) kept.append(points[i]);
    return kept;
}
