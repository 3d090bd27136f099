/*
 * Saves changed windows' text to recovery files when the editor is stopped, and on a later start
 * tells the user that such files exist.
 */
#include "editor/recovery.h"

#include "editor/text_file.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "ui/recovery_files.h"

namespace editor {

std::vector<std::string> WriteRecoveryFiles(std::vector<EditWindow*> windows) {
  std::vector<std::string> written;
  for (EditWindow* w : windows) {
    // The cursor line is stored first, so its edits are in Lines before Changed is checked and the
    // text is written.
    StoreLine(*w);
    if (!w->Changed) continue;
    const std::string path = ui::FreeRecoveryName(w->FileName.empty() ? kUnnamedRecoveryBase : w->FileName);
    // A window with no free recovery name, or whose write fails, is simply left out of the result.
    if (!path.empty() && platform::WriteNewFile(path, JoinTextLines(w->Lines, w->LineEnd, w->Utf8)) == 0) written.push_back(path);
    platform::TakeIoResult();
  }
  return written;
}

std::string RecoveryNotice(const std::string& name) {
  const std::vector<std::string> files = ui::RecoveryFilesOf(name);
  if (files.empty()) return "";
  return platform::ShownFileName(files.back()) + " holds text of an edit that was stopped (Alt-R reads it)";
}

}  // namespace editor
