// Keys that change the text of the cursor line or split and join lines.
#pragma once
#include "editor/edit_window.h"
#include "platform/keys.h"

namespace editor {

// Acts on an editing key (characters, Tab, Enter, Backspace, Del and the line-deleting
// keys); false when key is not one.
bool HandleEditingKey(EditWindow& w, platform::KeyCode key);

}  // namespace editor
