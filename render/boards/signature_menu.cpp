/*
 * Wires each preview board to a context menu and a window-wide shortcut. AddSignatureMenus
 * connects both for each board, capturing the board and its 1-based number. ShowSignatureMenu
 * builds a fresh menu on each request, enabling copy and save only when the board records a shown
 * name, and hands the chosen board to the caller's actions.
 */
#include "signature_menu.h"

#include <QMenu>
#include <QPointer>
#include <QShortcut>

#include "control_properties.h"
#include "drawing_board.h"
#include "shared_lists.h"
#include "shown_name.h"

namespace {

// Ctrl and the board's number.
QKeySequence WindowKeys(std::int32_t board) {
    // Key_0 plus the number picks the digit key: board 3 gives Ctrl+3.
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + board));
}

void ShowSignatureMenu(DrawingBoard& board, std::int32_t number, QPoint at,
                       const BoardMenuActions& actions) {
    const QPointer<DrawingBoard> guard(&board);
    // A board without a name has no signature to give; its window can still make one.
    const bool hasName = !ShownName(board).trimmed().isEmpty();
    QMenu menu;
    menu.setAccessibleName(board.accessibleName());
    QAction* copy = menu.addAction(QStringLiteral("复制签名"));
    QAction* save = menu.addAction(QStringLiteral("另存签名…"));
    QAction* design = menu.addAction(QStringLiteral("设计签名…"));
    copy->setEnabled(hasName);
    save->setEnabled(hasName);
    // Shown beside the item; the keys themselves belong to the main window.
    design->setShortcut(WindowKeys(number));
    design->setShortcutVisibleInContextMenu(true);
    design->setShortcutContext(Qt::WidgetShortcut);
    QAction* chosen = menu.exec(board.mapToGlobal(at));
    // exec runs its own event loop, in which the board may be destroyed; the guard then keeps the
    // actions from touching it.
    if (guard.isNull()) return;
    if (chosen == copy) actions.copy(board);
    if (chosen == save) actions.save(board);
    if (chosen == design) actions.design(board);
}

}  // namespace

void AddSignatureMenus(const BoardMenuActions& actions) {
    const std::int32_t count = previewBoards.Count();
    for (std::int32_t i = 1; i <= count; ++i) {
        DrawingBoard* board = FindBoard(previewBoards.At(i));
        if (board == nullptr) continue;
        board->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(
            board, &QWidget::customContextMenuRequested, board,
            [board, i, actions](QPoint at) { ShowSignatureMenu(*board, i, at, actions); });
        auto* keys = new QShortcut(WindowKeys(i), board->window());
        keys->setContext(Qt::WindowShortcut);
        QObject::connect(keys, &QShortcut::activated, board,
                         [board, design = actions.design] { design(*board); });
    }
}
