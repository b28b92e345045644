#include "board_accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* BoardAsPicture(const QString& className, QObject* object) {
    if (className != QLatin1String("DrawingBoard") || !object->isWidgetType()) return nullptr;
    // Name and description come from the widget's accessible name and description; a
    // hidden board is reported invisible, so readers pass over it.
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

}  // namespace

void InstallBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardAsPicture);
        return true;
    }();
    (void)installed;
}
