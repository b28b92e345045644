#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "practice_sheet.h"

// A small picture of the practice sheet's page. It is made again a moment after the
// window's choices last changed, so that typing and the signature's own preview never wait
// for the whole sheet to be laid out and drawn; and whenever it is shown at another size
// or pixel ratio than it was made for, so that it is whole and sharp from the first frame.
class PracticeSheetPreview : public QWidget {
    Q_OBJECT

  public:
    explicit PracticeSheetPreview(QWidget* parent);

    void Show(const SignatureDesign& design, const PracticeSheetOptions& options);

    QSize sizeHint() const override { return {160, 226}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Draw();
    QRectF PageArea() const;
    QSize PagePixels() const;

    SignatureDesign design_;
    PracticeSheetOptions options_;
    QTimer pending_;
    QImage page_;
    bool shown_ = false;  // Show has been called: there is a design to draw
};
