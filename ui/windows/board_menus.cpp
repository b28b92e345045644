/*
 * Gives the preview boards their signature menus, using the first style board to find the main
 * window. When that board is missing, nothing is added. A single save-dialogs object, owned by
 * that window, is shared by the save and design actions.
 */
#include "board_menus.h"

#include "control_properties.h"
#include "drawing_board.h"
#include "main_window_refs.h"
#include "signature_menu.h"
#include "signature_save_dialogs.h"
#include "signature_use.h"
#include "signature_window.h"

void AddBoardMenus() {
    DrawingBoard* first = FindBoard(kStyleBoards.front());
    if (first == nullptr) return;
    auto* dialogs = new SignatureSaveDialogs(first->window());
    AddSignatureMenus({
        .copy = CopyBoardSignature,
        .save = [dialogs](DrawingBoard& board) { SaveBoardSignature(board, dialogs->Signature()); },
        .design = [dialogs](DrawingBoard& board) { OpenSignatureWindow(board, *dialogs); },
    });
}
