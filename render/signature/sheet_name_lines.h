#pragma once

#include <QList>
#include <QPainterPath>
#include <QPair>
#include <QString>
#include <limits>

#include "signature_design.h"

// A name as a practice sheet writes it: each Han character in a square cell of its own,
// each run of other letters (a word) on four lines, in the design's faces, slant and
// spacing. Sizes are in millimetres, at the cell and x-height asked for.

// One character to write: its ink, and its pen's start and end on its word's line.
struct SheetLetter {
    QPainterPath ink;
    qreal start = 0;
    qreal end = 0;
    QString text;
};

// A Han character (a cell, its ink centred on the origin), or a word of letters (its ink
// on baseline 0).
struct SheetWord {
    bool cell = false;
    bool spaceBefore = false;
    QList<SheetLetter> letters;
};

struct SheetName {
    QList<SheetWord> words;
    bool hasCells = false;
    bool hasLines = false;
    qreal cell = 0;
    // The letters' face: its x-height, ascender and descender.
    qreal xHeight = 0;
    qreal guideAscent = 0;
    qreal guideDescent = 0;
    // How far the letters reach above and below the baseline, their ink included.
    qreal above = 0;
    qreal below = 0;
    qreal wordGap = 0;
    // Between a cell and a word, or cells apart in the name.
    qreal cellGap = 0;

    // The height of a row, which holds the cells and the letters' reach.
    qreal RowHeight() const;
    // From the row's top: the top of its cells, and its baseline.
    qreal CellTop() const;
    qreal Baseline() const;
};

SheetName MeasureSheetName(const SignatureDesign& design, qreal cell, qreal xHeight);

// One line of a name, x from its start and y from its row's top.
struct SheetLine {
    QList<QPainterPath> writing;
    QList<QPair<qreal, qreal>> cells;  // from, to
    qreal width = 0;
    QString text;
};

// The name on lines no wider than `width`: broken between Han characters, between words,
// and inside a word only where that word alone is wider than a line.
QList<SheetLine> BreakSheetName(const SheetName& name,
                                qreal width = std::numeric_limits<qreal>::infinity());
