#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>

// A signature is one name alone: black ink on a transparent ground, in the faces a board
// draws it with (its own face and each character's fallback), at four times the board's
// size, cut to its ink with a small margin.
inline constexpr int kSignatureScale = 4;

// The board's font at four times its pixel size, drawn from its outlines as designed.
QFont SignatureFont(const QFont& boardFont);

// The signature drawn at its own size (not scaled up). Null when the name leaves no ink
// (empty, or spaces alone) or the picture would be too large to make.
QImage SignatureImage(const QString& name, const QFont& boardFont);
// The image as a PNG file with its alpha channel; empty for a null image.
QByteArray SignaturePng(const QImage& signature);

// The signature as an SVG document of the glyphs' outlines, without text elements, of the
// same size and placing as SignatureImage. Empty where SignatureImage is null.
QByteArray SignatureSvg(const QString& name, const QFont& boardFont);
