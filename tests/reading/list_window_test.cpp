/*
 * Tests ListWindow's key and mouse handling over an ItemList. The tests check where the highlight
 * goes, which item sits on the window's top row (First) and on which row the highlight is drawn
 * (Row), and the window's height and colours. HandleKey moves the highlight, redraws and returns a
 * ListAction; its second argument turns the page keys on or off.
 */
#include "reading/list_window.h"

#include "list_test_support.h"
#include "platform/keys.h"

namespace reading {
namespace {

namespace key = platform::key;

constexpr int kTop = 3;  // interior top-left of the windows below
constexpr int kLeft = 10;

class ListWindowKeys : public ListWindowTest {
 protected:
  // Opens a list of count items in a window 10 rows high.
  void OpenList(int count, int highlighted = 0) {
    Fill(items_, count);
    ASSERT_TRUE(list_.Open(kTop, kLeft, 10, 20, SettingsListColours(), ui::kDoubleFrame,
                           " List ", highlighted));
  }
  void Press(std::initializer_list<platform::KeyCode> keys, bool pageKeys = true) {
    for (platform::KeyCode k : keys) list_.HandleKey(k, pageKeys);
  }
  // In every case below the highlighted item is First() + Row().
  void ExpectPlace(int first, int row) {
    EXPECT_EQ(list_.First(), first);
    EXPECT_EQ(list_.Row(), row);
  }

