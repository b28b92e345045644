#pragma once

// Whether this build runs the platform services that Windows and macOS run
// (-DGLYPHORA_PORTABLE=ON): files are saved through the toolkit's atomic save, which names
// its own temporary file, gives no error numbers and syncs no folder; the bundled faces are
// registered through the toolkit alone, and every family may be installed. A test of what
// only the POSIX or fontconfig implementations do skips there, saying why.
#if defined(GLYPHORA_PORTABLE)
inline constexpr bool kPortableBuild = true;
#else
inline constexpr bool kPortableBuild = false;
#endif
