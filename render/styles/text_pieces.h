#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QPaintDevice;

// A line of text measured as consecutive pieces. Qt lays a line out in 26.6 fixed point,
// which overflows past 33,554,432 pixels (some 700,000 characters at 36 points), and lays
// out all of it even where a board shows 180 pixels. A line longer than kPieceLength
// characters is therefore cut into pieces at character boundaries, each measured on its
// own, their widths added in double precision; only the pieces that can be seen need
// drawing. A shorter line, or one with right-to-left text, whose order only the whole
// line gives, stays one piece measured exactly as Qt measures it.
struct TextPiece {
    qsizetype start = 0;
    qsizetype length = 0;
    double offset = 0;  // from the start of the line
    double width = 0;
};

struct PiecedText {
    QList<TextPiece> pieces;
    qint64 advance = 0;  // the whole line's width, rounded to whole pixels
};

inline constexpr qsizetype kPieceLength = 4096;

PiecedText MeasureInPieces(const QString& line, const QFont& font, const QPaintDevice* device);
