#include "freed_memory.h"

#include <QtGlobal>  // the C library's own headers first, which say whether it is glibc's

#if defined(Q_OS_LINUX) && defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnFreedMemoryToSystem() {
#if defined(Q_OS_LINUX) && defined(__GLIBC__)
    malloc_trim(0);
#endif
}
