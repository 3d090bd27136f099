// Finding a text in the viewer's screen lines: the Find dialog, the search and its box.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "reading/line_index.h"

namespace reading {

constexpr int kViewerFindMax = 50;
// FindScreenLine's answer when it was told to stop.
constexpr int kSearchStopped = -2;
// How much text a search reads between two looks at whether it must stop.
constexpr size_t kSearchPollBytes = 256 * 1024;

// The first screen line from start, stepping by step (+1 or -1), where findText (already
// upper-cased) begins, ignoring case: a screen line holds a hit that starts in its own
// part of the file line, so each hit belongs to exactly one screen line and the cost is
// linear in the text, however long its lines. -1 when none does. shouldStop, when given,
// is asked after every kSearchPollBytes of text read; true ends the search with
// kSearchStopped.
int FindScreenLine(const ViewText& text, const std::vector<LineStart>& index,
                   const std::string& findText, int start, int step,
                   const std::function<bool()>& shouldStop = nullptr);

// The Find dialog: edits findText (upper-cased, the first typed character replaces it);
// true on Enter with a text to look for.
bool AskFindText(std::string& findText);

// FindScreenLine behind a "Searching, please wait..." box; Esc pressed while it runs
// stops it (kSearchStopped, nothing shown). A miss shows "String not found" as a warning.
int SearchScreenLines(const ViewText& text, const std::vector<LineStart>& index,
                      const std::string& findText, int start, int step);

}  // namespace reading
