// Loading files into an edit window and saving them back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "edit_test_support.h"
#include "editor/editor_keys.h"
#include "editor/text_file.h"

namespace {

namespace fs = std::filesystem;
using editor_test::EditFixture;
using Lines = std::vector<std::string>;

// Each test gets a directory named after the test under the system temp directory. It is removed
// before use, so files left from an earlier run cannot leak in, and removed again afterwards.
class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("orve_text_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Writes in binary mode so the bytes, line ends included, reach the file untranslated, and
  // returns the full path for LoadFile or FileName.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
};

// Every call splits at 79 columns and allows 1000 lines. CR, LF and CRLF each end a line. "\r\r\n"
// is a CR and then a CRLF, so it gives an empty line, and "\n\r" gives one too. Trailing blanks
// are cut, so 79 x's followed by spaces need no wrap. A 100-character word is split hard at 79+21.
// A line with spaces breaks after the last word that fits: 70 w's plus " next" is 75 characters.
// Each wrapped source line counts once, and NUL and high bytes are kept.
TEST(SplitTextLines, EveryLineEndCountsAndLongLinesWrapWithoutLoss) {
  struct Case {
    std::string bytes;
    Lines lines;
    int wrapped;
  };
  const std::string x79(79, 'x');
  const Case cases[] = {
      {"a\r\nb  \r\n", {"a", "b"}, 0},
      {"a\nb", {"a", "b"}, 0},
      {"a\rb\r", {"a", "b"}, 0},
      {"a\r\r\nb\n\rc", {"a", "", "b", "", "c"}, 0},
      // Only a final Ctrl-Z ends the text; an earlier one is a character.
      {"a\r\n\r\nb\r\n\x1A", {"a", "", "b"}, 0},
      {"a\r\nb\x1A c\r\n\x1A more\r\n", {"a", "b\x1A c", "\x1A more"}, 0},
      {std::string(100, 'x') + "\r\n", {x79, std::string(21, 'x')}, 1},
      {std::string(70, 'w') + " next words   \r\nz", {std::string(70, 'w') + " next", "words", "z"}, 1},
      {x79 + "   \r\n", {x79}, 0},
      {std::string("\0\x01\xFF\r\n", 5), {std::string("\0\x01\xFF", 3)}, 0},
  };
  for (const Case& c : cases) {
    const editor::SplitText text = editor::SplitTextLines(c.bytes, 79, 1000);
    EXPECT_EQ(text.lines, c.lines) << c.bytes;
    EXPECT_EQ(text.wrappedLines, c.wrapped) << c.bytes;
    EXPECT_FALSE(text.leftOut) << c.bytes;
  }
}

// Two full lines fit a two-line limit, but a third partial line does not. A 100-character line
// needs two more lines, which is three in all. With a limit of 0, any text is left out.
TEST(SplitTextLines, TextPastTheLastLineIsReportedAsLeftOut) {
  EXPECT_FALSE(editor::SplitTextLines("a\r\nb\r\n", 79, 2).leftOut);
  EXPECT_TRUE(editor::SplitTextLines("a\r\nb\r\nc", 79, 2).leftOut);
  EXPECT_TRUE(editor::SplitTextLines("a\r\n" + std::string(100, 'x'), 79, 2).leftOut);
  EXPECT_TRUE(editor::SplitTextLines("a", 79, 0).leftOut);
}

TEST_F(TextFileTest, LongLinesAreWrappedAndLinesBeyondTheLimitAreReported) {
  std::string bytes;
  for (int i = 0; i < 1005; ++i) bytes += std::string(100, 'a' + i % 26) + "\r\n";
  EditFixture f;
  const std::string path = Write("BIG.TXT", bytes);
  const editor::LoadResult result = editor::LoadFile(f.window, path, 0);
  ASSERT_EQ(result.status, editor::LoadStatus::kLoaded);
  EXPECT_EQ(f.window.LineCount(), editor::kMaxLines);
  EXPECT_EQ(f.window.Lines[0], editor::EditText(79, U'a'));
  EXPECT_EQ(f.window.Lines[1], editor::EditText(21, U'a'));
  EXPECT_EQ(f.window.Lines[999], editor::EditText(21, U'a' + 499 % 26));
  EXPECT_EQ(result.wrappedLines, 500);
  EXPECT_TRUE(result.leftOut);
  EXPECT_EQ(editor::LoadMessage("BIG.TXT", result),
            "BIG.TXT: 500 long lines wrapped, lines past 1000 left out");
}

// The third argument is the line to insert before. Inserting at the cursor line, "two", puts the
// file's lines ahead of it. The line buffer then holds the new cursor line, "x", padded with
// blanks. A missing file reports kMissing and leaves all four lines.
TEST_F(TextFileTest, ReadingInsertsAtTheCursorLineAndAMissingFileChangesNothing) {
  EditFixture f({"one", "two"});
  f.PutCursor(1, 1);
  ASSERT_EQ(editor::LoadFile(f.window, Write("IN.TXT", "x\r\ny\r\n"), f.window.CurLine).status,
            editor::LoadStatus::kLoaded);
  EXPECT_EQ(f.Text(), (Lines{"one", "x", "y", "two"}));
  EXPECT_EQ(f.window.LineBuf.substr(0, 2), U"x ");
  EXPECT_EQ(editor::LoadFile(f.window, (dir_ / "MISSING.TXT").string(), 0).status,
            editor::LoadStatus::kMissing);
  EXPECT_EQ(f.window.LineCount(), 4);
}

// Alt-R never waits on a device or FIFO and never reads past what fits.
TEST_F(TextFileTest, AltRReadsOnlyRegularFilesAndTellsWhatWasLeftOut) {
  // The FIFO sits in the test's own directory, so TearDown removes it. Opening it to read would
  // block with no writer.
  const std::string fifo = (dir_ / "PIPE").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string name;
    std::string message;
  };
  const Case refused[] = {
      {fifo, fifo + " is not a regular file"},
      {"/dev/zero", "/dev/zero is not a regular file"},
      {dir_.string(), dir_.string() + " is not a regular file"},
      {(dir_ / "NONE.TXT").string(), editor::kFileNotFound},
  };
  for (const Case& c : refused) {
    EditFixture f({"kept"});
    f.dialogs.fileName = c.name;
    f.Press({editor::keys::kAltR});
    EXPECT_EQ(f.dialogs.messages, Lines{c.message}) << c.name;
    EXPECT_EQ(f.Text(), (Lines{"kept"}));
  }
  // 998 lines plus the file's 3 is one over the 1000-line limit, so "c" is left out and the
  // message says so.
  EditFixture f(editor_test::NumberedLines(998));
  f.dialogs.fileName = Write("IN.TXT", "a\r\nb\r\nc\r\n");
  f.Press({editor::keys::kAltR});
  EXPECT_EQ(f.window.LineCount(), editor::kMaxLines);
  EXPECT_EQ(f.dialogs.messages, Lines{f.dialogs.fileName + ": lines past 1000 left out"});
}

