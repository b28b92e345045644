/*
 * Draws one SealOutline, cut once in the constructor, into every output. Paint maps the outline's
 * pixel box onto any target rectangle, and the image, SVG and PDF writers are all handed that same
 * Paint through Painter(). SealFileTypeFor picks a writer by file suffix.
 */
#include "seal_drawing.h"

#include <QPainter>

#include "outline_files.h"

SealDrawing::SealDrawing(const SealDesign& design) : outline_(CutSeal(design)) {}

void SealDrawing::Paint(QPainter& painter, const QRectF& target) const {
    if (IsNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    // Each axis is scaled separately so the pixel box fills the target exactly; a 200 by 200 pixel
    // seal drawn into a 100 by 100 target scales by 0.5 both ways.
    painter.scale(target.width() / outline_.pixels.width(),
                  target.height() / outline_.pixels.height());
    // No pen, so only the fill draws and the ink gains no extra width at its edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(outline_.colour);
    painter.drawPath(outline_.ink);
    painter.restore();
}

QImage SealDrawing::Image() const {
    return IsNull() ? QImage()
                    : OutlineImage(outline_.pixels, QImage::Format_ARGB32_Premultiplied,
                                   Qt::transparent, Painter());
}

QImage SealDrawing::ImageOnWhite() const {
    return IsNull() ? QImage()
                    : OutlineImage(outline_.pixels, QImage::Format_RGB32, Qt::white, Painter());
}

QByteArray SealDrawing::Png() const {
    return PngOf(Image());
}

// No title of the seal's text in the SVG: it is shown to nobody, and "印章" says enough.
QByteArray SealDrawing::Svg() const {
    return IsNull() ? QByteArray() : OutlineSvg(outline_.pixels, QStringLiteral("印章"), Painter());
}

QByteArray SealDrawing::Pdf() const {
    return IsNull() ? QByteArray() : OutlinePdf(outline_.pixels, QStringLiteral("印章"), Painter());
}

PaintOutlines SealDrawing::Painter() const {
    // The function captures this, so it must not outlive the drawing that made it.
    return [this](QPainter& painter, const QRectF& target) { Paint(painter, target); };
}

const SealFileType& SealFileTypeFor(QStringView suffix) {
    for (const SealFileType& type : kSealFileTypes)
        if (suffix.compare(QLatin1String(type.suffix), Qt::CaseInsensitive) == 0) return type;
    // An unknown or empty suffix gives the first type, PNG.
    return kSealFileTypes.front();
}
