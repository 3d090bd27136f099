// Searching a list window for a text: the " Find in list " prompt (Alt-F) and the
// forward and backward searches (Alt-N, Alt-L) shared by both kinds of list window.
#pragma once
#include <string>

#include "reading/list_source.h"

namespace reading {

constexpr size_t kMaxFindText = 40;

// The next selectable item after `from` (before it when searching backwards), wrapping
// at the ends, whose upper-cased text contains findText; `from` itself is tested last.
// -1 when no item matches or findText is empty.
int FindInList(const ListSource& items, int from, const std::string& findText, bool forward);

}  // namespace reading
