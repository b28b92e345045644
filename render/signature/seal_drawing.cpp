#include "seal_drawing.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "signature_design.h"

namespace {

constexpr double kPointsPerInch = 72;

}  // namespace

SealDrawing::SealDrawing(const SealDesign& design) : outline_(CutSeal(design)) {}

void SealDrawing::Paint(QPainter& painter, const QRectF& target) const {
    if (IsNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.topLeft());
    painter.scale(target.width() / outline_.pixels.width(),
                  target.height() / outline_.pixels.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(outline_.colour);
    painter.drawPath(outline_.ink);
    painter.restore();
}

QImage SealDrawing::Rendered(QImage::Format format, const QColor& ground) const {
    if (IsNull()) return {};
    QImage image(outline_.pixels, format);
    if (image.isNull()) return {};
    const int dotsPerMetre = qRound(kSignatureDotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(ground);
    QPainter painter(&image);
    Paint(painter, QRectF(QPointF(0, 0), QSizeF(outline_.pixels)));
    painter.end();
    return image;
}

QImage SealDrawing::Image() const {
    return Rendered(QImage::Format_ARGB32_Premultiplied, Qt::transparent);
}

QImage SealDrawing::ImageOnWhite() const {
    return Rendered(QImage::Format_RGB32, Qt::white);
}

QByteArray SealDrawing::Png() const {
    const QImage image = Image();
    QByteArray bytes;
    if (image.isNull()) return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray SealDrawing::Svg() const {
    QByteArray bytes;
    if (IsNull()) return bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // With the resolution, the generator states the width and height in millimetres. No
    // title: the generator writes it as given, and the seal's text could break the file.
    generator.setSize(outline_.pixels);
    generator.setViewBox(QRect(QPoint(0, 0), outline_.pixels));
    generator.setResolution(kSignatureDotsPerInch);
    QPainter painter;
    if (!painter.begin(&generator)) return {};
    Paint(painter, QRectF(QPointF(0, 0), QSizeF(outline_.pixels)));
    painter.end();
    return bytes;
}

QByteArray SealDrawing::Pdf() const {
    QByteArray bytes;
    if (IsNull()) return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    writer.setResolution(kSignatureDotsPerInch);
    // A PDF page is a whole number of points: the seal at its printed size in the middle
    // of the smallest page that holds it.
    const QSizeF points = QSizeF(outline_.pixels) * kPointsPerInch / kSignatureDotsPerInch;
    const QSize page(int(std::ceil(points.width())), int(std::ceil(points.height())));
    writer.setPageSize(QPageSize(page, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("印章"));
    writer.setCreator(QStringLiteral("Glyphora"));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    const QSizeF room = QSizeF(page) * kSignatureDotsPerInch / kPointsPerInch;
    const QSizeF seal(outline_.pixels);
    Paint(painter,
          QRectF(QPointF((room.width() - seal.width()) / 2, (room.height() - seal.height()) / 2),
                 seal));
    painter.end();
    return bytes;
}

const SealFileType& SealFileTypeFor(QStringView suffix) {
    for (const SealFileType& type : kSealFileTypes)
        if (suffix.compare(QLatin1String(type.suffix), Qt::CaseInsensitive) == 0) return type;
    return kSealFileTypes.front();
}
