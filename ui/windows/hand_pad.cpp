/*
 * A widget the user writes on with the mouse, a tablet pen or a finger, feeding points to
 * HandDrawing and painting the outlines it returns. CanvasToWidget scales the kHandCanvas area
 * evenly and centres it in the widget, and input is mapped back into canvas coordinates through
 * its inverse. Two pixmaps the size of the widget hold the faint model and the written strokes.
 * beforeStroke_ keeps the strokes without the one being written, so PenUp can swap that stroke's
 * pieces for its finished outline. Both pixmaps are painted again from scratch on every resize,
 * because the scale changes.
 */
#include "hand_pad.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

#include "hand_drawing.h"

namespace {

const QColor kPadInk(0x10, 0x10, 0x30);
// Its low alpha lets the model show faintly beneath the strokes.
const QColor kModelInk(0x1A, 0x2F, 0x8C, 0x38);
const QColor kFrame(0xC8, 0xC8, 0xC8);

}  // namespace

HandPad::HandPad(HandDrawing& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing) {
    setAccessibleName(QStringLiteral("手写板"));
    setObjectName(accessibleName());
    setAttribute(Qt::WA_AcceptTouchEvents);
    // paintEvent fills its whole area with white, so the toolkit need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
    Describe();
}

QSize HandPad::sizeHint() const {
    return kHandCanvas.toSize();
}

QSize HandPad::minimumSizeHint() const {
    return kHandCanvas.toSize();
}

QTransform HandPad::CanvasToWidget() const {
    // The smaller of the two ratios keeps the canvas's shape. A widget twice the canvas's width
    // and just its height gets scale 1, with half the spare width on each side.
    const qreal scale = std::min(width() / kHandCanvas.width(), height() / kHandCanvas.height());
    const QPointF corner((width() - scale * kHandCanvas.width()) / 2,
                         (height() - scale * kHandCanvas.height()) / 2);
    // The point is scaled first and then shifted, because QTransform applies the left factor
    // first.
    return QTransform::fromScale(scale, scale) * QTransform::fromTranslate(corner.x(), corner.y());
}

void HandPad::SetModel(const QList<QPainterPath>& model) {
    model_ = model;
    PaintModel();
    update();
}

void HandPad::SetModelShown(bool shown) {
    modelShown_ = shown;
    update();
}

QPixmap HandPad::Blank() const {
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels, so strokes stay sharp on high-density screens.
    QPixmap picture((QSizeF(size()) * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

void HandPad::PaintModel() {
    modelPicture_ = Blank();
    QPainter painter(&modelPicture_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(CanvasToWidget());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kModelInk);
    for (const QPainterPath& outline : model_)
        painter.drawPath(outline);
}

void HandPad::PaintPiece(const QPainterPath& piece, QPixmap& onto) {
    if (piece.isEmpty()) return;
    QPainter painter(&onto);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(CanvasToWidget());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPadInk);
    painter.drawPath(piece);
}

void HandPad::PaintAll() {
    // Every finished outline is painted again at the current scale; the snapshot then holds them
    // all.
    strokes_ = Blank();
    for (const QPainterPath& outline : drawing_.Outlines())
        PaintPiece(outline, strokes_);
    beforeStroke_ = strokes_;
    update();
}

void HandPad::StrokesReplaced() {
    PaintAll();
    Describe();
}

void HandPad::Describe() {
    setAccessibleDescription(QStringLiteral("%1 笔").arg(drawing_.StrokeCount()));
}

void HandPad::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PaintModel();
    PaintAll();
}

void HandPad::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.setClipRect(area);
    painter.fillRect(area, Qt::white);
    // Both pixmaps cover the whole widget, so they are drawn at its origin, the model beneath the
    // strokes.
    if (modelShown_) painter.drawPixmap(0, 0, modelPicture_);
    painter.drawPixmap(0, 0, strokes_);
    painter.setPen(kFrame);
    // The frame marks the canvas inside the widget, pulled in by one pixel so the pen's line stays
    // within it.
    painter.drawRect(
        CanvasToWidget().mapRect(QRectF(QPointF(0, 0), kHandCanvas)).adjusted(0, 0, -1, -1));
}

void HandPad::PenDown(QPointF position, qreal pressure, qint64 timeMs) {
    // A stroke left open, for example by a release that never arrived, is finished before a new
    // one begins.
    if (drawing_.Writing()) PenUp();
    beforeStroke_ = strokes_;
    const QPointF at = CanvasToWidget().inverted().map(position);
    const QPainterPath piece = drawing_.BeginStroke({at, pressure, timeMs});
    PaintPiece(piece, strokes_);
    // Only the piece's area is repainted, grown by 2 pixels so its antialiased edge is included.
    update(CanvasToWidget().mapRect(piece.boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void HandPad::PenMove(QPointF position, qreal pressure, qint64 timeMs) {
    if (!drawing_.Writing()) return;
    const QPointF at = CanvasToWidget().inverted().map(position);
    const QPainterPath piece = drawing_.AddPoint({at, pressure, timeMs});
    // An empty piece means nothing new to paint.
    if (piece.isEmpty()) return;
    PaintPiece(piece, strokes_);
    update(CanvasToWidget().mapRect(piece.boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2));
}

void HandPad::PenUp() {
    if (!drawing_.Writing()) return;
    const QPainterPath outline = drawing_.EndStroke();
    // The pieces give way to the finished stroke, tapered at its end.
    strokes_ = beforeStroke_;
    PaintPiece(outline, strokes_);
    beforeStroke_ = strokes_;
    update();
    Describe();
    emit StrokesChanged();
}

void HandPad::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // Mouse and touch pass -1 as the pressure, since they report none.
    PenDown(event->position(), -1, qint64(event->timestamp()));
}

void HandPad::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    PenMove(event->position(), -1, qint64(event->timestamp()));
}

void HandPad::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    // The release position becomes the stroke's last point before it ends.
    PenMove(event->position(), -1, qint64(event->timestamp()));
    PenUp();
}

void HandPad::tabletEvent(QTabletEvent* event) {
    const qreal pressure = event->pressure();
    const qint64 time = qint64(event->timestamp());
    switch (event->type()) {
        case QEvent::TabletPress:
            PenDown(event->position(), pressure, time);
            break;
        case QEvent::TabletMove:
            // Moves with no button down are the pen hovering, and are ignored.
            if (event->buttons() != Qt::NoButton) PenMove(event->position(), pressure, time);
            break;
        case QEvent::TabletRelease:
            PenUp();
            break;
        default:
            return QWidget::tabletEvent(event);
    }
    // Accepted, so that no mouse event repeats the pen's way.
    event->accept();
}

bool HandPad::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            auto* touch = static_cast<QTouchEvent*>(event);
            const qint64 time = qint64(touch->timestamp());
            // A cancelled touch ends the stroke the same way a lifted finger does, and keeps it.
            if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
                PenUp();
            } else if (!touch->points().isEmpty()) {
                // The first finger writes; others are ignored.
                const QEventPoint& point = touch->points().first();
                if (event->type() == QEvent::TouchBegin)
                    PenDown(point.position(), -1, time);
                else
                    PenMove(point.position(), -1, time);
            }
            event->accept();
            // Accepting the touch begin is what makes the widget receive the rest of that touch
            // sequence.
            return true;
        }
        default:
            return QWidget::event(event);
    }
}
