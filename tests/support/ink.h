#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

// What a picture shows, as the tests look at it.

// The box of the pixels that differ from the background inside `area`; empty for none.
inline QRect InkIn(const QImage& image, QRgb background, QRect area) {
    QRect ink;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// A picture laid on white, as a viewer shows a transparent one.
inline QImage OnWhite(const QImage& picture) {
    QImage white(picture.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, picture);
    return white;
}

// The mean colour of the strongly inked pixels of a picture laid on white; invalid for none.
inline QColor MeanInk(const QImage& picture) {
    const QImage image = OnWhite(picture);
    double red = 0, green = 0, blue = 0;
    long long count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qGray(pixel) > 128) continue;
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
            ++count;
        }
    if (count == 0) return {};
    return QColor(int(red / count), int(green / count), int(blue / count));
}
