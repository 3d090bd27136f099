// Keys that move the cursor or scroll the window without changing the text.
#pragma once
#include "editor/edit_window.h"
#include "platform/keys.h"

namespace editor {

// Acts on a cursor key; false when key is not one. The Home and End repeat counts are
// taken from w.Shared->LastKey, which the caller updates after every key.
bool HandleCursorKey(EditWindow& w, platform::KeyCode key);

// Cursor to the end of the text: the last line, after its last character.
void GoToEndOfText(EditWindow& w);

}  // namespace editor
