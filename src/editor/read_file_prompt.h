// The one-row window in which a file name is typed: " Read file " for Alt-R, " Save as "
// for a text that has no file yet.
#pragma once
#include <string>

#include "platform/keyboard.h"
#include "ui/window.h"

namespace editor {

inline constexpr int kReadFileNameLength = 70;
inline constexpr const char* kReadFileTitle = " Read file ";
inline constexpr const char* kSaveAsTitle = " Save as ";

// Edits a file name of up to kReadFileNameLength characters in a window with the given
// title; true with the name on Enter, false on Esc.
bool AskFileNameInWindow(platform::Keyboard& keyboard, ui::Attr attr, const char* title,
                         std::string& name);

}  // namespace editor
