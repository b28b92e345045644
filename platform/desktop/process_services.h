#pragma once

// Small services around the process that differ between platforms.

// The current folder becomes the folder of the program file, when its path has one.
void SetCurrentFolderToProgramFolder();

// Points the user's and the system's settings where nothing can be kept (on Unix, below
// /dev/null; elsewhere a folder of this run, removed when the process ends): Qt's own
// parts (the file dialog's history, last folder and view) then keep no state that a later
// run reads. Call it before anything reads settings. Takes effect where settings are
// files (Linux and the other Unix desktops); the registry and macOS preferences do not
// follow it.
void KeepNoSettingsBetweenRuns();

// Rounding to nearest with every floating-point exception masked.
void SetDefaultFloatingPointMode();
