#include "signature_drawing.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <optional>

#include "document_text.h"
#include "hand_drawing.h"
#include "name_outlines.h"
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
constexpr int kPointsPerInch = 72;
// The room between a signature and its seal, as a share of the seal's height.
constexpr double kSealGapShare = 0.2;

int MarginFor(int height) {
    return std::max(2, height / 12);
}

int RoundUpToWholePoints(int pixels) {
    return (pixels + kPixelsPerWholePoints - 1) / kPixelsPerWholePoints * kPixelsPerWholePoints;
}

// A side of the picture in points, exact: every side is a whole number of points.
int PointsOf(int pixels) {
    return pixels * kPointsPerInch / kSignatureDotsPerInch;
}

// The generator states no size of its own here (it would round millimetres to six
// digits, a pixel off at 300 dots per inch) and writes its title unescaped; the opening
// tag gets the size in whole points and the title follows it, escaped.
QByteArray WithSizeAndTitle(QByteArray svg, QSize points, const QString& title) {
    const qsizetype tag = svg.indexOf("<svg");
    if (tag < 0) return {};
    const qsizetype tagEnd = svg.indexOf('>', tag);
    if (tagEnd < 0) return {};
    if (!title.isEmpty())
        svg.insert(tagEnd + 1, "\n<title>" + XmlEscaped(title).toUtf8() + "</title>");
    svg.insert(tag + 4, QStringLiteral(" width=\"%1pt\" height=\"%2pt\"")
                            .arg(points.width())
                            .arg(points.height())
                            .toUtf8());
    return svg;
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
    glyphs_ = LayOutName(name_, font).glyphs;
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
    QImage image(size_, format);
    if (image.isNull()) return {};
    const int dotsPerMetre = qRound(kSignatureDotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(ground == SignatureGround::White ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    Paint(painter, QRectF(QPointF(0, 0), QSizeF(size_)));
    painter.end();
    return image;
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
    const QImage image = Image();
    QByteArray bytes;
    if (image.isNull()) return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray SignatureDrawing::Svg() const {
    QByteArray bytes;
    if (IsNull()) return bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setViewBox(QRect(QPoint(0, 0), size_));
    generator.setResolution(kSignatureDotsPerInch);
    // No title or description of the generator's own: the title is added below, escaped.
    generator.setTitle(QString());
    generator.setDescription(QString());
    QPainter painter;
    if (!painter.begin(&generator)) return {};
    Paint(painter, QRectF(QPointF(0, 0), QSizeF(size_)));
    painter.end();
    return WithSizeAndTitle(bytes, QSize(PointsOf(size_.width()), PointsOf(size_.height())),
                            title_);
}

QByteArray SignatureDrawing::Pdf() const {
    QByteArray bytes;
    if (IsNull()) return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    writer.setResolution(kSignatureDotsPerInch);
    const QSize points(PointsOf(size_.width()), PointsOf(size_.height()));
    writer.setPageSize(QPageSize(points, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title_);
    writer.setCreator(QStringLiteral("Glyphora"));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    Paint(painter, QRectF(QPointF(0, 0), QSizeF(size_)));
    painter.end();
    return bytes;
}
