#include "name_outlines.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>

namespace {

struct PlacedGlyph {
    QPointF position;
    QByteArray face;
    quint32 index;
    QPainterPath outline;
};

// The outlines of the runs' glyphs, each at its place, moved by `shift`. The layout gives
// the runs of several faces in an order that changes from run to run of the program, so
// the glyphs are put in order of their place, then face, then index: the same name always
// gives the same outlines in the same order, and the same bytes in a file.
QList<QPainterPath> Outlines(const QList<QGlyphRun>& runs, QPointF shift,
                             bool* onlyMissing = nullptr) {
    QList<PlacedGlyph> placed;
    bool found = false;
    for (const QGlyphRun& run : runs) {
        const QRawFont face = run.rawFont();
        if (!face.isValid()) continue;
        // The face's own names, as its file has them. Not familyName(): Qt 6.4 reads the
        // first of a list that a fallback face may leave empty, and crashes.
        const QByteArray faceName = face.fontTable("name");
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            QPainterPath glyph = face.pathForGlyph(indexes[i]);
            if (glyph.isEmpty()) continue;
            found = found || indexes[i] != 0;
            glyph.setFillRule(Qt::WindingFill);
            placed.append(
                {positions[i], faceName, indexes[i], glyph.translated(positions[i] + shift)});
        }
    }
    std::stable_sort(placed.begin(), placed.end(), [](const PlacedGlyph& a, const PlacedGlyph& b) {
        if (a.position.x() != b.position.x()) return a.position.x() < b.position.x();
        if (a.position.y() != b.position.y()) return a.position.y() < b.position.y();
        if (a.face != b.face) return a.face < b.face;
        return a.index < b.index;
    });
    if (onlyMissing != nullptr) *onlyMissing = !placed.isEmpty() && !found;
    QList<QPainterPath> outlines;
    outlines.reserve(placed.size());
    for (const PlacedGlyph& glyph : placed)
        outlines.append(glyph.outline);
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
    laid.glyphs = Outlines(runs, toBaseline, &laid.onlyMissing);
    laid.width = line.naturalTextWidth();
    // The face of the first character that is not a space; the runs of the whole line come
    // in no fixed order.
    qsizetype first = 0;
    while (first < name.size() && name[first].isSpace())
        ++first;
    QList<QGlyphRun> firstRuns = layout.glyphRuns(int(first), 1);
    if (firstRuns.isEmpty()) firstRuns = runs;
    if (!firstRuns.isEmpty()) {
        const QRawFont face = firstRuns.first().rawFont();
        if (face.isValid()) {
            laid.ascent = face.ascent();
            laid.descent = face.descent();
            laid.xHeight = face.xHeight();
        }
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
