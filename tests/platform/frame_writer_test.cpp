#include "platform/frame_writer.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "platform/terminal_session.h"
#include "utf8_locale.h"

namespace platform {
namespace {

constexpr int kRows = 2;

class FrameWriterTest : public ::testing::Test {
 protected:
  void SetText(int row, int col, const std::string& text, uint8_t attr) {
    for (size_t i = 0; i < text.size(); ++i) {
      frame_[static_cast<size_t>(row) * kMinScreenColumns + col + i] = {Cp437ToUnicode(static_cast<uint8_t>(text[i])), attr};
    }
  }
  std::string Render(FrameWriter& writer) { return writer.Render(frame_, cursor_); }

  std::vector<Cell> frame_ = std::vector<Cell>(kRows * kMinScreenColumns);
  CursorState cursor_;
};

TEST_F(FrameWriterTest, SendsOnlyTheChangedCellsBetweenTwoFrames) {
  FrameWriter writer(kRows, kMinScreenColumns, TerminalTraits{});
  SetText(0, 0, "AB", 0x1F);
  std::string first = Render(writer);
  EXPECT_EQ(first.substr(0, 14), "\x1b[0m\x1b[H\x1b[2J\x1b[0");  // cleared, then every cell

  SetText(0, 1, "C", 0x1F);
  SetText(1, 10, "\xC9", 0x1F);
  EXPECT_EQ(Render(writer),
            "\x1b[1C"              // skip the unchanged A
            "\x1b[0;97;44mC"       // white on blue
            "\x1b[2;11H\xe2\x95\x94"  // next change, same colour: no SGR
            "\x1b[1;1H");          // cursor back where the program keeps it
  EXPECT_EQ(Render(writer), "");   // nothing changed, nothing sent
}

TEST_F(FrameWriterTest, ShortUnchangedGapsAreRewrittenInsteadOfJumped) {
  FrameWriter writer(kRows, kMinScreenColumns, TerminalTraits{});
  SetText(0, 0, "abcdefgh", 0x07);
  Render(writer);
  SetText(0, 0, "X", 0x07);
  SetText(0, 3, "Y", 0x07);
  SetText(0, 9, "Z", 0x07);
  EXPECT_EQ(Render(writer), "X" "bc" "Y" "\x1b[5C" "Z" "\x1b[1;1H");
}

TEST_F(FrameWriterTest, CursorShapeAndVisibility) {
  FrameWriter writer(kRows, kMinScreenColumns, TerminalTraits{});
  cursor_ = {1, 5, kCursorNormal};
  std::string first = Render(writer);
  EXPECT_NE(first.find("\x1b[2;6H\x1b[3 q\x1b[?25h"), std::string::npos);
  cursor_.shape = kCursorBig;
  EXPECT_EQ(Render(writer), "\x1b[1 q");
  cursor_.shape = kCursorHidden;
  EXPECT_EQ(Render(writer), "\x1b[?25l");

  TerminalTraits console;
  console.cursorShapes = CursorShapes::LinuxConsole;
  FrameWriter consoleWriter(kRows, kMinScreenColumns, console);
  cursor_.shape = kCursorBig;
  std::string consoleBytes = Render(consoleWriter);
  EXPECT_EQ(consoleBytes.find(" q"), std::string::npos);
  EXPECT_NE(consoleBytes.find("\x1b[?6c"), std::string::npos);
}

TEST_F(FrameWriterTest, WithoutUtf8BoxesUseTheLineDrawingSet) {
  TerminalTraits traits;
  traits.utf8 = false;
  FrameWriter writer(kRows, kMinScreenColumns, traits);
  Render(writer);
  SetText(0, 0, "\xC9\xCD\xBB \x82", 0x07);
  EXPECT_EQ(Render(writer), "\x1b(0lqk\x1b(B e\x1b[1;1H");
}

// Row 0 holds "é", a wide "日" (two cells), "e" with a combining acute, and a box corner.
class FrameWriterUnicodeTest : public FrameWriterTest {
 protected:
  void SetUp() override {
    frame_[0] = {U'é', 0x07};
    frame_[1] = {U'日', 0x07, CellPart::kWideLeft};
    frame_[2] = {U'日', 0x07, CellPart::kWideRight};
    frame_[3] = {U'e', 0x07};
    frame_[3].marks[0] = 0x0301;
    frame_[4] = {U'╔', 0x07};
  }
  // What a terminal session of the current locale sends for the frame after a blank one.
  std::string RenderInLocale() {
    TerminalTraits traits;
    traits.utf8 = LocaleIsUtf8();
    FrameWriter writer(kRows, kMinScreenColumns, traits);
    std::vector<Cell> unicode = frame_;
    frame_.assign(frame_.size(), Cell{});
    Render(writer);
    frame_ = unicode;
    return Render(writer);
  }
};

TEST_F(FrameWriterUnicodeTest, Utf8TerminalGetsTheCharactersAndTheirMarks) {
  testing_support::Utf8Locale utf8;
  EXPECT_EQ(RenderInLocale(), "é日e\u0301╔\x1b[1;1H");
}

TEST_F(FrameWriterUnicodeTest, WithoutUtf8WideCharactersKeepTheirColumns) {
  testing_support::ScopedLocale plain("C");
  // é falls back to e, 日 to "??" over its two columns, the mark is left out.
  EXPECT_EQ(RenderInLocale(), "e??e\x1b(0l\x1b(B\x1b[1;1H");
}

TEST_F(FrameWriterUnicodeTest, ChangingHalfAWideCharacterRedrawsTheOtherHalf) {
  FrameWriter writer(kRows, kMinScreenColumns, TerminalTraits{});
  Render(writer);
  frame_[2] = {U'x', 0x07};  // a window now covers the right half: the left shows a blank
  EXPECT_EQ(Render(writer), "é x\x1b[1;1H");  // é rewritten: shorter than a cursor move
  frame_[2] = {U'日', 0x07, CellPart::kWideRight};  // uncovered again: whole
  EXPECT_EQ(Render(writer), "é日\x1b[1;1H");
}

TEST_F(FrameWriterTest, ControlCharactersNeverReachTheTerminal) {
  FrameWriter writer(kRows, kMinScreenColumns, TerminalTraits{});
  Render(writer);
  frame_[0] = {U'\x1b', 0x07};
  frame_[1] = {0x9B, 0x07};  // the 8-bit CSI
  EXPECT_EQ(Render(writer), "←?\x1b[1;1H");
}

TEST_F(FrameWriterTest, InvalidateRepaintsEverything) {
  FrameWriter writer(kRows, kMinScreenColumns, TerminalTraits{});
  SetText(1, 79, "Q", 0x07);
  Render(writer);
  writer.Invalidate();
  std::string again = Render(writer);
  EXPECT_EQ(again.substr(0, 11), "\x1b[0m\x1b[H\x1b[2J");
  EXPECT_NE(again.find('Q'), std::string::npos);
  EXPECT_GE(again.size(), static_cast<size_t>(kRows * kMinScreenColumns));
}

}  // namespace
}  // namespace platform
