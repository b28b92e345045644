#include "practice_sheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

#include "document_text.h"
#include "name_outlines.h"
#include "signature_naming.h"
#include "stand_in_fonts.h"
#include "style_table.h"

namespace {

// The name is laid out at this em, in pixels, then scaled to millimetres.
constexpr int kLayoutEm = 200;
// A name of more characters than this has no legible row; the page would only be noise.
constexpr qsizetype kMostCharacters = 200;
// Below these sizes a hand cannot follow the model any more.
constexpr qreal kSmallestCell = 3;
constexpr qreal kSmallestXHeight = 1.2;
// A character fills this much of its cell's side, leaving room for the hand.
constexpr qreal kCharacterInCell = 0.8;
constexpr qreal kHeadingEm = 4.2;
constexpr qreal kHeadingGap = 5;
constexpr qreal kEnglishRowGap = 5;
constexpr qreal kEnglishCopyGap = 10;

const QColor kHeadingInk(0x40, 0x40, 0x40);
// The copies to trace get lighter row by row; outlined copies need darker lines.
const std::array<QColor, kTracingRows> kTracingGreys = {
    QColor(0xA6, 0xA6, 0xA6), QColor(0xC4, 0xC4, 0xC4), QColor(0xDE, 0xDE, 0xDE)};
const std::array<QColor, kTracingRows> kOutlineGreys = {
    QColor(0x70, 0x70, 0x70), QColor(0x98, 0x98, 0x98), QColor(0xBC, 0xBC, 0xBC)};
// Guides are drawn thin and light: the red of traditional copybooks, or grey.
const QColor kLightRed(0xE8, 0x9A, 0x9A);
const QColor kLightGrey(0xB4, 0xB4, 0xB4);

constexpr qreal kFrameLine = 0.3;
constexpr qreal kInnerLine = 0.15;
constexpr qreal kOutlineLine = 0.2;

QTransform Shear(int slantDegrees) {
    const int slant = std::clamp(slantDegrees, -kMostSlantDegrees, kMostSlantDegrees);
    // y grows downwards: what stands above the baseline moves right.
    return QTransform(1, 0, -std::tan(qDegreesToRadians(double(slant))), 1, 0, 0);
}

QPen GuidePen(const QColor& colour, qreal width, bool dashed) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    if (dashed) pen.setDashPattern({6, 6});
    return pen;
}

// The heading, as outlines in the labels' face: the name and the style's label, shortened
// in the middle where it would pass the content's width.
QPainterPath Heading(const QString& name, const char* label, qreal width) {
    QFont font;
    font.setFamilies(FamilyWithStandIns(QString::fromUtf8(kLabelFaces.family)));
    font.setPixelSize(kLayoutEm);
    font.setHintingPreference(QFont::PreferNoHinting);
    const qreal scale = kHeadingEm / kLayoutEm;
    const QString text = QStringLiteral("%1　%2　练习帖").arg(name, QString::fromUtf8(label));
    const QString shown =
        QFontMetricsF(font).elidedText(text.simplified(), Qt::ElideMiddle, width / scale);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, shown);
    return QTransform::fromScale(scale, scale).map(path);
}

}  // namespace

QSizeF PaperMillimetres(SheetPaper paper) {
    const QPageSize size(paper == SheetPaper::Letter ? QPageSize::Letter : QPageSize::A4);
    return size.size(QPageSize::Millimeter);
}

PracticeSheet::PracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                             QSizeF pageMillimetres)
    : design_(design), options_(options), page_(pageMillimetres) {
    const QString name = design.name.simplified();
    if (design.drawing) {
        if (Content().isEmpty()) return;
        heading_ =
            Heading(name.isEmpty() ? QStringLiteral("签名") : name, "手写", Content().width());
        LayOutDrawn(*design.drawing);
        return;
    }
    if (name.isEmpty() || name.size() > kMostCharacters || Content().isEmpty()) return;
    const SignatureStyle& style = kStyleTable[std::min(design.style, kStyleTable.size() - 1)];
    chinese_ = style.name == NameSource::ChineseName;
    SignatureDesign laidOut = design;
    laidOut.heightPixels = kLayoutEm;
    // Cells set the characters' places; the spacing applies to the flowing Latin line.
    if (chinese_) laidOut.spacingPercent = 0;
    const NameOutlines outlines = LayOutName(name, SignatureFontFor(laidOut));
    if (outlines.glyphs.isEmpty()) return;
    heading_ = Heading(name, style.label, Content().width());
    if (chinese_)
        LayOutChinese(outlines.characters, kLayoutEm);
    else
        LayOutEnglish(outlines.glyphs, outlines.ascent, outlines.descent, outlines.xHeight);
}

