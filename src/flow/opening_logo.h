// The picture of the opening screen: the program's name in block letters, the line
// "For QWK-Compatible Mail Systems" and the name and version in a small box.
#pragma once
#include <array>

#include "platform/screen.h"

namespace flow {

inline constexpr int kLogoRows = 9;
inline constexpr int kLogoColumns = 72;

using LogoPicture = std::array<std::array<platform::Cell, kLogoColumns>, kLogoRows>;

// The colour version, or the monochrome one (attributes 7 and 15 only).
const LogoPicture& OpeningLogo(bool colour);

}  // namespace flow
