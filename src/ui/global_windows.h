// The small windows behind global keys: the about window (Alt-W), the look under the
// current window (Ctrl-Home) and the blank window (Ctrl-End).
#pragma once
#include <string>

namespace ui {

class Window;

// Program name and version with the build date; any key closes it.
void ShowAboutWindow();
// Hides window and companion (either may be null), waits for any key or button, shows
// them again in their old stacking order.
void LookUnder(Window* window, Window* companion);
// An empty window labelled "This window intentionally left blank"; any key closes it.
void ShowBlankWindow();

// The version line of the about window: "This version (2.1) was compiled on yy-mm-dd at
// hh:mmam". buildDate and buildTime are in the compiler's __DATE__ / __TIME__ forms.
std::string VersionLine(const std::string& version, const std::string& buildDate,
                        const std::string& buildTime);

}  // namespace ui
