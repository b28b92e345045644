#include "board_name_font.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

#include "drawing_board.h"
#include "name_fitting.h"
#include "text.h"

namespace {

// A name keeps this many pixels free on each side of its board; it is not shrunk below
// the size of the labels, the smallest text the boards show.
constexpr int kNameMargin = 4;
constexpr int kSmallestNamePixels = 12;
// Condensed, Latin letters keep the height at which they read: a full name of 50 letters
// stays whole in either English style at no less than this percentage of its width.
constexpr int kNarrowestLatinStretch = 50;

// How far the ink of the name's first or last letter reaches out past the name's advance,
// whichever reaches farther: the swash of a script capital or a final "f". The name is
// centred by its advance, so the same room is kept on both sides.
int InkOverhang(const QFont& font, QChar first, QChar last) {
    const QFontMetrics metrics(font);
    int overhang = 0;
    if (!first.isSurrogate()) overhang = std::max(overhang, -metrics.leftBearing(first));
    if (!last.isSurrogate()) overhang = std::max(overhang, -metrics.rightBearing(last));
    return overhang;
}

class NameOnBoard {
  public:
    NameOnBoard(DrawingBoard& board, const Text& name) : board_(board), name_(name) {
        const QString text = name.ToQString();
        if (!text.isEmpty()) {
            first_ = text.front();
            last_ = text.back();
        }
    }
    // The room the name takes in the board's font now: its advance with its overhang on
    // both sides, and its height.
    QSize Size() const {
        const int overhang = InkOverhang(board_.CurrentFont(), first_, last_);
        return {board_.TextWidth(name_) + 2 * overhang, board_.TextHeight(name_)};
    }

  private:
    DrawingBoard& board_;
    const Text& name_;
    QChar first_ = u' ';
    QChar last_ = u' ';
};

// Condenses the board's font as far as the name needs to fit the board's width, where
// half its width is enough; otherwise leaves it as it is.
void Condense(DrawingBoard& board, const NameOnBoard& name) {
    const int room = board.Width() - 2 * kNameMargin;
    const int width = name.Size().width();
    if (width <= room || std::int64_t(width) * kNarrowestLatinStretch > std::int64_t(room) * 100)
        return;
    // Widths follow the stretch nearly in proportion: from just above the proportional
    // guess, narrower until the name fits.
    int stretch = std::min(99, int(std::int64_t(room) * 100 / width) + 2);
    board.SetFontStretch(stretch);
    while (name.Size().width() > room && stretch > kNarrowestLatinStretch)
        board.SetFontStretch(--stretch);
    if (name.Size().width() > room) board.SetFontStretch(0);
}

}  // namespace

void FitNameFont(DrawingBoard& board, const Text& name, bool mayCondense) {
    const NameRoom room{QSize(board.Width(), board.Height()), kNameMargin,
                        board.CurrentFont().pixelSize(), kSmallestNamePixels};
    const bool surelyTooLong = name.Length() > std::size_t(kSurelyTooLongBytes);
    const NameOnBoard measured(board, name);
    // A name that fits leaves the font as the style set it, made once.
    auto sizeFont = [&](int pixels) {
        if (board.CurrentFont().pixelSize() != pixels) board.SetFontPixels(pixels);
    };
    const int pixels = FittedPixels(room, surelyTooLong, [&](int size) {
        sizeFont(size);
        return measured.Size();
    });
    sizeFont(pixels);
    if (mayCondense && pixels == kSmallestNamePixels && !surelyTooLong) Condense(board, measured);
}
