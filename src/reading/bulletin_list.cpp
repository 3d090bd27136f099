/*
 * Lists files matching the bulletin pattern in a list window. Choosing one shows it in the file
 * viewer and moves the highlight to the next. Viewing the last one closes the list.
 */
#include "reading/bulletin_list.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "reading/file_viewer.h"
#include "reading/item_list.h"
#include "reading/list_window.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/wait_key.h"

namespace reading {

namespace {

namespace key = platform::key;

constexpr int kHelpBulletins = 17;

}  // namespace

void RunBulletinList() {
  std::vector<platform::DirEntry> files;
  platform::ListDirectory(kBulletinPattern, platform::kListFiles, files);
  ItemList items(kMaxBulletins);
  for (const platform::DirEntry& file : files) {
    // Adding stops at the first item ItemList refuses, such as when it holds kMaxBulletins.
    if (!items.Add(true, true, 0, file.name)) break;
  }
  // With no bulletins, no window opens.
  if (items.Count() == 0) return;
  ListWindow list(items);
  if (!list.Open(5, 25, std::min(ui::ScreenRows() - 8, items.Count()), 12,
                 SettingsListColours(), ui::kDoubleFrame, " Bulletins ")) {
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  for (;;) {
    platform::KeyCode code = ui::WaitKey(&list.Panel(), ui::kShowMouse, kHelpBulletins);
    if (code == key::kF10) code = key::kEnter;
    if (code == key::kEsc) break;
    // Choose keys go straight to viewing. Other keys reach the list, and only a kChosen result
    // (such as a click on the highlighted item) views one.
    if (!IsChooseKey(code) && list.HandleKey(code, true) != ListAction::kChosen) continue;
    const int shown = list.Highlighted();
    FileViewer(items.Text(shown), true);
    // After the last bulletin the list closes instead of waiting for Esc.
    if (shown + 1 >= items.Count()) break;
    list.SetHighlighted(shown + 1);
    list.Draw();
  }
  list.Close();
}

}  // namespace reading
