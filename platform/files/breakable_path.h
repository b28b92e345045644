#pragma once

#include <QString>

// Paths shown in a message: a long one has no spaces for the text to wrap at, so the box
// would grow as wide as the path, past the screen's edge.

// The path with zero-width spaces where a line may end: after each folder separator, and
// inside a long unbroken run of characters after every `run` of them. Characters stay
// whole (a letter and its marks, an emoji and its modifiers); nothing visible changes.
QString WithLineBreaks(const QString& path, int run = 16);

// The path with characters from its middle left out and shown as "…", so that `keep`
// whole characters remain: its start and, longer, its end (the file's name) stay readable. A path
// of at most `keep` characters is returned as it is.
QString CutInTheMiddle(const QString& path, qsizetype keep);
