/*
 * Tests text search in item lists in two ways. FindInList is called directly: it takes a start
 * index, the text and a direction, and returns the index of a matching selectable item or -1. The
 * same search is then run through a ListWindow's Alt-F, Alt-N and Alt-L keys. The prompt tests
 * script the keyboard before calling HandleKey, so the find dialog reads those keys while it is
 * open, and the Then callbacks look at the screen at that moment.
 */
#include "reading/list_search.h"

#include "list_test_support.h"
#include "platform/keys.h"
#include "reading/list_window.h"

namespace reading {
namespace {

namespace key = platform::key;

ItemList Fruit() {
  ItemList items(10);
  items.Add(true, false, 0, "Apple");
  items.Add(true, false, 0, "Banana");
  items.Add(false, false, 0, "-- AN heading --");
  items.Add(true, false, 0, "Cherry");
  items.Add(true, false, 0, "Mango");
  return items;
}

// The item after from is tried first and from itself last: from 1 forward skips the heading at 2
// and Cherry at 3 and stops at Mango at 4, and from 3 only wraps back round to Cherry.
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

class ListSearchPrompt : public ListWindowTest {
 protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    Fill(items_, 40);
    ASSERT_TRUE(list_.Open(2, 10, 20, 30, SettingsListColours(), ui::kDoubleFrame, " List "));
  }
  // Declared before list_, which is built from it, so it exists when list_ is constructed.
  ItemList items_{40};
  ListWindow list_{items_};
};

TEST_F(ListSearchPrompt, AltFAsksForTheTextAndCentresTheFoundItem) {
  list_.FindText = "OLD";
  keys.Then([&] {
    // Interior at row 2 + 20/2 - 3 = 9 and column 10 + 30/2 - 25 = 0, kept at 1.
    EXPECT_EQ(screen.Find(" Find in list ").first, 8);
    EXPECT_EQ(screen.RowText(10).substr(2, 12), "Find: OLD   ");
    EXPECT_EQ(screen.RowText(12).substr(9, 10), " Enter-Ok ");
  });
  keys.Type("item 3").Key(key::kEnter);  // the first character replaces "OLD"
  EXPECT_EQ(list_.HandleKey(key::AltLetter('F'), true), ListAction::kMoved);
  EXPECT_EQ(list_.FindText, "ITEM 3");
  // Fill names the items Item 00 to Item 39, so the upper-cased ITEM 3 first matches item 30.
  EXPECT_EQ(list_.Highlighted(), 30);
  EXPECT_EQ(list_.Row(), 10);  // the middle of 20 rows
  EXPECT_EQ(screen.Find(" Find in list ").first, -1);
  // Alt-N goes on to the next match, Alt-L back.
  list_.HandleKey(key::AltLetter('N'), true);
  EXPECT_EQ(list_.Highlighted(), 31);
  list_.HandleKey(key::AltLetter('L'), true);
  EXPECT_EQ(list_.Highlighted(), 30);
}

TEST_F(ListSearchPrompt, EscCancelsAndKeepsTheOldText) {
  list_.FindText = "ITEM 05";
  keys.Type("xyz").Key(key::kEsc);
  list_.HandleKey(key::AltLetter('F'), true);
  EXPECT_EQ(list_.FindText, "ITEM 05");
  EXPECT_EQ(list_.Highlighted(), 0);
}

TEST_F(ListSearchPrompt, NothingFoundIsReportedAndNothingMoves) {
  list_.SetHighlighted(7);
  list_.FindText = "KIWI";
  // Both checks run while the not-found note is up, before the Enter that closes it.
  keys.Then([&] { EXPECT_GE(screen.Find("KIWI").first, 0); })
      .Then([&] { EXPECT_GE(screen.Find("not found in list").first, 0); })
      .Key(key::kEnter);
  list_.HandleKey(key::AltLetter('N'), true);
  EXPECT_EQ(list_.Highlighted(), 7);
  EXPECT_EQ(screen.Find("not found in list").first, -1);
}

}  // namespace
}  // namespace reading
