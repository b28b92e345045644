#pragma once

#include <QWidget>

class SignatureDrawing;

// The signature window's live picture: the signature scaled to fit, drawn from its
// outlines at the screen's own resolution, over a checkerboard where its ground is
// transparent.
class SignaturePreview : public QWidget {
    Q_OBJECT

  public:
    explicit SignaturePreview(QWidget* parent);

    // The drawing shown; it must outlive the preview or be replaced first. Without a
    // picture, `whyEmpty` is shown in its place.
    void Show(const SignatureDrawing* drawing, const QString& whyEmpty = QString());
    // Where the picture is drawn, in the widget's coordinates; empty without a picture.
    QRectF PictureArea() const;

    QSize sizeHint() const override { return {520, 220}; }
    QSize minimumSizeHint() const override { return {240, 110}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const SignatureDrawing* drawing_ = nullptr;
    QString whyEmpty_;
};
