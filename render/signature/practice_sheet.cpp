/*
 * Lays out a practice sheet for a signature design and paints it, all in millimetres on the page.
 * The constructor measures either a typed name (MeasureSheetName, shrunk to a floor, then
 * BreakSheetName into lines) or a hand drawing (sheared and scaled to a signing height). AddRows
 * then fits as many practice blocks as it can below the heading and as many copies across as the
 * width holds. It builds the rows in order: the model in the design's ink, then tracing rows in
 * fading greys, then rows left to write in. Paint draws from that stored state, PracticeSheetPdf
 * prints it to a PDF, and MostCharactersOnOnePage searches for the longest prefix of the name that
 * still fits.
 */
#include "practice_sheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBoundaryFinder>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

#include "document_text.h"
#include "hand_drawing.h"
#include "sheet_name_lines.h"
#include "signature_naming.h"
#include "stand_in_fonts.h"
#include "style_table.h"

namespace {

// A name of more characters than this is far past what a page holds.
constexpr qsizetype kMostCharacters = 200;
constexpr int kHeadingLayoutEm = 200;
constexpr qreal kHeadingEm = 4.2;
constexpr qreal kHeadingGap = 5;
// A drawn signature is written this tall on the sheet, from its lowest ink to its highest,
// about the height of a hand's signature.
constexpr qreal kDrawnHeightMillimetres = 12;

const QColor kHeadingInk(0x40, 0x40, 0x40);
// The copies to trace get lighter row by row; outlined copies need darker lines.
const std::array<QColor, kTracingRows> kTracingGreys = {
    QColor(0xA6, 0xA6, 0xA6), QColor(0xC4, 0xC4, 0xC4), QColor(0xDE, 0xDE, 0xDE)};
const std::array<QColor, kTracingRows> kOutlineGreys = {
    QColor(0x70, 0x70, 0x70), QColor(0x98, 0x98, 0x98), QColor(0xBC, 0xBC, 0xBC)};
// Guides are drawn thin and light: the red of traditional copybooks, or grey.
const QColor kLightRed(0xE8, 0x9A, 0x9A);
const QColor kLightGrey(0xB4, 0xB4, 0xB4);

// Guide widths in millimetres: frames and baselines at kFrameLine, the lines inside them at
// kInnerLine.
constexpr qreal kFrameLine = 0.3;
constexpr qreal kInnerLine = 0.15;
// The hollow outline's line at the largest sizes; it thins with them.
constexpr qreal kOutlineLine = 0.2;

// x' = x − tan(slant)·y, with the slant clamped to ±kMostSlantDegrees. For example, at 10° a point
// 10 mm above the baseline (y = −10) moves about 1.76 mm right, while points on y 0 stay put.
QTransform Shear(int slantDegrees) {
    const int slant = std::clamp(slantDegrees, -kMostSlantDegrees, kMostSlantDegrees);
    // y grows downwards: what stands above the baseline moves right.
    return QTransform(1, 0, -std::tan(qDegreesToRadians(double(slant))), 1, 0, 0);
}

// Flat caps end a line exactly at its span, so guides stop at a cell's edge. Qt measures the 6-on,
// 6-off dash pattern in pen widths.
QPen GuidePen(const QColor& colour, qreal width, bool dashed) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    if (dashed) pen.setDashPattern({6, 6});
    return pen;
}

// The heading as outlines in the labels' face, shortened in the middle where it would
// pass `width`.
QPainterPath Heading(const QString& text, qreal width) {
    QFont font;
    font.setFamilies(FamilyWithStandIns(QString::fromUtf8(kLabelFaces.family)));
    font.setPixelSize(kHeadingLayoutEm);
    font.setHintingPreference(QFont::PreferNoHinting);
    const qreal scale = kHeadingEm / kHeadingLayoutEm;
    // The width limit is in millimetres, but the font is at layout size, so it is divided by the
    // scale: 180 mm allows 180 / 0.021 ≈ 8571 layout pixels.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, width / scale);
    QPainterPath path;
    path.addText(QPointF(0, 0), font, shown);
    // The text's baseline is at y 0 and the scale is about the origin, so the baseline stays at 0
    // for the later translate.
    return QTransform::fromScale(scale, scale).map(path);
}

// The ends of the name's characters that are not spaces, in QChar units.
QList<int> CharacterEnds(const QString& name) {
    // Counted in graphemes, so a base with its marks is one character and whitespace none. The
    // constructor uses the count against kMostCharacters, and MostCharactersOnOnePage cuts
    // prefixes at these ends.
    QList<int> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    int start = 0;
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        if (!name.mid(start, end - start).trimmed().isEmpty()) ends.append(end);
        start = end;
    }
    return ends;
}

}  // namespace

