#pragma once

#include <QList>
#include <QString>
#include <memory>

// Which of the toolkit's font families can write a name: the program's own faces and every
// family the system and the user installed, as QFontDatabase lists them.

struct NameFamily {
    QString family;   // as the toolkit lists it, and as a design names it
    QString chinese;  // the face's own Chinese name for the family; empty when it has none
    // What a reader is shown: the Chinese name where there is one.
    QString Shown() const { return chinese.isEmpty() ? family : chinese; }
};

struct NameFamilies {
    QString name;
    QList<NameFamily> writing;  // in the toolkit's order of families
    int lacking = 0;            // families that lack a character of the name
};

// The characters a face must have to write the name: all but spaces and invisible
// format marks, each once.
QList<char32_t> CharactersToWrite(const QString& name);

// Whether the family's face, as a design draws it (its regular face, no fallback), has
// every character of the name but the spaces. A name with nothing to write has none.
bool FamilyWritesName(const QString& family, const QString& name);

// The families that write the name and how many do not. Worked out once per name and
// kept until the toolkit's list of families changes; later asks share the answer. The
// characters of every family are read once per list of families, from the platform's
// font catalogue where it records them, without opening the faces.
std::shared_ptr<const NameFamilies> FamiliesWritingName(const QString& name);
