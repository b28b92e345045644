/*
 * Implements a widget that keeps its drawing in an off-screen raster at logical size. When the
 * device pixel ratio is not 1, it also keeps a second, sharper image addressed with the same
 * logical coordinates. Text is written to both, while the raster alone backs measuring, copying
 * between boards and export; paintEvent shows whichever image matches the screen. Font changes go
 * through a FontRecord that is realised into a QFont after each change, and the last measurement
 * is cached.
 */
#include "drawing_board.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QtMath>
#include <algorithm>
#include <cstring>

#include "allocation.h"
#include "bitmap_writer.h"
#include "board_accessibility.h"
#include "colour_qt.h"
#include "text_pieces.h"

namespace {

double LogicalDotsPerInchY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

}  // namespace

DrawingBoard::DrawingBoard(QWidget* parent, int width, int height, Colour backColour,
                           Colour textColour)
    : QWidget(parent),
      backColour_(backColour),
      textColour_(textColour),
      font_(QApplication::font()) {
    InstallBoardAccessibility();
    // paintEvent paints an image of the board's size from the top left, so Qt does not erase
    // first; NoFocus keeps the board out of the Tab order.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(width, height);
    // The raster comes first: MakeShown copies its dots per metre.
    raster_ = MakeRaster(width, height);
    shown_ = MakeShown(width, height);
}

