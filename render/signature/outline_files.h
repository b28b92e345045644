#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

// The files of a picture drawn from outlines at kSignatureDotsPerInch, shared by the
// signature and the seal: `paint` draws the picture scaled to fill the rectangle it is
// given. Each returns nothing when the picture cannot be made.
using PaintOutlines = std::function<void(QPainter& painter, const QRectF& target)>;

// The picture's pixels on `ground`, recording its resolution.
QImage OutlineImage(QSize pixels, QImage::Format format, const QColor& ground,
                    const PaintOutlines& paint);
QByteArray PngOf(const QImage& image);
// An SVG of outlines that states its size in points, exactly the pixels' at the
// resolution, and carries `title` escaped (none when empty).
QByteArray OutlineSvg(QSize pixels, const QString& title, const PaintOutlines& paint);
// A one-page PDF titled `title`: the page is the smallest whole number of points that
// holds the picture (a PDF's page is), the picture at its printed size in its middle.
QByteArray OutlinePdf(QSize pixels, const QString& title, const PaintOutlines& paint);