// Typing leaves "second   " in the cursor line buffer. SaveFile must store it and drop its
// trailing blanks before writing CRLF lines, then return 0 and clear Changed.
TEST_F(TextFileTest, SaveWritesCrLfLinesAndClearsChanged) {
  EditFixture f({"first", "", "third"});
  f.window.FileName = (dir_ / "OUT.TXT").string();
  f.PutCursor(1, 1);
  f.Type("second   ");
  EXPECT_EQ(editor::SaveFile(f.window), 0);
  EXPECT_EQ(Read(f.window.FileName), "first\r\nsecond\r\nthird\r\n");
  EXPECT_FALSE(f.window.Changed);
}

// The "gone" directory is never created, so opening the file fails with code 3. SaveFailureMessage
// turns that code into "Path not found".
TEST_F(TextFileTest, AFailedSaveKeepsTheTextAndItsChangedMarkAndTellsWhy) {
  EditFixture f({"precious"});
  f.window.FileName = (dir_ / "gone" / "OUT.TXT").string();
  f.window.Changed = true;
  const int code = editor::SaveFile(f.window);
  EXPECT_EQ(code, 3);
  EXPECT_TRUE(f.window.Changed);
  EXPECT_EQ(f.Text(), (Lines{"precious"}));
  EXPECT_EQ(editor::SaveFailureMessage("OUT.TXT", code), "Could not save OUT.TXT: Path not found");
}

// With no name, an unchanged text needs no writing. A name that exists on disk with unchanged text
// needs none either. A name that does not exist yet needs writing, and so does any changed text.
TEST_F(TextFileTest, OnlyAChangedTextOrANewFileNeedsWriting) {
  EditFixture f({"typed"});
  EXPECT_FALSE(editor::NeedsWriting(f.window));  // no name, nothing typed
  f.window.FileName = Write("ON.TXT", "typed\r\n");
  EXPECT_FALSE(editor::NeedsWriting(f.window));
  f.window.FileName = (dir_ / "NEW.TXT").string();
  EXPECT_TRUE(editor::NeedsWriting(f.window));
  f.window.FileName.clear();
  f.window.Changed = true;
  EXPECT_TRUE(editor::NeedsWriting(f.window));
}

}  // namespace
