#include "name_fitting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QSize Free(const NameRoom& room) {
    return room.board - QSize(2 * room.margin, 2 * room.margin);
}

bool Fits(const NameRoom& room, QSize name) {
    const QSize free = Free(room);
    return name.width() <= free.width() && name.height() <= free.height();
}

// The em height at which a name `measured` at `pixels` would just fit, were its size
// proportional to the em height.
double ProportionalPixels(const NameRoom& room, QSize measured, int pixels) {
    const QSize free = Free(room);
    double scale = std::numeric_limits<double>::infinity();
    if (measured.width() > 0) scale = std::min(scale, double(free.width()) / measured.width());
    if (measured.height() > 0) scale = std::min(scale, double(free.height()) / measured.height());
    return std::isinf(scale) ? std::numeric_limits<double>::max() : pixels * scale;
}

}  // namespace

int FittedPixels(const NameRoom& room, bool surelyTooLong, const MeasureName& measure) {
    if (room.stylePixels <= room.smallestPixels) return room.stylePixels;
    if (surelyTooLong && !Fits(room, measure(room.smallestPixels))) return room.smallestPixels;
    const QSize atStyle = measure(room.stylePixels);
    if (Fits(room, atStyle)) return room.stylePixels;
    const int below = room.stylePixels - 1;
    auto clamp = [&](double pixels) {
        return int(std::clamp(std::floor(pixels), double(room.smallestPixels), double(below)));
    };
    int pixels = clamp(ProportionalPixels(room, atStyle, room.stylePixels));
    QSize measured = measure(pixels);
    // Too big after all (sizes are not quite proportional): down until it fits.
    while (!Fits(room, measured)) {
        if (pixels == room.smallestPixels) return pixels;
        pixels = std::min(pixels - 1, clamp(ProportionalPixels(room, measured, pixels)));
        measured = measure(pixels);
    }
    // Up while the next size, judged by this one, would still fit.
    while (pixels < below && ProportionalPixels(room, measured, pixels) >= pixels + 1) {
        const QSize larger = measure(pixels + 1);
        if (!Fits(room, larger)) break;
        ++pixels;
        measured = larger;
    }
    return pixels;
}
