// The opening screen behind everything: the logo, the hint line and the version on the
// status line. Drawn once per run.
#pragma once

namespace flow {

inline constexpr const char* kVersionStatus = " ORVO Version 2.1a";

// False at start; set by DrawOpeningScreen.
extern bool OpeningScreenDrawn;

// Draws the opening screen on the background window, unless it was drawn before.
void DrawOpeningScreen();

}  // namespace flow
