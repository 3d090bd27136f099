// A message's text as its own lines: what saving, printing and quoting work from, so no
// line is cut to the screen's width and no line is left out.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qwk {

// The lines of a text in QWK form (ended by 0xE3), whole: tabs expanded to stops every 8
// columns, trailing blanks removed, the blank lines (and blank fill) at its end left out.
std::vector<std::string> TextLinesOf(std::string_view text);

}  // namespace qwk
