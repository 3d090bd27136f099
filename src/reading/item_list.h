// The items of a list window: a fixed capacity of lines with their flags and hot keys.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "reading/list_source.h"

namespace reading {

struct ListItem {
  bool selectable = true;
  bool secondFlag = false;
  char hotKey = 0;  // upper-cased letter, 0 for none
  std::string text;
};

class ItemList : public ListSource {
 public:
  static constexpr int kMaxCapacity = 9000;

  // A larger capacity is cut to kMaxCapacity.
  explicit ItemList(int capacity);

  // Appends an item; ignored (false) when the list is full. hotKey is upper-cased.
  bool Add(bool selectable, bool secondFlag, char hotKey, std::string text);
  void Replace(int index, bool selectable, bool secondFlag, char hotKey, std::string text);
  void Delete(int index);
  void Clear();
  // Orders the items by their texts; less(a, b) is true when a comes first.
  void Sort(const std::function<bool(const std::string&, const std::string&)>& less);

  int Capacity() const { return capacity_; }
  const ListItem& Item(int index) const { return items_[index]; }

  int Count() const override { return static_cast<int>(items_.size()); }
  bool Selectable(int index) const override { return items_[index].selectable; }
  bool SecondFlag(int index) const override { return items_[index].secondFlag; }
  char HotKey(int index) const override { return items_[index].hotKey; }
  std::string Text(int index) const override { return items_[index].text; }
  bool Changed() const override { return changed_; }
  void ClearChanged() override { changed_ = false; }

 private:
  static ListItem MakeItem(bool selectable, bool secondFlag, char hotKey, std::string text);

  int capacity_;
  std::vector<ListItem> items_;
  bool changed_ = true;
};

}  // namespace reading
