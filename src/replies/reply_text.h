// The reply text the editor saved, read back into the compose buffer's lines.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace replies {

// Lines after which a page break is due.
constexpr int kPageBreakLines = 145;

// The file's lines (CR LF or LF, a final Ctrl-Z ends it) as the compose buffer takes
// them: at most 1000, tabs expanded, cut to 80 characters, trailing blanks removed, ".pg"
// in any case as ".PG", a ".PG" put in after every 145 lines (in place of an empty line
// among the nine before, when there is one), and at most one empty line at the end.
std::vector<std::string> ReplyTextLines(std::string_view fileBytes);

}  // namespace replies
