#include "catalogue_coverage.h"

// The toolkit's own font database is the only catalogue here, and it records no
// characters: every family is read from its face.
FamilyCoverages ReadCatalogueCoverage() {
    return {};
}
