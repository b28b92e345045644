/*
 * Paints a signature drawing centred in the widget, 8 pixels in from each edge, shrunk to fit but
 * not enlarged, over the palette's base colour. PictureArea works out that rectangle both for
 * painting and for callers outside. When it is empty, the stored reason is drawn wrapped in its
 * place. The checkerboard is laid under the picture only when the drawing's ground is transparent.
 */
#include "signature_preview.h"

#include <QPainter>
#include <QPalette>

#include "signature_drawing.h"

namespace {

constexpr int kInset = 8;
constexpr int kCheckSide = 8;

// The conventional sign of transparency: light grey and white squares.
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

SignaturePreview::SignaturePreview(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QStringLiteral("签名预览"));
}

void SignaturePreview::Show(const SignatureDrawing* drawing, const QString& whyEmpty) {
    drawing_ = drawing;
    // An empty reason is replaced by a general line, so the placeholder has text once Show has
    // run.
    whyEmpty_ = whyEmpty.isEmpty() ? QStringLiteral("没有可以显示的签名") : whyEmpty;
    update();
}

QRectF SignaturePreview::PictureArea() const {
    if (drawing_ == nullptr || drawing_->IsNull()) return {};
    const QRectF room = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
    const QSizeF picture(drawing_->PixelSize());
    // Shrunk to fit; never blown up past the picture's own pixels.
    const double scale =
        std::min({1.0, room.width() / picture.width(), room.height() / picture.height()});
    // For a 1040×440 picture in the 504×204 room of a 520×220 widget, the scale is min(1, 0.485,
    // 0.464) = 0.464, giving about 482×204; a 200×80 picture keeps scale 1.
    const QSizeF shown = picture * scale;
    return QRectF(room.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
}

void SignaturePreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QRectF area = PictureArea();
    // The same empty area stands for a missing or null drawing, so painting and PictureArea agree.
    if (area.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(kInset, kInset, -kInset, -kInset),
                         Qt::AlignCenter | Qt::TextWordWrap, whyEmpty_);
        return;
    }
    if (drawing_->Ground() == SignatureGround::Transparent) painter.fillRect(area, Checkerboard());
    drawing_->Paint(painter, area);
}
