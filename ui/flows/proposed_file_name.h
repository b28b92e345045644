#pragma once

#include <QString>

// The file name a save dialog offers to start with: `title` (what is saved, "苏墨 草书签")
// with `suffix` added, made a name that the file system takes: no folder separator, none
// of the characters refused in names, no control character, not hidden, and short enough
// (in UTF-8 bytes) that the name and the temporary one written beside it both fit.
QString ProposedFileName(const QString& title, const QString& suffix);
