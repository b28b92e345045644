#pragma once

#include <functional>

class DrawingBoard;

// What a board's menu does for the board it was opened on.
struct BoardMenuActions {
    std::function<void(DrawingBoard&)> copy;    // 复制签名
    std::function<void(DrawingBoard&)> save;    // 另存签名…
    std::function<void(DrawingBoard&)> design;  // 设计签名…, the signature window
};

// Gives each preview board a menu, shown by a right click or by the board's accessible
// "show menu" action, with "复制签名" and "另存签名…" for the style's signature and
// "设计签名…", which opens the signature window. Ctrl+1 to Ctrl+6 open that window for
// boards 1 to 6 from anywhere in the main window, since the boards take no keyboard
// focus and the Tab order stays as it is.
void AddSignatureMenus(const BoardMenuActions& actions);
