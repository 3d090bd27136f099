// Saving and printing a viewed file: the destination dialog and the copy.
#pragma once
#include <string>

namespace reading {

// The last destinations, kept for the whole run (38 characters at most).
extern std::string ViewerSaveName;   // empty at start
extern std::string ViewerPrintName;  // "PRN" at start
constexpr int kViewerNameMax = 38;

// A bare name (no "/" and no ":") is put into the configuration directory; device names
// (PRN, LPT1-LPT3, NUL) stay devices. The path is not cut: the variables keep the name as
// typed, so a long configuration directory never turns into a truncated path.
std::string ViewerDestination(const std::string& name);

// Asks for the destination (" Save File " or " Print File ") and appends text to it
// unchanged. Esc or an empty name writes nothing.
void SaveViewedText(const std::string& text, bool printer);

}  // namespace reading
