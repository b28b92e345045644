#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <array>
#include <functional>

#include "seal_outline.h"

class QPainter;

// A seal drawn from its outline: the window's preview, the clipboard, PNG, SVG and PDF
// all come from the one path, so they cannot disagree.
class SealDrawing {
  public:
    explicit SealDrawing(const SealDesign& design);

    // True when there is no character to carve; every output is then empty.
    bool IsNull() const { return outline_.pixels.isEmpty(); }
    // At kSignatureDotsPerInch: the printed side and, but for an oval, the width.
    QSize PixelSize() const { return outline_.pixels; }
    const SealOutline& Outline() const { return outline_; }

    // Draws the ink alone, scaled to fill `target`.
    void Paint(QPainter& painter, const QRectF& target) const;

    // Transparent wherever there is no ink, recording its resolution.
    QImage Image() const;
    QImage ImageOnWhite() const;
    QByteArray Png() const;
    // The outline at the printed size.
    QByteArray Svg() const;
    QByteArray Pdf() const;

  private:
    // Paint, for the writers of files.
    std::function<void(QPainter&, const QRectF&)> Painter() const;

    SealOutline outline_;
};

// A type of file a seal is saved as, as kSignatureFileTypes for a signature and in the
// same order.
struct SealFileType {
    const char* suffix;
    QByteArray (SealDrawing::*write)() const;
};
inline constexpr std::array<SealFileType, 3> kSealFileTypes = {{
    {"png", &SealDrawing::Png},
    {"svg", &SealDrawing::Svg},
    {"pdf", &SealDrawing::Pdf},
}};
// The type whose extension is `suffix` (compared without case), else the first.
const SealFileType& SealFileTypeFor(QStringView suffix);
