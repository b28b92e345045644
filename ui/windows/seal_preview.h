#pragma once

#include <QWidget>

class SealDrawing;

// The seal window's live picture: the seal as large as the room allows, drawn from its
// outline at the screen's resolution, on a checkerboard where the paper shows through.
class SealPreview : public QWidget {
    Q_OBJECT

  public:
    explicit SealPreview(QWidget* parent);

    // The drawing shown; it must outlive the preview or be replaced first.
    void Show(const SealDrawing* drawing);

    QSize sizeHint() const override { return {300, 300}; }
    QSize minimumSizeHint() const override { return {200, 200}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const SealDrawing* drawing_ = nullptr;
};
