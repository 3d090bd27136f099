#include "flow/quick_exit.h"

#include "platform/keys.h"
#include "ui/message_box.h"
#include "ui/wait_key.h"

namespace flow {

bool EraseWorkDirectoryOnQuickExit = false;

bool QuickExit() {
  if (!ui::AskYesNo("Do you want to quick exit?", "")) return false;
  bool preserve = ui::AskYesNo(
      "Do you want to preserve the work directory?~~(If you do, then you will be able to "
      "start reading~this packet right away next time you start ORVO.)",
      "");
  EraseWorkDirectoryOnQuickExit = !preserve;
  ui::QuickExitRequested = true;
  return true;
}

void RegisterQuickExitKey() {
  // A confirmed quick exit hands the key back to the window, which then unwinds.
  ui::RegisterGlobalKey(platform::key::AltLetter('X'),
                        [](platform::KeyCode) { return !QuickExit(); });
}

}  // namespace flow
