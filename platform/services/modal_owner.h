#pragma once

class QWidget;

// The invisible window that owns windows which must not get a task-bar entry of their own.
// It is made when a window first asks for it, since the first frame has no use for it.
void CreateModalOwnerWindow();
QWidget* ModalOwnerWindow();
void ReleaseModalOwnerWindow();
