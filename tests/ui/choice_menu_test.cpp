/*
 * Drives ChoiceMenu through the scripted keyboard: a frame with the given title, one row per item
 * of the tilde-separated list, a highlight set from the index passed in, keys and clicks that move
 * or choose, and placement near the screen edges. The index is read as the starting highlight and
 * written back, and the return value tells whether an item was chosen.
 */
#include "ui/choice_menu.h"

#include "dialog_test_support.h"

namespace ui {
namespace {

namespace key = platform::key;
using platform::MouseButton;

using ChoiceMenuTest = DialogTest;

TEST_F(ChoiceMenuTest, LayoutAndHighlight) {
  int index = 1;
  keys.Then([&] {
        auto [titleRow, titleCol] = Where(" Packer ");
        EXPECT_EQ(titleRow, 4);  // the top frame line above the interior at row 5
        auto [row, col] = Where(" ARC ");
        EXPECT_EQ(row, 5 + 2);   // items start one row below the top; index 1 is the second
        EXPECT_EQ(screen.Get(row, col).attr, TheSettings.colours.HIGHLIGHT);
        EXPECT_EQ(screen.Get(Where(" ZIP ").first, col).attr, TheSettings.colours.WINDOW);
      })
      .Key(key::kEsc);
  // Esc returns false, and with no movement the index stays as it came in.
  EXPECT_FALSE(ChoiceMenu(5, 30, " Packer ", "ZIP~ARC~LZH~ARJ", 5, index));
  EXPECT_EQ(index, 1);
}

TEST_F(ChoiceMenuTest, KeysMoveAndChoose) {
  struct Case {
    const char* what;
    std::vector<platform::KeyCode> keys;
    bool chosen;
    int index;
  };
  // Every case starts from index 0 with ZIP, ARC, LZH and ARJ at 0 to 3, so 'a' from ZIP goes to
  // ARC, and after Down onto ARC the next 'a' moves on to ARJ; the index is written back even when
  // Esc ends the menu.
  const Case cases[] = {
      {"Down and Enter", {key::kDown, key::kEnter}, true, 1},
      {"Up stops at the top", {key::kUp, key::kUp, key::F(10)}, true, 0},
      {"End and '+'", {key::kEnd, '+'}, true, 3},
      {"a letter chooses the next item with it", {'a'}, true, 1},
      {"the same letter again moves on", {key::kDown, 'a'}, true, 3},
      {"Esc after moving keeps the highlight", {key::kDown, key::kEsc}, false, 1},
  };
  for (const Case& c : cases) {
    int index = 0;
    for (auto k : c.keys) keys.Key(k);
    EXPECT_EQ(ChoiceMenu(5, 30, " Packer ", "ZIP~ARC~LZH~ARJ", 0, index), c.chosen) << c.what;
    EXPECT_EQ(index, c.index) << c.what;
  }
}

TEST_F(ChoiceMenuTest, ClickHighlightsThenChooses) {
  int index = 0;
  // The first click on No only moves the highlight onto it; the second click on the highlighted
  // item chooses it.
  keys.Then([&] {
    auto [row, col] = Where(" No ");
    keys.Click(MouseButton::Left, row, col).Click(MouseButton::Left, row, col);
  });
  EXPECT_TRUE(ChoiceMenu(5, 30, " Toggle ", "Yes~No", 0, index));
  EXPECT_EQ(index, 1);
  WaitForMouseRelease();
}

TEST_F(ChoiceMenuTest, MenuNearAScreenEdgeIsMovedToFit) {
  struct Case {
    const char* what;
    int row, col;
  };
  const Case cases[] = {{"below the last row", 23, 30}, {"right of the last column", 5, 77},
                        {"above the first row", 0, 0}};
  // Each start position named in the cases would put part of the box off an 80 x 25 screen; the
  // checks ask that the title stay on row 0 or below, both items stay above the last row, and the
  // eight-column title end by column 80.
  for (const Case& c : cases) {
    int index = 0;
    keys.Then([&] {
      const auto [row, col] = Where(" Toggle ");
      EXPECT_GE(row, 0) << c.what;
      EXPECT_TRUE(Where(" Yes ").first < 24 && Where(" No ").first < 24) << c.what;
      EXPECT_LE(col + 8, 80) << c.what;
    });
    keys.Key(key::kEnter);
    EXPECT_TRUE(ChoiceMenu(c.row, c.col, " Toggle ", "Yes~No", 0, index)) << c.what;
  }
  // Moving the menu to fit must not go through the fatal error path, which here only records an
  // exit code.
  EXPECT_TRUE(exitCodes.empty()) << "no fatal error";
}

}  // namespace
}  // namespace ui
