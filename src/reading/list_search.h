// Searching a list window for a text: the " Find in list " prompt (Alt-F) and the
// forward and backward searches (Alt-N, Alt-L) shared by both kinds of list window.
#pragma once
#include <string>

#include "platform/keys.h"
#include "reading/list_source.h"
#include "ui/window.h"

namespace reading {

constexpr size_t kMaxFindText = 40;

// The next selectable item after `from` (before it when searching backwards), wrapping
// at the ends, whose upper-cased text contains findText; `from` itself is tested last.
// -1 when no item matches or findText is empty.
int FindInList(const ListSource& items, int from, const std::string& findText, bool forward);

// Asks for the search text in a prompt placed over the list window. False on Esc.
bool AskFindText(const ui::Window& list, std::string& findText);

// Alt-F (ask, then search forwards), Alt-N (forwards) and Alt-L (backwards) from the
// highlighted item. False when key is none of them. Otherwise found is the item to
// highlight, or -1 when nothing is to move (cancelled, or not found: then the search
// text followed by "~not found in list" was shown).
bool HandleSearchKey(platform::KeyCode key, const ListSource& items, int highlighted,
                     const ui::Window& list, std::string& findText, int& found);

}  // namespace reading
