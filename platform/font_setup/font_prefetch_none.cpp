#include "font_prefetch.h"

// The toolkit reads fonts through its own platform database here, which reads a face
// only when it is registered.

QString ExecutableFolder() {
    return {};
}

void StartFontPrefetch(const QString&) {}

QStringList FinishFontPrefetch(const QString&) {
    return {};
}
