#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The face that draws each character of a text in a font, as the toolkit lays it out
// (its own choice among the font's families and the platform's fallbacks): one entry
// per character, surrogate pairs counted once, empty where no face has the character.
QStringList FacesOfCharacters(const QFont& font, const QString& text);
