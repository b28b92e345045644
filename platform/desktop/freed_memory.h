#pragma once

// Hands memory the program has freed back to the system. The C library of Linux keeps
// what threads freed in their own pools, where a few long-lived blocks hold whole pools
// in place; this asks it to release every free page. Costs a few milliseconds: call it
// after something large has gone (a window that drew with many faces has closed). Does
// nothing where the C library offers no such call.
void ReturnFreedMemoryToSystem();
