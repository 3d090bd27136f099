// The " Read file " window: a one-row field for the name of a file to read into the text.
#pragma once
#include <string>

#include "platform/keyboard.h"
#include "ui/window.h"

namespace editor {

inline constexpr int kReadFileNameLength = 70;

// Edits a file name of up to kReadFileNameLength characters; true with the name on
// Enter, false on Esc.
bool AskReadFileName(platform::Keyboard& keyboard, ui::Attr attr, std::string& name);

}  // namespace editor
