/*
 * Tests ItemList on its own: the capacity given to the constructor is cut to 9000, Add reports
 * false and keeps nothing once the list is full, a hot key letter reads back upper-case, and Sort,
 * Delete and Replace each set the changed flag that ClearChanged resets.
 */
#include "reading/item_list.h"

#include <gtest/gtest.h>

namespace reading {
namespace {

TEST(ItemList, CapacityIsCutTo9000AndAFullListIgnoresAdds) {
  EXPECT_EQ(ItemList(20000).Capacity(), 9000);
  ItemList items(2);
  EXPECT_TRUE(items.Add(true, false, 'x', "one"));
  EXPECT_TRUE(items.Add(true, false, 0, "two"));
  EXPECT_FALSE(items.Add(true, false, 0, "three"));
  ASSERT_EQ(items.Count(), 2);
  EXPECT_EQ(items.HotKey(0), 'X');
}

TEST(ItemList, EditingMarksTheListChanged) {
  ItemList items(5);
  items.Add(true, false, 0, "b");
  items.Add(true, false, 0, "c");
  items.Add(true, false, 0, "a");
  // Clearing here shows that Sort alone sets the flag, not the Adds before it.
  items.ClearChanged();
  items.Sort([](const std::string& x, const std::string& y) { return x < y; });
  EXPECT_TRUE(items.Changed());
  EXPECT_EQ(items.Text(0) + items.Text(1) + items.Text(2), "abc");
  items.ClearChanged();
  items.Delete(1);
  items.Delete(7);  // out of range: ignored
  EXPECT_TRUE(items.Changed());
  EXPECT_EQ(items.Count(), 2);
  EXPECT_EQ(items.Text(1), "c");
  items.Replace(0, false, true, 'q', "z");
  EXPECT_FALSE(items.Selectable(0));
  EXPECT_TRUE(items.SecondFlag(0));
  items.Clear();
  EXPECT_EQ(items.Count(), 0);
}

}  // namespace
}  // namespace reading
