#include "card_name_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "signature_design.h"

namespace {

constexpr int kNameEm = 44;
constexpr int kSmallestNameEm = 10;

}  // namespace

QString CardName::Key() const {
    return QStringLiteral("%1\n%2\n%3x%4@%5")
        .arg(family, name)
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio);
}

QImage DrawCardName(const CardName& card) {
    // An empty area or a ratio of zero or less yields a null picture.
    if (card.size.isEmpty() || card.devicePixelRatio <= 0) return {};
    const qreal ratio = card.devicePixelRatio;
    // Rounded up so the device pixels cover the whole logical area; 60×1.25 = 75 exactly, but
    // 61×1.25 = 76.25 becomes 77.
    QImage picture(int(std::ceil(card.size.width() * ratio)),
                   int(std::ceil(card.size.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return {};
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);

    SignatureDesign design;
    design.name = card.name;
    design.family = card.family;
    design.heightPixels = kNameEm;
    QFont font = SignatureFontFor(design);
    // Measured against the picture, not the screen, so that no screen is asked from here.
    const qreal width = QFontMetricsF(font, &picture).horizontalAdvance(design.name);
    if (width > card.size.width())
        font.setPixelSize(std::max(kSmallestNameEm, int(kNameEm * card.size.width() / width)));

    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(QRect(QPoint(), card.size), Qt::AlignLeft | Qt::AlignVCenter, design.name);
    return picture;
}
