// The edit window's text: line storage, block boundaries, word wrap, the deleted-lines
// stack and the block commands, driven by keys.
#include <gtest/gtest.h>

#include "edit_test_support.h"
#include "editor/block_commands.h"
#include "editor/editor_keys.h"
#include "editor/word_wrap.h"

namespace {

namespace key = platform::key;
namespace keys = editor::keys;
using editor_test::EditFixture;
using editor_test::NumberedLines;
using Lines = std::vector<std::string>;

// A line of exactly `length` characters made of words, ending in `lastWord`.
std::string LineOfLength(int length, const std::string& lastWord) {
  // Repeats "ab " until the text reaches at least length - lastWord.size() - 1 characters, then
  // resize cuts it to exactly that or pads it with 'c'. For LineOfLength(72, "last") the loop
  // stops at 69 characters and resize leaves 67, so the 67 characters, a blank and "last" make 72.
  std::string line;
  while (static_cast<int>(line.size()) < length - static_cast<int>(lastWord.size()) - 1) line += "ab ";
  line.resize(length - lastWord.size() - 1, 'c');
  return line + " " + lastWord;
}

// LineBuf is written at index 5, just past "hello", so the buffer is longer than the text. The
// stored line comes back as "hello!" with no trailing padding, and only this second store, which
// stores a real difference, sets Changed.
TEST(EditLines, StoreLineTrimsAndMarksChangedOnlyOnADifference) {
  EditFixture f({"hello"});
  editor::StoreLine(f.window);
  EXPECT_FALSE(f.window.Changed);
  f.window.LineBuf[5] = '!';
  editor::StoreLine(f.window);
  EXPECT_TRUE(f.window.Changed);
  EXPECT_EQ(f.window.Lines[0], U"hello!");
}

TEST(EditLines, InsertAndDeleteMoveTheBlockBoundaries) {
  EditFixture f(NumberedLines(10));
  f.shared.BlockOwner = &f.window;
  f.shared.BlockFirst = 3;
  f.shared.BlockLast = 5;
  editor::InsertLine(f.window, 3, U"new   ");  // at the first line: both move down
  EXPECT_EQ(f.window.Lines[3], U"new");
  EXPECT_EQ(f.shared.BlockFirst, 4);
  EXPECT_EQ(f.shared.BlockLast, 6);
  editor::InsertLine(f.window, 6, U"x");  // at the last line: only the last moves
  EXPECT_EQ(f.shared.BlockFirst, 4);
  EXPECT_EQ(f.shared.BlockLast, 7);
  editor::DeleteLine(f.window, 0);  // before the block: both move up
  EXPECT_EQ(f.shared.BlockFirst, 3);
  EXPECT_EQ(f.shared.BlockLast, 6);
  // The block is 3..6 at this point, four lines, so three deletions at its first line leave one
  // line and both ends at 3. The next deletion empties it, and only then is the owner cleared.
  for (int i = 0; i < 3; ++i) editor::DeleteLine(f.window, 3);
  EXPECT_EQ(f.shared.BlockOwner, &f.window);
  EXPECT_EQ(f.shared.BlockFirst, 3);
  EXPECT_EQ(f.shared.BlockLast, 3);
  editor::DeleteLine(f.window, 3);
  EXPECT_EQ(f.shared.BlockOwner, nullptr);
}

// InsertLine reports the refusal through its return value and leaves the count unchanged.
TEST(EditLines, InsertRefusesTheThousandAndFirstLine) {
  EditFixture f(NumberedLines(editor::kMaxLines));
  EXPECT_FALSE(editor::InsertLine(f.window, 0, U"one too many"));
  EXPECT_EQ(f.window.LineCount(), editor::kMaxLines);
}

// Each case starts from exactly kMaxLines lines and presses keys that would add a line. Text()
// stores the cursor line before the lines are counted, so the second check also covers the line
// being edited.
TEST(EditLines, NoKeyMakesAFullTextLonger) {
  struct Case { const char* what; int line; int column; std::vector<platform::KeyCode> keys; };
  const Case cases[] = {
      {"Alt-A", 5, 1, {keys::kAltA}},
      {"restore", 5, 1, {key::Ctrl('U')}},
      {"typing at the end mark", editor::kMaxLines, 1, {'x'}},
      {"Enter", 5, 2, {key::kEnter}},
      {"wrap needing a line", editor::kMaxLines - 1, 1, {'a', ' ', 'b'}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = NumberedLines(editor::kMaxLines);
    // With 71 characters on the last line, typing "a b" at its column 1 makes 74 characters, past
    // the 72 margin, so the wrap case would need a new line.
    lines.back() = std::string(71, 'w');
    EditFixture f(lines);
    // Gives Ctrl-U a line to restore, so the restore case tries a real insertion.
    f.shared.DeletedLines.push_front(U"deleted earlier");
    f.PutCursor(c.line, c.column);
    for (platform::KeyCode k : c.keys) f.Press({k});
    EXPECT_LE(f.window.LineCount(), editor::kMaxLines) << c.what;
    EXPECT_LE(static_cast<int>(f.Text().size()), editor::kMaxLines) << c.what;
  }
}

// The cursor at column 73 is one past the 72-character line. Typing "s" makes "lasts" run to
// column 73, so the word goes down and joins "next line". The line keeps its first 67 characters,
// and the cursor ends just after "lasts" at column 6. The empty line stops the reflow before
// "other paragraph".
TEST(WordWrap, TypingAtTheEndOfAFullLineReflowsTheParagraph) {
  const std::string full = LineOfLength(72, "last");
  EditFixture f({full, "next line", "", "other paragraph"});
  f.PutCursor(0, 73);
  f.Type("s");
  EXPECT_EQ(f.Text(), (Lines{full.substr(0, 67), "lasts next line", "", "other paragraph"}));
  EXPECT_EQ(f.window.CurLine, 1);
  EXPECT_EQ(f.window.CurColumn, 6);
  f.Type("!");
  EXPECT_EQ(f.Text()[1], "lasts! next line");
}

// A word with no blank cannot move down, so it is cut at the margin: 72 characters stay and 8 go
// on, with the cursor after them at column 9.
TEST(WordWrap, AWordLongerThanTheMarginBreaksAtColumn72) {
  EditFixture f;
  f.Type(std::string(80, 'w'));
  EXPECT_EQ(f.Text(), (Lines{std::string(72, 'w'), std::string(8, 'w')}));
  EXPECT_EQ(f.window.CurLine, 1);
  EXPECT_EQ(f.window.CurColumn, 9);
}

// Alt-B joins the lines with single blanks, dropping the leading blanks of the lines that follow
// but keeping the first line's indent. The result of 29 characters fits on one line, and the empty
// line ends the paragraph.
TEST(WordWrap, ReformatJoinsShortLinesKeepingTheIndentAndStopsAtTheEmptyLine) {
  EditFixture f({"  one two", "  three four five", "six", "", "  seven"});
  f.Press({keys::kAltB});
  EXPECT_EQ(f.Text(), (Lines{"  one two three four five six", "", "  seven"}));
  EXPECT_TRUE(f.window.Changed);
}

// Seven words and six blanks take 69 columns. The eighth word would end at column 79, past the 72
// margin, so Ctrl-B carries it down in front of "tail".
TEST(WordWrap, ReformatCarriesWordsDownThroughTheParagraph) {
  const std::string word9 = "abcdefghi";  // 8 of them with blanks make 79 characters
  std::string longLine;
  for (int i = 0; i < 8; ++i) longLine += (i ? " " : "") + word9;
  EditFixture f({longLine, "tail"});
  f.Press({key::Ctrl('B')});
  const Lines& text = f.Text();
  // The size is asserted first so that indexing text[1] below cannot run past the end.
  ASSERT_EQ(text.size(), 2u);
  EXPECT_EQ(text[0], longLine.substr(0, 69));
  EXPECT_EQ(text[1], word9 + " tail");
}

// With the cursor on the end mark, Enter adds two lines: for 5 lines the count becomes 7 and the
// cursor 6. At 999 only one line fits, so the result is 1000 with the cursor on the end mark, and
// at 1000 nothing is added.
TEST(EnterKey, OnTheEndMarkAddsTwoLinesButNeverPassesTheLimit) {
  struct Case { int lines; int expectLines; int expectCursor; };
  for (const Case c : {Case{0, 2, 1}, Case{5, 7, 6}, Case{999, 1000, 1000}, Case{1000, 1000, 1000}}) {
    EditFixture f(NumberedLines(c.lines));
    f.PutCursor(c.lines, 1);
    f.Press({key::kEnter});
    EXPECT_EQ(f.window.LineCount(), c.expectLines) << c.lines;
    EXPECT_EQ(f.window.CurLine, c.expectCursor) << c.lines;
  }
}

// Column 7 is the "w". The left part "hello " is stored without its blank, and the cursor goes to
// column 1 of the new line.
TEST(EnterKey, SplitsTheLineAtTheCursor) {
  EditFixture f({"hello world"});
  f.PutCursor(0, 7);
  f.Press({key::kEnter});
  EXPECT_EQ(f.Text(), (Lines{"hello", "world"}));
  EXPECT_EQ(f.window.CurLine, 1);
  EXPECT_EQ(f.window.CurColumn, 1);
}

// Backspace at column 1 puts the cursor where the joined text began, column 4. Del at column 6,
// past the end of "abc", fills columns 4 and 5 with blanks before joining. In the last case Del
// removes "b" and Backspace then removes "a".
TEST(JoiningKeys, BackspaceAtColumnOneAndDelAfterTheEndJoinLines) {
  EditFixture f({"abc", "def"});
  f.PutCursor(1, 1);
  f.Press({key::kBackspace});
  EXPECT_EQ(f.Text(), (Lines{"abcdef"}));
  EXPECT_EQ(f.window.CurColumn, 4);

  EditFixture g({"abc", "def"});
  g.PutCursor(0, 6);
  g.Press({key::kDel});
  EXPECT_EQ(g.Text(), (Lines{"abc  def"}));

  EditFixture h({"abcdef"});
  h.PutCursor(0, 2);
  h.Press({key::kDel, key::kBackspace});
  EXPECT_EQ(h.Text(), (Lines{"cdef"}));
}

// Joining onto a line that fills the line buffer must not leave the cursor past it,
// where a character typed in overwrite mode would land outside the buffer.
TEST(JoiningKeys, BackspaceOntoAFullLineKeepsTheCursorInTheLineBuffer) {
  // The 255-character line leaves no room for "abc", so the cursor must still end at or inside
  // kLineBufSize. Typing in overwrite mode must not grow the buffer either.
  const std::string full = std::string(200, ' ') + std::string(55, 'x');
  EditFixture f({full, "abc"});
  f.PutCursor(1, 1);
  f.Press({key::kBackspace});
  EXPECT_LE(f.window.CurColumn, editor::kLineBufSize);
  f.Press({key::kIns});
  f.Type("Z");
  EXPECT_LE(f.window.CurColumn, editor::kLineBufSize);
  EXPECT_EQ(f.window.LineBuf.size(), static_cast<size_t>(editor::kLineBufSize));
  // Building an EditText from c_str() stops at the first zero character, so equal sizes show that
  // no zero was written inside the buffer.
  EXPECT_EQ(editor::EditText(f.window.LineBuf.c_str()).size(), f.window.LineBuf.size());
}

// Column 6 is the "w" of "two". Ctrl-T removes "wo" and the two blanks after it, and F6 then cuts
// everything from column 6 on.
TEST(LineKeys, DeleteWordAndDeleteToEndOfLine) {
  EditFixture f({"one two  three"});
  f.PutCursor(0, 6);
  f.Press({key::Ctrl('T')});
  EXPECT_EQ(f.Text()[0], "one tthree");
  f.Press({key::F(6)});
  EXPECT_EQ(f.Text()[0], "one t");
}

TEST(DeletedLines, ElevenDeletionsThenElevenRestoresBringBackTheTenNewest) {
  EditFixture f(NumberedLines(11));
  for (int i = 0; i < 11; ++i) f.Press({key::F(9)});
  EXPECT_EQ(f.window.LineCount(), 0);
  for (int i = 0; i < 11; ++i) f.Press({key::Ctrl('U')});
  Lines expected = NumberedLines(11);
  expected.erase(expected.begin());
  EXPECT_EQ(f.Text(), expected);
}

// The line "keep" is edited to "XXkeep". The first Ctrl-U only restores the line as it was before
// the edit; the second pops "gone" and inserts it above the cursor.
TEST(DeletedLines, RestoreUndoesAnEditBeforePoppingTheStack) {
  EditFixture f({"keep", "gone"});
  f.PutCursor(1, 1);
  f.Press({key::F(9), key::kUp});
  f.Type("XX");
  f.Press({key::Ctrl('U')});
  EXPECT_EQ(f.Text(), (Lines{"keep"}));
  f.Press({key::Ctrl('U')});
  EXPECT_EQ(f.Text(), (Lines{"gone", "keep"}));
}

// Marking 10 and then 4 gives the block 4..10, whose middle is 7, so 6 moves the first end. The
// block is then 6..10 with middle 8, so 9 moves the last end.
TEST(Blocks, MarkMovesTheNearerEnd) {
  EditFixture f(NumberedLines(20));
  f.PutCursor(10, 1);
  f.Press({key::F(7)});
  f.PutCursor(4, 1);
  f.Press({key::F(8)});
  EXPECT_EQ(f.shared.BlockFirst, 4);
  EXPECT_EQ(f.shared.BlockLast, 10);
  f.PutCursor(6, 1);  // before the middle: first end moves
  f.Press({keys::kAltL});
  EXPECT_EQ(f.shared.BlockFirst, 6);
  f.PutCursor(9, 1);  // after the middle: last end moves
  f.Press({keys::kAltL});
  EXPECT_EQ(f.shared.BlockLast, 9);
  f.PutCursor(20, 1);  // the end mark marks the last line
  f.Press({keys::kAltL});
  EXPECT_EQ(f.shared.BlockLast, 19);
}

TEST(Blocks, CopyAndMoveRefuseWithTheirMessages) {
  EditFixture f(NumberedLines(10));
  f.Press({keys::kAltC});
  f.PutCursor(2, 1);
  f.Press({key::F(7)});
  f.PutCursor(4, 1);
  f.Press({key::F(7)});
  for (int line : {3, 4}) {
    f.PutCursor(line, 1);
    f.Press({keys::kAltM});
  }
  EXPECT_EQ(f.dialogs.messages,
            (Lines{editor::kNoLinesMarked, editor::kInvalidDestination, editor::kInvalidDestination}));
  EXPECT_EQ(f.Text(), NumberedLines(10));

  f.PutCursor(2, 1);  // onto its own first line: allowed, nothing changes
  f.Press({keys::kAltM});
  EXPECT_EQ(f.dialogs.messages.size(), 3u);
  EXPECT_EQ(f.Text(), NumberedLines(10));
}

TEST(Blocks, MoveAfterTheBlockAndCopyBeforeIt) {
  EditFixture f(NumberedLines(6));
  f.PutCursor(1, 1);
  f.Press({key::F(7), key::kDown, key::F(7)});
  f.PutCursor(4, 1);
  f.Press({keys::kAltM});
  EXPECT_EQ(f.Text(), (Lines{"L0", "L3", "L1", "L2", "L4", "L5"}));
  EXPECT_EQ(f.shared.BlockFirst, 2);
  EXPECT_EQ(f.shared.BlockLast, 3);
  f.PutCursor(0, 1);
  f.Press({keys::kAltC});
  EXPECT_EQ(f.Text(), (Lines{"L1", "L2", "L0", "L3", "L1", "L2", "L4", "L5"}));
  EXPECT_EQ(f.shared.BlockFirst, 0);
  EXPECT_EQ(f.shared.BlockLast, 1);
}

// kMaxLines - 1 lines plus a two-line copy would make kMaxLines + 1, so the copy is refused whole.
TEST(Blocks, CopyThatWouldPassTheLimitIsRefused) {
  EditFixture f(NumberedLines(editor::kMaxLines - 1));
  f.Press({key::F(7), key::kDown, key::F(7), key::kUp, keys::kAltC});
  EXPECT_EQ(f.dialogs.messages, (Lines{editor::kFileTooBig}));
  EXPECT_EQ(f.window.LineCount(), editor::kMaxLines - 1);
}

TEST(Blocks, MoveBetweenWindowsAndDeleteKeepTheCursorsOnTheirText) {
  EditFixture f(NumberedLines(6));
  editor::EditWindow other;
  other.Shared = &f.shared;
  other.Lines = {U"a", U"b"};
  // As the fixture does for its own window, LoadLine runs after Lines is filled and before any
  // edit.
  editor::LoadLine(other);
  f.PutCursor(4, 1);
  f.Press({key::F(7), key::kUp, key::kUp, key::F(7), key::kDown, key::kDown, key::kDown});
  ASSERT_EQ(f.window.CurLine, 5);
  editor::CopyBlock(other, true);
  EXPECT_EQ(f.Text(), (Lines{"L0", "L1", "L5"}));
  EXPECT_EQ(f.window.CurLine, 2);  // still on L5
  EXPECT_EQ(f.Bytes(other.Lines), (Lines{"L2", "L3", "L4", "a", "b"}));
  EXPECT_EQ(f.shared.BlockOwner, &other);
  EXPECT_TRUE(f.window.Changed);
  EXPECT_TRUE(other.Changed);

  f.Press({keys::kAltG});  // not the owner: nothing happens
  EXPECT_EQ(other.LineCount(), 5);
  other.CurLine = 1;
  editor::LoadLine(other);
  editor::DeleteBlock(other);
  EXPECT_EQ(f.Bytes(other.Lines), (Lines{"a", "b"}));
  EXPECT_EQ(other.CurLine, 0);  // inside the block: the line after it
  EXPECT_EQ(f.shared.BlockOwner, nullptr);
}

}  // namespace
