#pragma once

#include <QByteArray>

#include "character_ranges.h"

// The characters a face maps to glyphs, read from its 'cmap' table: the Unicode subtables
// of formats 4 (the basic plane) and 12 (every plane), the fuller one where a face has
// both. A table that is short or damaged gives what could be read, never more.
CharacterRanges CmapCharacters(const QByteArray& cmap);
