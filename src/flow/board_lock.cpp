#include "flow/board_lock.h"

#include "platform/environment.h"
#include "qwk/reply_packet.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"

namespace flow {
namespace {

// What the lock file says about the copy that holds it.
std::string HolderText() {
  return "process " + ui::IntToStr(platform::ProcessId()) + ", work directory " + ui::WorkDirectoryPath();
}

}  // namespace

bool LockBoardReplies(platform::FileLock& lock) {
  const std::string base = qwk::BoardFileBase();
  std::string heldBy;
  if (base.empty() || lock.Lock(qwk::RepDirectory + base + ".LCK", HolderText(), heldBy) !=
                          platform::FileLock::Result::kInUse) {
    return true;
  }
  ui::ShowMessage("Another copy of ORVO has " + base + " open~(" +
                      (heldBy.empty() ? std::string("it is starting up") : ui::BoxFileName(heldBy)) +
                      ").~~" + base +
                      " is not opened here, so that neither copy~overwrites the replies of the other.",
                  ui::kErrorTitle);
  return false;
}

}  // namespace flow
