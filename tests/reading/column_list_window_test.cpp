#include "reading/column_list_window.h"

#include "list_test_support.h"
#include "platform/keys.h"

namespace reading {
namespace {

namespace key = platform::key;

constexpr int kTop = 5;
constexpr int kLeft = 4;

// Ten items "Item 00".."Item 09" (7 wide) in a window 3 rows by 22 columns: three
// columns of three items are shown, the fourth column needs scrolling.
class ColumnListKeys : public ListWindowTest {
 protected:
  void OpenList(int highlighted = 0) {
    ASSERT_TRUE(list_.Open(kTop, kLeft, 3, 22, SettingsListColours(), ui::kDoubleFrame,
                           " Conferences ", highlighted));
  }
  void SetUp() override {
    ListWindowTest::SetUp();
    Fill(items_, 10);
  }
  int After(std::initializer_list<platform::KeyCode> keys) {
    for (platform::KeyCode k : keys) list_.HandleKey(k);
    return list_.Highlighted();
  }

  ItemList items_{10};
  ColumnListWindow list_{items_};
};

TEST_F(ColumnListKeys, ItemsRunDownTheColumnsThenRight) {
  OpenList(4);
  EXPECT_EQ(list_.ColumnWidth(), 7);
  EXPECT_EQ(list_.Columns(), 3);
  EXPECT_EQ(screen.RowText(kTop).substr(kLeft, 22), "Item 00Item 03Item 06 ");
  EXPECT_EQ(screen.RowText(kTop + 1).substr(kLeft, 22), "Item 01Item 04Item 07 ");
  EXPECT_EQ(AttrAt(kTop + 1, kLeft + 7), kHighlight);
  EXPECT_EQ(AttrAt(kTop + 1, kLeft), kWindow);
}

struct MoveCase {
  int start;
  std::initializer_list<platform::KeyCode> keys;
  int expected;
};

TEST_F(ColumnListKeys, MovementKeys) {
  OpenList();
  const MoveCase cases[] = {
      {3, {key::kUp}, 2},            // row 0: last row of the column to the left
      {2, {key::kDown}, 3},
      {0, {key::kUp}, 0},            // nothing before item 0
      {9, {key::kDown}, 9},          // nothing after the last item
      {1, {key::kRight}, 4},
      {7, {key::kRight}, 9},         // the row is lowered to the last item
      {9, {key::kRight}, 9},         // no column to the right: the last item
      {7, {key::kLeft}, 4},
      {1, {key::kLeft}, 0},          // first column: item 0
      {5, {key::kHome}, 0},
      {1, {key::kEnd}, 9},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.start);
    list_.SetHighlighted(c.start);
    EXPECT_EQ(After(c.keys), c.expected);
  }
}

TEST_F(ColumnListKeys, MovingPastTheWindowScrollsOneColumn) {
  OpenList(5);
  EXPECT_EQ(After({key::kRight}), 8);
  EXPECT_EQ(list_.First(), 0);
  After({key::kRight});
  EXPECT_EQ(list_.First(), 3);
  EXPECT_EQ(screen.RowText(kTop).substr(kLeft, 22), "Item 03Item 06Item 09 ");
  EXPECT_EQ(AttrAt(kTop, kLeft + 14), kHighlight);
  EXPECT_EQ(After({key::kLeft, key::kLeft}), 3);
  EXPECT_EQ(list_.First(), 3);
  EXPECT_EQ(After({key::kLeft}), 0);  // scrolls back one column
  EXPECT_EQ(list_.First(), 0);
}

TEST_F(ColumnListKeys, SettingTheHighlightScrollsWhilePastTheMiddle) {
  OpenList(9);
  EXPECT_EQ(list_.First(), 3);  // column 3 would be past the middle of three
  list_.SetHighlighted(5);
  EXPECT_EQ(list_.First(), 0);
}

TEST_F(ColumnListKeys, TabAndPageKeysStepToItemsWithBothFlags) {
  items_.Replace(2, true, true, 0, "Item 02");
  items_.Replace(5, true, true, 0, "Item 05");
  OpenList();
  EXPECT_EQ(After({key::kWaitKeyTab}), 2);
  EXPECT_EQ(After({key::kPgDn}), 5);
  EXPECT_EQ(After({key::kWaitKeyTab}), 5);  // the last one with both flags: nothing changes
  EXPECT_EQ(After({key::kPgUp}), 2);
  EXPECT_EQ(After({key::kShiftTab}), 2);
}

TEST_F(ColumnListKeys, ClickSelectsTheItemUnderThePointer) {
  OpenList();
  ui::ClickRow = 1;
  ui::ClickCol = 9;  // second column
  EXPECT_EQ(list_.HandleKey(key::kMouseLeft), ListAction::kMoved);
  EXPECT_EQ(list_.Highlighted(), 4);
  EXPECT_EQ(list_.HandleKey(key::kMouseLeft), ListAction::kChosen);
  ui::ClickCol = 21;  // right of the last whole column
  EXPECT_EQ(list_.HandleKey(key::kMouseLeft), ListAction::kIgnored);
}

TEST_F(ColumnListKeys, HorizontalThumbShowsTheHighlightedIndex) {
  OpenList();
  const int start = list_.Panel().HThumb();
  After({key::kEnd});
  EXPECT_GT(list_.Panel().HThumb(), start);
}

}  // namespace
}  // namespace reading
