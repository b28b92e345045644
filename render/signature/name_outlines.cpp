#include "name_outlines.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

// The outlines of the runs' glyphs, each at its place, moved by `shift`.
QList<QPainterPath> Outlines(const QList<QGlyphRun>& runs, QPointF shift) {
    QList<QPainterPath> outlines;
    for (const QGlyphRun& run : runs) {
        const QRawFont face = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            QPainterPath glyph = face.pathForGlyph(indexes[i]);
            if (glyph.isEmpty()) continue;
            glyph.setFillRule(Qt::WindingFill);
            outlines.append(glyph.translated(positions[i] + shift));
        }
    }
    return outlines;
}

}  // namespace

NameOutlines LayOutName(const QString& name, const QFont& font) {
    NameOutlines laid;
    QTextLayout layout(name, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return laid;
    // Glyph positions are given from the line's top; the baseline goes to y 0.
    const QPointF toBaseline(0, -line.ascent());
    const QList<QGlyphRun> runs = layout.glyphRuns();
    laid.glyphs = Outlines(runs, toBaseline);
    laid.width = line.naturalTextWidth();
    if (!runs.isEmpty()) {
        const QRawFont face = runs.first().rawFont();
        laid.ascent = face.ascent();
        laid.descent = face.descent();
        laid.xHeight = face.xHeight();
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    int start = 0;
    for (int end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (!name.mid(start, end - start).trimmed().isEmpty()) {
            const qreal pen = line.cursorToX(start);
            QPainterPath character;
            character.setFillRule(Qt::WindingFill);
            for (const QPainterPath& glyph :
                 Outlines(layout.glyphRuns(start, end - start), toBaseline - QPointF(pen, 0)))
                character.addPath(glyph);
            if (!character.isEmpty()) {
                laid.characters.append(character);
                laid.characterStarts.append(pen);
                laid.characterEnds.append(line.cursorToX(end));
            }
        }
        start = end;
    }
    return laid;
}
