#include "reading/save_pick_list.h"

#include "reading/pick_lists.h"

namespace reading {

namespace {

class NoEntries : public ui::PickListSource {
 public:
  int Count() const override { return 0; }
  std::string Entry(int) const override { return {}; }
  int Position() const override { return 0; }
  void SetPosition(int) override {}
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

}  // namespace reading
