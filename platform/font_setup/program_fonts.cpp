/*
 * Sets up fonts once per process through a static initialiser: it registers the bundled faces,
 * then installs the family check and the coverage reader.
 */
#include "program_fonts.h"

#include "bundled_fonts.h"
#include "catalogue_coverage.h"
#include "family_coverage.h"
#include "installed_families.h"
#include "stand_in_fonts.h"

int SetUpProgramFonts() {
    static const int registered = [] {
        const int count = RegisterBundledFonts();
        PutFoundFamilyFirst(MayBeInstalledFamily);
        SetFamilyCoverageReader(ReadCatalogueCoverage);
        return count;
    }();
    return registered;
}
