#pragma once

// The program's faces: registers the typefaces that come with it, and from then on puts
// the first installed family of a list first. The program calls it before its first
// window, and so does every test and benchmark that draws a name, so that they draw with
// the same faces. Later calls change nothing; returns how many faces the first call
// registered.
int SetUpProgramFonts();
