#pragma once

#include <QImage>
#include <QRect>
#include <QtGlobal>
#include <algorithm>
#include <cstdlib>
#include <vector>

// Compares the ink of a signature picture with the ink of the board it came from: the
// signature's alpha, scaled down to the board's size, placed where it fits best on the
// board's ink, and the difference measured.

// How strongly each pixel is inked, 0 to 255, as a flat grid.
struct InkGrid {
    int width = 0;
    int height = 0;
    std::vector<int> ink;
    int At(int x, int y) const { return ink[std::size_t(y) * width + x]; }
    long long Total() const {
        long long sum = 0;
        for (int value : ink)
            sum += value;
        return sum;
    }
};

// The alpha channel of a picture on a transparent ground.
inline InkGrid AlphaInk(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    InkGrid grid{image.width(), image.height(), {}};
    grid.ink.reserve(std::size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            grid.ink.push_back(qAlpha(image.pixel(x, y)));
    return grid;
}

// How dark each pixel of a picture on white is: the ink of a picture without transparency.
inline InkGrid DarkInk(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    InkGrid grid{image.width(), image.height(), {}};
    grid.ink.reserve(std::size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            grid.ink.push_back(255 - qGray(image.pixel(x, y)));
    return grid;
}

// The box of the pixels inked at least `least` (0 to 255); empty for none.
inline QRect InkBox(const InkGrid& grid, int least = 64) {
    QRect box;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            if (grid.At(x, y) >= least) box |= QRect(x, y, 1, 1);
    return box;
}

// How far each pixel of a board is from its background, with `skip` (the label) blank.
inline InkGrid BoardInk(const QImage& board, QRgb background, QRect skip) {
    InkGrid grid{board.width(), board.height(), {}};
    grid.ink.reserve(std::size_t(board.width()) * board.height());
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            grid.ink.push_back(
                skip.contains(x, y) ? 0 : std::abs(qGray(board.pixel(x, y)) - qGray(background)));
    return grid;
}

// The signature's alpha scaled down smoothly until its ink is `inkHeight` pixels tall, the
// height of the ink it is compared with.
inline InkGrid AlphaInkScaledToHeight(const QImage& picture, int inkHeight) {
    const QRect box = InkBox(AlphaInk(picture));
    const double scale = box.isEmpty() ? 1.0 : double(inkHeight) / double(box.height());
    const QSize small(std::max(1, int(picture.width() * scale + 0.5)),
                      std::max(1, int(picture.height() * scale + 0.5)));
    return AlphaInk(picture.convertToFormat(QImage::Format_ARGB32)
                        .scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// Inked pixels of `a` with no inked pixel of `b` within one pixel, and the other way
// round, as a share of all inked pixels: 0 for the same shape whatever the strokes'
// weight, about 1/2 where half the glyphs are missing. Inked means at least a quarter.
inline double UnmatchedInk(const InkGrid& a, const InkGrid& b) {
    constexpr int kInked = 64;
    auto inked = [](const InkGrid& grid, int x, int y) {
        return x >= 0 && y >= 0 && x < grid.width && y < grid.height && grid.At(x, y) >= kInked;
    };
    auto near = [&](const InkGrid& grid, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (inked(grid, x + dx, y + dy)) return true;
        return false;
    };
    long long total = 0;
    long long unmatched = 0;
    for (const auto& [from, to] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (int y = 0; y < from->height; ++y)
            for (int x = 0; x < from->width; ++x)
                if (inked(*from, x, y)) {
                    ++total;
                    if (!near(*to, x, y)) ++unmatched;
                }
    return total == 0 ? 1.0 : double(unmatched) / double(total);
}

// `small` placed at its best offset on `board` (where their inks overlap most), then
// compared with it as UnmatchedInk does. Pixels in `skip` are left out on both sides.
inline double ShapeMismatch(const InkGrid& small, const InkGrid& board, QRect skip = {}) {
    long long best = -1;
    int bestX = 0;
    int bestY = 0;
    for (int dy = -small.height + 1; dy < board.height; ++dy)
        for (int dx = -small.width + 1; dx < board.width; ++dx) {
            long long overlap = 0;
            for (int sy = std::max(0, -dy); sy < small.height && sy + dy < board.height; ++sy)
                for (int sx = std::max(0, -dx); sx < small.width && sx + dx < board.width; ++sx)
                    overlap += (long long)small.At(sx, sy) * board.At(sx + dx, sy + dy);
            if (overlap > best) {
                best = overlap;
                bestX = dx;
                bestY = dy;
            }
        }
    InkGrid placed{board.width, board.height, std::vector<int>(board.ink.size(), 0)};
    for (int y = 0; y < board.height; ++y)
        for (int x = 0; x < board.width; ++x) {
            const int sx = x - bestX;
            const int sy = y - bestY;
            if (sx >= 0 && sy >= 0 && sx < small.width && sy < small.height && !skip.contains(x, y))
                placed.ink[std::size_t(y) * board.width + x] = small.At(sx, sy);
        }
    return UnmatchedInk(placed, board);
}

// Share of the picture's pixels that are wholly transparent.
inline double TransparentShare(const QImage& picture) {
    const InkGrid grid = AlphaInk(picture);
    if (grid.ink.empty()) return 0;
    return double(std::count(grid.ink.begin(), grid.ink.end(), 0)) / double(grid.ink.size());
}
