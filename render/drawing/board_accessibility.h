#pragma once

// Lets assistive technology see drawing boards as pictures (not as empty fillers), named
// and described by what their owners set; a board with a menu offers the "show menu"
// action. Safe to call more than once.
void InstallBoardAccessibility();
