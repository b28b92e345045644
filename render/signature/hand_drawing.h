#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

// A signature written by hand: strokes of pen points on a canvas of fixed proportions, each
// stroke made into one filled outline that looks written rather than plotted. The pad shows
// the canvas scaled to its size; the signature and the figure of likeness read the outlines.

// A pen's sample, in canvas units; pressure runs 0–1, or is negative where the device
// reports none (a mouse, a finger), and the width then follows the speed.
struct PenPoint {
    QPointF position;
    qreal pressure = -1;
    qint64 timeMs = 0;
};

enum class PenWidth { Thin, Medium, Thick };  // 细, 中, 粗

// The canvas every drawing is held in: three times as wide as tall, one unit a pixel of the
// pad at its smallest.
inline const QSizeF kHandCanvas(720, 240);

// The width of a stroke before pressure or speed change it, in canvas units.
qreal BaseWidth(PenWidth width);

struct HandStroke {
    QList<PenPoint> points;
    // Per point: the width as pressure or speed set it (smoothed), and the distance along the
    // stroke from its start.
    QList<qreal> widths;
    QList<qreal> lengths;
    qreal baseWidth = 0;
    QPainterPath outline;  // filled; made when the stroke ends
};

class HandDrawing {
  public:
    void SetPenWidth(PenWidth width) { pen_ = width; }
    PenWidth Pen() const { return pen_; }

    // A stroke is written point by point; each point returns the outline of the piece it
    // adds, so that a pad draws only that. Points outside the canvas are kept where given.
    QPainterPath BeginStroke(const PenPoint& point);
    QPainterPath AddPoint(const PenPoint& point);
    // Makes the whole stroke's outline, tapered at both ends, and records it for undo; its
    // outline is returned. Without a stroke under way nothing happens.
    QPainterPath EndStroke();
    bool Writing() const { return writing_; }
    const HandStroke& CurrentStroke() const { return current_; }

    const QList<HandStroke>& Strokes() const { return strokes_; }
    QList<QPainterPath> Outlines() const;
    int StrokeCount() const { return int(strokes_.size()); }
    qsizetype PointCount() const;
    bool IsEmpty() const { return strokes_.isEmpty(); }

    // The history: a stroke, or the clearing of the pad, is one step.
    bool CanUndo() const { return !undo_.isEmpty(); }
    bool CanRedo() const { return !redo_.isEmpty(); }
    void Undo();
    void Redo();
    void Clear();

  private:
    void Record(QList<HandStroke> strokes);

    PenWidth pen_ = PenWidth::Medium;
    QList<HandStroke> strokes_;
    QList<QList<HandStroke>> undo_;
    QList<QList<HandStroke>> redo_;
    HandStroke current_;
    bool writing_ = false;
};
