/*
 * Attaches a context menu to each preview board listed in previewBoards. The menu copies or saves
 * the board's signature, and both items are disabled when the board's shown name is blank.
 */
#include "signature_menu.h"

#include <QMenu>
#include <QPointer>

#include "control_properties.h"
#include "drawing_board.h"
#include "shared_lists.h"
#include "shown_name.h"
#include "signature_use.h"

namespace {

void ShowSignatureMenu(DrawingBoard& board, QPoint at) {
    // The menu runs its own event loop, which may destroy the board, so the guard is checked
    // before the board is used again.
    const QPointer<DrawingBoard> guard(&board);
    // A board without a name has no signature to give.
    const bool hasName = !ShownName(board).trimmed().isEmpty();
    QMenu menu;
    menu.setAccessibleName(board.accessibleName());
    QAction* copy = menu.addAction(QStringLiteral("复制签名"));
    QAction* save = menu.addAction(QStringLiteral("另存签名…"));
    copy->setEnabled(hasName);
    save->setEnabled(hasName);
    // A dismissed menu returns null, which matches neither action.
    QAction* chosen = menu.exec(board.mapToGlobal(at));
    if (guard.isNull()) return;
    if (chosen == copy) CopySignature(board);
    if (chosen == save) SaveSignature(board);
}

}  // namespace

void AddSignatureMenus() {
    const std::int32_t count = previewBoards.Count();
    // The list is indexed from 1 to Count inclusive.
    for (std::int32_t i = 1; i <= count; ++i) {
        DrawingBoard* board = FindBoard(previewBoards.At(i));
        // Entries whose board cannot be found get no menu.
        if (board == nullptr) continue;
        board->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(board, &QWidget::customContextMenuRequested, board,
                         [board](QPoint at) { ShowSignatureMenu(*board, at); });
    }
}