  ItemList items_{100};
  ListWindow list_{items_};
};

TEST_F(ListWindowKeys, WindowIsNoTallerThanTheList) {
  OpenList(3);
  EXPECT_EQ(list_.Panel().Height(), 3);
  EXPECT_EQ(screen.RowText(kTop).substr(kLeft, 20), "Item 00             ");
  EXPECT_EQ(AttrAt(kTop, kLeft), kHighlight);
  EXPECT_EQ(AttrAt(kTop + 1, kLeft), kWindow);
  EXPECT_EQ(AttrAt(kTop + 2, kLeft + 19), kWindow);
}

TEST_F(ListWindowKeys, HighlightKeepsAFifthOfTheWindowAheadWhileScrolling) {
  OpenList(30);
  // h = 10: the row moves down to 7, then the list scrolls.
  for (int i = 0; i < 8; ++i) Press({key::kDown});
  // Eight Downs bring the highlight to item 8; the row stopped at 7, keeping 2 rows (a fifth of
  // 10) below it, so the list scrolled by one.
  ExpectPlace(1, 7);
  Press({key::kEnd});
  // End puts the last item, 29, on the bottom row, as nothing lies past it to keep in view.
  ExpectPlace(20, 9);
  // Up: the row moves up to 2, then the list scrolls.
  for (int i = 0; i < 7; ++i) Press({key::kUp});
  ExpectPlace(20, 2);
  Press({key::kUp});
  ExpectPlace(19, 2);
  Press({key::kHome});
  ExpectPlace(0, 0);
  Press({key::kUp});  // nothing above the first item
  ExpectPlace(0, 0);
  EXPECT_EQ(screen.RowText(kTop).substr(kLeft, 7), "Item 00");
  EXPECT_EQ(AttrAt(kTop, kLeft), kHighlight);
}

TEST_F(ListWindowKeys, SettingTheHighlightCentresTheItemWherePossible) {
  OpenList(30, 20);
  ExpectPlace(16, 4);
  EXPECT_EQ(screen.RowText(kTop + 4).substr(kLeft, 7), "Item 20");
  EXPECT_EQ(AttrAt(kTop + 4, kLeft), kHighlight);
  list_.SetHighlighted(28);  // near the end it cannot come to the middle
  // First cannot pass 20 (30 items less 10 rows), so item 28 stays at row 8.
  ExpectPlace(20, 8);
  list_.SetHighlighted(3);
  // Item 3 is near the start: First stays 0 and the row is 3.
  ExpectPlace(0, 3);
}

TEST_F(ListWindowKeys, PageKeys) {
  OpenList(30);
  Press({key::kPgDn});
  // Each PgDn moves First by 9, one less than the 10 rows, so the old bottom item becomes the new
  // top: 0, 9, 18, 27.
  ExpectPlace(9, 0);
  Press({key::kPgDn, key::kPgDn});
  ExpectPlace(27, 0);  // item 27 exists, so the page starts there
  EXPECT_EQ(screen.RowText(kTop + 3).substr(kLeft, 20), std::string(20, ' '));
  Press({key::kPgDn});  // no item at 36: the row moves, limited to the last item
  ExpectPlace(27, 2);
  Press({key::kPgUp});
  ExpectPlace(18, 2);
  Press({key::kPgUp, key::kPgUp});
  ExpectPlace(0, 2);
  Press({key::kPgUp});
  ExpectPlace(0, 0);
  Press({key::kPgDn}, false);  // page keys not allowed here
  ExpectPlace(0, 0);
}

TEST_F(ListWindowKeys, HighlightSkipsItemsThatCannotBeSelected) {
  items_.Add(false, false, 0, "--- heading ---");
  Fill(items_, 3);
  items_.Add(false, false, 0, "--- footer ---");
  ASSERT_TRUE(list_.Open(kTop, kLeft, 10, 20, SettingsListColours(), ui::kDoubleFrame, ""));
  // Open skips the heading at 0 and highlights the first selectable item.
  EXPECT_EQ(list_.Highlighted(), 1);
  Press({key::kUp});
  EXPECT_EQ(list_.Highlighted(), 1);  // the top is reached first: nothing changes
  Press({key::kDown, key::kDown, key::kDown});
  // Three Downs stop at item 3, since the footer at 4 cannot be selected.
  EXPECT_EQ(list_.Highlighted(), 3);
  Press({key::kHome});
  EXPECT_EQ(list_.Highlighted(), 1);
  Press({key::kEnd});
  EXPECT_EQ(list_.Highlighted(), 3);
}

TEST_F(ListWindowKeys, TabStopsOnlyWhereBothFlagsAreSet) {
  for (int i = 0; i < 12; ++i) {
    const bool marked = i == 4 || i == 9;
    items_.Add(i != 9, marked, 0, "Item " + std::to_string(i));
  }
  ASSERT_TRUE(list_.Open(kTop, kLeft, 10, 20, SettingsListColours(), ui::kDoubleFrame, ""));
  Press({key::kWaitKeyTab});
  // Tab from 0 goes to item 4, the first after it that is both selectable and marked.
  EXPECT_EQ(list_.Highlighted(), 4);
  Press({key::kWaitKeyTab});  // 9 has the second flag but cannot be selected
  EXPECT_EQ(list_.Highlighted(), 4);
  Press({key::kEnd, key::kShiftTab});
  // From item 11 Shift-Tab goes back to 4, passing 9 for the same reason.
  EXPECT_EQ(list_.Highlighted(), 4);
}

TEST_F(ListWindowKeys, HotKeyJumpsToTheNextItemWithThatLetterAndWraps) {
  const char hotKeys[] = {'a', 'b', 0, 'b', 'c'};
  for (char hot : hotKeys) items_.Add(true, false, hot, std::string("Item ") + hot);
  ASSERT_TRUE(list_.Open(kTop, kLeft, 10, 20, SettingsListColours(), ui::kDoubleFrame, "", 3));
  EXPECT_EQ(list_.HandleKey('b', true), ListAction::kHotKey);
  // 'b' from item 3 searches past the end and wraps to item 1; 'B' then reaches item 3, so the
  // letter's case does not matter.
  EXPECT_EQ(list_.Highlighted(), 1);
  EXPECT_EQ(list_.HandleKey('B', true), ListAction::kHotKey);
  EXPECT_EQ(list_.Highlighted(), 3);
  EXPECT_EQ(list_.HandleKey('z', true), ListAction::kIgnored);
  EXPECT_EQ(list_.Highlighted(), 3);
}

TEST_F(ListWindowKeys, ClickHighlightsARowAndAClickOnTheHighlightChooses) {
  items_.Add(true, false, 0, "One");
  items_.Add(false, false, 0, "----");
  items_.Add(true, false, 0, "Three");
  ASSERT_TRUE(list_.Open(kTop, kLeft, 10, 20, SettingsListColours(), ui::kDoubleFrame, ""));
  ui::ClickCol = 4;
  ui::ClickRow = 2;
  // ClickRow 2 picks item 2, drawn at kTop + 2, so the row is counted within the window's item
  // rows.
  EXPECT_EQ(list_.HandleKey(key::kMouseLeft, true), ListAction::kMoved);
  EXPECT_EQ(list_.Highlighted(), 2);
  EXPECT_EQ(AttrAt(kTop + 2, kLeft), kHighlight);
  EXPECT_EQ(AttrAt(kTop, kLeft), kWindow);
  // A second click on the item already highlighted chooses it.
  EXPECT_EQ(list_.HandleKey(key::kMouseLeft, true), ListAction::kChosen);
  ui::ClickRow = 1;  // an item that cannot be selected
  EXPECT_EQ(list_.HandleKey(key::kMouseLeft, true), ListAction::kIgnored);
  EXPECT_EQ(list_.Highlighted(), 2);
}

TEST_F(ListWindowKeys, ScrollBarThumbFollowsTheHighlight) {
  OpenList(50);
  const int top = list_.Panel().VThumb();
  Press({key::kEnd});
  const int bottom = list_.Panel().VThumb();
  EXPECT_GT(bottom, top);
  // With 50 items in 10 rows the thumb ends at Height() - 2 when the last item is highlighted.
  EXPECT_EQ(bottom, list_.Panel().Height() - 2);
}

TEST_F(ListWindowKeys, AnEmptyListTakesEveryKeyWithoutMoving) {
  OpenList(0);
  EXPECT_EQ(list_.Panel().Height(), 1);
  for (platform::KeyCode k : {key::kDown, key::kUp, key::kEnd, key::kHome, key::kPgDn,
                              key::kPgUp, key::kWaitKeyTab, key::kShiftTab}) {
    list_.HandleKey(k, true);
    EXPECT_EQ(list_.Highlighted(), 0);
  }
  EXPECT_EQ(list_.HandleKey('a', true), ListAction::kIgnored);
  EXPECT_EQ(list_.HighlightedText(), "");
}

TEST_F(ListWindowKeys, ChangedItemsAreRedrawn) {
  OpenList(5);
  items_.Replace(2, true, false, 0, "Changed");
  // Draw reads the items again, so a Replace shows after the next Draw.
  list_.Draw();
  EXPECT_EQ(screen.RowText(kTop + 2).substr(kLeft, 9), "Changed  ");
}

}  // namespace
}  // namespace reading
