#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "colour.h"
#include "font_record.h"
#include "text.h"
#include "text_pieces.h"

// A control that keeps everything drawn on it in its own raster and shows a copy of
// it. Every operation works on the raster, so drawing never depends on visibility.
class DrawingBoard : public QWidget {
    Q_OBJECT

  public:
    DrawingBoard(QWidget* parent, int width, int height, Colour backColour, Colour textColour);

    int Width() const { return width(); }
    int Height() const { return height(); }
    Colour BackColour() const { return backColour_; }
    Colour TextColour() const { return textColour_; }

    void SetBackColour(Colour colour);
    void SetTextColour(Colour colour) { textColour_ = colour; }
    void SetFontFamily(const Text& family);
    void SetFontSize(std::int32_t points);
    void SetFontBold(bool bold);
    // The font's em height in pixels, in place of its size in points until the next
    // SetFontSize.
    void SetFontPixels(std::int32_t pixels);
    // The letters' width in percent of their normal width, 1 to 99; 0 or 100 for the
    // normal width, which SetFontSize also gives back.
    void SetFontStretch(std::int32_t percent);

    void Clear();
    void WriteAt(std::int32_t x, std::int32_t y, const Text& text);
    std::int32_t TextWidth(const Text& text) const;
    std::int32_t TextHeight(const Text& text) const;
    void CopyTo(DrawingBoard& destination, std::int32_t x, std::int32_t y) const;
    // Moves and sizes the board in one step; at a new size the drawing survives in the
    // top-left corner and the rest takes the back colour.
    void SetOuterBounds(const QRect& bounds);
    // The raster as the bytes of a 24-bit bitmap file; empty when it cannot be made.
    QByteArray ExportPicture() const;

    // The font that WriteAt, TextWidth and TextHeight use now.
    const QFont& CurrentFont() const { return font_; }
    // A copy of the raster, for checks that compare pixels.
    QImage Snapshot() const { return raster_.copy(); }
    // What the screen shows: the raster's drawing at the screen's device pixel ratio.
    QImage ShownPicture() const { return shown_.isNull() ? raster_.copy() : shown_.copy(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ChangeFont(const std::function<void(FontRecord&)>& change);
    QImage MakeRaster(int width, int height) const;
    // The picture for a screen whose pixels are finer than the raster's; null where the
    // screen's are the raster's own.
    QImage MakeShown(int width, int height) const;
    void DrawLine(QImage& target, std::int32_t x, std::int32_t y, const QString& line,
                  const PiecedText& pieced) const;
    // `line` measured in the current font on the raster.
    const PiecedText& Measure(const QString& line) const;

    Colour backColour_;
    Colour textColour_;
    FontRecord record_;
    QFont font_;
    // The raster, in the board's own pixels: what is copied, saved and exported.
    QImage raster_;
    // The same drawing made at the screen's resolution by the same operations, so that
    // a high-resolution screen shows fine strokes rather than the raster blown up.
    QImage shown_;
    // The last line measured, and the font and resolution it was measured in.
    struct Measured {
        QString line;
        QFont font;
        int dots = 0;
        PiecedText text;
    };
    mutable Measured measured_;
};
