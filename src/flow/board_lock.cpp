#include "flow/board_lock.h"

#include "platform/directory_entries.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "qwk/reply_packet.h"
#include "ui/file_utilities.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"

namespace flow {
namespace {

// What the lock file says about the copy that holds it.
std::string HolderText() {
  return "process " + ui::IntToStr(platform::ProcessId()) + ", work directory " + ui::WorkDirectoryPath();
}

// Hidden temporary copies that safe rewrites of this board's files make beside them
// (".MYBBS.REP.x7Gq2a"): one older than the lock this copy now holds was left by a
// reader killed while writing, since no other copy can be writing it.
constexpr size_t kTemporarySuffix = 7;  // "." and six characters

bool IsTemporaryCopyOf(const std::string& name, const std::string& base) {
  const std::string prefix = "." + base + ".";
  return name.size() > prefix.size() + kTemporarySuffix && name.compare(0, prefix.size(), prefix) == 0 &&
         name[name.size() - kTemporarySuffix] == '.';
}

void RemoveStaleTemporaryCopies(const std::string& base, const std::string& lockPath) {
  const int64_t lockTime = ui::FileTime(lockPath);
  std::vector<platform::RawEntry> entries;
  platform::ListRawEntries(qwk::RepDirectory.empty() ? "." : qwk::RepDirectory, entries);
  for (const platform::RawEntry& entry : entries) {
    if (entry.type != platform::EntryType::kRegular || !IsTemporaryCopyOf(entry.name, base)) continue;
    const std::string path = qwk::RepDirectory + entry.name;
    if (ui::FileTime(path) < lockTime) platform::RemoveFile(path);
  }
  ui::ClearIoErrors();
}

}  // namespace

bool LockBoardReplies(platform::FileLock& lock) {
  const std::string base = qwk::BoardFileBase();
  if (base.empty()) return true;
  const std::string lockPath = qwk::RepDirectory + base + ".LCK";
  std::string heldBy;
  switch (lock.Lock(lockPath, HolderText(), heldBy)) {
    case platform::FileLock::Result::kLocked: RemoveStaleTemporaryCopies(base, lockPath); return true;
    case platform::FileLock::Result::kFailed: return true;
    case platform::FileLock::Result::kInUse: break;
  }
  ui::ShowMessage("Another copy of ORVO has " + base + " open~(" +
                      (heldBy.empty() ? std::string("it is starting up") : ui::BoxFileName(heldBy)) +
                      ").~~" + base +
                      " is not opened here, so that neither copy~overwrites the replies of the other.",
                  ui::kErrorTitle);
  return false;
}

}  // namespace flow
