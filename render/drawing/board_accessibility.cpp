#include "board_accessibility.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QWidget>

namespace {

bool HasMenu(const QWidget* board) {
    const Qt::ContextMenuPolicy policy = board->contextMenuPolicy();
    return policy == Qt::CustomContextMenu || policy == Qt::ActionsContextMenu;
}

// A board seen as a picture. One that has a menu offers to show it, as a right click
// does, so that a reader reaches the menu without a mouse and without the board taking
// the keyboard focus.
class BoardPicture : public QAccessibleWidget {
  public:
    explicit BoardPicture(QWidget* board) : QAccessibleWidget(board, QAccessible::Graphic) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled() && HasMenu(widget())) names << showMenuAction();
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName != showMenuAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (!widget()->isEnabled() || !HasMenu(widget())) return;
        // Posted: the reader's request returns at once, and the menu opens from the
        // event loop as for a menu key.
        const QPoint centre = widget()->rect().center();
        QCoreApplication::postEvent(widget(),
                                    new QContextMenuEvent(QContextMenuEvent::Keyboard, centre,
                                                          widget()->mapToGlobal(centre)));
    }
};

QAccessibleInterface* BoardAsPicture(const QString& className, QObject* object) {
    if (className != QLatin1String("DrawingBoard") || !object->isWidgetType()) return nullptr;
    // Name and description come from the widget's accessible name and description; a
    // hidden board is reported invisible, so readers pass over it.
    return new BoardPicture(static_cast<QWidget*>(object));
}

}  // namespace

void InstallBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardAsPicture);
        return true;
    }();
    (void)installed;
}
