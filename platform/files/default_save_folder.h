#pragma once

#include <QString>

// Where a save dialog opens when nothing says otherwise: the user's pictures folder as
// the desktop names it, or the home folder where that folder does not exist.
QString DefaultSaveFolder();
