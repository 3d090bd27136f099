// Drawing an edit window: horizontal scrolling, colours, the end mark and the cursor.
#include <gtest/gtest.h>

#include "edit_test_support.h"
#include "editor/edit_draw.h"
#include "platform/memory_screen.h"

namespace {

using editor_test::EditFixture;

// SetUp starts the window manager on a 25-row memory screen and opens a framed view, and TearDown
// closes them in the reverse order.
class EditDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string message;
    ASSERT_TRUE(ui::StartWindowManager(screen, message));
    ASSERT_TRUE(view.Open(1, 1, 5, 78, 0x17, ui::kSingleFrame, 0x17, "", 0x17));
  }
  void TearDown() override {
    view.Close();
    ui::StopWindowManager();
  }
  platform::MemoryScreen screen{25};
  ui::Window view;
};

// Column 90 cannot show in 78 columns, so ShownOffset becomes 13. Each row starts at text column
// 13 (index 12), and "short" falls left of the view. The cursor lands at 90 - 12 = 78 text columns
// in, screen column 1 + 77 after the frame.
TEST_F(EditDrawTest, ACursorBeyondTheWidthScrollsEveryRow) {
  std::string digits;
  for (int i = 0; i < 100; ++i) digits += static_cast<char>('0' + i % 10);
  EditFixture f({digits, "short"});
  f.PutCursor(0, 90);
  editor::DrawEditWindow(f.window, view, 0x17, 0x70);
  EXPECT_EQ(f.window.ShownOffset, 13);
  EXPECT_EQ(screen.RowText(1).substr(1, 78), digits.substr(12, 78));
  EXPECT_EQ(screen.RowText(2).substr(1, 5), "     ");  // "short" is left of the view
  EXPECT_EQ(screen.CursorCol(), 1 + 77);
  EXPECT_EQ(screen.CursorRow(), 1);
}

// 0x1F is the text colour 0x17 with the bright bit 0x08 set. The end mark sits on the row after
// "one", and the rows below it keep the plain 0x17. Ins switches to overwrite mode, which changes
// the cursor shape.
TEST_F(EditDrawTest, EndMarkBlankRowsBelowAndBrightText) {
  EditFixture f({"one"});
  f.PutCursor(1, 1);
  f.Press({platform::key::kIns});
  editor::DrawEditWindow(f.window, view, 0x17, 0x70);
  EXPECT_EQ(screen.Get(1, 1).attr, 0x1F);
  EXPECT_EQ(screen.Cp437At(2, 1), editor::kEndOfTextMark);
  EXPECT_EQ(screen.TrimmedRowText(3), std::string("\xB3") + std::string(78, ' ') + "\xB3");
  EXPECT_EQ(screen.Get(3, 1).attr, 0x17);
  EXPECT_NE(screen.CursorShape(), ui::NormalCursorShape());  // overwrite mode
}

}  // namespace
