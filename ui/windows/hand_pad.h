#pragma once

#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <QWidget>

class HandDrawing;

// The surface a signature is written on: the drawing's canvas scaled to the widget, a faint
// model behind it, and the strokes. Mouse, pen (with its pressure) and touch all write.
// Strokes are kept in a picture at the screen's resolution, and each new point paints only
// the piece it adds; the whole is painted again only when strokes go or come back.
class HandPad : public QWidget {
    Q_OBJECT

  public:
    HandPad(HandDrawing& drawing, QWidget* parent = nullptr);

    // The model, in canvas units, and whether it shows.
    void SetModel(const QList<QPainterPath>& model);
    void SetModelShown(bool shown);
    bool ModelShown() const { return modelShown_; }

    // Where the canvas lies in the widget.
    QTransform CanvasToWidget() const;

    // The pen's way, in the widget's coordinates; the input events come here.
    void PenDown(QPointF position, qreal pressure, qint64 timeMs);
    void PenMove(QPointF position, qreal pressure, qint64 timeMs);
    void PenUp();

    // After undo, redo or clear: the strokes painted again.
    void StrokesReplaced();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    // A stroke was finished, taken away or put back.
    void StrokesChanged();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;

  private:
    QPixmap Blank() const;
    void PaintAll();
    void PaintModel();
    void PaintPiece(const QPainterPath& piece, QPixmap& onto);
    void Describe();

    HandDrawing& drawing_;
    QList<QPainterPath> model_;
    bool modelShown_ = true;
    QPixmap strokes_;
    // The strokes before the one being written: its finished outline replaces the pieces.
    QPixmap beforeStroke_;
    QPixmap modelPicture_;
};
