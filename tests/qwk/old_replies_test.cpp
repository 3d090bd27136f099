// Reading back an old reply packet: the round trip through a real archive, the erase
// question for replies older than the packet, another board's replies, damaged reply
// files and the 1000-entry limit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "reply_test_support.h"

namespace qwk {
namespace {

using testing_support::Blank;

class OldRepliesTest : public testing_support::ReplyPacketFixture {
 protected:
  void SetUp() override {
    ReplyPacketFixture::SetUp();
    TheReplyPacketServices.DetectArchiveType = [](const std::string&) { return std::string("ZIP"); };
    TheReplyPacketServices.AskYesNo = [this](const std::string& question) {
      questions.push_back(question);
      return eraseAnswer;
    };
  }

  // An unpacker that leaves the given reply file bytes in the target directory.
  void UnpackGives(const std::string& replyFile) {
    dir.Write("MYBBS.REP", "PK\x03\x04 any archive");
    TheReplyPacketServices.Unpack = [this, replyFile](const std::string& type, const std::string& archive,
                                                      const std::string& target) {
      unpackCalls.push_back(type + "|" + archive);
      return platform::WriteWholeFile(target + "/MYBBS.MSG", replyFile) == 0;
    };
  }

  static std::string Header(const std::string& conference, const std::string& blocks) {
    std::string header = " " + conference + Blank(7 - conference.size()) + "03-14-2614:05" + "ALL" + Blank(22) +
                         "John Doe" + Blank(17) + "Hi" + Blank(23) + Blank(12) + Blank(8) + blocks +
                         Blank(6 - blocks.size()) + "\xE1" + std::string(2, '\0') + Blank(3);
    return header;
  }

  std::vector<std::string> questions;
  std::vector<std::string> unpackCalls;
  bool eraseAnswer = false;
};

TEST_F(OldRepliesTest, RepliesComeBackFromARealReplyPacket) {
  AddReply(1, "SAM SYSOP", "JOHN DOE", "Re: Hello", 42, {"Thanks!"});
  AddReply(1000, "ALL", "John Doe", "New topic", 0, {std::string(130, 'x'), "\tend"});
  ASSERT_TRUE(WriteReplyPacket(ReplyWriteMode::kDirect));
  std::string original = ReplyFileBytes();
  ReleaseReplies();
  TheReplyPacketServices.Unpack = [](const std::string&, const std::string& archive, const std::string& target) {
    return std::system(("unzip -o -j -qq " + archive + " -d " + target).c_str()) == 0;
  };
  ASSERT_TRUE(LoadOldReplies(""));
  ASSERT_EQ(ReplyCount(), 2);
  const ReplyEntry& second = ReplyAt(1);
  EXPECT_EQ(second.Status, '*');
  EXPECT_EQ(second.MsgNumber, 1000);
  EXPECT_EQ(second.ConfNumber, 1000);
  EXPECT_EQ(second.Date, platform::DayNumber(2026, 3, 14));
  EXPECT_EQ(second.Time, platform::TimeOfDay(14, 5, 0));
  EXPECT_EQ(second.To, "ALL");
  EXPECT_EQ(second.From, "John Doe");  // not upper-cased
  EXPECT_EQ(second.Subject, "New topic");
  EXPECT_EQ(ReplyAt(0).ReferTo, 42);
  EXPECT_EQ(second.Blocks, 3);
  EXPECT_EQ(ConferenceTable[kRepliesIndex]->MessageCount, 2);
  EXPECT_EQ(ReplyFileBytes(), original);
  EXPECT_TRUE(questions.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "UNPACK"));
  EXPECT_TRUE(std::filesystem::exists(dir / "MYBBS.REP"));
}

TEST_F(OldRepliesTest, NoReplyPacketIsSuccessWithoutUnpacking) {
  EXPECT_TRUE(LoadOldReplies(dir / "MYBBS.QWK"));
  EXPECT_EQ(ReplyCount(), 0);
}

TEST_F(OldRepliesTest, RepliesOlderThanThePacketMayBeErased) {
  const std::string question =
      "Replies found for MYBBS older than MYBBS.QWK - erase them?~(Please erase them if you have already "
      "uploaded them.)";
  UnpackGives("MYBBS" + Blank(123) + Header("1", "1"));
  dir.Write("MYBBS.QWK", "packet");
  platform::SetFileStamp(dir / "MYBBS.REP", 0x5843528F);
  platform::SetFileStamp(dir / "MYBBS.QWK", 0x5844528F);  // one day later

  ASSERT_TRUE(LoadOldReplies(""));  // resuming: no question
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(ReplyCount(), 1);
  ReleaseReplies();

  ASSERT_TRUE(LoadOldReplies(dir / "MYBBS.QWK"));  // No keeps and loads them
  EXPECT_EQ(questions, std::vector<std::string>{question});
  EXPECT_EQ(ReplyCount(), 1);
  ReleaseReplies();

  eraseAnswer = true;
  ASSERT_TRUE(LoadOldReplies(dir / "MYBBS.QWK"));
  EXPECT_EQ(ReplyCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.REP"));
  EXPECT_EQ(unpackCalls.size(), 2u);
}

TEST_F(OldRepliesTest, BoardWithoutPacketIsNeverAskedToErase) {
  StartConferenceTable(0);
  AddConference(32767, "New mail");
  UnpackGives("MYBBS" + Blank(123) + Header("1", "1"));
  dir.Write("MYBBS.QWK", "packet");
  platform::SetFileStamp(dir / "MYBBS.REP", 0x5843528F);
  platform::SetFileStamp(dir / "MYBBS.QWK", 0x5844528F);
  ASSERT_TRUE(LoadOldReplies(dir / "MYBBS.QWK"));
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(ReplyCount(), 1);
}

TEST_F(OldRepliesTest, ReplyFileOfAnotherBoardLoadsNothing) {
  UnpackGives("OTHERBBS" + Blank(120) + Header("1", "1"));
  ASSERT_TRUE(LoadOldReplies(""));
  EXPECT_EQ(ReplyCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "UNPACK"));
}

TEST_F(OldRepliesTest, PacketThatCannotBeUnpackedFails) {
  dir.Write("MYBBS.REP", "corrupt");
  TheReplyPacketServices.Unpack = [](const std::string&, const std::string&, const std::string&) { return false; };
  EXPECT_FALSE(LoadOldReplies(""));
  EXPECT_EQ(ReplyCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "UNPACK"));
}

