#pragma once

// Gives the main window's preview boards their menus and the keys of the signature
// window, with the save dialogs that the main window keeps for the run.
void AddBoardMenus();
