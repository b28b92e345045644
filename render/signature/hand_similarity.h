#pragma once

#include <QList>
#include <QPainterPath>

// How closely a drawing follows its model, as a figure 0–100; -1 when either has no ink.
// Both are in canvas units (kHandCanvas). Both are drawn on a coarse grid over the canvas;
// the figure is the F-score of two shares: of the drawn ink, how much lies near the model's
// ink (precision), and of the model's ink, how much has drawn ink near it (recall), "near"
// being within a few grid cells. It depends on the outlines alone, so the same drawing
// always gets the same figure.
int Similarity(const QList<QPainterPath>& drawing, const QList<QPainterPath>& model);

// A signature's outlines placed on the canvas as a model to write over: its ink centred,
// as tall as a comfortable line of writing, narrower than the canvas.
QList<QPainterPath> ModelOnCanvas(const QList<QPainterPath>& outlines);
