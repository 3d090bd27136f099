// The window MESSAGES.DAT is read through, mapped or read, across the places where one
// window ends and the next begins.
#include "qwk/message_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/temp_directory.h"
#include "qwk/message_entry.h"

namespace qwk {
namespace {

constexpr size_t kMiB = 1024 * 1024;
constexpr size_t kBlock = kBlockSize;

// The parameter is passed to ReadMessageFileWithoutMapping. The suite names true "Read" and false
// "Mapped", so every test runs both ways.
class MessageFileTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    // A little over two windows of 2 MiB; every byte tells its offset apart.
    file_.resize(4 * kMiB + 3 * kBlock + 40);
    // The pattern (i * 7 + i / 251) & 0xFF shifts across blocks, so a read from a wrong offset
    // shows as a mismatch.
    for (size_t i = 0; i < file_.size(); ++i) file_[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    dir_.Write("MESSAGES.DAT", file_);
    // The mode is set before OpenMessageFile, and TearDown turns it off again so other suites see
    // the default.
    ReadMessageFileWithoutMapping(GetParam());
    ASSERT_EQ(OpenMessageFile(dir_ / "MESSAGES.DAT"), 0);
  }
  void TearDown() override {
    CloseMessageFile();
    ReadMessageFileWithoutMapping(false);
  }

  std::string Bytes(size_t offset, size_t length) const { return file_.substr(offset, length); }

  std::string file_;
  testing_support::TempDirectory dir_;
};

TEST_P(MessageFileTest, EveryBlockReadsAsTheFileHoldsItForwardsAndBackwards) {
  const int64_t blocks = static_cast<int64_t>(file_.size() / kBlock);
  for (int64_t block = 0; block < blocks; ++block) {
    const char* read = ReadMessageBlock(block * kBlockSize);
    ASSERT_NE(read, nullptr) << block;
    ASSERT_EQ(std::string(read, kBlock), Bytes(static_cast<size_t>(block) * kBlock, kBlock)) << block;
  }
  // Stepping back 97 blocks at a time crosses window boundaries in reverse, so the window has to
  // move backwards.
  for (int64_t block = blocks - 1; block >= 0; block -= 97) {
    const char* read = ReadMessageBlock(block * kBlockSize);
    ASSERT_NE(read, nullptr) << block;
    ASSERT_EQ(std::string(read, kBlock), Bytes(static_cast<size_t>(block) * kBlock, kBlock)) << block;
  }
  // A block starting one byte too late to fit wholly in the file gives nullptr, not a short block.
  EXPECT_EQ(ReadMessageBlock(static_cast<int64_t>(file_.size()) - kBlockSize + 1), nullptr);
}

TEST_P(MessageFileTest, TextsAcrossAWindowsEndAndTheFilesEndComeWhole) {
  struct Case {
    size_t offset;
    size_t length;
    size_t expected;  // what the file holds of it
  } cases[] = {
      {2 * kMiB - 1000, 3000, 3000},          // across the end of the first window
      {2 * kMiB - 128 * 1024 + 1, 128 * 1024, 128 * 1024},
      {10, 128 * 1024, 128 * 1024},
      {file_.size() - 100, 300, 100},         // the file ends first
      {file_.size(), 10, 0},
  };
  // ViewMessageBytes gives what the file holds, shortened at its end. ReadMessageBytes fills out
  // the same way but returns true only when the whole length was read.
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(ViewMessageBytes(static_cast<int64_t>(c.offset), c.length)), Bytes(c.offset, c.expected))
        << c.offset;
    std::string out;
    EXPECT_EQ(ReadMessageBytes(static_cast<int64_t>(c.offset), c.length, out), c.expected == c.length) << c.offset;
    EXPECT_EQ(out, Bytes(c.offset, c.expected)) << c.offset;
  }
  std::string longText;  // longer than a view may be
  // 300 KiB starting 5 bytes before the first window's end spans the boundary and is longer than a
  // view, yet it comes back whole.
  ASSERT_TRUE(ReadMessageBytes(2 * kMiB - 5, 300 * 1024, longText));
  EXPECT_EQ(longText, Bytes(2 * kMiB - 5, 300 * 1024));
}

TEST_P(MessageFileTest, PiecesCoverTheFileOnceWithTheirOverlap) {
  constexpr size_t kPiece = 256 * 1024;
  constexpr size_t kOverlap = 9;
  std::string joined;
  int64_t expectedOffset = 0;
  // Each piece starts kPiece - kOverlap bytes after the last. Dropping the first kOverlap bytes of
  // every piece but the first rebuilds the file exactly once. Bytes() stops at the file's end, so
  // a short last piece is compared correctly.
  ASSERT_TRUE(ReadMessageFileInPieces(kPiece, kOverlap, [&](int64_t offset, std::string_view piece) {
    ASSERT_EQ(offset, expectedOffset);
    ASSERT_EQ(std::string(piece), Bytes(static_cast<size_t>(offset), kPiece));
    joined.append(piece.substr(offset == 0 ? 0 : kOverlap));
    expectedOffset += static_cast<int64_t>(kPiece - kOverlap);
  }));
  EXPECT_TRUE(joined == file_);
}

INSTANTIATE_TEST_SUITE_P(MappedAndRead, MessageFileTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Read" : "Mapped"; });

}  // namespace
}  // namespace qwk
