// Files that keep a text being edited when the editor is stopped by a signal: NAME.SAVE
// beside the file NAME, then NAME.SAVE2, NAME.SAVE3 ..., never over an older one.
#pragma once
#include <string>
#include <vector>

namespace ui {

// The first recovery name of name that is free; empty when all are taken.
std::string FreeRecoveryName(const std::string& name);

// The recovery files of name that exist, oldest first.
std::vector<std::string> RecoveryFilesOf(const std::string& name);

}  // namespace ui
