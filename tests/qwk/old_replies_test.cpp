// Reading back an old reply packet: the round trip through a real archive, the erase
// question for replies older than the packet, another board's replies, damaged reply
// files and the 1000-entry limit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "reply_test_support.h"

namespace qwk {
namespace {

using testing_support::Blank;

class OldRepliesTest : public testing_support::ReplyPacketFixture {
 protected:
  // Every archive is taken for ZIP. Each yes/no question is recorded and answered with
  // eraseAnswer, which starts false.
  void SetUp() override {
    ReplyPacketFixture::SetUp();
    TheReplyPacketServices.DetectArchiveType = [](const std::string&) { return std::string("ZIP"); };
    TheReplyPacketServices.AskYesNo = [this](const std::string& question) {
      questions.push_back(question);
      return eraseAnswer;
    };
  }

  // An unpacker that leaves the given reply file bytes in the target directory (none
  // when memberName is empty) and reports as given.
  void UnpackGives(const std::string& replyFile, ArchiverReport report = {ArchiverResult::kDone, "", ""},
                   const std::string& memberName = "MYBBS.MSG") {
    // MYBBS.REP gets placeholder bytes so that a reply packet exists. The stub never reads it, and
    // the tests check that these bytes survive under the names it is set aside as.
    dir.Write("MYBBS.REP", "PK\x03\x04 any archive");
    TheReplyPacketServices.Unpack = [this, replyFile, report, memberName](
                                        const std::string& type, const std::string& archive,
                                        const std::string& target) {
      // Each call is recorded as type|archive so tests can count the unpacks.
      unpackCalls.push_back(type + "|" + archive);
      if (!memberName.empty()) platform::WriteWholeFile(target + "/" + memberName, replyFile);
      return report;
    };
  }

  static std::string Header(const std::string& conference, const std::string& blocks) {
    // Builds a 128-byte reply header. A blank comes first, then the conference padded to 7, the
    // date and time, and 25 bytes each of recipient, sender and subject. Then come 20 blanks, the
    // block count padded to 6 and six more bytes. The reply file itself starts with a 128-byte
    // block holding the board id.
    std::string header = " " + conference + Blank(7 - conference.size()) + "03-14-2614:05" + "ALL" + Blank(22) +
                         "John Doe" + Blank(17) + "Hi" + Blank(23) + Blank(12) + Blank(8) + blocks +
                         Blank(6 - blocks.size()) + "\xE1" + std::string(2, '\0') + Blank(3);
    return header;
  }

