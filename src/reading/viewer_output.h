// Saving and printing a viewed file: the destination dialog and the copy.
#pragma once
#include <string>

namespace reading {

// The last destinations, kept for the whole run (38 characters at most).
extern std::string ViewerSaveName;   // empty at start
extern std::string ViewerPrintName;  // "PRN" at start
constexpr int kViewerNameMax = 38;

// Asks for the destination (" Save File " or " Print File ") and appends text to it
// unchanged (at SaveDestination of the name, which the variables keep as typed). Esc or
// an empty name writes nothing.
void SaveViewedText(const std::string& text, bool printer);

}  // namespace reading
