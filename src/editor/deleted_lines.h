// Deleting the cursor line onto the shared stack of deleted lines, and restoring.
#pragma once
#include "editor/edit_window.h"

namespace editor {

// Deletes the cursor line (not at the end-of-text mark) and pushes it onto the stack;
// the oldest of kDeletedLinesKept lines is dropped first.
void DeleteCursorLine(EditWindow& w);
// Restores a cursor line changed since it was loaded; otherwise inserts the newest
// deleted line at the cursor line (not when the text is full).
void RestoreLine(EditWindow& w);

}  // namespace editor
