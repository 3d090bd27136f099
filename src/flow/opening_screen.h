// The opening screen behind everything: the logo, the hint line and the version on the
// status line. Drawn once per run.
#pragma once

#include "ui/version.h"

namespace flow {

inline constexpr const char* kVersionStatus = " ORVO Version " ORVO_VERSION;

// False at start; set by DrawOpeningScreen.
extern bool OpeningScreenDrawn;

// Draws the opening screen on the background window, unless it was drawn before.
void DrawOpeningScreen();

}  // namespace flow
