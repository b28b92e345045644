/*
 * Resolves a control, either directly or through the registry, and moves or sizes it to the
 * rectangle BoundsAfter derives from its current bounds. Drawing boards take the rectangle
 * themselves. Windows are measured by their outer frame, and child controls by their geometry.
 */
#include "set_bounds.h"

#include <QWidget>

#include "control_registry.h"
#include "drawing_board.h"

QRect BoundsAfter(const QRect& current, std::optional<int> left, std::optional<int> top,
                  std::optional<int> width, std::optional<int> height) {
    QRect bounds = current;
    if (left) bounds.moveLeft(*left);
    if (top) bounds.moveTop(*top);
    // A width of -1 keeps the current width, the same as leaving it out; the height follows the
    // same rule.
    if (width && *width != -1) bounds.setWidth(*width);
    if (height && *height != -1) bounds.setHeight(*height);
    return bounds;
}

void SetBounds(QWidget* control, std::optional<int> left, std::optional<int> top,
               std::optional<int> width, std::optional<int> height) {
    if (control == nullptr) return;
    const bool window = control->isWindow();
    // For a window the current rectangle is its outer frame, so a request and the comparison both
    // work in frame coordinates.
    const QRect current =
        window ? QRect(control->frameGeometry().topLeft(), control->frameGeometry().size())
               : control->geometry();
    const QRect bounds = BoundsAfter(current, left, top, width, height);
    // Equal rectangles return before any move or resize, so the control gets no move or resize
    // call.
    if (bounds == current) return;
    if (auto* board = qobject_cast<DrawingBoard*>(control)) {
        board->SetOuterBounds(bounds);
    } else if (window) {
        // A window's bounds are its outer frame; the frame itself stays as it is.
        const QMargins frame(control->geometry().left() - current.left(),
                             control->geometry().top() - current.top(),
                             current.right() - control->geometry().right(),
                             current.bottom() - control->geometry().bottom());
        // Example: frame at (100,50) with size 406x329 and client area at (103,76) with size
        // 400x300 give margins 3, 26, 3, 3. A request for 506x429 then resizes the client area to
        // 500x400.
        control->move(bounds.topLeft());
        control->resize(bounds.size().shrunkBy(frame));
    } else {
        control->setGeometry(bounds);
    }
}

void SetBounds(ControlRef control, std::optional<int> left, std::optional<int> top,
               std::optional<int> width, std::optional<int> height) {
    // An unregistered reference finds null, and the pointer overload returns at once on null.
    SetBounds(ControlRegistry::FindAs<QWidget>(control), left, top, width, height);
}
