#pragma once

// Sets up the services the program's windows draw and behave with: the bundled typefaces
// with the first installed family of a list put first, the program's icon, the toolkit's
// Chinese texts, the owner of modal windows and the floating-point mode. The program calls
// it before its first window, and so does every test and benchmark that loads the main
// window, so that both draw with the same faces. Later calls change nothing.
void SetUpProgramServices();
