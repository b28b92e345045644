#include "hand_drawing.h"
#include "practice_sheet.h"

namespace {

// A drawn signature is written this tall on the sheet, from its lowest ink to its highest,
// about the height of a hand's signature.
constexpr qreal kDrawnHeightMillimetres = 12;

}  // namespace

void PracticeSheet::LayOutDrawn(const HandDrawing& drawing) {
    QList<QPainterPath> strokes = drawing.Outlines();
    QRectF ink;
    for (const QPainterPath& stroke : strokes)
        ink = ink.united(stroke.boundingRect());
    if (ink.isEmpty()) return;
    drawn_ = true;
    // The lowest ink stands on the baseline; the x-height decides the size, so it is set to
    // the share of the ink that makes the whole kDrawnHeightMillimetres tall.
    for (QPainterPath& stroke : strokes)
        stroke.translate(0, -ink.bottom());
    const qreal xHeight = ink.height() * kLatinXHeightMillimetres / kDrawnHeightMillimetres;
    LayOutEnglish(strokes, ink.height(), 0, xHeight);
}
