#include "outline_files.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cmath>

#include "document_text.h"
#include "signature_design.h"

namespace {

constexpr int kPointsPerInch = 72;

// Points for pixels at the resolution: 0.24 of a pixel's count, so two decimals are exact.
QString PointsText(int pixels) {
    return QString::number(double(pixels) * kPointsPerInch / kSignatureDotsPerInch, 'f', 2)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// The generator states no size of its own here (it would round millimetres to six
// digits, a pixel off at 300 dots per inch) and writes its title unescaped; the opening
// tag gets the size in points and the title follows it, escaped.
QByteArray WithSizeAndTitle(QByteArray svg, QSize pixels, const QString& title) {
    const qsizetype tag = svg.indexOf("<svg");
    if (tag < 0) return {};
    const qsizetype tagEnd = svg.indexOf('>', tag);
    if (tagEnd < 0) return {};
    if (!title.isEmpty())
        svg.insert(tagEnd + 1, "\n<title>" + XmlEscaped(title).toUtf8() + "</title>");
    svg.insert(tag + 4, QStringLiteral(" width=\"%1pt\" height=\"%2pt\"")
                            .arg(PointsText(pixels.width()), PointsText(pixels.height()))
                            .toUtf8());
    return svg;
}

}  // namespace

QImage OutlineImage(QSize pixels, QImage::Format format, const QColor& ground,
                    const PaintOutlines& paint) {
    if (pixels.isEmpty()) return {};
    QImage image(pixels, format);
    if (image.isNull()) return {};
    const int dotsPerMetre = qRound(kSignatureDotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(ground);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return image;
}

QByteArray PngOf(const QImage& image) {
    QByteArray bytes;
    if (image.isNull()) return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray OutlineSvg(QSize pixels, const QString& title, const PaintOutlines& paint) {
    QByteArray bytes;
    if (pixels.isEmpty()) return bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setViewBox(QRect(QPoint(0, 0), pixels));
    generator.setResolution(kSignatureDotsPerInch);
    // No title or description of the generator's own: the title is added below, escaped.
    generator.setTitle(QString());
    generator.setDescription(QString());
    QPainter painter;
    if (!painter.begin(&generator)) return {};
    paint(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return WithSizeAndTitle(bytes, pixels, title);
}

QByteArray OutlinePdf(QSize pixels, const QString& title, const PaintOutlines& paint) {
    QByteArray bytes;
    if (pixels.isEmpty()) return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    writer.setResolution(kSignatureDotsPerInch);
    const QSizeF points = QSizeF(pixels) * kPointsPerInch / kSignatureDotsPerInch;
    const QSize page(int(std::ceil(points.width() - 1e-9)), int(std::ceil(points.height() - 1e-9)));
    writer.setPageSize(QPageSize(page, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Glyphora"));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    const QSizeF room = QSizeF(page) * kSignatureDotsPerInch / kPointsPerInch;
    const QSizeF picture(pixels);
    paint(painter, QRectF(QPointF((room.width() - picture.width()) / 2,
                                  (room.height() - picture.height()) / 2),
                          picture));
    painter.end();
    return bytes;
}