QRectF PracticeSheet::Content() const {
    return QRectF(QPointF(0, 0), page_)
        .adjusted(kSheetMarginMillimetres, kSheetMarginMillimetres, -kSheetMarginMillimetres,
                  -kSheetMarginMillimetres);
}

void PracticeSheet::LayOutChinese(const QList<QPainterPath>& characters, qreal em) {
    const qsizetype count = characters.size();
    if (count == 0) return;
    const qreal width = Content().width();
    cell_ = std::min(kChineseCellMillimetres, width / qreal(count));
    if (cell_ < kSmallestCell) return;
    // One scale for every character, at which the largest still fits its cell.
    const QTransform shear = Shear(design_.slantDegrees);
    qreal widest = 0;
    qreal tallest = 0;
    for (const QPainterPath& character : characters) {
        const QRectF ink = shear.map(character).boundingRect();
        widest = std::max(widest, ink.width());
        tallest = std::max(tallest, ink.height());
    }
    const qreal room = kCharacterInCell * cell_;
    const qreal scale = std::min({room / em, room / widest, room / tallest});
    const QTransform toMillimetres = shear * QTransform::fromScale(scale, scale);
    for (const QPainterPath& character : characters)
        characters_.append(toMillimetres.map(character));

    const qreal copyWidth = cell_ * qreal(count);
    const qreal gap = cell_ / 2;
    copies_ = std::max(1, int((width + gap) / (copyWidth + gap)));
    const qreal used = copies_ * copyWidth + (copies_ - 1) * gap;
    const qreal left = Content().left() + (width - used) / 2;
    AddRows(cell_, std::max(2.0, cell_ / 5), [&](SheetRow& row) {
        for (int copy = 0; copy < copies_; ++copy)
            for (qsizetype i = 0; i < count; ++i)
                row.cells.append(QRectF(left + copy * (copyWidth + gap) + qreal(i) * cell_,
                                        row.band.top(), cell_, cell_));
    });
}

void PracticeSheet::LayOutEnglish(const QList<QPainterPath>& glyphs, qreal ascent, qreal descent,
                                  qreal xHeight) {
    const QTransform shear = Shear(design_.slantDegrees);
    QPainterPath name;
    name.setFillRule(Qt::WindingFill);
    for (const QPainterPath& glyph : glyphs)
        name.addPath(shear.map(glyph));
    const QRectF ink = name.boundingRect();
    if (ink.isEmpty()) return;
    if (xHeight <= 0) xHeight = ascent / 2;
    const qreal width = Content().width();
    const qreal scale = std::min(kLatinXHeightMillimetres / xHeight, width / ink.width());
    xHeight_ = xHeight * scale;
    if (xHeight_ < kSmallestXHeight) return;
    name_ = QTransform::fromTranslate(-ink.left(), 0).map(name);
    name_ = QTransform::fromScale(scale, scale).map(name_);
    nameWidth_ = ink.width() * scale;

    // The band holds the face's ascender and descender, and any flourish beyond them.
    const qreal above = std::max(ascent, -ink.top()) * scale;
    const qreal below = std::max(descent, ink.bottom()) * scale;
    copies_ = std::max(1, int((width + kEnglishCopyGap) / (nameWidth_ + kEnglishCopyGap)));
    AddRows(above + below, kEnglishRowGap,
            [&](SheetRow& row) { row.baseline = row.band.top() + above; });
    guideAscent_ = ascent * scale;
    guideDescent_ = descent * scale;
}

void PracticeSheet::AddRows(qreal bandHeight, qreal gap,
                            const std::function<void(SheetRow&)>& fill) {
    const QRectF content = Content();
    const QRectF heading = heading_.boundingRect();
    qreal top = content.top() + heading.height() + kHeadingGap;
    for (int index = 0; top + bandHeight <= content.bottom(); ++index) {
        SheetRow row;
        if (index == 0) {
            row.kind = SheetRow::Kind::Model;
            row.ink = design_.ink;
        } else if (index <= kTracingRows) {
            row.kind = SheetRow::Kind::Tracing;
            row.ink = options_.tracing == TracingLook::Hollow
                          ? kOutlineGreys[std::size_t(index - 1)]
                          : kTracingGreys[std::size_t(index - 1)];
        }
        row.band = QRectF(content.left(), top, content.width(), bandHeight);
        fill(row);
        rows_.append(row);
        top += bandHeight + gap;
    }
}

