/*
 * Drives the Alt-V file viewer with keys queued ahead of time on a test screen, where each `Then`
 * callback inspects the screen at that point in the script. The registered hot key asks for a path
 * and opens the viewer without its Save and Print choices, and the prompt entry point can also be
 * called directly.
 */
#include "reading/view_file_key.h"

#include <gtest/gtest.h>

#include "platform/temp_directory.h"
#include "ui/dialog_test_support.h"

namespace reading {
namespace {

namespace key = platform::key;

class ViewFileKeyTest : public ui::DialogTest {
 protected:
  testing_support::TempDirectory dir;
};

TEST_F(ViewFileKeyTest, AltVShowsTheFileWithoutSaveOrPrint) {
  dir.Write("NOTE.TXT", "a note\r\n");
  RegisterViewFileKey();
  keys.Key(key::AltLetter('V')).Then([&] {
    EXPECT_GE(screen.Find(" View File ").first, 0);
    EXPECT_GE(screen.Find("View:").first, 0);
  });
  keys.Type(dir / "NOTE.TXT").Key(key::kEnter).Keys({'S', 'P'}).Then([&] {
    EXPECT_EQ(Row(1), "a note");
    EXPECT_TRUE(ui::FileViewerOpen);
    EXPECT_LT(screen.Find("Save File").first, 0);
    EXPECT_LT(screen.Find("Print File").first, 0);
  });
  // Alt-V inside the viewer opens no second one.
  keys.Key(key::AltLetter('V')).Then([&] { EXPECT_LT(screen.Find("View:").first, 0); });
  keys.Key(key::kEsc).Key('x');
  // WaitKey plays back the queued keys and handles Alt-V inside itself, so only the final 'x'
  // comes out as its result, after Esc has closed the viewer.
  EXPECT_EQ(ui::WaitKey(nullptr, 0, 0), 'x');
  EXPECT_FALSE(ui::FileViewerOpen);
}

TEST_F(ViewFileKeyTest, MissingFileIsReported) {
  keys.Type(dir / "GONE.TXT").Key(key::kEnter).Then([&] {
    EXPECT_GE(screen.Find("File not found").first, 0);
  });
  keys.Key(key::kEnter);
  // Called directly, with no Alt-V; the second queued Enter dismisses the not-found message, so
  // the call returns without opening a viewer.
  ViewFileFromPrompt();
  EXPECT_FALSE(ui::FileViewerOpen);
}

}  // namespace
}  // namespace reading