  // questions and unpackCalls gather what the stubs saw across all calls within one test.
  std::vector<std::string> questions;
  std::vector<std::string> unpackCalls;
  bool eraseAnswer = false;
};

TEST_F(OldRepliesTest, RepliesComeBackFromARealReplyPacket) {
  // Writes a real reply packet, releases the replies, then unpacks the packet with the system
  // unzip tool, which must be installed. The -j flag drops paths, so the reply file lands directly
  // in the target directory.
  AddReply(1, "SAM SYSOP", "JOHN DOE", "Re: Hello", 42, {"Thanks!"});
  AddReply(1000, "ALL", "John Doe", "New topic", 0, {std::string(130, 'x'), "\tend"});
  ASSERT_TRUE(WriteReplyPacket(ReplyWriteMode::kDirect));
  // Taken before release, these bytes must come back unchanged when the loaded replies are written
  // again.
  std::string original = ReplyFileBytes();
  ReleaseReplies();
  TheReplyPacketServices.Unpack = [](const std::string&, const std::string& archive, const std::string& target) {
    bool unzipped = std::system(("unzip -o -j -qq " + archive + " -d " + target).c_str()) == 0;
    return ArchiverReport{unzipped ? ArchiverResult::kDone : ArchiverResult::kFailed, "", ""};
  };
  ASSERT_TRUE(LoadOldReplies(""));
  ASSERT_EQ(ReplyCount(), 2);
  const ReplyEntry& second = ReplyAt(1);
  // Loaded replies carry status '*', the header's date and time, and the sender as written. Blocks
  // is 3: the header plus two text blocks, since the 130-character line alone is over 128 bytes.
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
  // An empty packet path means no age check, so no question is asked. The unpack directory is
  // removed while the reply packet stays.
  EXPECT_TRUE(questions.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "UNPACK"));
  EXPECT_TRUE(std::filesystem::exists(dir / "MYBBS.REP"));
}

TEST_F(OldRepliesTest, NoReplyPacketIsSuccessWithoutUnpacking) {
  // Without MYBBS.REP nothing is unpacked, and the load still succeeds with zero replies.
  EXPECT_TRUE(LoadOldReplies(dir / "MYBBS.QWK"));
  EXPECT_EQ(ReplyCount(), 0);
}

TEST_F(OldRepliesTest, RepliesOlderThanThePacketMayBeSetAsideButNeverDeleted) {
  const std::string question =
      "Replies found for MYBBS older than MYBBS.QWK - erase them?~(Please erase them if you have already "
      "uploaded them.)";
  // The reply file holds the board-id block and one header whose count of 1 means no text block.
  UnpackGives("MYBBS" + Blank(123) + Header("1", "1"));
  dir.Write("MYBBS.QWK", "packet");
  // MYBBS.REP gets an earlier stamp than MYBBS.QWK, so its replies count as older than the packet.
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

  // Yes sets the reply packet aside: an upload may have failed. Older copies stay.
  eraseAnswer = true;
  dir.Write("MYBBS.REP.OLD", "uploaded last week");
  // Yes moves MYBBS.REP to the first free name: MYBBS.REP.OLD is taken, so it becomes OLD2. No
  // unpack happens this time, which leaves two recorded calls.
  ASSERT_TRUE(LoadOldReplies(dir / "MYBBS.QWK"));
  EXPECT_EQ(ReplyCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.REP"));
  EXPECT_EQ(dir.Read("MYBBS.REP.OLD"), "uploaded last week");
  EXPECT_EQ(dir.Read("MYBBS.REP.OLD2"), "PK\x03\x04 any archive");
  EXPECT_EQ(unpackCalls.size(), 2u);
  ASSERT_FALSE(messages.empty());
  EXPECT_THAT(messages.back(), ::testing::HasSubstr("The replies of MYBBS.REP are kept as MYBBS.REP.OLD2"));
}

TEST_F(OldRepliesTest, BoardWithoutPacketIsNeverAskedToErase) {
  StartConferenceTable(0);
  // With the conference table started and holding only this conference, the older reply packet is
  // loaded without the erase question.
  AddConference(32767, "New mail");
  UnpackGives("MYBBS" + Blank(123) + Header("1", "1"));
  dir.Write("MYBBS.QWK", "packet");
  platform::SetFileStamp(dir / "MYBBS.REP", 0x5843528F);
  platform::SetFileStamp(dir / "MYBBS.QWK", 0x5844528F);
  ASSERT_TRUE(LoadOldReplies(dir / "MYBBS.QWK"));
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(ReplyCount(), 1);
}

// A reply packet that cannot be read back whole keeps what was read, is renamed aside
// and the user is told in one box; the packet still opens.
TEST_F(OldRepliesTest, UnreadableReplyPacketIsKeptAside) {
  const std::string text(128, 't');
  // good holds one reply of two blocks: its header and one text block of 128 bytes.
  const std::string good = "MYBBS" + Blank(123) + Header("1", "2") + text;
  const ArchiverReport done{ArchiverResult::kDone, "", ""};
  struct Case {
    const char* name;
    std::string replyFile;
    ArchiverReport report;
    std::string member;
    int loaded;
    std::string told;
  } cases[] = {
      {"unpacker warning", good, {ArchiverResult::kWarning, "unzip !~has returned the errorlevel code 9.", ""},
       "MYBBS.MSG", 1, "unzip !~has returned the errorlevel code 9.~~MYBBS.REP could not be read back."},
      {"unpacker failed", "", {ArchiverResult::kFailed, "The following DOS error has occurred:", ""}, "", 0,
       "MYBBS.REP could not be read back."},
      {"no reply file", "", done, "", 0, "(it holds no MYBBS.MSG)"},
      {"another board", "OTHERBBS" + Blank(120) + Header("1", "1"), done, "MYBBS.MSG", 0,
       "(its reply file is not for MYBBS)"},
      {"entry cut short", good + Header("2", "150") + text, done, "MYBBS.MSG", 1,
       "(its last reply is cut short)"},
      {"header cut short", good + Header("2", "1").substr(0, 100), done, "MYBBS.MSG", 1,
       "(its last reply is cut short)"},
      {"empty reply file", "", done, "MYBBS.MSG", 0, "(its reply file is empty)"},
  };
  // Each case must end with one warning naming MYBBS.REP.BAD, the reply packet moved there with
  // its bytes intact, and the unpack directory gone. loaded counts the replies read before the
  // fault. For example, "entry cut short" keeps the first reply, while the second header claims
  // 150 blocks with only one block behind it.
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnpackGives(c.replyFile, c.report, c.member);
    messages.clear();
    ASSERT_TRUE(LoadOldReplies(""));
    EXPECT_EQ(ReplyCount(), c.loaded);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], ::testing::StartsWith(" Warning |"));
    EXPECT_THAT(messages[0], ::testing::HasSubstr(c.told));
    EXPECT_THAT(messages[0], ::testing::HasSubstr("It has been kept as MYBBS.REP.BAD."));
    EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.REP"));
    EXPECT_EQ(dir.Read("MYBBS.REP.BAD"), "PK\x03\x04 any archive");
    EXPECT_FALSE(std::filesystem::exists(dir / "UNPACK"));

