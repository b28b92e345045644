#include "installed_families.h"

// The toolkit matches families through the platform's own font database here, whose
// names for a family are not all known to the program: every family may be installed.
bool MayBeInstalledFamily(const QString&) {
    return true;
}