PracticeSheet::PracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options)
    : PracticeSheet(design, options, QPageSize(options.paper)) {}

PracticeSheet::PracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                             const QPageSize& paper)
    : design_(design), options_(options), paper_(paper) {
    // A drawn design ignores its name. With no content area, or with an empty name, nothing is
    // laid out and the sheet keeps its initial state.
    if (design.drawing) {
        if (!Content().isEmpty()) LayOutDrawn(design);
        return;
    }
    const QString name = design.name.simplified();
    if (name.isEmpty() || Content().isEmpty()) return;
    // Names past kMostCharacters are marked TooLong before any measuring.
    if (CharacterEnds(name).size() > kMostCharacters) {
        fit_ = SheetFit::TooLong;
        return;
    }
    LayOut(design);
}

QSizeF PracticeSheet::PageMillimetres() const {
    return paper_.size(QPageSize::Millimeter);
}

QRectF PracticeSheet::Content() const {
    return QRectF(QPointF(0, 0), PageMillimetres())
        .adjusted(kSheetMarginMillimetres, kSheetMarginMillimetres, -kSheetMarginMillimetres,
                  -kSheetMarginMillimetres);
}

QRectF PracticeSheet::HeadingBox() const {
    return heading_.boundingRect();
}

void PracticeSheet::LayOut(const SignatureDesign& design) {
    const SheetName name =
        MeasureSheetName(design, kChineseCellMillimetres, kLatinXHeightMillimetres);
    if (name.words.isEmpty()) return;
    hasCells_ = name.hasCells;
    hasLines_ = name.hasLines;
    const QRectF content = Content();

    // The largest sizes on one row; smaller down to the smallest sizes; then more rows.
    const qreal smallest =
        std::max(hasCells_ ? kSmallestCellMillimetres / kChineseCellMillimetres : 0,
                 hasLines_ ? kSmallestXHeightMillimetres / kLatinXHeightMillimetres : 0);
    QList<SheetLine> lines = BreakSheetName(name);
    // The first line of the unbounded break is taken as the whole name's width.
    const qreal oneLine = lines.first().width;
    qreal scale = 1;
    if (oneLine > content.width()) {
        scale = std::max(smallest, content.width() / oneLine);
        if (oneLine * scale > content.width())
            lines = BreakSheetName(name, content.width() / scale);
    }
    // From here every size is in sheet millimetres. writing_, cellSpans_ and lineTexts_ are
    // parallel lists indexed by SheetRow::line.
    cell_ = name.cell * scale;
    xHeight_ = name.xHeight * scale;
    guideAscent_ = name.guideAscent * scale;
    guideDescent_ = name.guideDescent * scale;
    outlineLine_ = kOutlineLine * scale;
    const QTransform toSize = QTransform::fromScale(scale, scale);
    for (const SheetLine& line : lines) {
        QList<QPainterPath> writing;
        for (const QPainterPath& ink : line.writing)
            writing.append(toSize.map(ink));
        writing_.append(writing);
        QList<QPair<qreal, qreal>> cells;
        for (const auto& [from, to] : line.cells)
            cells.append({from * scale, to * scale});
        cellSpans_.append(cells);
        lineTexts_.append(line.text);
        lineWidth_ = std::max(lineWidth_, line.width * scale);
    }

    AddRows(design, DesignLabel(design), lines.size(), name.RowHeight() * scale,
            name.Baseline() * scale, name.CellTop() * scale);
}

void PracticeSheet::LayOutDrawn(const SignatureDesign& design) {
    QList<QPainterPath> strokes = design.drawing->Outlines();
    // Strokes are sheared before the ink box is measured, so the box bounds the slanted ink.
    const QTransform shear = Shear(design.slantDegrees);
    QRectF ink;
    for (QPainterPath& stroke : strokes) {
        stroke = shear.map(stroke);
        ink = ink.united(stroke.boundingRect());
    }
    if (ink.isEmpty()) return;
    drawn_ = true;
    // The lowest ink on the baseline, as tall as a hand signs; narrower where the page asks.
    const qreal scale =
        std::min(kDrawnHeightMillimetres / ink.height(), Content().width() / ink.width());
    // The ink's top-left goes to the origin, so the ink spans y 0 to its height. A baseline at
    // that height puts the lowest ink on it.
    const QTransform toSize =
        QTransform::fromTranslate(-ink.left(), -ink.top()) * QTransform::fromScale(scale, scale);
    QList<QPainterPath> writing;
    for (const QPainterPath& stroke : strokes)
        writing.append(toSize.map(stroke));
    writing_.append(writing);
    cellSpans_.append(QList<QPair<qreal, qreal>>());
    lineTexts_.append(QString());
    lineWidth_ = ink.width() * scale;
    // The outline thins only when width forced a smaller scale: ink ending 6 mm tall gives 0.1.
    outlineLine_ = kOutlineLine * std::min(1.0, ink.height() * scale / kDrawnHeightMillimetres);
    const qreal height = ink.height() * scale;
    // One line, the row as tall as the ink, its baseline at the bottom, no cells.
    AddRows(design, DesignLabel(design), 1, height, height, 0);
}

