#include "traced_model.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <vector>

#include "hand_drawing.h"

namespace {

// Grid cells per canvas unit: fine enough that thin strokes keep a skeleton.
constexpr int kGrid = 2;
// Pen points this many grid cells apart, and this many milliseconds.
constexpr int kPointStep = 3;
constexpr qint64 kMillisecondsPerPoint = 14;
// Skeleton branches shorter than this many cells are the spurs of thinning, not strokes.
constexpr int kShortestStroke = 8;

// The eight neighbours, clockwise from the one above, as Zhang and Suen number them.
constexpr std::array<std::array<int, 2>, 8> kAround = {
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

class Grid {
  public:
    Grid(int width, int height)
        : width_(width), height_(height), cells_(std::size_t(width * height)) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && cells_[Index(x, y)] != 0;
    }
    void Set(int x, int y, bool on) { cells_[Index(x, y)] = on ? 1 : 0; }

  private:
    std::size_t Index(int x, int y) const { return std::size_t(y * width_ + x); }
    int width_;
    int height_;
    std::vector<unsigned char> cells_;
};

Grid Inked(const QList<QPainterPath>& model) {
    QImage image((kHandCanvas * kGrid).toSize(), QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.scale(kGrid, kGrid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (const QPainterPath& outline : model)
        painter.drawPath(outline);
    painter.end();
    Grid grid(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            grid.Set(x, y, line[x] >= 128);
    }
    return grid;
}

// Zhang–Suen thinning: peels the ink's edges until lines one cell wide remain.
void Thin(Grid& grid) {
    bool changed = true;
    while (changed) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<std::array<int, 2>> peeled;
            for (int y = 0; y < grid.Height(); ++y)
                for (int x = 0; x < grid.Width(); ++x) {
                    if (!grid.At(x, y)) continue;
                    std::array<bool, 8> p{};
                    int inked = 0;
                    for (std::size_t i = 0; i < 8; ++i) {
                        p[i] = grid.At(x + kAround[i][0], y + kAround[i][1]);
                        inked += p[i] ? 1 : 0;
                    }
                    int rises = 0;
                    for (std::size_t i = 0; i < 8; ++i)
                        rises += (!p[i] && p[(i + 1) % 8]) ? 1 : 0;
                    const bool side = pass == 0
                                          ? !(p[0] && p[2] && p[4]) && !(p[2] && p[4] && p[6])
                                          : !(p[0] && p[2] && p[6]) && !(p[0] && p[4] && p[6]);
                    if (inked >= 2 && inked <= 6 && rises == 1 && side) peeled.push_back({x, y});
                }
            for (const auto& [x, y] : peeled)
                grid.Set(x, y, false);
            changed = changed || !peeled.empty();
        }
    }
}

int Neighbours(const Grid& grid, int x, int y) {
    int count = 0;
    for (const auto& [dx, dy] : kAround)
        count += grid.At(x + dx, y + dy) ? 1 : 0;
    return count;
}

// Walks the skeleton from (x, y) through cells not yet taken, taking them.
QPolygonF Walk(const Grid& skeleton, Grid& taken, int x, int y) {
    QPolygonF way;
    way << QPointF(x, y);
    taken.Set(x, y, true);
    for (;;) {
        bool moved = false;
        // Straight neighbours first, so that the way does not cut corners.
        for (std::size_t i : {0, 2, 4, 6, 1, 3, 5, 7}) {
            const int nx = x + kAround[i][0];
            const int ny = y + kAround[i][1];
            if (skeleton.At(nx, ny) && !taken.At(nx, ny)) {
                x = nx;
                y = ny;
                taken.Set(x, y, true);
                way << QPointF(x, y);
                moved = true;
                break;
            }
        }
        if (!moved) break;
    }
    // A branch ends where it meets one walked before: join it there.
    for (const auto& [dx, dy] : kAround)
        if (skeleton.At(x + dx, y + dy) && way.size() > 1 &&
            way[way.size() - 2] != QPointF(x + dx, y + dy)) {
            way << QPointF(x + dx, y + dy);
            break;
        }
    return way;
}

// A hand does not meet the model's middle exactly: each stroke lies a little off it, and
// sways slowly about its way, differently for each stroke.
QPointF Sway(qsizetype point, int stroke) {
    const qreal along = qreal(point) / kGrid;
    return QPointF(3 + 2.5 * std::sin(along / 19 + stroke),
                   2 + 2.5 * std::cos(along / 23 + 2 * stroke));
}

void Write(const QPolygonF& way, int stroke, HandDrawing& drawing) {
    qint64 time = 0;
    const auto point = [&](qsizetype i) {
        return PenPoint{(way[i] + QPointF(0.5, 0.5)) / kGrid + Sway(i, stroke), -1,
                        time += kMillisecondsPerPoint};
    };
    drawing.BeginStroke(point(0));
    for (qsizetype i = kPointStep; i < way.size() - 1; i += kPointStep)
        drawing.AddPoint(point(i));
    drawing.AddPoint(point(way.size() - 1));
    drawing.EndStroke();
}

}  // namespace

void TraceModel(const QList<QPainterPath>& model, HandDrawing& drawing) {
    Grid skeleton = Inked(model);
    Thin(skeleton);
    Grid taken(skeleton.Width(), skeleton.Height());
    const auto writeFrom = [&](int x, int y) {
        const QPolygonF way = Walk(skeleton, taken, x, y);
        if (way.size() >= kShortestStroke) Write(way, drawing.StrokeCount(), drawing);
    };
    // From the strokes' ends first, then whatever closes on itself.
    for (int y = 0; y < skeleton.Height(); ++y)
        for (int x = 0; x < skeleton.Width(); ++x)
            if (skeleton.At(x, y) && !taken.At(x, y) && Neighbours(skeleton, x, y) == 1)
                writeFrom(x, y);
    for (int y = 0; y < skeleton.Height(); ++y)
        for (int x = 0; x < skeleton.Width(); ++x)
            if (skeleton.At(x, y) && !taken.At(x, y)) writeFrom(x, y);
}
