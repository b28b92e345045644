#include "signature_drawing.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "document_text.h"
#include "hand_drawing.h"
#include "name_outlines.h"
#include "outline_files.h"
#include "seal_outline.h"
#include "signature_naming.h"
#include "text_pieces.h"

namespace {

// Beyond these a picture is refused rather than made: the painter's coordinates and a
// sensible amount of memory.
constexpr qint64 kLongestSide = 32767;
constexpr qint64 kMostPixels = qint64(64) * 1024 * 1024;
// 300 dots per inch make 25 pixels exactly 6 points.
constexpr int kPixelsPerWholePoints = 25;
// The room between a signature and its seal, as a share of the seal's height.
constexpr double kSealGapShare = 0.2;

int MarginFor(int height) {
    return std::max(2, height / 12);
}

int RoundUpToWholePoints(int pixels) {
    return (pixels + kPixelsPerWholePoints - 1) / kPixelsPerWholePoints * kPixelsPerWholePoints;
}

}  // namespace

SignatureDrawing::SignatureDrawing(const SignatureDesign& design)
    : name_(design.name),
      title_(DocumentTitle(SignatureTitle(design))),
      ink_(design.ink),
      ground_(design.ground) {
    if (design.drawing) {
        const std::optional<double> growth = TakeStrokes(*design.drawing, design.heightPixels);
        if (growth) Place(*growth, design);
        return;
    }
    if (name_.trimmed().isEmpty()) return;
    // Laid out at an em of the height asked for, then scaled until the ink has that
    // height: unhinted outlines and their advances grow in proportion, spacing included.
    const QFont font = SignatureFontFor(design);
    const int height = font.pixelSize();
    // A long line is measured in pieces first, so that one too wide is refused before it
    // is laid out whole.
    if (MeasureInPieces(name_, font, nullptr).advance * kMostEmPerHeight > kLongestSide) return;
    const NameOutlines laid = LayOutName(name_, font);
    // A name that no face has a character of would be a row of boxes: nothing to draw.
    if (laid.onlyMissing) return;
    glyphs_ = laid.glyphs;
    QRectF ink;
    for (const QPainterPath& glyph : glyphs_)
        ink = ink.united(glyph.boundingRect());
    if (ink.isEmpty()) {
        glyphs_.clear();
        return;
    }
    Place(std::min(height / ink.height(), kMostEmPerHeight), design);
}

// Scales, shears and trims the outlines into the picture.
void SignatureDrawing::Place(double growth, const SignatureDesign& design) {
    const int height = std::clamp(design.heightPixels, 1, kLargestHeightPixels);
    const int slant = std::clamp(design.slantDegrees, -kMostSlantDegrees, kMostSlantDegrees);
    // y grows downwards: what stands above the baseline moves right.
    const double shear = -std::tan(qDegreesToRadians(double(slant)));
    const QTransform shape =
        QTransform::fromScale(growth, growth) * QTransform(1, 0, shear, 1, 0, 0);
    QRectF ink;
    for (QPainterPath& glyph : glyphs_) {
        glyph = shape.map(glyph);
        ink = ink.united(glyph.boundingRect());
    }
    if (design.seal) {
        StampSeal(*design.seal, design.sealHeightPercent, ink);
        ink = ink.united(seal_.boundingRect());
    }
    const int margin = MarginFor(height);
    const QRect inked = ink.toAlignedRect();
    const QSize size(RoundUpToWholePoints(inked.width() + 2 * margin),
                     RoundUpToWholePoints(inked.height() + 2 * margin));
    if (size.width() > kLongestSide || size.height() > kLongestSide ||
        qint64(size.width()) * size.height() > kMostPixels) {
        glyphs_.clear();
        return;
    }
    // The ink in the middle of the picture; the margins take what rounding added.
    const QPointF offset =
        QPointF((size.width() - inked.width()) / 2, (size.height() - inked.height()) / 2) -
        QPointF(inked.topLeft());
    for (QPainterPath& glyph : glyphs_)
        glyph.translate(offset);
    seal_.translate(offset);
    size_ = size;
}

void SignatureDrawing::StampSeal(const SealDesign& design, int heightPercent, const QRectF& ink) {
    const SealOutline seal = CutSeal(design);
    if (seal.pixels.isEmpty()) return;
    const double height = ink.height() * std::clamp(heightPercent, 10, 200) / 100.0;
    const double scale = height / seal.pixels.height();
    QTransform place;
    place.translate(ink.right() + kSealGapShare * height, ink.bottom() - height);
    place.scale(scale, scale);
    seal_ = place.map(seal.ink);
    sealColour_ = seal.colour;
}

// A drawn signature: its strokes' outlines stand for the glyphs, scaled until the ink is
// as tall as asked, but a drawing flatter than a quarter of the pad (a single line) is
// scaled as if it were that tall, so it does not grow without bound.
std::optional<double> SignatureDrawing::TakeStrokes(const HandDrawing& drawing, int heightPixels) {
    name_ = name_.trimmed().isEmpty() ? QStringLiteral("手写签名") : name_;
    glyphs_ = drawing.Outlines();
    QRectF ink;
    for (const QPainterPath& stroke : glyphs_)
        ink = ink.united(stroke.boundingRect());
    if (ink.isEmpty()) {
        glyphs_.clear();
        return std::nullopt;
    }
    const int height = std::clamp(heightPixels, 1, kLargestHeightPixels);
    return height / std::max(ink.height(), kHandCanvas.height() / 4);
}

void SignatureDrawing::Paint(QPainter& painter, const QRectF& target) const {
    if (IsNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / size_.width(), target.height() / size_.height());
    if (ground_ == SignatureGround::White)
        painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size_)), Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink_);
    for (const QPainterPath& glyph : glyphs_)
        painter.drawPath(glyph);
    if (!seal_.isEmpty()) {
        painter.setBrush(sealColour_);
        painter.drawPath(seal_);
    }
    painter.restore();
}

QImage SignatureDrawing::Rendered(QImage::Format format, SignatureGround ground) const {
    if (IsNull()) return {};
    return OutlineImage(size_, format,
                        ground == SignatureGround::White ? Qt::white : Qt::transparent, Painter());
}

QImage SignatureDrawing::Image() const {
    return ground_ == SignatureGround::White
               ? Rendered(QImage::Format_RGB32, SignatureGround::White)
               : Rendered(QImage::Format_ARGB32_Premultiplied, SignatureGround::Transparent);
}

QImage SignatureDrawing::ImageOnWhite() const {
    return Rendered(QImage::Format_RGB32, SignatureGround::White);
}

QByteArray SignatureDrawing::Png() const {
    return PngOf(Image());
}

QByteArray SignatureDrawing::Svg() const {
    // Each side is a whole number of points, so the stated size is exact.
    return IsNull() ? QByteArray() : OutlineSvg(size_, title_, Painter());
}

QByteArray SignatureDrawing::Pdf() const {
    // Each side is a whole number of points, so the page is the picture exactly.
    return IsNull() ? QByteArray() : OutlinePdf(size_, title_, Painter());
}

PaintOutlines SignatureDrawing::Painter() const {
    return [this](QPainter& painter, const QRectF& target) { Paint(painter, target); };
}
