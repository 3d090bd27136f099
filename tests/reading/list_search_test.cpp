#include "reading/list_search.h"

#include "list_test_support.h"

namespace reading {
namespace {

ItemList Fruit() {
  ItemList items(10);
  items.Add(true, false, 0, "Apple");
  items.Add(true, false, 0, "Banana");
  items.Add(false, false, 0, "-- AN heading --");
  items.Add(true, false, 0, "Cherry");
  items.Add(true, false, 0, "Mango");
  return items;
}

TEST(FindInList, SearchesSelectableItemsIgnoringCaseAndWraps) {
  const ItemList items = Fruit();
  struct Case {
    int from;
    const char* text;
    bool forward;
    int expected;
  } cases[] = {
      {0, "AN", true, 1},      // Banana; the heading cannot be selected
      {1, "AN", true, 4},
      {4, "AN", true, 1},      // wraps at the end
      {1, "AN", false, 4},     // backwards, wrapping at the start
      {3, "CHERRY", true, 3},  // only the highlighted item matches: it is found
      {0, "KIWI", true, -1},
      {0, "", true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " " << c.text << " " << c.forward);
    EXPECT_EQ(FindInList(items, c.from, c.text, c.forward), c.expected);
  }
}

}  // namespace
}  // namespace reading
