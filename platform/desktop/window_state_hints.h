#pragma once

class QWidget;

// States a desktop reads from a top-level window that the toolkit has no setting for.
// Call them before the window is first shown. Where the desktop has no such states they
// do nothing: a window with an owner gets no task-bar entry of its own anyway, and a
// modal window takes the input from the windows it holds by itself.

// Asks the desktop to leave the window out of its task bar.
void KeepOffTaskBar(QWidget* window);
// Tells the desktop that the window holds the windows below it until it closes.
void MarkModal(QWidget* window);
