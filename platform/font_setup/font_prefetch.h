#pragma once

#include <QString>
#include <QStringList>

// Where the toolkit takes its fonts from fontconfig, reading the system's font
// configuration and the program's own faces is the slowest step before a first frame
// that draws text. It needs no toolkit, so it can run on a second thread while the
// application object is being made. Elsewhere these functions do nothing.

// The folder of the running executable, found without an application object; empty
// where that is not known.
QString ExecutableFolder();

// Starts reading the font configuration and every face in `folder` on a second thread.
// Safe before QApplication exists; a second call while one is pending does nothing.
void StartFontPrefetch(const QString& folder);

// Waits for the reading started for `folder` and hands its faces to the toolkit. Returns
// the names of the files whose families the toolkit's font list now holds; the caller
// registers any other file itself. Call on the GUI thread once QApplication exists.
QStringList FinishFontPrefetch(const QString& folder);
