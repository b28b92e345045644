#pragma once

#include <array>
#include <cstdint>

enum class NameSource { ChineseName, LatinName };

// The installed faces a style falls back on after its own family and stand-ins, nearest
// in kind first: brush Kai faces before Song ones, or the reverse for the seal style,
// whose squared strokes are nearer a Song. Hanazono Mincho, with the rarest characters
// of all, always comes last.
enum class NearestFaces { KaiFirst, SongFirst, None };

// A family and the faces tried after it for each character it lacks: the openly licensed
// faces that stand in for it where it is missing (nullptr ends the list early), then the
// nearest installed faces. All names are UTF-8 literals.
struct FaceOrder {
    const char* family;
    std::array<const char*, 3> standIns;
    NearestFaces nearest;
};

// One signature style: its label, the faces its name is drawn in, which name it draws
// and at what size in points.
struct SignatureStyle {
    const char* label;
    FaceOrder faces;
    NameSource name;
    std::int32_t size;
};

// The six styles, in the order of the boards that show them.
extern const std::array<SignatureStyle, 6> kStyleTable;

// The face of the boards' labels and the windows' texts.
extern const FaceOrder kLabelFaces;
