#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPageSize>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "signature_design.h"

class QPainter;

// A practice sheet (练习帖) of a designed signature: a small heading, the model in the
// chosen ink, rows of copies in grey to trace over, then rows of empty guides, on a page
// of paper. The guides follow the name's own script, whatever the style: a Han character
// gets a square cell with 田 or 米 lines in it; Latin, Greek, Cyrillic and other letters
// get four lines from their face's metrics (ascender, x-height, baseline, descender) on a
// baseline shared by the whole row. A name too long for one row goes on over several, and
// every practice row repeats the same breaks. A drawn signature stands on a baseline
// alone. Everything is outlines: it prints sharp and needs no font installed.

enum class CellGuides { Tian, Mi };             // 田字格, 米字格
enum class TracingLook { FadingGrey, Hollow };  // filled, lighter row by row; or outlined
enum class GuideColour { LightRed, Grey };

struct PracticeSheetOptions {
    QPageSize::PageSizeId paper = QPageSize::A4;
    CellGuides guides = CellGuides::Tian;
    TracingLook tracing = TracingLook::FadingGrey;
    GuideColour guideColour = GuideColour::LightRed;
};

// Millimetres that any printer reaches, on every side.
inline constexpr double kSheetMarginMillimetres = 15;
// The sizes a hand writes at: a Han character's cell, and a Latin x-height. A name too
// long for one row at these sizes is made smaller down to the smallest sizes, then goes
// on to the next row.
inline constexpr double kChineseCellMillimetres = 18;
inline constexpr double kLatinXHeightMillimetres = 5;
inline constexpr double kSmallestCellMillimetres = 12;
inline constexpr double kSmallestXHeightMillimetres = 4;
inline constexpr int kTracingRows = 3;
// A page holds a name when it holds the model, a tracing row and an empty row; a long
// name gets fewer tracing rows where the page has no room for them all.
inline constexpr int kLeastPracticeRows = 3;

enum class SheetFit { Fits, NoName, TooLong };

// One row of the sheet, in millimetres from the page's top-left corner.
struct SheetRow {
    enum class Kind { Model, Tracing, Guides };
    Kind kind = Kind::Guides;
    int practice = 0;     // the practice row it belongs to: the model is 0
    int line = 0;         // the line of the name it holds, for a name on several lines
    QRectF band;          // the row: its cells, its ascender to descender
    qreal baseline = 0;   // of the row's letters
    QColor ink;           // the model's ink, a tracing row's grey; none for guides alone
    QList<QRectF> cells;  // a square for each Han character of each copy
};

class PracticeSheet {
  public:
    // Lays the sheet out on a page of the given paper, portrait.
    PracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                  const QPageSize& paper);
    // ... of the paper of the options.
    PracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options);

    // Whether the name has nothing to write, or more than one page holds.
    SheetFit Fit() const { return fit_; }
    bool IsNull() const { return fit_ != SheetFit::Fits; }
    QPageSize Paper() const { return paper_; }
    QSizeF PageMillimetres() const;
    const SignatureDesign& Design() const { return design_; }
    QRectF Content() const;
    const QList<SheetRow>& Rows() const { return rows_; }
    // The rows' block; the heading starts at its left edge.
    QRectF Block() const { return block_; }
    QString HeadingText() const { return headingText_; }
    QRectF HeadingBox() const;
    // Whether the name has characters written in cells, or letters written on lines.
    bool HasCells() const { return hasCells_; }
    bool HasLines() const { return hasLines_; }
    // The side of a Han character's cell, and the x-height of the letters, as laid out.
    qreal CellMillimetres() const { return hasCells_ ? cell_ : 0; }
    qreal XHeightMillimetres() const { return hasLines_ ? xHeight_ : 0; }
    // The copies of the name on each row; more than one only for a name on one line.
    int CopiesPerRow() const { return copies_; }
    // The name as broken into lines, each line's characters without the spaces at a break.
    QStringList Lines() const;
    // Where a row's four lines run, from the top (ascender, x-height, baseline,
    // descender); none when the name has no letters for lines.
    QList<qreal> GuideLines(const SheetRow& row) const;
    // The stretches of a row the four lines run along: the row less its cells.
    QList<QPair<qreal, qreal>> GuideSpans(const SheetRow& row) const;

    // Draws the page on a painter whose unit is the millimetre, from the page's corner.
    void Paint(QPainter& painter) const;

  private:
    struct Letter;
    struct Piece;
    struct Line;
    void LayOut(const SignatureDesign& design);
    // A drawn signature: its strokes on a baseline, without cells or the other lines.
    void LayOutDrawn(const SignatureDesign& design);
    // The practice rows of one copy of `lineCount` lines, each `height` tall, as many as the
    // page holds; the heading above them names `label`.
    void AddRows(const SignatureDesign& design, const QString& label, qsizetype lineCount,
                 qreal height, qreal baseline, qreal cellTop);
    void PaintGuides(QPainter& painter, const SheetRow& row) const;
    void PaintWriting(QPainter& painter, const SheetRow& row) const;

    SignatureDesign design_;
    PracticeSheetOptions options_;
    QPageSize paper_;
    SheetFit fit_ = SheetFit::NoName;
    QString headingText_;
    QPainterPath heading_;
    bool hasCells_ = false;
    bool hasLines_ = false;
    bool drawn_ = false;
    qreal cell_ = 0;
    qreal xHeight_ = 0;
    qreal guideAscent_ = 0;
    qreal guideDescent_ = 0;
    qreal outlineLine_ = 0;
    int copies_ = 1;
    qreal lineWidth_ = 0;  // the widest line of one copy
    qreal copyGap_ = 0;
    QRectF block_;
    // Each line's writing in millimetres: x from the line's start, y from its row's top.
    QList<QList<QPainterPath>> writing_;
    QList<QList<QPair<qreal, qreal>>> cellSpans_;  // each line's cells, x from its start
    QStringList lineTexts_;
    QList<SheetRow> rows_;
};

// The most characters (spaces not counted) of the design's name that one page of the
// paper holds in its style, as the name is written: its first characters up to that
// number fit, one more does not. The whole name's count when it fits.
int MostCharactersOnOnePage(const SignatureDesign& design, const PracticeSheetOptions& options,
                            const QPageSize& paper);

// The sheet as a one-page PDF of its paper; empty when the sheet is null.
QByteArray PracticeSheetPdf(const PracticeSheet& sheet);
