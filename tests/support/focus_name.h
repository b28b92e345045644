#pragma once

#include <QApplication>
#include <QWidget>

// The object name of the widget that has the focus, or empty for none.
inline QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}
