/*
 * Paints a seal drawing centred in the widget, scaled up or down to fill it less a 12-pixel
 * margin, over a grey-and-white checkerboard. Without a drawing, or with a null one, a placeholder
 * line is drawn instead. Show only stores the pointer and asks for a repaint, so the drawing is
 * read afresh at each paint.
 */
#include "seal_preview.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "seal_drawing.h"

namespace {

constexpr int kInset = 12;
constexpr int kCheckSide = 8;

// The 16-pixel tile is grey in its top-left and bottom-right 8-pixel squares and white elsewhere,
// so the repeated brush forms a checkerboard.
QBrush Checkerboard() {
    QPixmap tile(2 * kCheckSide, 2 * kCheckSide);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    const QColor grey(0xCC, 0xCC, 0xCC);
    painter.fillRect(0, 0, kCheckSide, kCheckSide, grey);
    painter.fillRect(kCheckSide, kCheckSide, kCheckSide, kCheckSide, grey);
    return QBrush(tile);
}

}  // namespace

SealPreview::SealPreview(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("印章预览"));
}

void SealPreview::Show(const SealDrawing* drawing) {
    drawing_ = drawing;
    update();
}

void SealPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Checkerboard());
    if (drawing_ == nullptr || drawing_->IsNull()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("没有可以刻的字"));
        return;
    }
    // Scaled to the room both ways: a seal of 10 mm is as easy to judge as one of 40.
    const QRectF room = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    const QSizeF picture(drawing_->PixelSize());
    // The smaller ratio keeps the whole seal in view: a 100×50 picture in the 276×276 room of a
    // 300×300 widget scales by 2.76 to 276×138.
    const double scale = std::min(room.width() / picture.width(), room.height() / picture.height());
    const QSizeF shown = picture * scale;
    drawing_->Paint(painter,
                    QRectF(room.center() - QPointF(shown.width() / 2, shown.height() / 2), shown));
}
