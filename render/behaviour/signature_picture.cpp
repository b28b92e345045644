#include "signature_picture.h"

#include <QBuffer>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSvgGenerator>
#include <QTextLayout>
#include <cmath>
#include <memory>

#include "text_pieces.h"

namespace {

// Beyond these a picture is refused rather than made: the painter's coordinates and a
// sensible amount of memory.
constexpr qint64 kLongestSide = 32767;
constexpr qint64 kMostPixels = qint64(64) * 1024 * 1024;
constexpr int kDotsPerMetre = 3780;  // 96 dots per inch

// The name laid out as one line, with the ink box of its glyphs and the picture's size
// around it.
struct Laidout {
    std::unique_ptr<QTextLayout> layout;
    QRectF ink;
    QSize size;
    QPointF offset;  // where the layout goes in the picture
};

// Each glyph of the line with the face that draws it, fallback faces included, and its
// place in the layout.
template <typename Visit>
void ForEachGlyph(const QTextLayout& layout, Visit visit) {
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            visit(face, glyphs[i], positions[i]);
    }
}

int MarginFor(const QFont& font) {
    return std::max(2, QFontInfo(font).pixelSize() / 12);
}

// Null layout when the name has no ink or is too large.
Laidout LayOut(const QString& name, const QFont& font) {
    Laidout laid;
    if (name.isEmpty()) return laid;
    // A long line is measured in pieces first, so that one too wide is refused before it
    // is laid out whole.
    const qint64 advance = MeasureInPieces(name, font, nullptr).advance;
    if (advance > kLongestSide) return laid;
    auto layout = std::make_unique<QTextLayout>(name, font);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    QRectF ink;
    ForEachGlyph(*layout, [&](const QRawFont& face, quint32 glyph, QPointF at) {
        const QRectF box = face.boundingRect(glyph).translated(at);
        if (!box.isEmpty()) ink = ink.united(box);
    });
    if (ink.isEmpty()) return laid;
    const int margin = MarginFor(font);
    const QRect whole = ink.toAlignedRect().adjusted(-margin, -margin, margin, margin);
    if (whole.width() > kLongestSide || whole.height() > kLongestSide ||
        qint64(whole.width()) * whole.height() > kMostPixels)
        return laid;
    laid.layout = std::move(layout);
    laid.ink = ink;
    laid.size = whole.size();
    laid.offset = -QPointF(whole.topLeft());
    return laid;
}

// The outlines of every glyph of the line, each from the face that draws it.
QPainterPath Outlines(const QTextLayout& layout) {
    QPainterPath outlines;
    outlines.setFillRule(Qt::WindingFill);
    ForEachGlyph(layout, [&](const QRawFont& face, quint32 glyph, QPointF at) {
        outlines.addPath(face.pathForGlyph(glyph).translated(at));
    });
    return outlines;
}

}  // namespace

QFont SignatureFont(const QFont& boardFont) {
    QFont font(boardFont);
    if (boardFont.pixelSize() > 0)
        font.setPixelSize(boardFont.pixelSize() * kSignatureScale);
    else
        font.setPixelSize(QFontInfo(boardFont).pixelSize() * kSignatureScale);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage SignatureImage(const QString& name, const QFont& boardFont) {
    const QFont font = SignatureFont(boardFont);
    const Laidout laid = LayOut(name, font);
    if (laid.layout == nullptr) return {};
    QImage image(laid.size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {};
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    laid.layout->draw(&painter, laid.offset);
    painter.end();
    return image;
}

QByteArray SignaturePng(const QImage& signature) {
    QByteArray bytes;
    if (signature.isNull()) return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !signature.save(&buffer, "PNG")) return {};
    return bytes;
}

QByteArray SignatureSvg(const QString& name, const QFont& boardFont) {
    const QFont font = SignatureFont(boardFont);
    const Laidout laid = LayOut(name, font);
    if (laid.layout == nullptr) return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(laid.size);
    generator.setViewBox(QRect(QPoint(0, 0), laid.size));
    generator.setResolution(96);
    generator.setTitle(name);
    generator.setDescription(QString());
    QPainter painter;
    if (!painter.begin(&generator)) return {};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPath(Outlines(*laid.layout).translated(laid.offset));
    painter.end();
    return bytes;
}
