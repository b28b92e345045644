#pragma once

#include <cstdint>

// The number of the About window.
inline constexpr std::uint32_t kAboutWindowNumber = 0x5201003F;
