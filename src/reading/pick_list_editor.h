// The window in which a pick list is browsed, edited and an entry chosen.
#pragma once
#include <string>

#include "reading/pick_list.h"

namespace reading {

inline constexpr const char* kNoElementsText = "(no elements, Alt-A to add)";
inline constexpr const char* kListAlreadyOpen = "This pick list is already open for editing";

// Shows the list in a framed window at (row, col) of the screen, height rows and width
// columns inside; Alt-A adds initialText as a new entry and edits it. True when the user
// chose an entry; its index is then list.Position(). A list already open in an editor
// is not opened a second time: the user is told, and the result is false.
bool PickListEditor(const std::string& initialText, int row, int col, int height, int width,
                    const std::string& title, PickList& list);

}  // namespace reading
