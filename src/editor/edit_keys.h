// Every key an edit window understands, and the dialogs some of them need.
#pragma once
#include <string>

#include "editor/edit_window.h"
#include "platform/keys.h"

namespace editor {

// What the keys need from the program around the window.
class EditDialogs {
 public:
  virtual ~EditDialogs() = default;
  // Shows a one-line message and waits for any key.
  virtual void ShowMessage(const std::string& text) = 0;
  // Asks for the name of a file to read; false when cancelled.
  virtual bool AskFileName(std::string& name) = 0;
};

inline constexpr const char* kFileNotFound = "File not found - press any key";

// Acts on a key of the edit window; false when the key means nothing to it. Keeps the
// cursor inside the window and records the key for the Home and End repeat counts.
bool HandleEditKey(EditWindow& w, platform::KeyCode key, EditDialogs& dialogs);

}  // namespace editor
