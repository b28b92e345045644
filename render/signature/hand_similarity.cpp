#include "hand_similarity.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "hand_drawing.h"

namespace {

// The grid the likeness is judged on: one cell for each 5 × 5 canvas units, coarse enough
// that a hand's wobble does not count, fine enough that a letter's strokes stay apart.
constexpr int kGridColumns = 144;
constexpr int kGridRows = 48;
// A cell is inked when the ink covers at least this much of it (out of 255).
constexpr int kInkedCoverage = 48;
// Drawn ink "follows" the model within this many cells (10 canvas units), measured on a
// chamfer distance whose side step costs 3 and diagonal step 4.
constexpr int kNearCells = 2;
constexpr int kSideStep = 3;
constexpr int kDiagonalStep = 4;
// The model stands this share of the canvas tall and at most this share of it wide.
constexpr qreal kModelHeight = 0.5;
constexpr qreal kModelWidth = 0.9;

using Grid = std::vector<unsigned char>;

Grid Inked(const QList<QPainterPath>& outlines) {
    QImage image(kGridColumns, kGridRows, QImage::Format_Alpha8);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kGridColumns / kHandCanvas.width(), kGridRows / kHandCanvas.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPainterPath& outline : outlines)
        painter.drawPath(outline);
    painter.end();
    Grid grid(std::size_t(kGridColumns * kGridRows));
    for (int y = 0; y < kGridRows; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < kGridColumns; ++x)
            grid[std::size_t(y * kGridColumns + x)] = line[x] >= kInkedCoverage ? 1 : 0;
    }
    return grid;
}

// Each cell's chamfer distance to the nearest inked cell, in two passes over the grid.
std::vector<int> DistanceToInk(const Grid& inked) {
    constexpr int kFar = 1 << 20;
    std::vector<int> distance(inked.size());
    for (std::size_t i = 0; i < inked.size(); ++i)
        distance[i] = inked[i] ? 0 : kFar;
    auto at = [&](int x, int y) -> int& { return distance[std::size_t(y * kGridColumns + x)]; };
    auto relax = [&](int x, int y, int dx, int dy, int step) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= kGridColumns || ny >= kGridRows) return;
        at(x, y) = std::min(at(x, y), at(nx, ny) + step);
    };
    for (int y = 0; y < kGridRows; ++y)
        for (int x = 0; x < kGridColumns; ++x) {
            relax(x, y, -1, 0, kSideStep);
            relax(x, y, 0, -1, kSideStep);
            relax(x, y, -1, -1, kDiagonalStep);
            relax(x, y, 1, -1, kDiagonalStep);
        }
    for (int y = kGridRows - 1; y >= 0; --y)
        for (int x = kGridColumns - 1; x >= 0; --x) {
            relax(x, y, 1, 0, kSideStep);
            relax(x, y, 0, 1, kSideStep);
            relax(x, y, 1, 1, kDiagonalStep);
            relax(x, y, -1, 1, kDiagonalStep);
        }
    return distance;
}

// The share of `inked` cells that lie near ink, by `distance`; -1 when none are inked.
double ShareNear(const Grid& inked, const std::vector<int>& distance) {
    int cells = 0;
    int near = 0;
    for (std::size_t i = 0; i < inked.size(); ++i) {
        if (!inked[i]) continue;
        ++cells;
        if (distance[i] <= kNearCells * kSideStep) ++near;
    }
    return cells == 0 ? -1 : double(near) / cells;
}

}  // namespace

int Similarity(const QList<QPainterPath>& drawing, const QList<QPainterPath>& model) {
    const Grid drawn = Inked(drawing);
    const Grid shown = Inked(model);
    const double precision = ShareNear(drawn, DistanceToInk(shown));
    const double recall = ShareNear(shown, DistanceToInk(drawn));
    if (precision < 0 || recall < 0) return -1;
    if (precision + recall <= 0) return 0;
    const double score = 2 * precision * recall / (precision + recall);
    return int(std::lround(100 * score));
}

QList<QPainterPath> ModelOnCanvas(const QList<QPainterPath>& outlines) {
    QRectF ink;
    for (const QPainterPath& outline : outlines)
        ink = ink.united(outline.boundingRect());
    if (ink.isEmpty()) return {};
    const qreal scale = std::min(kModelHeight * kHandCanvas.height() / ink.height(),
                                 kModelWidth * kHandCanvas.width() / ink.width());
    const QPointF centre(kHandCanvas.width() / 2, kHandCanvas.height() / 2);
    const QTransform place = QTransform::fromTranslate(-ink.center().x(), -ink.center().y()) *
                             QTransform::fromScale(scale, scale) *
                             QTransform::fromTranslate(centre.x(), centre.y());
    QList<QPainterPath> placed;
    placed.reserve(outlines.size());
    for (const QPainterPath& outline : outlines)
        placed.append(place.map(outline));
    return placed;
}
