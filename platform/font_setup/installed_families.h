#pragma once

#include <QString>

// Whether the toolkit may find a font family by this name on this system: among the
// families it lists, or among the names, in any language, of the faces fontconfig
// knows, the program's own included. True wherever that cannot be told, so a caller
// that leaves out the families ruled out never loses one the toolkit would have used.
bool MayBeInstalledFamily(const QString& family);
