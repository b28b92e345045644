#pragma once

#include <QSize>
#include <functional>

// How a name is sized on its board. A name that fits the board, less a margin on each
// side, at its style's size keeps that size; a wider or higher one is drawn at the
// largest size at which it fits whole, but never below a size that can still be read:
// there a very long name is drawn cut, as a name that fits nowhere must be.
struct NameRoom {
    QSize board;
    int margin = 0;          // pixels kept free on each side
    int stylePixels = 0;     // the style's em height
    int smallestPixels = 0;  // the smallest em height a name is shrunk to
};

// The name's advance width and cell height at an em height in pixels.
using MeasureName = std::function<QSize(int pixels)>;

// The em height to draw the name at. The name is measured at the style's size; a size
// that does not fit is guessed in proportion to the overflow and then checked, so it
// costs one more measurement in the common case. A name `surelyTooLong` to fit at any
// readable size is measured at the smallest size first, and only once when it is.
int FittedPixels(const NameRoom& room, bool surelyTooLong, const MeasureName& measure);

// Names longer than this many bytes (a thousand characters or more) are surely too long.
inline constexpr int kSurelyTooLongBytes = 4000;
