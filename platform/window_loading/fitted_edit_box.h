#pragma once

#include <QLineEdit>
#include <QMargins>

// An edit box of fixed size whose text stays whole under any style. A style with a thick
// frame or wide padding (Adwaita gives the text margins of its own) can leave less
// height for the text than the box's font needs, and the toolkit then cuts the text's
// top and bottom rows. Such a box lends the text the rows between its frame and its
// padding, where the text keeps the place the style gave it as far as those rows allow;
// the horizontal margins, and a box with room enough, stay as the style made them.
class FittedEditBox : public QLineEdit {
    Q_OBJECT

  public:
    FittedEditBox(const QString& text, QWidget* parent);

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FitText();

    QMargins styleMargins_;   // the text margins as the style set them
    QMargins fittedMargins_;  // the text margins as set here
};
