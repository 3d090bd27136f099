// The one version of both programs, shown by the banners, the about window and the taglines.
#pragma once

#define ORVO_VERSION "2.1a"

namespace ui {

inline constexpr const char* kProgramVersion = ORVO_VERSION;

}  // namespace ui
