// The 20 lines of the editor's help window, stored scrambled in the program.
#pragma once
#include <string>
#include <vector>

namespace editor {

inline constexpr int kHelpLineCount = 20;
inline constexpr int kHelpLineWidth = 60;

// The plain help lines; the program calls this once at start-up.
std::vector<std::string> UnscrambleHelpLines();

}  // namespace editor