QImage DrawingBoard::MakeRaster(int width, int height) const {
    QImage raster(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    if (raster.isNull())
        ReportAllocationFailure(std::size_t(std::max(width, 1)) * std::max(height, 1) * 4);
    // Point-sized fonts then measure on the raster as they do on the screen.
    const int dotsPerMetre = qRound(LogicalDotsPerInchY() / 0.0254);
    raster.setDotsPerMeterX(dotsPerMetre);
    raster.setDotsPerMeterY(dotsPerMetre);
    raster.fill(ToQColor(backColour_));
    return raster;
}

QImage DrawingBoard::MakeShown(int width, int height) const {
    const qreal ratio = devicePixelRatioF();
    // At ratio 1 no second image is kept, and only the raster is drawn and shown.
    if (ratio == 1.0) return {};
    // At ratio 1.5 a board 101 wide gets 152 device pixels (151.5 rounded up).
    QImage shown(qCeil(std::max(width, 1) * ratio), qCeil(std::max(height, 1) * ratio),
                 QImage::Format_RGB32);
    if (shown.isNull()) return {};  // the screen then shows the raster blown up
    shown.setDevicePixelRatio(ratio);
    shown.setDotsPerMeterX(raster_.dotsPerMeterX());
    shown.setDotsPerMeterY(raster_.dotsPerMeterY());
    shown.fill(ToQColor(backColour_));
    return shown;
}

void DrawingBoard::SetBackColour(Colour colour) {
    // The same colour keeps what is drawn; a new one replaces both images, so earlier drawing is
    // lost.
    if (colour == backColour_) return;
    backColour_ = colour;
    raster_ = MakeRaster(width(), height());
    shown_ = MakeShown(width(), height());
    update();
}

void DrawingBoard::ChangeFont(const std::function<void(FontRecord&)>& change) {
    const double dotsPerInch = LogicalDotsPerInchY();
    // The record is filled from the application font on the first change only.
    if (!record_.stored) record_ = RecordFromDefaultFont(QApplication::font(), dotsPerInch);
    change(record_);
    font_ = RealiseFont(record_, QApplication::font(), dotsPerInch);
}

void DrawingBoard::SetFontFamily(const Text& family) {
    ChangeFont([&](FontRecord& r) { r.family = FamilyToStore(family); });
}

void DrawingBoard::SetFontSize(std::int32_t points) {
    ChangeFont([&](FontRecord& r) {
        r.size = std::max(points, 0);
        // A new size clears any pixel size and stretch a previous fit set.
        r.pixels = 0;
        r.stretch = 0;
    });
}

void DrawingBoard::SetFontStretch(std::int32_t percent) {
    // Values outside 1 to 99 store 0, so 0 or 100 returns the font to its full width.
    ChangeFont([&](FontRecord& r) { r.stretch = percent > 0 && percent < 100 ? percent : 0; });
}

void DrawingBoard::SetFontPixels(std::int32_t pixels) {
    ChangeFont([&](FontRecord& r) { r.pixels = std::max(pixels, 0); });
}

void DrawingBoard::SetFontBold(bool bold) {
    ChangeFont([&](FontRecord& r) { r.bold = bold; });
}

void DrawingBoard::Clear() {
    raster_.fill(ToQColor(backColour_));
    if (!shown_.isNull()) shown_.fill(ToQColor(backColour_));
    update();
}

void DrawingBoard::WriteAt(std::int32_t x, std::int32_t y, const Text& text) {
    if (text.IsEmpty()) return;
    const QString line = text.ToQString();
    const QFontMetrics metrics(font_, &raster_);
    // Text that lies wholly outside the raster draws nothing; skipping it also keeps
    // far-off coordinates away from the painter's fixed-point arithmetic.
    if (x >= raster_.width() || y >= raster_.height() || qint64(y) + metrics.height() <= 0) return;
    const PiecedText& pieced = Measure(line);
    // A line starting left of the board is skipped only when its whole advance ends there, which
    // is why this check waits for the measurement.
    if (x < 0 && x + pieced.advance <= 0) return;
    DrawLine(raster_, x, y, line, pieced);
    // The same logical coordinates serve both images, as the shown image carries the device pixel
    // ratio.
    if (!shown_.isNull()) DrawLine(shown_, x, y, line, pieced);
    update();
}

void DrawingBoard::DrawLine(QImage& target, std::int32_t x, std::int32_t y, const QString& line,
                            const PiecedText& pieced) const {
    // Measured on the raster, so the line stands in the same place on either picture.
    const QFontMetrics metrics(font_, &raster_);
    QPainter painter(&target);
    painter.setFont(font_);
    painter.setPen(ToQColor(textColour_));
    // Pieces of a long line that lie beyond the raster are left out; a glyph may reach
    // past its advance, so a margin of a line's height is kept.
    const double margin = metrics.height();
    // Pieces are taken in order of offset, so the first one past the right edge ends the loop.
    for (const TextPiece& piece : pieced.pieces) {
        const double left = x + piece.offset;
        if (left >= raster_.width() + margin) break;
        if (left + piece.width + margin <= 0) continue;
        const QPointF origin(left, y + metrics.ascent());
        if (pieced.pieces.size() == 1)
            painter.drawText(origin, line);
        else
            painter.drawText(origin, line.mid(piece.start, piece.length));
    }
}

std::int32_t DrawingBoard::TextWidth(const Text& text) const {
    if (text.IsEmpty()) return 0;
    // Clamped to INT32_MAX for a line too long for 32 bits.
    return std::int32_t(std::min<qint64>(Measure(text.ToQString()).advance, INT32_MAX));
}

const PiecedText& DrawingBoard::Measure(const QString& line) const {
    // A preview measures a name and then draws it at once: a long name is laid out for
    // its width only once.
    const int dotsPerMetre = raster_.dotsPerMeterY();
    // The cache holds one line: another line, or a changed font or resolution, replaces it, and
    // the returned reference stays valid until then.
    if (line != measured_.line || font_ != measured_.font || dotsPerMetre != measured_.dots)
        measured_ = {line, font_, dotsPerMetre, MeasureInPieces(line, font_, &raster_)};
    return measured_.text;
}

std::int32_t DrawingBoard::TextHeight(const Text& text) const {
    if (text.IsEmpty()) return 0;
    return QFontMetrics(font_, &raster_).height();
}

void DrawingBoard::CopyTo(DrawingBoard& destination, std::int32_t x, std::int32_t y) const {
    QImage& target = destination.raster_;
    // Plain pixel copy of the overlap, computed in 64 bits so no offset can overflow.
    const qint64 left = std::max<qint64>(x, 0);
    const qint64 top = std::max<qint64>(y, 0);
    // Example: a 100 by 50 board at (-20, 10) on a 150 by 40 one copies columns 20 to 99 of rows 0
    // to 29 into columns 0 to 79 of rows 10 to 39.
    const qint64 right = std::min<qint64>(qint64(x) + raster_.width(), target.width());
    const qint64 bottom = std::min<qint64>(qint64(y) + raster_.height(), target.height());
    if (right <= left || bottom <= top) return;
    // Both rasters are RGB32, 4 bytes a pixel, so rows copy as plain bytes.
    const std::size_t rowBytes = std::size_t(right - left) * 4;
    for (qint64 row = top; row < bottom; ++row) {
        const uchar* from = raster_.constScanLine(int(row - y)) + (left - x) * 4;
        std::memcpy(target.scanLine(int(row)) + left * 4, from, rowBytes);
    }
    if (!destination.shown_.isNull()) {
        QPainter painter(&destination.shown_);
        // Source mode replaces the destination pixels instead of blending onto them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(x, y), shown_.isNull() ? raster_ : shown_);
    }
    destination.update();
}

void DrawingBoard::SetOuterBounds(const QRect& bounds) {
    if (bounds.size() != size()) {
        // The new raster starts in the back colour; the old picture is kept in its top-left
        // overlap.
        QImage grown = MakeRaster(bounds.width(), bounds.height());
        const int columns = std::min(grown.width(), raster_.width());
        const int rows = std::min(grown.height(), raster_.height());
        for (int row = 0; row < rows; ++row)
            std::memcpy(grown.scanLine(row), raster_.constScanLine(row), std::size_t(columns) * 4);
        raster_ = std::move(grown);
        QImage shown = MakeShown(bounds.width(), bounds.height());
        if (!shown.isNull()) {
            QPainter painter(&shown);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(0, 0), shown_.isNull() ? raster_ : shown_);
        }
        shown_ = std::move(shown);
    }
    if (bounds != geometry()) setGeometry(bounds);
    update();
}

QByteArray DrawingBoard::ExportPicture() const {
    // The export is the logical-size raster, not the sharper shown image.
    return EncodeBitmap(raster_);
}

void DrawingBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Until the next drawing, a board moved to a screen of another resolution shows its
    // raster scaled.
    if (!shown_.isNull() && shown_.devicePixelRatio() == devicePixelRatioF())
        painter.drawImage(0, 0, shown_);
    else
        painter.drawImage(0, 0, raster_);
}
