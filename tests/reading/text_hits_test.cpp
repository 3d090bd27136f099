// Finding words ignoring case, and the read of the whole message file that tells which
// message texts may hold them.
#include "reading/text_hits.h"

#include <gtest/gtest.h>

#include "platform/temp_directory.h"
#include "qwk/message_file.h"
#include "reading/search_word.h"

namespace reading {
namespace {

TEST(SearchWordTest, FindsTheFirstPlaceIgnoringCaseFromWhereItIsAsked) {
  struct Case {
    std::string_view text;
    const char* word;
    size_t from;
    size_t expected;
  } cases[] = {
      {"a quixotic quest", "QUIXOTIC", 0, 2},
      {"QuIxOtIc", "quixotic", 0, 0},
      {"quixoti", "QUIXOTIC", 0, std::string_view::npos},
      {"qQqq quiz QUIZ", "QUIZ", 0, 5},
      {"qQqq quiz QUIZ", "QUIZ", 6, 10},
      {"qQqq quiz QUIZ", "QUIZ", 11, std::string_view::npos},
      {"end: zz", "ZZ", 0, 5},
      {"x\xE3y", "\xE3Y", 0, 1},  // bytes without case are compared as they are
      {"a b", " ", 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindWord(c.text, MakeSearchWord(c.word), c.from), c.expected) << c.text << " / " << c.word;
  }
}

class TextHitsTest : public ::testing::Test {
 protected:
  static constexpr size_t kFileSize = 600 * 1024;  // more than two of the pieces the file is read in
  void SetUp() override { file_.assign(kFileSize, '.'); }
  void TearDown() override { qwk::CloseMessageFile(); }

  void Put(size_t offset, const std::string& text) { file_.replace(offset, text.size(), text); }

  TextHits Collect(const std::vector<std::string>& words) {
    dir_.Write("MESSAGES.DAT", file_);
    EXPECT_EQ(qwk::OpenMessageFile(dir_ / "MESSAGES.DAT"), 0);
    std::vector<SearchWord> searchWords;
    for (const std::string& word : words) searchWords.push_back(MakeSearchWord(word));
    TextHits hits;
    hits.Collect(searchWords);
    return hits;
  }

  // A message whose header block is at block `header` with `blocks` blocks in all.
  static qwk::MessageEntry Message(int header, int blocks) {
    qwk::MessageEntry message;
    message.TextOffset = (header + 1) * qwk::kBlockSize;
    message.Blocks = static_cast<uint8_t>(blocks);
    return message;
  }

  std::string file_;
  testing_support::TempDirectory dir_;
};

TEST_F(TextHitsTest, WordsAnywhereInTheTextBlocksAreSeenAcrossPieces) {
  Put(5 * 128 + 7, "quixotic");              // in the text of the message at block 4
  Put(256 * 1024 - 3, "QuIxOtIc");           // across the end of the first piece
  Put(kFileSize - 8, "QUIXOTIC");            // the last bytes of the file
  Put(20 * 128 + 10, "banana");              // a second word
  Put(40 * 128 + 3, "QUIXOTIC");             // a header block only
  const TextHits hits = Collect({"QUIXOTIC", "BANANA"});
  struct Case {
    int header;
    int blocks;
    bool inText;
    bool anywhere;  // the header block too
  } cases[] = {
      {4, 3, true, true},
      {2, 3, false, false},  // ends where the other's header starts
      {5, 1, false, true},   // no text blocks; the word is in its header block
      {256 * 8 - 2, 2, true, true},
      {256 * 8 - 2, 1, false, false},
      {static_cast<int>(kFileSize / 128) - 2, 2, true, true},
      {19, 2, true, true},
      {40, 5, false, true},
      {39, 2, true, true},  // the block is this one's text
      {1000, 95, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hits.MayHoldInText(Message(c.header, c.blocks)), c.inText) << c.header << " " << c.blocks;
    EXPECT_EQ(hits.MayHoldAnywhere(Message(c.header, c.blocks)), c.anywhere) << c.header << " " << c.blocks;
  }
}

TEST_F(TextHitsTest, WithoutAMessageFileEveryMessageMayHoldAWord) {
  std::vector<SearchWord> words = {MakeSearchWord("X")};
  TextHits hits;
  hits.Collect(words);
  EXPECT_TRUE(hits.MayHoldInText(Message(1, 2)));
  EXPECT_TRUE(hits.MayHoldAnywhere(Message(1, 2)));
}

}  // namespace
}  // namespace reading
