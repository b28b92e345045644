#pragma once

// Lets assistive technology see drawing boards as pictures (not as empty fillers), named
// and described by what their owners set. Safe to call more than once.
void InstallBoardAccessibility();
