#pragma once

#include <QColor>
#include <QPainterPath>
#include <QSize>

#include "seal_design.h"

// A seal cut once from its design: all its ink as one outline (border, characters and
// wear together), in pixels at kSignatureDotsPerInch, in a picture of `pixels`.
struct SealOutline {
    QPainterPath ink;
    QSize pixels;
    QColor colour;
};

// Empty (no ink, no size) when the text has no character to carve.
SealOutline CutSeal(const SealDesign& design);

// The seal's picture in pixels at kSignatureDotsPerInch: the printed side, and for an oval
// a narrower width.
QSize SealPixelSize(const SealDesign& design);
