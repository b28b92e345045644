#pragma once

#include <QString>
#include <QStringList>

// The families a font asks for, tried in this order for each character: the family
// itself first, so an installed family is always used; then the openly licensed faces
// that stand in for it where it is missing; then the installed faces nearest to it in
// kind (brush Kai, Song, script). Only a character none of them has falls back to
// the platform's faces.
QStringList FamilyWithStandIns(const QString& family);

// Answers whether the toolkit may find a family by this name, by its own name or a
// localised one; false only where it certainly cannot.
using FamilyPresence = bool (*)(const QString& family);

// From now on FamilyWithStandIns names first, where the first family of a list is one
// that `mayBeInstalled` rules out, the first family it does not rule out, ahead of the
// rest of the list as it was (nothing changes when it is null). The toolkit draws such a
// list with that family and keeps the rest, missing families included, as its fallbacks,
// exactly as it does the whole list; but for the whole list it first asks the platform
// for the fallback faces of the missing family, once per script, which makes up much of
// the cost of the first text drawn. Lists are kept until the application's fonts change;
// font substitutions made after a list was made do not change it.
void PutFoundFamilyFirst(FamilyPresence mayBeInstalled);
