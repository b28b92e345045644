#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "practice_sheet.h"

// A small picture of the practice sheet's page. It is made again a moment after the
// window's choices last changed, so that typing and the signature's own preview never wait
// for the whole sheet to be laid out and drawn.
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

    SignatureDesign design_;
    PracticeSheetOptions options_;
    QTimer pending_;
    QImage page_;
};
