#include "replies/editor_recovery.h"

#include "platform/file_name_text.h"
#include "platform/files.h"
#include "qwk/reply_packet.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/recovery_files.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

constexpr size_t kShownPathMax = 60;
constexpr const char* kFallbackBase = "REPLY";

// Where the board's kept texts go: beside its reply packet.
std::string KeptBase() {
  const std::string base = qwk::BoardFileBase();
  return qwk::RepDirectory + (base.empty() ? kFallbackBase : base);
}

// Copies the file to a free recovery name of base and removes it; where it is now.
std::string MoveTo(const std::string& path, const std::string& base) {
  std::string text;
  const std::string target = ui::FreeRecoveryName(base);
  bool moved = !target.empty() && platform::ReadWholeFile(path, text) == 0 &&
               platform::WriteNewFile(target, text) == 0;
  if (moved) platform::RemoveFile(path);
  ui::ClearIoErrors();
  return moved ? target : path;
}

std::string Shown(const std::string& path) {
  std::string real;
  const bool found = platform::RealPath(path, real) == 0;
  ui::ClearIoErrors();
  return ui::ShortenMiddle(platform::ShownFileName(found ? real : path), kShownPathMax);
}

}  // namespace

std::vector<std::string> MoveRecoveries(const std::string& replyFile, const std::string& base) {
  std::vector<std::string> kept;
  for (const std::string& path : ui::RecoveryFilesOf(replyFile)) kept.push_back(MoveTo(path, base));
  return kept;
}

std::vector<std::string> KeepEditorRecoveries(const std::string& replyFile) {
  return MoveRecoveries(replyFile, KeptBase());
}

std::string KeptRecoveryMessage(const std::vector<std::string>& paths) {
  if (paths.empty()) return "";
  std::string message = paths.size() == 1 ? "The text of a reply whose editor was stopped is kept in"
                                          : "The texts of replies whose editor was stopped are kept in";
  for (const std::string& path : paths) message += "~" + Shown(path);
  return message;
}

void TellKeptRecoveries() {
  const std::string message = KeptRecoveryMessage(ui::RecoveryFilesOf(KeptBase()));
  if (!message.empty()) ui::ShowMessage(message, ui::kWarningTitle);
}

}  // namespace replies
