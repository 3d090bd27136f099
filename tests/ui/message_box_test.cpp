/*
 * Drives OpenMessageBox, ShowMessage, AskChoice and the yes/no helpers through the DialogTest
 * fixture, whose scripted keyboard queues key presses, clicks and Then checks that run while a
 * dialog waits. Layout tests open a box into a PanelWindow, read its size, position and cells, and
 * close it again. Interactive tests script their input first, then call the blocking helper and
 * check its answer. A "~" in a message separates its lines.
 */
#include "ui/message_box.h"

#include "dialog_test_support.h"

namespace ui {
namespace {

namespace key = platform::key;
using platform::MouseButton;

using MessageBoxTest = DialogTest;

TEST_F(MessageBoxTest, WidthCountsTheLineBreakOfEveryLineButTheLast) {
  struct Case {
    const char* message;
    int width;
  };
  // Width is the longest line counted with its "~", plus 2: "Abc~Defg" gives max(4, 4) + 2 = 6,
  // "Defg~Abc" gives 5 + 2 = 7, and the empty message gives 2.
  for (const Case& c : {Case{"Abc~Defg", 6}, Case{"Defg~Abc", 7}, Case{"", 2}}) {
    PanelWindow box;
    OpenMessageBox(box, c.message, "", 0x4E);
    EXPECT_EQ(box.Width(), c.width) << c.message;
    // The box is centred on the 80-column screen.
    EXPECT_EQ(box.Col(), (80 - c.width) / 2) << c.message;
    box.Close();
  }
}

// A packet path longer than the screen used to make the box too wide to open (a fatal
// error); it is shortened in the middle instead.
TEST_F(MessageBoxTest, LinesWiderThanTheScreenAreShortenedInTheMiddle) {
  const std::string path = "/home/ann/" + std::string(100, 'd') + "/MYBBS.QWK";
  PanelWindow box;
  OpenMessageBox(box, path + "~is not a ZIP, ARC, LZH, or ARJ file.", " Error ", 0x4E);
  ASSERT_TRUE(box.IsOpen());
  // The first line is far wider than 80 columns, so the box takes width 78 and sits at column 1.
  EXPECT_EQ(box.Width(), 78);
  EXPECT_EQ(box.Col(), 1);
  // Both the start and the end of the path show, so the cut falls in the middle and the file name
  // is kept.
  EXPECT_NE(screen.Find("/home/ann/ddd").first, -1);
  EXPECT_NE(screen.Find("ddd.../MYBBS.QWK").first, -1);
  box.Close();
}

TEST_F(MessageBoxTest, ShowsAtMostEightCentredLines) {
  PanelWindow box;
  OpenMessageBox(box, "1~22~3~4~5~6~7~8~9", " Error ", 0x4E);
  EXPECT_EQ(box.Height(), 12);  // 8 lines, a blank row above, three button rows below
  // The eight shown lines are centred on the 25 rows and the box starts 2 rows higher: (25 - 8) /
  // 2 - 2 = 6.
  EXPECT_EQ(box.Row(), (25 - 8) / 2 - 2);
  EXPECT_EQ(box.Width(), 5);    // "22~" counts 3
  // Line n lands on interior row n, below the blank row; "22" starts at column 1 and the lone "8"
  // at column 2, so each line is centred within the width.
  EXPECT_EQ(box.CellAt(2, 1).ch, '2');
  EXPECT_EQ(box.CellAt(8, 2).ch, '8');
  // The ninth line is dropped.
  EXPECT_EQ(screen.Find("9").first, -1);
  // The attribute passed to OpenMessageBox colours the message cells.
  EXPECT_EQ(box.CellAt(1, 2).attr, 0x4E);
  box.Close();
}

TEST_F(MessageBoxTest, ShowMessageIgnoresClicksBesideTheButtonAndClosesOnAKey) {
  // This check runs while ShowMessage waits: the Ok button has the BUTTON colour and the second
  // message line is shown; the click at 0, 0 misses the button and the dialog keeps waiting until
  // 'x'.
  keys.Then([&] {
        auto [row, col] = Where(" Enter-Ok ");
        EXPECT_EQ(screen.Get(row, col).attr, TheSettings.colours.BUTTON);
        EXPECT_NE(screen.Find("Could not create REPLY.MSG").first, -1);
      })
      .Click(MouseButton::Left, 0, 0)
      .Key('x');
  ShowMessage("File not found~Could not create REPLY.MSG", kErrorTitle);
  // Once ShowMessage returns, its box is gone from the screen.
  EXPECT_EQ(screen.Find("Enter-Ok").first, -1);
}

TEST_F(MessageBoxTest, AskChoiceSpacesButtonsOverTheWidth) {
  std::string message(28, 'x');  // inner width 30
  keys.Then([&] {
        auto [row, col] = Where(" Yes ");
        int left = (80 - 30) / 2;
        // The buttons are spread over the inner width: Yes starts 9 and No 19 columns from the
        // left edge, which is (80 - 30) / 2 = 25.
        EXPECT_EQ(col - left, 9);
        EXPECT_EQ(Where(" No ").second - left, 19);
        // The selected button (Yes, the default) is framed, the other is not.
        EXPECT_EQ(screen.Cp437At(row - 1, col - 1), 0xDA);
        EXPECT_EQ(screen.Cp437At(row + 1, col + 5), 0xD9);
        EXPECT_EQ(screen.Cp437At(row - 1, left + 19 - 1), ' ');
      })
      .Key('n');
  // The fourth argument names the default button by its letter; 'n' takes No, the second button,
  // so the answer is 2.
  EXPECT_EQ(AskChoice(message, "", "Yes~No", 'Y', 'N'), 2);
}

TEST_F(MessageBoxTest, AskYesNoAnswers) {
  struct Case {
    const char* what;
    std::vector<platform::KeyCode> keys;
    bool clickOutsideFirst;
    bool answer;
  };
  const Case cases[] = {
      {"Esc answers No", {key::kEsc}, false, false},
      {"Enter answers the default Yes", {key::kEnter}, false, true},
      {"Right moves to No, Enter takes it", {key::kRight, key::kEnter}, false, false},
      {"Tab moves to No", {key::kTab, key::kEnter}, false, false},
      {"Left wraps from Yes to No", {key::kLeft, key::kEnter}, false, false},
      {"Tab twice wraps back to Yes", {key::kTab, key::kWaitKeyTab, key::kEnter}, false, true},
      {"a click outside the buttons changes nothing", {key::kEnter}, true, true},
      {"a letter answers at once", {'y'}, false, true},
  };
  // Each case queues its input and then asks; Exhausted shows that the dialog read every queued
  // key and click.
  for (const Case& c : cases) {
    // The click at 1, 1 lies outside the buttons and must leave the default selection as it was.
    if (c.clickOutsideFirst) keys.Click(MouseButton::Left, 1, 1);
    for (platform::KeyCode k : c.keys) keys.Key(k);
    EXPECT_EQ(AskYesNo("Delete this packet?", ""), c.answer) << c.what;
    EXPECT_TRUE(keys.Exhausted()) << c.what;
  }
}

// Questions whose Yes erases something must not be answered by one Enter.
TEST_F(MessageBoxTest, AskYesNoDefaultNoAnswers) {
  // Enter takes the default No and Esc also gives No; only the letter gives Yes.
  const std::pair<platform::KeyCode, bool> cases[] = {{key::kEnter, false}, {key::kEsc, false}, {'y', true}};
  for (const auto& [answerKey, answer] : cases) {
    keys.Key(answerKey);
    EXPECT_EQ(AskYesNoDefaultNo("Erase them?", ""), answer) << answerKey;
  }
  // Left moves the selection from No to Yes, so Enter then answers true.
  keys.Key(key::kLeft).Key(key::kEnter);
  EXPECT_TRUE(AskYesNoDefaultNo("Erase them?", ""));
}

// "~" breaks a message's lines, but a file name may hold one ("~/notes", "MYBBS~1.TXT").
TEST_F(MessageBoxTest, FileNamesKeepTheirTilde) {
  PanelWindow box;
  // BoxFileName keeps the path's tildes from splitting the message, so only the "~" after "open"
  // breaks a line: two lines, height 6.
  OpenMessageBox(box, "Path not found: Could not open~" + BoxFileName("/tmp/~/MYBBS~1.TXT"), " Error ", 0x4E);
  EXPECT_EQ(box.Height(), 6);  // two lines
  EXPECT_NE(screen.Find("/tmp/~/MYBBS~1.TXT").first, -1) << screen.Dump();
  box.Close();
  // LiteralTildes does the same for SplitTilde: its tilde stays inside the second piece.
  EXPECT_EQ(SplitTilde("a~" + LiteralTildes("b~c")), (std::vector<std::string>{"a", "b~c"}));
}

TEST_F(MessageBoxTest, QuickExitAnswersWithTheEscButtonOrTheDefault) {
  // With QuickExitRequested set the helpers answer without reading keys: AskYesNo gives No, and
  // AskChoice, having no button for its Esc letter 'X', gives its default 'A', Append, the second
  // button.
  QuickExitRequested = true;
  EXPECT_FALSE(AskYesNo("Save changes?", ""));
  EXPECT_EQ(AskChoice("Packet exists", "", "Overwrite~Append~Cancel", 'A', 'X'), 2);
}

TEST_F(MessageBoxTest, ButtonsOfAShortMessageStillFitSideBySide) {
  keys.Then([&] {
    auto [row, yes] = Where(" Yes ");
    auto no = Where(" No ").second;
    // No starts at least 5 + 2 columns after Yes, so the frames around the two buttons stay apart.
    EXPECT_GE(no, yes + 5 + 2);  // the frames around both buttons do not overlap
    // The click lands on No, so AskYesNo answers false.
    keys.Click(MouseButton::Left, row, no + 1);
  });
  EXPECT_FALSE(AskYesNo("Quit?", ""));
  WaitForMouseRelease();  // the release is read by the next key wait
}

}  // namespace
}  // namespace ui
