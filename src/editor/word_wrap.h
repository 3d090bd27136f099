// Reformatting a paragraph at the right margin.
#pragma once
#include "editor/edit_window.h"

namespace editor {

// Stores the cursor line and reformats the paragraph from the cursor line down to the
// next empty line: long lines break at the last blank at or before the margin + 1 (a
// word longer than the margin is cut there), short lines take words from the next line.
// The cursor follows its text onto the next line when it was beyond a break.
void WordWrap(EditWindow& w);
// The same from line `first`, for callers that already changed Lines directly; LineBuf
// is reloaded at the end.
void WordWrapFrom(EditWindow& w, int first);

}  // namespace editor
