// Fields that hold a file name or path. The field shows the path as the screen spells
// file names (CP437 cells) and the edited text comes back in the file system's spelling;
// a path the user leaves alone comes back byte for byte.
#pragma once
#include <string>
#include <utility>

#include "platform/file_name_text.h"
#include "platform/keys.h"

namespace ui {

// Runs edit (a field editor taking the shown text) on path.
template <typename Edit>
platform::KeyCode EditAsPath(std::string& path, Edit&& edit) {
  std::string shown = platform::ShownFileName(path);
  const platform::KeyCode code = std::forward<Edit>(edit)(shown);
  path = platform::TypedFileName(shown, path);
  return code;
}

// The path with its text macros expanded; what the macros put in is taken as typed.
std::string ExpandPathMacros(const std::string& path);

}  // namespace ui
