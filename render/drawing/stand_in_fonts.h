#pragma once

#include <QString>
#include <QStringList>

// The families a font asks for, tried in this order for each character: the family
// itself first, so an installed family is always used; then the openly licensed faces
// that stand in for it where it is missing; then the installed faces nearest to it in
// kind (brush Kai, Song, script). Only a character none of them has falls back to
// the platform's faces.
QStringList FamilyWithStandIns(const QString& family);
