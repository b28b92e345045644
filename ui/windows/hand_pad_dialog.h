#pragma once

#include <QDialog>
#include <QList>
#include <QPainterPath>
#include <memory>

#include "hand_drawing.h"

class HandPad;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;

// What is written by hand in a run of the program: the drawing and the best figure of
// likeness reached. Nothing of it is written to disk.
struct HandWriting {
    HandDrawing drawing;
    int bestSimilarity = -1;
};

// The run's writing, kept until the program ends so that the pad shows it again.
HandWriting& HandWritingOfTheRun();

// "手写签名": a pad to write the signature on over its model, how closely the writing
// follows it, and the way to make the writing the signature.
class HandPadDialog : public QDialog {
    Q_OBJECT

  public:
    // `model`: the signature's outlines in any units; they are placed on the pad's canvas.
    HandPadDialog(HandWriting& writing, const QList<QPainterPath>& model,
                  QWidget* parent = nullptr);

    HandPad& Pad() { return *pad_; }
    // The figure shown, or -1 for "—".
    int SimilarityShown() const { return similarity_; }

  signals:
    // "用作签名": a copy of the drawing as it stands, to be the signature.
    void UseAsSignature(std::shared_ptr<const HandDrawing> drawing);

  private:
    void StrokesChanged();

    HandWriting& writing_;
    QList<QPainterPath> model_;
    HandPad* pad_ = nullptr;
    QCheckBox* showModel_ = nullptr;
    QButtonGroup* widths_ = nullptr;
    QPushButton* undo_ = nullptr;
    QPushButton* redo_ = nullptr;
    QPushButton* clear_ = nullptr;
    QLabel* similarityLabel_ = nullptr;
    QLabel* bestLabel_ = nullptr;
    QPushButton* use_ = nullptr;
    int similarity_ = -1;
};
