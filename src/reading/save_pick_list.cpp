#include "reading/save_pick_list.h"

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
ui::PickListSource* installed = nullptr;

}  // namespace

void SetSavePickList(ui::PickListSource* list) { installed = list; }

ui::PickListSource& SavePickList() { return installed != nullptr ? *installed : noEntries; }

}  // namespace reading