    FinishReplyPacket("ZIP");  // closing neither deletes nor overwrites it
    EXPECT_EQ(dir.Read("MYBBS.REP.BAD"), "PK\x03\x04 any archive");
    ReleaseReplies();
    // Removing both names lets the next case write its own MYBBS.REP and find BAD free again.
    std::filesystem::remove(dir / "MYBBS.REP.BAD");
    std::filesystem::remove(dir / "MYBBS.REP");
  }
}

// A header's block count is taken whole while the file holds the blocks (earlier stores
// wrote parts of 97 blocks); a count that says nothing of where the reply ends makes the
// file unreadable, never a guess that turns text into headers.
TEST_F(OldRepliesTest, BlockCountsAreTakenWholeOrTheFileIsKeptAside) {
  const std::string text(128, 't');
  std::string longText;
  // 96 lines of 127 letters plus a marker fill exactly 96 blocks, so a count of 97 covers the
  // header and all of them.
  for (int i = 0; i < 96; ++i) longText += std::string(127, static_cast<char>('A' + i % 26)) + "\xE3";
  struct Case {
    const char* name;
    std::string blocks;
    std::string text;
    int loaded;
    std::string told;  // empty: read without a word
  } cases[] = {
      {"97 blocks", "97", longText, 1, ""},
      {"right-aligned", "     2", text, 1, ""},
      {"zero", "0", text, 0, "(reply 1 has no usable block count)"},
      {"negative", "-3", text, 0, "(reply 1 has no usable block count)"},
      {"not a number", "abc", text, 0, "(reply 1 has no usable block count)"},
      {"blank", "", text, 0, "(reply 1 has no usable block count)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A count that is zero, negative, not a number or blank is rejected. Digits right-aligned
    // after blanks are read as a number.
    UnpackGives("MYBBS" + Blank(123) + Header("1", c.blocks) + c.text);
    messages.clear();
    ASSERT_TRUE(LoadOldReplies(""));
    ASSERT_EQ(ReplyCount(), c.loaded);
    if (c.told.empty()) {
      EXPECT_TRUE(messages.empty());
      EXPECT_EQ(ReplyAt(0).Text, c.text);
      // Blocks includes the header: 12,288 bytes of text give 97, and 128 bytes give 2.
      EXPECT_EQ(ReplyAt(0).Blocks, c.text.size() / 128 + 1);
      EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.REP.BAD"));
    } else {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_THAT(messages[0], ::testing::HasSubstr(c.told));
      EXPECT_THAT(messages[0], ::testing::HasSubstr("It has been kept as MYBBS.REP.BAD."));
    }
    ReleaseReplies();
    std::filesystem::remove(dir / "MYBBS.REP.BAD");
  }
}

TEST_F(OldRepliesTest, ReplyFilesWhoseNamesDifferOnlyInCaseAreKeptAsideWhole) {
  const std::string replyFile = "MYBBS" + Blank(123) + Header("1", "1");
  dir.Write("MYBBS.REP", "PK\x03\x04 two members");
  // The stub writes two members whose names differ only in case. The load refuses both and sets
  // the reply packet aside unchanged.
  TheReplyPacketServices.Unpack = [replyFile](const std::string&, const std::string&, const std::string& target) {
    // Written as an unpacker writes them: the program's own file services match names in
    // any case.
    std::ofstream(target + "/MYBBS.MSG", std::ios::binary) << replyFile;
    std::ofstream(target + "/mybbs.msg", std::ios::binary) << replyFile + Header("1", "1");
    return ArchiverReport{ArchiverResult::kDone, "", ""};
  };
  ASSERT_TRUE(LoadOldReplies(""));
  EXPECT_EQ(ReplyCount(), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_THAT(messages[0], ::testing::HasSubstr("(it holds more than one MYBBS.MSG)"));
  EXPECT_EQ(dir.Read("MYBBS.REP.BAD"), "PK\x03\x04 two members");
}

TEST_F(OldRepliesTest, BoardIdOfAnotherCaseIsThisBoard) {
  // The board id matches without regard to case, so nothing is set aside and no message is shown.
  UnpackGives("mybbs" + Blank(123) + Header("1", "1"));
  ASSERT_TRUE(LoadOldReplies(""));
  EXPECT_EQ(ReplyCount(), 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "MYBBS.REP"));
}

TEST_F(OldRepliesTest, FilesKeptAsideBeforeAreNeverReplaced) {
  dir.Write("MYBBS.REP.BAD", "first");
  // OTHERBBS padded to 128 bytes is another board's id, which forces the set-aside. With BAD
  // taken, the next name is BAD2, and the earlier file is left as it was.
  UnpackGives("OTHERBBS" + Blank(120));
  ASSERT_TRUE(LoadOldReplies(""));
  EXPECT_EQ(dir.Read("MYBBS.REP.BAD"), "first");
  EXPECT_TRUE(std::filesystem::exists(dir / "MYBBS.REP.BAD2"));
  EXPECT_THAT(messages.at(0), ::testing::HasSubstr("It has been kept as MYBBS.REP.BAD2."));
}

TEST_F(OldRepliesTest, PacketIsNotOpenedWhenTheFileCannotBeSetAside) {
  dir.Write("MYBBS.REP.BAD", "first");
  // BAD and BAD2 to BAD9 all exist, so no name is left. The load fails and MYBBS.REP stays where
  // it was.
  for (int i = 2; i <= 9; ++i) dir.Write("MYBBS.REP.BAD" + std::to_string(i), "older");
  UnpackGives("OTHERBBS" + Blank(120));
  EXPECT_FALSE(LoadOldReplies(""));
  EXPECT_TRUE(std::filesystem::exists(dir / "MYBBS.REP"));
  EXPECT_THAT(messages.at(0), ::testing::HasSubstr("the packet is not opened"));
}

TEST_F(OldRepliesTest, AtMost1000RepliesAreLoadedAndTheRestIsKeptAside) {
  std::string file = "MYBBS" + Blank(123);
  // 1001 replies, each a header plus one text block. The first 1000 are loaded, and the whole
  // reply packet is set aside.
  for (int i = 0; i < 1001; ++i) file += Header("1", "2") + std::string(128, 'a');
  UnpackGives(file);
  ASSERT_TRUE(LoadOldReplies(""));
  EXPECT_EQ(ReplyCount(), 1000);
  EXPECT_EQ(ConferenceTable[kRepliesIndex]->MessageCount, 1000);
  EXPECT_TRUE(std::filesystem::exists(dir / "MYBBS.REP.BAD"));
  EXPECT_THAT(messages.at(0), ::testing::HasSubstr("(it holds more than 1000 replies)"));
}

// What a close that could neither pack nor write the reply packet left: the reply file.
TEST_F(OldRepliesTest, ReplyFileWithoutReplyPacketIsReadBack) {
  AddReply(1, "SAM SYSOP", "JOHN DOE", "Re: Hello", 42, {"Thanks!"});
  AddReply(1000, "ALL", "John Doe", "New topic", 0, {"Bye"});
  // Only MYBBS.MSG is present, with no MYBBS.REP, so it is read directly without an unpack.
  dir.Write("MYBBS.MSG", ReplyFileBytes());
  ReleaseReplies();
  ASSERT_TRUE(LoadOldReplies(dir / "MYBBS.QWK"));
  ASSERT_EQ(ReplyCount(), 2);
  EXPECT_EQ(ReplyAt(1).Subject, "New topic");
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(std::filesystem::exists(dir / "MYBBS.MSG"));  // until a reply packet holds them

  // Removing index 1 before index 0 keeps index 0 naming the first reply, whatever removal does to
  // later indexes.
  RemoveReply(1);
  RemoveReply(0);
  FinishReplyPacket("ZIP");  // every reply killed: nothing is left to read back
  EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.MSG"));
  EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.REP"));
}

TEST_F(OldRepliesTest, ReplyFileBesideAReadablePacketIsDeletedUnlessNewer) {
  const std::string replies = "MYBBS" + Blank(123) + Header("1", "1");
  for (bool newer : {false, true}) {
    SCOPED_TRACE(newer);
    UnpackGives(replies);
    dir.Write("MYBBS.MSG", replies);
    // A reply file with the same stamp as the reply packet is deleted without a word. A later
    // stamp moves it to MYBBS.MSG.BAD and adds one message. The replies come from the reply packet
    // either way.
    platform::SetFileStamp(dir / "MYBBS.REP", 0x5843528F);
    platform::SetFileStamp(dir / "MYBBS.MSG", newer ? 0x5844528F : 0x5843528F);
    messages.clear();
    ASSERT_TRUE(LoadOldReplies(""));
    EXPECT_EQ(ReplyCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "MYBBS.MSG"));
    EXPECT_EQ(std::filesystem::exists(dir / "MYBBS.MSG.BAD"), newer);
    EXPECT_EQ(messages.size(), newer ? 1u : 0u);
    ReleaseReplies();
  }
}

}  // namespace
}  // namespace qwk
