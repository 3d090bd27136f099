/*
 * Keeps the items of a list window in a vector limited to a capacity set at construction. Each
 * add, replace, delete, clear or sort sets the changed flag, which ListSource reports through
 * Changed until ClearChanged.
 */
#include "reading/item_list.h"

#include <algorithm>

#include "ui/text_utilities.h"

namespace reading {

// A capacity of -5 becomes 0, and one of 10000 becomes 9000.
ItemList::ItemList(int capacity) : capacity_(std::clamp(capacity, 0, kMaxCapacity)) {
  items_.reserve(capacity_);
}

ListItem ItemList::MakeItem(bool selectable, bool secondFlag, char hotKey, std::string text) {
  return {selectable, secondFlag, ui::UpperChar(hotKey), std::move(text)};
}

bool ItemList::Add(bool selectable, bool secondFlag, char hotKey, std::string text) {
  if (Count() >= capacity_) return false;
  items_.push_back(MakeItem(selectable, secondFlag, hotKey, std::move(text)));
  changed_ = true;
  return true;
}

void ItemList::Replace(int index, bool selectable, bool secondFlag, char hotKey,
                       std::string text) {
  // An index out of range changes nothing and leaves the flag as it was.
  if (index < 0 || index >= Count()) return;
  items_[index] = MakeItem(selectable, secondFlag, hotKey, std::move(text));
  changed_ = true;
}

void ItemList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  changed_ = true;
}

void ItemList::Clear() {
  items_.clear();
  changed_ = true;
}

void ItemList::Sort(const std::function<bool(const std::string&, const std::string&)>& less) {
  // Being stable, the sort keeps items with equal texts in the order they were added.
  std::stable_sort(items_.begin(), items_.end(),
                   [&less](const ListItem& a, const ListItem& b) { return less(a.text, b.text); });
  changed_ = true;
}

}  // namespace reading
