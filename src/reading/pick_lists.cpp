#include "reading/pick_lists.h"

#include <array>
#include <memory>

#include "config/config_location.h"
#include "platform/environment.h"
#include "platform/keys.h"
#include "reading/pick_list_editor.h"
#include "reading/virtual_tagline_list.h"
#include "ui/choice_menu.h"
#include "ui/fatal_error.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace reading {

namespace {

constexpr std::array<PickListInfo, kPickListCount> kPickLists = {{
    {"TAGLINES.QX", false, " Taglines ", 7, 11, 57},
    {"TOLIST.QX", true, " To ", 7, 25, 27},
    {"SUBJLIST.QX", false, " Subject ", 7, 25, 27},
    {"FINDLIST.QX", true, " Find ", 7, 15, 50},
    {"SAVELIST.QX", false, " Save Files ", 7, 15, 50},
    {"TWITFILE.QX", true, " Twit List ", 7, 25, 27},
}};

constexpr const char* kChooserTitle = " Pick Lists ";
constexpr const char* kChooserItems = "Taglines~To~Subject~Find~Save/View~Twits";
constexpr int kChooserRow = 10;
constexpr int kChooserCol = 30;
constexpr int kChooserHelp = 97;
constexpr int kChooserEditorRowsLess = 10;

std::array<std::unique_ptr<PickList>, kPickListCount> lists;
bool chooserOpen = false;

// The array's file has no name once made, so nothing is left behind however the reader
// ends (a closed terminal, a crash). It is made in the configuration directory, or, when
// that cannot take it (a missing or read-only one), in the current directory, the
// reader's own work directory.
std::unique_ptr<PickListStorage> TaglineStorage() {
  auto storage = std::make_unique<VirtualTaglineList>();
  // Each running copy has its own, as two copies may share the configuration directory.
  const std::string name = "TAGLINES." + std::to_string(platform::ProcessId()) + ".$$$";
  if (!storage->CreateUnnamed(config::ConfigDirectory + name) && !storage->CreateUnnamed(name)) {
    ui::FatalError(kNoTaglineArray);
  }
  return storage;
}

}  // namespace

const PickListInfo& PickListDetails(PickListId id) { return kPickLists[static_cast<int>(id)]; }

void LoadPickLists(const std::string& defaultSaveEntry) {
  SavePickLists();
  for (int i = 0; i < kPickListCount; ++i) {
    const PickListInfo& info = kPickLists[i];
    std::unique_ptr<PickListStorage> storage;
    if (static_cast<PickListId>(i) == PickListId::kTaglines) {
      storage = TaglineStorage();
    } else {
      storage = std::make_unique<MemoryPickList>();
    }
    lists[i] = std::make_unique<PickList>(config::ConfigDirectory + info.fileName, info.upperCase,
                                          std::move(storage));
    lists[i]->Load();
  }
  PickList& saveList = ThePickList(PickListId::kSave);
  if (saveList.Count() == 0) saveList.Add(defaultSaveEntry, false);
  for (platform::KeyCode chooserKey : {platform::key::AltLetter('P'), platform::key::AltF(2)}) {
    ui::RegisterGlobalKey(chooserKey, [](platform::KeyCode) {
      PickListChooser();
      return true;
    });
  }
}

void SavePickLists() {
  for (auto& list : lists) {
    if (list) list->Close();
    list.reset();
  }
}

bool PickListsLoaded() { return lists[0] != nullptr; }

PickList& ThePickList(PickListId id) { return *lists[static_cast<int>(id)]; }

void PickListChooser() {
  if (chooserOpen || !PickListsLoaded()) return;
  chooserOpen = true;
  int index = 0;
  while (ui::ChoiceMenu(kChooserRow, kChooserCol, kChooserTitle, kChooserItems, kChooserHelp,
                        index)) {
    const PickListInfo& info = kPickLists[index];
    PickListEditor("", info.row, info.col, ui::ScreenRows() - kChooserEditorRowsLess, info.width,
                   info.title, *lists[index]);
  }
  chooserOpen = false;
}

}  // namespace reading
