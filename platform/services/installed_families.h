#pragma once

#include <QString>

// Whether an installed face, or one the program registered, answers to the family name.
// True where the platform cannot tell cheaply, so that a caller only ever leaves out a
// family that is certainly missing.
bool FamilyMayBeInstalled(const QString& family);
