// The prose of the help pages, one text per help context: pages separated by '\f',
// lines by '\n' (at most 9 pages of 19 lines of 60 characters).
#pragma once

namespace ui {

// The text of context 1..99; null for any other.
const char* HelpText(int context);

}  // namespace ui
