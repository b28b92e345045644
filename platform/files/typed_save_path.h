#pragma once

#include <QString>

// The toolkit's dialog reads a name field holding a quote as several quoted names and
// keeps only the parts between quotes. Such a name is taken whole instead.
bool ToolkitSplitsTypedName(const QString& typed);

// The full path that a name typed in a save dialog stands for, taken exactly as typed:
// relative to `folder` unless it is absolute, a leading "~" standing for the home folder,
// and `defaultSuffix` added when the name has no extension (as the toolkit adds it).
QString TypedSavePath(const QString& typed, const QString& folder, const QString& defaultSuffix);

// The characters that the file system cannot take in a name; none on Linux and macOS.
QString CharactersRefusedInNames();

// The extension that names a file's type: what follows the last dot of its name, spaces
// around it aside, in lower case ("x.PNG " gives "png").
QString TypeExtensionOf(const QString& path);