void PracticeSheet::AddRows(const SignatureDesign& design, const QString& label,
                            qsizetype lineCount, qreal height, qreal baseline, qreal cellTop) {
    const QRectF content = Content();
    // Gaps grow with the row but never fall below 1.5 mm between lines of a block or 3 mm between
    // blocks.
    const qreal lineGap = std::max(1.5, height / 8);
    const qreal practiceGap = std::max(3.0, height / 4);
    const qreal practiceHeight = qreal(lineCount) * height + qreal(lineCount - 1) * lineGap;
    const qreal top = content.top() + kHeadingEm + kHeadingGap;
    // Counts blocks with gaps only between them: 250 mm free, blocks of 20, gaps of 5 gives 255 /
    // 25 = 10.2, so 10 blocks using 245 mm.
    const int practices =
        int((content.bottom() - top + practiceGap) / (practiceHeight + practiceGap));
    if (practices < kLeastPracticeRows) {
        fit_ = SheetFit::TooLong;
        return;
    }
    fit_ = SheetFit::Fits;

    // The space between copies is half a cell, two x-heights, or half the row height, whichever
    // guides the name has.
    copyGap_ = hasCells_ ? cell_ / 2 : hasLines_ ? 2 * xHeight_ : height / 2;
    copies_ = lineCount == 1
                  ? std::max(1, int((content.width() + copyGap_) / (lineWidth_ + copyGap_)))
                  : 1;
    const qreal used = copies_ * lineWidth_ + (copies_ - 1) * copyGap_;
    block_ = QRectF(content.left() + (content.width() - used) / 2, top, used,
                    practices * (practiceHeight + practiceGap) - practiceGap);

    const QString name = design.name.simplified();
    headingText_ =
        QStringLiteral("%1　%2　练习帖").arg(name.isEmpty() ? QStringLiteral("签名") : name, label);
    // The heading may run from the block's left edge to the content's right edge.
    heading_ = Heading(headingText_, content.right() - block_.left());
    // Its ink starts at the block's left edge, its baseline above the rows.
    heading_.translate(block_.left() - heading_.boundingRect().left(), top - kHeadingGap);

    // The last row is always one to write in alone.
    const int tracingRows = std::min(kTracingRows, practices - 2);
    qreal y = top;
    for (int practice = 0; practice < practices; ++practice) {
        for (qsizetype line = 0; line < lineCount; ++line) {
            SheetRow row;
            row.practice = practice;
            row.line = int(line);
            if (practice == 0) {
                row.kind = SheetRow::Kind::Model;
                // Rows past the tracing ones set no kind or ink and keep what SheetRow starts
                // with.
                row.ink = design.ink;
            } else if (practice <= tracingRows) {
                row.kind = SheetRow::Kind::Tracing;
                row.ink = options_.tracing == TracingLook::Hollow
                              ? kOutlineGreys[std::size_t(practice - 1)]
                              : kTracingGreys[std::size_t(practice - 1)];
            }
            row.band = QRectF(block_.left(), y, used, height);
            row.baseline = y + baseline;
            // Each copy gets its own squares, offset by copy × (lineWidth_ + copyGap_). Each
            // square's side is its span's width, and its top is cellTop below the row.
            for (int copy = 0; copy < copies_; ++copy)
                for (const auto& [from, to] : cellSpans_[line])
                    row.cells.append(QRectF(block_.left() + copy * (lineWidth_ + copyGap_) + from,
                                            y + cellTop, to - from, to - from));
            rows_.append(row);
            // Lines of one block are lineGap apart, and practiceGap follows a block's last line.
            y += height + (line + 1 < lineCount ? lineGap : practiceGap);
        }
    }
}

QStringList PracticeSheet::Lines() const {
    return lineTexts_;
}

QList<qreal> PracticeSheet::GuideLines(const SheetRow& row) const {
    if (!hasLines_) return {};
    // Top to bottom: the ascender line, the x-height line, the baseline and the descender line.
    // PaintGuides depends on this order.
    return {row.baseline - guideAscent_, row.baseline - xHeight_, row.baseline,
            row.baseline + guideDescent_};
}

