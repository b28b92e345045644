#pragma once

#include <QHash>
#include <QString>

#include "character_ranges.h"

// What each installed family writes, as the platform's font catalogue records it, so that
// the characters of every family can be known without the toolkit opening its faces.
struct FamilyCoverage {
    CharacterRanges characters;  // of the face a plain font of the family draws with
    QString chinese;             // the family's Chinese name; empty when it has none
};

// Keyed by the family's name in lower case, as the toolkit compares them.
using FamilyCoverages = QHash<QString, FamilyCoverage>;

// Reads every family the catalogue knows; a family it leaves out is read from its face.
using FamilyCoverageReader = FamilyCoverages (*)();

// Set once by the platform's font set-up; without one every family is read from its face.
void SetFamilyCoverageReader(FamilyCoverageReader reader);
FamilyCoverageReader TheFamilyCoverageReader();
