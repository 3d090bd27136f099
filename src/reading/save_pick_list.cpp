/*
 * Supplies pick lists to entry fields. Until PickListsLoaded is true it hands out one shared,
 * always empty NoEntries source. It also places the save list behind the path field of the save,
 * print and view windows.
 */
#include "reading/save_pick_list.h"

#include "reading/pick_lists.h"
#include "ui/entry_field.h"
#include "ui/path_field.h"

namespace reading {

namespace {

class NoEntries : public ui::PickListSource {
 public:
  int Count() const override { return 0; }
  std::string Entry(int) const override { return {}; }
  int Position() const override { return 0; }
  void SetPosition(int) override {}
  // Pick returns false, so nothing is ever picked from this source.
  bool Pick(const std::string&, const ui::PickListPlacement&, const std::string&,
            std::string&) override {
    return false;
  }
};

NoEntries noEntries;

}  // namespace

ui::PickListSource& PickListOrEmpty(PickListId id) {
  if (!PickListsLoaded()) return noEntries;
  return ThePickList(id);
}

ui::PickListSource& SavePickList() { return PickListOrEmpty(PickListId::kSave); }

platform::KeyCode EditSaveListPath(ui::Window& window, int col, std::string& path, int maxLen,
                                   int helpTopic) {
  // ui::EditAsPath wraps the edit, and the lambda edits the shown text on row 1 with the save list
  // behind it.
  return ui::EditAsPath(path, [&](std::string& shown) {
    return ui::EditWithPickList(window, 1, col, shown, maxLen, ui::kReplace, helpTopic, SavePickList(),
                                kSaveListPlacement, kSaveListTitle);
  });
}

}  // namespace reading