QList<QPair<qreal, qreal>> PracticeSheet::GuideSpans(const SheetRow& row) const {
    // Guides break where cells sit: a band from 0 to 100 with a cell from 20 to 30 gives spans
    // 0–20 and 30–100.
    QList<QPair<qreal, qreal>> spans;
    if (!hasLines_) return spans;
    qreal from = row.band.left();
    for (const QRectF& cell : row.cells) {
        if (cell.left() > from) spans.append({from, cell.left()});
        from = cell.right();
    }
    if (row.band.right() > from) spans.append({from, row.band.right()});
    return spans;
}

void PracticeSheet::Paint(QPainter& painter) const {
    if (IsNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(heading_, kHeadingInk);
    for (const SheetRow& row : rows_) {
        PaintGuides(painter, row);
        PaintWriting(painter, row);
    }
    painter.restore();
}

void PracticeSheet::PaintGuides(QPainter& painter, const SheetRow& row) const {
    const QColor colour = options_.guideColour == GuideColour::Grey ? kLightGrey : kLightRed;
    painter.setBrush(Qt::NoBrush);
    // A drawn signature gets only its baseline.
    if (drawn_) {
        painter.setPen(GuidePen(colour, kFrameLine, false));
        painter.drawLine(QPointF(row.band.left(), row.baseline),
                         QPointF(row.band.right(), row.baseline));
        return;
    }
    const QList<qreal> lines = GuideLines(row);
    for (const QPair<qreal, qreal>& span : GuideSpans(row)) {
        auto line = [&](qreal y, qreal width, bool dashed) {
            painter.setPen(GuidePen(colour, width, dashed));
            painter.drawLine(QPointF(span.first, y), QPointF(span.second, y));
        };
        line(lines[0], kInnerLine, false);
        // Only the x-height line is dashed; the baseline is drawn at frame weight.
        line(lines[1], kInnerLine, true);
        line(lines[2], kFrameLine, false);
        line(lines[3], kInnerLine, false);
    }
    for (const QRectF& cell : row.cells) {
        painter.setPen(GuidePen(colour, kInnerLine, true));
        const QPointF centre = cell.center();
        painter.drawLine(QPointF(cell.left(), centre.y()), QPointF(cell.right(), centre.y()));
        painter.drawLine(QPointF(centre.x(), cell.top()), QPointF(centre.x(), cell.bottom()));
        // Mi cells add both diagonals to the cross.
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
    // Hollow tracing rows stroke outlines at outlineLine_. Model rows, and tracing in the other
    // look, are filled.
    if (row.kind == SheetRow::Kind::Tracing && options_.tracing == TracingLook::Hollow) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(row.ink, outlineLine_));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(row.ink);
    }
    for (int copy = 0; copy < copies_; ++copy) {
        const QPointF at(row.band.left() + copy * (lineWidth_ + copyGap_), row.band.top());
        for (const QPainterPath& ink : writing_[row.line])
            painter.drawPath(ink.translated(at));
    }
}

int MostCharactersOnOnePage(const SignatureDesign& design, const PracticeSheetOptions& options,
                            const QPageSize& paper) {
    const QString name = design.name.simplified();
    const QList<int> ends = CharacterEnds(name);
    auto fits = [&](qsizetype count) {
        // An empty prefix counts as fitting, which anchors the search at 0.
        if (count == 0) return true;
        SignatureDesign first = design;
        first.name = name.left(ends[count - 1]);
        return PracticeSheet(first, options, paper).Fit() == SheetFit::Fits;
    };
    const qsizetype count = ends.size();
    // The whole name is tried first. Over kMostCharacters the constructor would mark it TooLong
    // anyway, so no trial sheet is built for it.
    if (count <= kMostCharacters && fits(count)) return int(count);
    // The most characters known to fit, and the fewest known not to.
    qsizetype fitting = 0;
    qsizetype failing = std::min(count, kMostCharacters + 1);
    // Bisection keeps a count that fits and one that fails; a name of 10 characters tries 5, then
    // 2 or 7, and so on. It relies on a longer prefix never fitting where a shorter one does not.
    while (failing - fitting > 1) {
        const qsizetype middle = (fitting + failing) / 2;
        (fits(middle) ? fitting : failing) = middle;
    }
    return int(fitting);
}

QByteArray PracticeSheetPdf(const PracticeSheet& sheet) {
    QByteArray bytes;
    if (sheet.IsNull()) return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    constexpr int kDotsPerInch = 1200;
    // At 1200 dots per inch, 1200 / 25.4 ≈ 47.24 dots per millimetre. The scale below maps Paint's
    // millimetres onto the page, whose zero margins put the sheet's origin at the page corner.
    writer.setResolution(kDotsPerInch);
    writer.setPageSize(sheet.Paper());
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
