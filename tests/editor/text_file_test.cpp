// Loading files into an edit window and saving them back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "edit_test_support.h"
#include "editor/text_file.h"

namespace {

namespace fs = std::filesystem;
using editor_test::EditFixture;
using Lines = std::vector<std::string>;

class TextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("orve_text_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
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

TEST(SplitTextLines, HandlesLineEndsEndOfTextAndLongLines) {
  struct Case { std::string bytes; Lines lines; };
  const Case cases[] = {
      {"a\r\nb  \r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"a\r\n\r\nb\r\n\x1A junk\r\n", {"a", "", "b"}},
      {std::string(100, 'x') + "\r\n", {std::string(79, 'x')}},
      {std::string("\0\x01\xFF\r\n", 5), {std::string("\0\x01\xFF", 3)}},
  };
  for (const Case& c : cases) EXPECT_EQ(editor::SplitTextLines(c.bytes, 79, 1000), c.lines);
}

TEST_F(TextFileTest, LongLinesAreCutAndLinesBeyondTheLimitStayUnread) {
  std::string bytes;
  for (int i = 0; i < 1005; ++i) bytes += std::string(100, 'a' + i % 26) + "\r\n";
  EditFixture f;
  ASSERT_TRUE(editor::LoadFile(f.window, Write("BIG.TXT", bytes), 0));
  EXPECT_EQ(f.window.LineCount(), editor::kMaxLines);
  EXPECT_EQ(f.window.Lines[0], std::string(79, 'a'));
  EXPECT_EQ(f.window.Lines[999], std::string(79, 'a' + 999 % 26));
}

TEST_F(TextFileTest, ReadingInsertsAtTheCursorLineAndAMissingFileChangesNothing) {
  EditFixture f({"one", "two"});
  f.PutCursor(1, 1);
  ASSERT_TRUE(editor::LoadFile(f.window, Write("IN.TXT", "x\r\ny\r\n"), f.window.CurLine));
  EXPECT_EQ(f.Text(), (Lines{"one", "x", "y", "two"}));
  EXPECT_EQ(f.window.LineBuf.substr(0, 2), "x ");
  EXPECT_FALSE(editor::LoadFile(f.window, (dir_ / "MISSING.TXT").string(), 0));
  EXPECT_EQ(f.window.LineCount(), 4);
}

TEST_F(TextFileTest, SaveWritesCrLfLinesAndClearsChanged) {
  EditFixture f({"first", "", "third"});
  f.window.FileName = (dir_ / "OUT.TXT").string();
  f.PutCursor(1, 1);
  f.Type("second   ");
  editor::SaveFile(f.window);
  EXPECT_EQ(Read(f.window.FileName), "first\r\nsecond\r\nthird\r\n");
  EXPECT_FALSE(f.window.Changed);
}

TEST_F(TextFileTest, AFailedSaveKeepsTheTextAndItsChangedMark) {
  EditFixture f({"precious"});
  f.window.FileName = (dir_ / "gone" / "OUT.TXT").string();
  f.window.Changed = true;
  EXPECT_FALSE(editor::SaveFile(f.window));
  EXPECT_TRUE(f.window.Changed);
  EXPECT_EQ(f.Text(), (Lines{"precious"}));
}

TEST_F(TextFileTest, WithoutAFileNameNothingIsWrittenAndTheTextCountsAsSaved) {
  EditFixture f({"typed"});
  f.window.Changed = true;
  EXPECT_TRUE(editor::SaveFile(f.window));
  EXPECT_FALSE(f.window.Changed);
}

}  // namespace
