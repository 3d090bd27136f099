// Finding a text in the viewer's screen lines: the Find dialog, the search and its box.
#pragma once
#include <string>
#include <vector>

#include "reading/line_index.h"

namespace reading {

constexpr int kViewerFindMax = 50;

// The first screen line from start, stepping by step (+1 or -1), whose text from its
// start to the end of its file line holds findText (already upper-cased) ignoring case;
// -1 when none does.
int FindScreenLine(const ViewText& text, const std::vector<LineStart>& index,
                   const std::string& findText, int start, int step);

// The Find dialog: edits findText (upper-cased, the first typed character replaces it);
// true on Enter with a text to look for.
bool AskFindText(std::string& findText);

// FindScreenLine behind a "Searching, please wait..." box; a miss shows "String not
// found" as a warning.
int SearchScreenLines(const ViewText& text, const std::vector<LineStart>& index,
                      const std::string& findText, int start, int step);

}  // namespace reading
