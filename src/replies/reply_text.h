// The reply text the editor saved, read back into the compose buffer's lines.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace replies {

// Lines after which a page break is due.
constexpr int kPageBreakLines = 145;

// The lines of the editor's text (SplitEditorText) as the compose buffer takes them: at
// most 1000, trailing blanks removed, ".pg" in any case as ".PG", a ".PG" put in after
// every 145 lines (in place of an empty line among the nine before, when there is one),
// and at most one empty line at the end. leftOut tells whether lines did not fit. UTF-8
// lines (utf8 set) come wrapped and with tabs expanded already.
std::vector<std::string> ReplyTextLines(const std::vector<std::string>& fileLines, bool& leftOut, bool utf8 = false);
// The same for a file's bytes in CP437.
std::vector<std::string> ReplyTextLines(std::string_view fileBytes);

}  // namespace replies
