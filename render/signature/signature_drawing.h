#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "signature_design.h"

class HandDrawing;
class QPainter;

// A signature laid out once from its design: the outlines of its glyphs, each from the
// face that draws it (fallback faces included), spaced, sheared and placed in a picture
// cut to their ink with a small margin. The preview, the clipboard, PNG, SVG and PDF are
// all drawn from these outlines, so they cannot disagree.
class SignatureDrawing {
  public:
    explicit SignatureDrawing(const SignatureDesign& design);

    // True when the name leaves no ink (empty, or spaces alone) or the picture would be
    // too large to make; every output is then empty.
    bool IsNull() const { return size_.isEmpty(); }
    // The picture's pixels at kSignatureDotsPerInch. Each side is a whole number of
    // points, so a PDF page holds it exactly.
    QSize PixelSize() const { return size_; }
    QColor Ink() const { return ink_; }
    // The name and the style, "苏墨 草书签", as the SVG's and PDF's title.
    QString Title() const { return title_; }
    SignatureGround Ground() const { return ground_; }

    // Draws the picture, ground and ink, scaled to fill `target`.
    void Paint(QPainter& painter, const QRectF& target) const;

    // The picture with its ground, transparent or white, recording its resolution.
    QImage Image() const;
    // The picture on white, for formats that cannot hold transparency.
    QImage ImageOnWhite() const;
    QByteArray Png() const;
    // Outlines only (no text), in an SVG and in a one-page PDF of the picture's printed
    // size, so they look the same where the faces are not installed.
    QByteArray Svg() const;
    QByteArray Pdf() const;

    // The outlines as placed in the picture: a glyph's each, or a drawn stroke's each.
    const QList<QPainterPath>& Outlines() const { return glyphs_; }

  private:
    std::optional<double> TakeStrokes(const HandDrawing& drawing, int heightPixels);
    void Place(double growth, const SignatureDesign& design);
    QImage Rendered(QImage::Format format, SignatureGround ground) const;
    // Paint, for the writers of files.
    std::function<void(QPainter&, const QRectF&)> Painter() const;
    // Cuts the seal and places it after `ink`, the glyphs' box.
    void StampSeal(const SealDesign& design, int heightPercent, const QRectF& ink);

    QString name_;
    // What the files are called inside: the name and the style.
    QString title_;
    QColor ink_;
    SignatureGround ground_;
    // One path for each glyph, in the picture's pixels: glyphs drawn one at a time keep
    // their own fill where tight spacing makes neighbours overlap.
    QList<QPainterPath> glyphs_;
    // The stamped seal, if any, drawn after the glyphs in its own colour.
    QPainterPath seal_;
    QColor sealColour_;
    QSize size_;
};
