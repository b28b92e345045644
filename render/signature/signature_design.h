#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstddef>
#include <optional>

#include <memory>
#include "seal_design.h"

class HandDrawing;

// How a signature is to look: the choices of the signature window. A board's menu takes
// the signature with every choice at its default.
enum class SignatureGround { Transparent, White };

struct SignatureDesign {
    std::size_t style = 0;  // row of the style table
    QString name;
    QColor ink = Qt::black;
    int heightPixels = 0;    // of the ink, at kSignatureDotsPerInch
    int slantDegrees = 0;    // a shear leaning the outlines right when positive
    int spacingPercent = 0;  // added between characters, in hundredths of the em
    SignatureGround ground = SignatureGround::Transparent;
    // A family the user chose among all installed ones, drawn instead of the style's
    // faces; empty for the style's.
    QString family;
    // A name seal stamped after the signature, its lower edge on the signature's lowest
    // ink and its height this share of the signature's.
    std::optional<SealDesign> seal;
    int sealHeightPercent = 60;
    // A signature drawn by hand, in place of the name in the style's face; its ink takes
    // the height, slant, ink and ground, and the spacing does not apply. Null: the face.
    std::shared_ptr<const HandDrawing> drawing;
};

// A signature is made for print: its pixels are recorded at this resolution, and its SVG
// and PDF state the same physical size.
inline constexpr int kSignatureDotsPerInch = 300;
inline constexpr int kMostSlantDegrees = 15;
inline constexpr int kTightestSpacingPercent = -20;
inline constexpr int kLoosestSpacingPercent = 50;
// Heights the window offers, for every style: from a quarter of the Chinese styles' default
// to more than twice the largest default.
inline constexpr int kSmallestHeightPixels = 48;
inline constexpr int kLargestHeightPixels = 400;
// A name is drawn at the size at which its ink is as tall as the design asks, but at an em
// of at most this many times that height: a name of small letters alone ("mona", "一")
// stays in proportion rather than growing to the height of capitals and descenders.
inline constexpr double kMostEmPerHeight = 1.5;

// The inks offered by name; a signature blue is the dark blue of a ballpoint pen.
inline const QColor kBlackInk = QColor(0x00, 0x00, 0x00);
inline const QColor kSignatureBlueInk = QColor(0x1A, 0x2F, 0x8C);
inline const QColor kSealRedInk = QColor(0xC8, 0x1E, 0x1E);

// The height of a signature's ink unless the user chooses another, whatever the length of
// the name: four times the board's em of the style, 192 pixels for the Chinese styles and
// 148 for the English ones.
int DefaultHeightPixels(std::size_t style);
// The style's name at its default size, black on a transparent ground, upright.
SignatureDesign DefaultDesign(std::size_t style, const QString& name);

// The font the design is laid out in: the style's family with its stand-ins and fallback
// faces, as the boards draw it, or the design's own family alone when it has one; at an
// em of the design's height and its spacing, unhinted.
QFont SignatureFontFor(const SignatureDesign& design);

// The millimetres that `pixels` take when printed at kSignatureDotsPerInch.
double PrintedMillimetres(int pixels);
