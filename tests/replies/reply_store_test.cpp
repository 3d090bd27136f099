#include <gtest/gtest.h>

#include "platform/process.h"
#include "qwk/reply_store.h"
#include "replies/compose_buffer.h"
#include "replies/reply_parts.h"
#include "replies/reply_store_ops.h"
#include "replies/taglines.h"
#include "replies_test_support.h"

namespace replies {
namespace {

using Lines = std::vector<std::string>;

class StoreTest : public testing::ReplyTest {
 protected:
  void SetUp() override {
    ReplyTest::SetUp();
    ui::TheSettings.ENABLETAGS = kTaglinesOff;
    TheComposeBuffer = {};
    TheComposeBuffer.From = "ANN USER";
    TheComposeBuffer.To = "JOHN DOE";
    TheComposeBuffer.Subject = "Hello";
    TheComposeBuffer.Conference = 1;
    ClearCopies();
  }
  void Compose(const Lines& lines) {
    ClearComposeLines();
    for (const std::string& line : lines) AddComposeLine(line);
  }
  static std::vector<std::string> Subjects() {
    std::vector<std::string> subjects;
    for (int i = 0; i < qwk::ReplyCount(); ++i) subjects.push_back(qwk::ReplyAt(i).To + "|" + qwk::ReplyAt(i).Subject);
    return subjects;
  }
};

TEST_F(StoreTest, EmptyTextMakesOnePartOfOneBlock) {
  Compose({});
  ASSERT_TRUE(StoreComposed());
  ASSERT_EQ(qwk::ReplyCount(), 1);
  const qwk::ReplyEntry& entry = qwk::ReplyAt(0);
  EXPECT_EQ(entry.Blocks, 2);
  EXPECT_EQ(entry.Text, std::string(128, ' '));
  EXPECT_EQ(entry.MsgNumber, 1);
  EXPECT_EQ(entry.ConfNumber, 1);
  EXPECT_EQ(entry.Status, ' ');
  EXPECT_EQ(entry.Flags, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "REP/MYBBS.REP")) << "the reply packet is written at once";
}

TEST_F(StoreTest, ReplyPacketIsRewrittenAfterEveryStore) {
  Compose({"first text"});
  ASSERT_TRUE(StoreComposed());
  TheComposeBuffer.Subject = "Second";
  Compose({"second text"});
  ASSERT_TRUE(StoreComposed());
  int exitCode = -1;
  ASSERT_EQ(platform::RunCommand("unzip -p REP/MYBBS.REP MYBBS.MSG >UNZIPPED", {}, exitCode), 0);
  EXPECT_EQ(exitCode, 0);
  const std::string unzipped = dir.Read("UNZIPPED");
  EXPECT_EQ(unzipped.size(), 128u * 5) << "board block, then header and text of each reply";
  EXPECT_NE(unzipped.find("first text\xE3"), std::string::npos);
  EXPECT_NE(unzipped.find("second text\xE3"), std::string::npos);
  EXPECT_NE(unzipped.find("Second"), std::string::npos);
}

TEST_F(StoreTest, WithATaglineEveryPartEndsInTearLineAndTagline) {
  ui::TheSettings.ENABLETAGS = kTaglinesSequential;
  TheComposeBuffer.Tagline = "From @QWKDIR@";
  TheComposeBuffer.Private = true;
  TheComposeBuffer.ReturnReceipt = true;
  Compose({});
  ASSERT_TRUE(StoreComposed());
  const qwk::ReplyEntry& entry = qwk::ReplyAt(0);
  EXPECT_EQ(TextLines(entry), (Lines{"---", IdentificationText() + "From ../"}));
  EXPECT_EQ(entry.Status, '*');
  EXPECT_EQ(entry.Subject, "RRRHello");
}

TEST_F(StoreTest, PageBreaksMakeNumberedPartsWithContinuationLines) {
  ui::TheSettings.ENABLETAGS = kTaglinesSequential;
  TheComposeBuffer.Tagline = "Bye";
  Compose({"one", ".PG", "two", ".PG", "three"});
  ASSERT_TRUE(StoreComposed());
  const std::string tag = IdentificationText() + "Bye";
  ASSERT_EQ(qwk::ReplyCount(), 3);
  const std::string stem = "JOHN DOE|Hello" + std::string(17, ' ');
  EXPECT_EQ(Subjects(), (Lines{stem + "1/3", stem + "2/3", stem + "3/3"}));
  EXPECT_EQ(TextLines(qwk::ReplyAt(0)), (Lines{"one", ">>> Continued to next message", "---", tag}));
  EXPECT_EQ(TextLines(qwk::ReplyAt(1)), (Lines{">>> Continued from previous message", "two",
                                               ">>> Continued to next message", "---", tag}));
  EXPECT_EQ(TextLines(qwk::ReplyAt(2)), (Lines{">>> Continued from previous message", "three", "---", tag}));
  EXPECT_EQ(FirstPartOf(2), 0);
  EXPECT_EQ(PartCount(0), 3);
}

TEST_F(StoreTest, CopiesFollowTheMainAddresseeExceptItsOwnRow) {
  TheComposeBuffer.SiliconCopies = true;
  TheComposeBuffer.Copies[0] = {"JOHN DOE", 1};
  TheComposeBuffer.Copies[3] = {"JOHN DOE", 5};
  TheComposeBuffer.Copies[7] = {"MARY", 0};
  Compose({"a", ".PG", "b"});
  ASSERT_TRUE(StoreComposed());
  std::vector<std::string> stored;
  for (int i = 0; i < qwk::ReplyCount(); ++i) {
    stored.push_back(qwk::ReplyAt(i).To + "@" + std::to_string(qwk::ReplyAt(i).ConfNumber) + qwk::ReplyAt(i).Subject.substr(21));
  }
  EXPECT_EQ(stored, (Lines{"JOHN DOE@1 1/2", "JOHN DOE@1 2/2", "JOHN DOE@5 1/2", "JOHN DOE@5 2/2", "MARY@0 1/2",
                           "MARY@0 2/2"}));
  EXPECT_EQ(FirstPartOf(3), 2) << "the copy's parts are a reply of their own";
}

TEST_F(StoreTest, FullStoreKeepsWhatWasStoredAndWritesIt) {
  for (int i = 0; i < qwk::kMaxReplies - 3; ++i) {
    ASSERT_TRUE(AddReplyEntry(std::string(128, ' '), 1, {"X", 1}, {1, i}));
  }
  TheComposeBuffer.SiliconCopies = true;
  TheComposeBuffer.Copies[0] = {"MARY", 0};
  Compose({"a", ".PG", "b"});
  keys.Keys({platform::key::kEnter});
  EXPECT_FALSE(StoreComposed());
  EXPECT_EQ(qwk::ReplyCount(), qwk::kMaxReplies);
  EXPECT_EQ(qwk::ReplyAt(qwk::kMaxReplies - 1).To, "MARY");
}

TEST_F(StoreTest, ALineTooLongForThePartIsLeftOut) {
  Compose({std::string(200, 'x')});
  for (int i = 0; i < 70; ++i) TheComposeBuffer.ComposeLines.push_back(std::string(200, 'y'));
  TheComposeBuffer.ComposeLines.push_back("end");
  ASSERT_TRUE(StoreComposed());
  const qwk::ReplyEntry& entry = qwk::ReplyAt(0);
  Lines lines = TextLines(entry);
  EXPECT_EQ(lines.size(), 62u);
  EXPECT_EQ(lines.back(), "end");
  EXPECT_LE(entry.Blocks, 97);
}

TEST_F(StoreTest, KillingAnyPartRemovesTheWholeReplyAndItsMark) {
  qwk::MessageEntry& message = AddMessage(1, 42, "JOHN DOE", "ANN USER", "Hello", {"hi"});
  message.Flags = qwk::kFlagRepliedTo | qwk::kFlagsRead;
  TheComposeBuffer.ReferTo = 42;
  Compose({"only"});
  ASSERT_TRUE(StoreComposed());
  Compose({"a", ".PG", "b", ".PG", "c"});
  ASSERT_TRUE(StoreComposed());
  ASSERT_EQ(qwk::ReplyCount(), 4);
  KillReply(2, false);
  EXPECT_EQ(qwk::ReplyCount(), 1);
  EXPECT_EQ(message.Flags & qwk::kFlagRepliedTo, qwk::kFlagRepliedTo);
  KillReply(0, true);
  EXPECT_EQ(qwk::ReplyCount(), 0);
  EXPECT_EQ(message.Flags, qwk::kFlagsRead);
}

TEST(PartMarker, IsCutToFiveCharacters) {
  EXPECT_EQ(PartMarker(2, 3), " 2/3");
  EXPECT_EQ(PartMarker(12, 13), " 12/1");
}

TEST(SubjectWithoutPartMarker, RemovesOnlyARealMarker) {
  EXPECT_EQ(SubjectWithoutPartMarker("Hello" + std::string(17, ' ') + "2/3"), "Hello");
  EXPECT_EQ(SubjectWithoutPartMarker("Hello"), "Hello");
  const std::string notMarked = "Hello" + std::string(17, ' ') + "a/3";
  EXPECT_EQ(SubjectWithoutPartMarker(notMarked), notMarked);
}

}  // namespace
}  // namespace replies
