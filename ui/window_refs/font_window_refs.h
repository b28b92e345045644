#pragma once

#include <cstdint>

// The number of the font download window.
inline constexpr std::uint32_t kFontWindowNumber = 0x52010063;
