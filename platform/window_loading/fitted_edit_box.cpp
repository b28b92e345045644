#include "fitted_edit_box.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

FittedEditBox::FittedEditBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    FitText();
}

bool FittedEditBox::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    // The style has just polished the box, and may have set text margins of its own.
    if (event->type() == QEvent::Polish) FitText();
    return handled;
}

void FittedEditBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) FitText();
}

void FittedEditBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    FitText();
}

void FittedEditBox::FitText() {
    if (textMargins() != fittedMargins_) styleMargins_ = textMargins();
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Where the style puts the text, and the box's inside within its frame.
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(styleMargins_);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QRect inside = rect().adjusted(frame, frame, -frame, -frame);
    const int lineHeight = fontMetrics().height();
    QMargins margins = styleMargins_;
    if (lineHeight > contents.height() && inside.height() > contents.height()) {
        // The box centres the line in its contents, rounding as below; the line keeps
        // that place, moved up or down only as far as it must to stay inside the frame.
        int top = contents.top() + (contents.height() - lineHeight + 1) / 2;
        top = std::max(std::min(top, inside.bottom() + 1 - lineHeight), inside.top());
        const int bottom = std::min(top + lineHeight, inside.bottom() + 1);
        // Contents of exactly the line: centred there, it lies at `top`.
        margins.setTop(styleMargins_.top() + top - contents.top());
        margins.setBottom(styleMargins_.bottom() + contents.bottom() + 1 - bottom);
    }
    fittedMargins_ = margins;
    if (textMargins() != margins) setTextMargins(margins);
}
