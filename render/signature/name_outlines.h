#pragma once

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QString>

// A name laid out as one line in a font, as outlines: each glyph from the face that draws
// it (fallback faces included), with the pen starting at x 0 on the baseline, y 0.
struct NameOutlines {
    QList<QPainterPath> glyphs;
    // The glyphs of each character as a reader counts them (a base with its marks), each
    // moved to start at x 0; whitespace has none.
    QList<QPainterPath> characters;
    // Where each of those characters starts and ends on the line (its pen positions).
    QList<qreal> characterStarts;
    QList<qreal> characterEnds;
    // The line's advance, from the pen's start to its end.
    qreal width = 0;
    // The metrics of the face that draws the first glyph, in the font's pixels.
    qreal ascent = 0;
    qreal descent = 0;
    qreal xHeight = 0;
    // Every glyph is a face's sign of a missing character (its glyph 0, a box): no face
    // has any character of the name.
    bool onlyMissing = false;
};

NameOutlines LayOutName(const QString& name, const QFont& font);
