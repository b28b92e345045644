#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <functional>

#include "signature_design.h"

class HandDrawing;
class QPainter;

// A practice sheet (练习帖) of a designed signature: a small heading, the model in the
// chosen ink, rows of copies in grey to trace over, then rows of empty guides, on a page
// of paper. Chinese styles give a square cell to each character with 田 or 米 lines in it;
// English styles four lines from the face's own metrics (ascender, x-height, baseline,
// descender); a drawn signature only a baseline. Everything is outlines: it prints sharp
// and needs no font installed.

enum class SheetPaper { A4, Letter };
enum class CellGuides { Tian, Mi };             // 田字格, 米字格
enum class TracingLook { FadingGrey, Hollow };  // filled, lighter row by row; or outlined
enum class GuideColour { LightRed, Grey };

struct PracticeSheetOptions {
    SheetPaper paper = SheetPaper::A4;
    CellGuides guides = CellGuides::Tian;
    TracingLook tracing = TracingLook::FadingGrey;
    GuideColour guideColour = GuideColour::LightRed;
};

QSizeF PaperMillimetres(SheetPaper paper);

// Millimetres that any printer reaches, on every side.
inline constexpr double kSheetMarginMillimetres = 15;
// The sizes a hand writes at: a Chinese character's cell, and a Latin x-height. A name too
// long for one row at these sizes is made smaller, never cut.
inline constexpr double kChineseCellMillimetres = 18;
inline constexpr double kLatinXHeightMillimetres = 5;
inline constexpr int kTracingRows = 3;

// One row of the sheet, in millimetres from the page's top-left corner.
struct SheetRow {
    enum class Kind { Model, Tracing, Guides };
    Kind kind = Kind::Guides;
    QRectF band;          // the row's guides: its cells, or its ascender to descender
    qreal baseline = 0;   // English styles
    QColor ink;           // the model's ink, a tracing row's grey; none for guides alone
    QList<QRectF> cells;  // Chinese styles: a square for each character of each copy
};

class PracticeSheet {
  public:
    // Lays the sheet out on a page of the given size (portrait), in millimetres.
    PracticeSheet(const SignatureDesign& design, const PracticeSheetOptions& options,
                  QSizeF pageMillimetres);

    // True when the name has nothing to write or is too long to be legible on one row.
    bool IsNull() const { return rows_.isEmpty(); }
    QSizeF PageMillimetres() const { return page_; }
    const SignatureDesign& Design() const { return design_; }
    QRectF Content() const;
    const QList<SheetRow>& Rows() const { return rows_; }
    bool Chinese() const { return chinese_; }
    // The side of a character's cell (Chinese), or the x-height (English), as laid out.
    qreal CellMillimetres() const { return cell_; }
    qreal XHeightMillimetres() const { return xHeight_; }
    // The copies of the signature on each row.
    int CopiesPerRow() const { return copies_; }
    // English styles: where a row's four lines run, from the top: the face's ascender,
    // x-height, baseline and descender.
    QList<qreal> GuideLines(const SheetRow& row) const;

    // Draws the page on a painter whose unit is the millimetre, from the page's corner.
    void Paint(QPainter& painter) const;

  private:
    void LayOutChinese(const QList<QPainterPath>& characters, qreal em);
    void LayOutEnglish(const QList<QPainterPath>& glyphs, qreal ascent, qreal descent,
                       qreal xHeight);
    // A drawn signature: its strokes on a baseline, as a name's glyphs are, without cells.
    void LayOutDrawn(const HandDrawing& drawing);
    void AddRows(qreal bandHeight, qreal gap, const std::function<void(SheetRow&)>& fill);
    void PaintGuides(QPainter& painter, const SheetRow& row) const;
    void PaintWriting(QPainter& painter, const SheetRow& row) const;

    SignatureDesign design_;
    PracticeSheetOptions options_;
    QSizeF page_;
    QPainterPath heading_;
    bool chinese_ = false;
    bool drawn_ = false;
    qreal cell_ = 0;
    qreal xHeight_ = 0;
    qreal guideAscent_ = 0;
    qreal guideDescent_ = 0;
    int copies_ = 0;
    // Chinese: each character's outline, in millimetres, to be centred in its cell.
    QList<QPainterPath> characters_;
    // English: the whole name, in millimetres, its ink starting at x 0, on baseline 0.
    QPainterPath name_;
    qreal nameWidth_ = 0;
    QList<SheetRow> rows_;
};

// The sheet as a one-page PDF of its paper; empty when the sheet is null.
QByteArray PracticeSheetPdf(const PracticeSheet& sheet);
