/*
 * Keeps the text of a reply that could not be stored. The reply file is read and written to the
 * first free UNSENTn.TXT in the first kept-copy directory that takes it. The user is then shown
 * the shortened absolute path, or told that nothing could be kept.
 */
#include "replies/unstored_reply.h"

#include "platform/files.h"
#include "qwk/kept_copies.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

constexpr int kMaxKeptFiles = 999;
constexpr size_t kShownPathMax = 60;

// Writes text to the first free UNSENTn.TXT of directory; the path, or empty.
std::string WriteKeptCopy(const std::string& directory, const std::string& text) {
  for (int n = 1; n <= kMaxKeptFiles; ++n) {
    std::string path = directory + "UNSENT" + std::to_string(n) + ".TXT";
    // Numbers already in use are skipped, so each directory can hold up to 999 copies.
    if (platform::PathExists(path)) continue;
    int code = platform::WriteWholeFile(path, text);
    ui::ClearIoErrors();
    if (code == 0) return path;
    // A failed write removes any partial file and gives up on this directory instead of trying the
    // next number.
    platform::RemoveFile(path);
    ui::ClearIoErrors();
    return "";
  }
  return "";
}

std::string Absolute(const std::string& path) {
  std::string real;
  int code = platform::RealPath(path, real);
  ui::ClearIoErrors();
  // When the path cannot be resolved, the path as given is used.
  return code == 0 ? real : path;
}

}  // namespace

std::string KeepUnstoredReply(const std::string& replyFile) {
  std::string text;
  int code = platform::ReadWholeFile(replyFile, text);
  ui::ClearIoErrors();
  std::string kept;
  if (code == 0) {
    for (const std::string& directory : qwk::KeptCopyDirectories()) {
      kept = WriteKeptCopy(directory, text);
      if (!kept.empty()) break;
    }
  }
  if (kept.empty()) {
    ui::ShowMessage("The reply could not be stored and could not be kept.", ui::kErrorTitle);
    return "";
  }
  // A long path is shortened in the middle to 60 characters.
  const std::string shown = ui::ShortenMiddle(ui::BoxFileName(Absolute(kept)), kShownPathMax);
  ui::ShowMessage("The reply could not be stored.~Its text is kept in~" + shown, ui::kWarningTitle);
  return kept;
}

}  // namespace replies
