#pragma once

// Gives each preview board a menu, shown by a right click or by the board's accessible
// "show menu" action, with "复制签名" and "另存签名…" for the style's signature. The boards
// take no keyboard focus, so the Tab order stays as it is.
void AddSignatureMenus();
