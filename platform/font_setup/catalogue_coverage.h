#pragma once

#include "family_coverage.h"

// The characters and Chinese name of every family in the platform's font catalogue, read
// from the catalogue's own records without opening a face; empty where the platform keeps
// no such catalogue, and then each family is read from its face.
FamilyCoverages ReadCatalogueCoverage();
