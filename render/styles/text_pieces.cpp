/*
 * Measures a line either whole with Qt's integer metrics or, when it is long and has no
 * right-to-left text, in pieces cut at grapheme boundaries and summed in double precision. Each
 * piece's offset is the sum of the widths before it, so the pieces tile the line without gaps.
 */
#include "text_pieces.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <cmath>

namespace {

// By code point, so that the scripts beyond the first plane (Adlam, Hanifi Rohingya)
// count too.
bool HasRightToLeft(const QString& line) {
    // toUcs4 joins surrogate pairs, so each code point's direction is read whole.
    for (const char32_t character : line.toUcs4()) {
        switch (QChar::direction(character)) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
            // Arabic numbers, embeddings, overrides and isolates count as well as strong letters;
            // a first-strong isolate counts because its content may turn it right-to-left.
            case QChar::DirFSI:
                return true;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

PiecedText MeasureInPieces(const QString& line, const QFont& font, const QPaintDevice* device) {
    PiecedText text;
    // A line of exactly kPieceLength units still stays whole.
    if (line.size() <= kPieceLength || HasRightToLeft(line)) {
        const int advance = QFontMetrics(font, device).horizontalAdvance(line);
        text.pieces.append({0, line.size(), 0, double(advance)});
        text.advance = advance;
        return text;
    }
    const QFontMetricsF metrics(font, device);
    // Cuts fall between graphemes, so a character and its marks stay together.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
    double offset = 0;
    for (qsizetype start = 0; start < line.size();) {
        qsizetype end = std::min(start + kPieceLength, line.size());
        graphemes.setPosition(end);
        // A cut inside a grapheme moves on to its end, so a piece may run a little past
        // kPieceLength: a cluster covering 4095 to 4097 ends the first piece at 4098.
        if (!graphemes.isAtBoundary()) end = graphemes.toNextBoundary();
        // Where no boundary is found, the rest of the line becomes the last piece, so the loop
        // always advances.
        if (end <= start) end = line.size();
        const double width = metrics.horizontalAdvance(line.mid(start, end - start));
        text.pieces.append({start, end - start, offset, width});
        offset += width;
        start = end;
    }
    text.advance = std::llround(offset);
    return text;
}
