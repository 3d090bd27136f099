/*
 * Moves text an editor left in recovery files beside the reply file into the kept-copy
 * directories, and words the message telling the user where it went. KeptBases builds one base
 * path per directory from the board's name, MoveRecoveries sends each recovery file through
 * MoveTo, and KeptRecoveryMessage lists the resulting paths. TellKeptRecoveries looks for files
 * already kept under those same bases.
 */
#include "replies/editor_recovery.h"

#include "platform/files.h"
#include "qwk/kept_copies.h"
#include "qwk/reply_packet.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/recovery_files.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

constexpr size_t kShownPathMax = 60;
constexpr const char* kFallbackBase = "REPLY";

// The board's kept texts are named after it.
std::string KeptName() {
  const std::string base = qwk::BoardFileBase();
  // With no board base, kept copies are named REPLY instead of taking the bare directory path.
  return base.empty() ? kFallbackBase : base;
}

// Copies the file to a free recovery name of the first base that takes it and removes it;
// where it is now.
std::string MoveTo(const std::string& path, const std::vector<std::string>& bases) {
  std::string text;
  const bool read = platform::ReadWholeFile(path, text) == 0;
  // An unreadable file loops over no bases, so it stays where it is and its own path is returned.
  for (const std::string& base : read ? bases : std::vector<std::string>{}) {
    const std::string target = ui::FreeRecoveryName(base);
    // A base with no free recovery name, or whose write fails, is skipped for the next directory;
    // the source is removed only after a copy was written.
    if (target.empty() || platform::WriteNewFile(target, text) != 0) continue;
    platform::RemoveFile(path);
    ui::ClearIoErrors();
    return target;
  }
  ui::ClearIoErrors();
  return path;
}

std::string Shown(const std::string& path) {
  std::string real;
  const bool found = platform::RealPath(path, real) == 0;
  ui::ClearIoErrors();
  // The resolved real path is shown when RealPath succeeds, shortened in the middle to at most 60
  // characters.
  return ui::ShortenMiddle(ui::BoxFileName(found ? real : path), kShownPathMax);
}

}  // namespace

std::vector<std::string> KeptBases(const std::string& name) {
  std::vector<std::string> bases;
  for (const std::string& directory : qwk::KeptCopyDirectories()) bases.push_back(directory + name);
  return bases;
}

std::vector<std::string> MoveRecoveries(const std::string& replyFile, const std::vector<std::string>& bases) {
  std::vector<std::string> kept;
  for (const std::string& path : ui::RecoveryFilesOf(replyFile)) kept.push_back(MoveTo(path, bases));
  return kept;
}

std::vector<std::string> KeepEditorRecoveries(const std::string& replyFile) {
  return MoveRecoveries(replyFile, KeptBases(KeptName()));
}

std::string KeptRecoveryMessage(const std::vector<std::string>& paths) {
  if (paths.empty()) return "";
  std::string message = paths.size() == 1 ? "The text of a reply whose editor was stopped is kept in"
                                          : "The texts of replies whose editor was stopped are kept in";
  for (const std::string& path : paths) message += "~" + Shown(path);
  return message;
}

void TellKeptRecoveries() {
  std::vector<std::string> kept;
  for (const std::string& base : KeptBases(KeptName())) {
    for (const std::string& path : ui::RecoveryFilesOf(base)) kept.push_back(path);
  }
  const std::string message = KeptRecoveryMessage(kept);
  if (!message.empty()) ui::ShowMessage(message, ui::kWarningTitle);
}

}  // namespace replies