TEST_F(OldRepliesTest, DamagedHeadersAreClampedAndTruncatedTextIsDropped) {
  std::string text(128, 't');
  UnpackGives("MYBBS" + Blank(123) + Header("abc", "0") + Header("2", "150") + text + text);
  ASSERT_TRUE(LoadOldReplies(""));
  ASSERT_EQ(ReplyCount(), 1);  // the second claims 95 text blocks but has 2
  EXPECT_EQ(ReplyAt(0).ConfNumber, 0);
  EXPECT_EQ(ReplyAt(0).Blocks, 1);
  EXPECT_EQ(ReplyAt(0).Text, "");
}

TEST_F(OldRepliesTest, RightAlignedBlockCountReadsTheText) {
  std::string text = " 999" + std::string(124, 't');  // would pass for a header
  UnpackGives("MYBBS" + Blank(123) + Header("1", "     2") + text + Header("2", "1"));
  ASSERT_TRUE(LoadOldReplies(""));
  ASSERT_EQ(ReplyCount(), 2);
  EXPECT_EQ(ReplyAt(0).Blocks, 2);
  EXPECT_EQ(ReplyAt(0).Text, text);
  EXPECT_EQ(ReplyAt(1).ConfNumber, 2);
}

TEST_F(OldRepliesTest, AtMost1000RepliesAreLoaded) {
  std::string file = "MYBBS" + Blank(123);
  for (int i = 0; i < 1001; ++i) file += Header("1", "2") + std::string(128, 'a');
  UnpackGives(file);
  ASSERT_TRUE(LoadOldReplies(""));
  EXPECT_EQ(ReplyCount(), 1000);
  EXPECT_EQ(ConferenceTable[kRepliesIndex]->MessageCount, 1000);
}

}  // namespace
}  // namespace qwk