QList<qreal> PracticeSheet::GuideLines(const SheetRow& row) const {
    if (chinese_) return {};
    return {row.baseline - guideAscent_, row.baseline - xHeight_, row.baseline,
            row.baseline + guideDescent_};
}

void PracticeSheet::Paint(QPainter& painter) const {
    if (IsNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF heading = heading_.boundingRect();
    painter.fillPath(heading_.translated(Content().topLeft() - heading.topLeft()), kHeadingInk);
    for (const SheetRow& row : rows_) {
        PaintGuides(painter, row);
        PaintWriting(painter, row);
    }
    painter.restore();
}

void PracticeSheet::PaintGuides(QPainter& painter, const SheetRow& row) const {
    const QColor colour = options_.guideColour == GuideColour::Grey ? kLightGrey : kLightRed;
    painter.setBrush(Qt::NoBrush);
    if (drawn_) {
        painter.setPen(GuidePen(colour, kFrameLine, false));
        painter.drawLine(QPointF(row.band.left(), row.baseline),
                         QPointF(row.band.right(), row.baseline));
        return;
    }
    if (!chinese_) {
        const qreal left = row.band.left();
        const qreal right = row.band.right();
        auto line = [&](qreal y, qreal width, bool dashed) {
            painter.setPen(GuidePen(colour, width, dashed));
            painter.drawLine(QPointF(left, y), QPointF(right, y));
        };
        const QList<qreal> lines = GuideLines(row);
        line(lines[0], kInnerLine, false);
        line(lines[1], kInnerLine, true);
        line(lines[2], kFrameLine, false);
        line(lines[3], kInnerLine, false);
        return;
    }
    for (const QRectF& cell : row.cells) {
        painter.setPen(GuidePen(colour, kInnerLine, true));
        const QPointF centre = cell.center();
        painter.drawLine(QPointF(cell.left(), centre.y()), QPointF(cell.right(), centre.y()));
        painter.drawLine(QPointF(centre.x(), cell.top()), QPointF(centre.x(), cell.bottom()));
        if (options_.guides == CellGuides::Mi) {
            painter.drawLine(cell.topLeft(), cell.bottomRight());
            painter.drawLine(cell.topRight(), cell.bottomLeft());
        }
        painter.setPen(GuidePen(colour, kFrameLine, false));
        painter.drawRect(cell);
    }
}

void PracticeSheet::PaintWriting(QPainter& painter, const SheetRow& row) const {
    if (row.kind == SheetRow::Kind::Guides) return;
    const bool hollow =
        row.kind == SheetRow::Kind::Tracing && options_.tracing == TracingLook::Hollow;
    auto write = [&](const QPainterPath& path) {
        if (hollow) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(row.ink, kOutlineLine));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(row.ink);
        }
        painter.drawPath(path);
    };
    if (chinese_) {
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            const QPainterPath& character = characters_[i % characters_.size()];
            // Each character's ink in the middle of its cell.
            write(character.translated(row.cells[i].center() - character.boundingRect().center()));
        }
        return;
    }
    const qreal used = copies_ * nameWidth_ + (copies_ - 1) * kEnglishCopyGap;
    const qreal left = row.band.left() + (row.band.width() - used) / 2;
    for (int copy = 0; copy < copies_; ++copy)
        write(name_.translated(left + copy * (nameWidth_ + kEnglishCopyGap), row.baseline));
}

QByteArray PracticeSheetPdf(const PracticeSheet& sheet) {
    QByteArray bytes;
    if (sheet.IsNull()) return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    constexpr int kDotsPerInch = 1200;
    writer.setResolution(kDotsPerInch);
    // A4 and Letter by their names, so the page is exactly theirs in points.
    writer.setPageSize(QPageSize(sheet.PageMillimetres(), QPageSize::Millimeter, QString(),
                                 QPageSize::FuzzyMatch));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(DocumentTitle(PracticeSheetTitle(sheet.Design())));
    writer.setCreator(QStringLiteral("Glyphora"));
    QPainter painter;
    if (!painter.begin(&writer)) return {};
    painter.scale(kDotsPerInch / 25.4, kDotsPerInch / 25.4);
    sheet.Paint(painter);
    painter.end();
    return bytes;
}
