// The open-packet cycle on bad packets, odd packet names and board profiles.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "packet_test_support.h"
#include "flow/program_services.h"
#include "platform/file_lock.h"
#include "qwk/board_profile.h"
#include "qwk/packet_extensions.h"
#include "reading/conference_counts_test_support.h"
#include "reading/message_window.h"

namespace flow {
namespace {

namespace fs = std::filesystem;
using platform::key::kDown;
using platform::key::kEnter;
using platform::key::kEsc;
using platform::key::kUp;

class ReadPacketTest : public PacketTest {
 protected:
  void SetUp() override {
    PacketTest::SetUp();
    ASSERT_TRUE(ResolveWorkDirectory(false));
  }

  // An archive of only some of a board's files.
  std::string PartialPacket(const std::string& fileName, const std::vector<std::string>& members) {
    fs::create_directory(root / "PARTS");
    EXPECT_TRUE(qwkgen::WritePacketDirectory(Board("PARTBBS"), root / "PARTS"));
    std::string list;
    for (const std::string& member : members) list += " " + member;
    EXPECT_EQ(Shell("cd " + root / "PARTS" + " && zip -q " + root / fileName + list), 0);
    return root / fileName;
  }

  void ExpectRefused(const std::string& path, const std::string& message) {
    keys.Idle().Then([&, message] { EXPECT_TRUE(Shows(message)) << screen.Dump(); }).Key(kEnter);
    ReadPacket(path, "");
    EXPECT_TRUE(readMenuBoards.empty());
    EXPECT_EQ(qwk::LastConference, -1);
    EXPECT_FALSE(ui::TopWindow() != &ui::ScreenWindow()) << "board window left open";
  }
};

TEST_F(ReadPacketTest, FilesThatAreNoPacketAreRefusedWithTheirMessage) {
  root.Write("TEXT.QWK", "This is not an archive at all.");
  ExpectRefused(root / "TEXT.QWK", "is not a ZIP, ARC, LZH, or ARJ file.");
  root.Write("OLD.QWK", std::string("ZOO 2.10 Archive.\x1A\0\0", 20));
  ExpectRefused(root / "OLD.QWK", "ORVO cannot unpack the file.");
  ExpectRefused(PartialPacket("NOCTL.QWK", {"MESSAGES.DAT"}), "does not have a CONTROL.DAT file.");
  ExpectRefused(PartialPacket("NOMSG.QWK", {"CONTROL.DAT", "WELCOME"}),
                "Packet does not have a MESSAGES.DAT file!");
  EXPECT_FALSE(Exists("PARTBBS.QXB"));
}

TEST_F(ReadPacketTest, NameWithBlanksQuotesAndSemicolonsIsOpenedAsItStands) {
  std::string path = WritePacket(Board("ODDBBS"), "odd name;'x\" $(touch HACKED).QWK");
  keys.Idle().Key(kEnter);
  ReadPacket(path, "");
  EXPECT_EQ(readMenuBoards, std::vector<std::string>{"ODDBBS"});
  EXPECT_TRUE(Exists("odd name;'x\" $(touch HACKED).QXB"));
  EXPECT_FALSE(Exists("HACKED"));
  EXPECT_FALSE(Exists("QX$WORK/HACKED"));
}

TEST_F(ReadPacketTest, RepSettingNamesTheReplyDirectoryAndItIsMadeWhenMissing) {
  ui::TheSettings.REP = root / "UPLOAD";
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  duringReadMenu = [] { StoreReply(); };
  keys.Idle().Key(kEnter);
  ReadPacket(root / "TESTBBS.QWK", "");
  EXPECT_EQ(qwk::RepDirectory, root / "UPLOAD/");
  EXPECT_TRUE(Exists("UPLOAD/TESTBBS.REP"));
}

// A REP path that cannot be made used to end the program at every open.
TEST_F(ReadPacketTest, RepDirectoryThatCannotBeMadeSendsTheRepliesBesideThePacket) {
  root.Write("FILE", "not a directory");
  ui::TheSettings.REP = root / "FILE/UPLOAD";
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  duringReadMenu = [] { StoreReply(); };
  keys.Then([&] {
        EXPECT_TRUE(Shows("Could not create")) << screen.Dump();
        EXPECT_TRUE(Shows("The replies to this packet are written beside it."));
      })
      .Key(kEnter)
      .Idle()
      .Key(kEnter);
  ReadPacket(root / "TESTBBS.QWK", "");
  EXPECT_EQ(readMenuBoards, std::vector<std::string>{"TESTBBS"});
  EXPECT_EQ(qwk::RepDirectory, root.Path() + "/");
  EXPECT_TRUE(Exists("TESTBBS.REP"));
  EXPECT_EQ(exitCodes, std::vector<int>{});
}

// Two copies started in one directory (NODE=1 and NODE=2) each rewrote the reply packet
// after every store, the last one dropping the other's replies.
TEST_F(ReadPacketTest, BoardWhoseRepliesAnotherCopyHoldsIsNotOpened) {
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  platform::FileLock otherCopy;
  std::string heldBy;
  ASSERT_EQ(otherCopy.Lock(root / "TESTBBS.LCK", "process 42, work directory /home/ann/QX$WORK1", heldBy),
            platform::FileLock::Result::kLocked);
  keys.Idle()
      .Then([&] {
        EXPECT_TRUE(Shows("Another copy of ORVO has TESTBBS open")) << screen.Dump();
        EXPECT_TRUE(Shows("(process 42, work directory /home/ann/QX$WORK1)."));
      })
      .Key(kEnter);
  ReadPacket(root / "TESTBBS.QWK", "");
  EXPECT_TRUE(readMenuBoards.empty());
  EXPECT_EQ(qwk::LastConference, -1);

  // Once the other copy has closed the packet, it opens here and holds the lock itself.
  otherCopy.Unlock();
  duringReadMenu = [&] {
    platform::FileLock second;
    EXPECT_EQ(second.Lock(root / "TESTBBS.LCK", "", heldBy), platform::FileLock::Result::kInUse);
    EXPECT_NE(heldBy.find("work directory " + root / "QX$WORK"), std::string::npos) << heldBy;
    StoreReply();
  };
  keys.Idle().Key(kEnter);
  ReadPacket(root / "TESTBBS.QWK", "");
  EXPECT_EQ(readMenuBoards, std::vector<std::string>{"TESTBBS"});
  EXPECT_TRUE(Exists("TESTBBS.REP"));
  EXPECT_FALSE(Exists("TESTBBS.LCK"));
}

// A reader killed while it rewrote the reply packet left its hidden temporary copy; the
// next open removes the board's own copies that are older than its lock, nothing else.
TEST_F(ReadPacketTest, StaleTemporaryCopiesOfTheBoardsFilesAreRemovedAtOpen) {
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  const auto now = std::filesystem::file_time_type::clock::now();
  struct Case {
    const char* name;
    std::chrono::hours age;
    bool removed;
  };
  const Case cases[] = {
      {".TESTBBS.REP.a1B2c3", std::chrono::hours(2), true},
      {".TESTBBS.QXB.zZ9y8x", std::chrono::hours(2), true},
      {".TESTBBS.REP.a1B2c4", std::chrono::hours(-2), false},  // newer than the lock
      {".OTHERBBS.REP.a1B2c3", std::chrono::hours(2), false},
      {".TESTBBS.notes", std::chrono::hours(2), false},
  };
  for (const Case& c : cases) {
    root.Write(c.name, "part of a packet");
    std::filesystem::last_write_time(root / c.name, now - c.age);
  }
  keys.Idle().Key(kEnter);
  ReadPacket(root / "TESTBBS.QWK", "");
  EXPECT_EQ(readMenuBoards, std::vector<std::string>{"TESTBBS"});
  for (const Case& c : cases) EXPECT_EQ(Exists(c.name), !c.removed) << c.name;
}

// One Enter used to delete the reply packet of a user whose upload had failed.
TEST_F(ReadPacketTest, OlderRepliesAreKeptUnlessTheUserSaysYesAndThenSetAside) {
  InstallProgramServices();  // the archivers that read the reply packet back
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  duringReadMenu = [] { StoreReply(); };
  keys.Idle().Key(kEnter);
  ReadPacket(root / "TESTBBS.QWK", "");
  ASSERT_TRUE(Exists("TESTBBS.REP"));

  int readBack = -1;
  duringReadMenu = [&] { readBack = qwk::ReplyCount(); };
  for (const platform::KeyCode answer : {kEnter, static_cast<platform::KeyCode>('Y')}) {
    platform::SetFileStamp(root / "TESTBBS.REP", Stamp("TESTBBS.QWK") - (1u << 25));  // a year older
    keys.Then([&] { EXPECT_TRUE(Shows("Replies found for TESTBBS older than TESTBBS.QWK")) << screen.Dump(); })
        .Key(answer);
    if (answer == 'Y') keys.Key(kEnter);  // where they are kept
    keys.Idle().Key(kEnter);
    ReadPacket(root / "TESTBBS.QWK", "");
    EXPECT_EQ(readBack, answer == kEnter ? 1 : 0);
  }
  EXPECT_FALSE(Exists("TESTBBS.REP"));
  EXPECT_TRUE(Exists("TESTBBS.REP.OLD"));
}

// A board that reads HEADERS.DAT gets it in the reply packet the packer makes, and the
// long subject comes back when the packet is opened again.
TEST_F(ReadPacketTest, LongSubjectOfAReplyIsKeptAcrossCloseAndReopen) {
  InstallProgramServices();
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  const std::string subject = "Re: A subject of sixty characters that no header field holds";
  duringReadMenu = [&] {
    qwk::ThePacketExtensions.FromSynchronet = true;
    StoreReply();
    qwk::ReplyAt(0).Subject = subject;
  };
  keys.Idle().Key(kEnter);
  ReadPacket(root / "TESTBBS.QWK", "");
  ASSERT_EQ(Shell("unzip -l " + root / "TESTBBS.REP" + " HEADERS.DAT TESTBBS.MSG"), 0);

  std::string readBack;
  duringReadMenu = [&] { readBack = qwk::ReplyAt(0).Subject; };
  keys.Idle().Key(kEnter);
  ReadPacket(root / "TESTBBS.QWK", "");
  EXPECT_EQ(readBack, subject);
  qwk::ThePacketExtensions = {};
}

// Reading, U and C change only message flags, which the bookmark file keeps: the packet
// opened again shows the counts it was closed with.
TEST_F(ReadPacketTest, UnreadCountsAreTheSameAfterClosingAndReopening) {
  qwkgen::PacketDescription board = Board("TESTBBS");
  board.conferences.push_back({2, "Chat"});
  for (int number = 2; number <= 6; ++number) {
    qwkgen::GenMessage message = board.messages[0];
    message.number = number;
    message.to = "ALL";
    message.conference = number <= 4 ? 1 : 2;
    board.messages.push_back(message);
  }
  WritePacket(board, "TESTBBS.QWK");
  std::vector<std::string> counts;
  const auto note = [&] {
    counts.push_back(reading::CountsBeside(screen, "Personal") + " " + reading::CountsBeside(screen, "General") + " " +
                     reading::CountsBeside(screen, "Chat"));
  };
  duringReadMenu = [] { reading::MessageWindow(); };
  // From Personal: read two of General, catch up with Chat, U on General's second.
  keys.Idle().Then(note).Keys({kDown, kEnter, '+', kEsc}).Then(note);
  keys.Keys({kDown, 'c', 'y'}).Then(note).Keys({kUp, 'i', 'u', kEsc}).Then(note).Key(kEsc);
  keys.Idle().Key(kEnter);
  ReadPacket(root / "TESTBBS.QWK", "");
  EXPECT_EQ(counts, (std::vector<std::string>{"1/1 4/4 2/2", "0/1 2/4 2/2", "0/1 2/4 0/2", "0/1 3/4 0/2"}));

  counts.clear();
  keys.Idle().Then(note).Key(kEsc).Idle().Key(kEnter);
  ReadPacket(root / "TESTBBS.QWK", "");
  EXPECT_EQ(counts, std::vector<std::string>{"0/1 3/4 0/2"});
}

TEST_F(ReadPacketTest, ProfileOfABoardWithoutPacketGoesStraightToNewMessages) {
  qwk::ThePacketInfo = {};
  qwk::ThePacketInfo.BoardId = "NEWBBS";
  qwk::ThePacketInfo.BoardName = "New Board";
  qwk::StartConferenceTable(1);
  qwk::AddConference(0, "Main");
  qwk::AddConference(32767, "New");
  ASSERT_TRUE(qwk::WriteBoardProfile(root / "NEWBBS.CNF"));
  qwk::ReleaseConferenceTable();

  int entered = 0;
  ThePacketRunners.EnterNewMessage = [&] { return ++entered < 3; };
  ThePacketRunners.MessageWindow = [] { ADD_FAILURE() << "message window run"; };
  ReadPacket(root / "NEWBBS.CNF", "ZIP");
  EXPECT_EQ(entered, 3);
  EXPECT_TRUE(readMenuBoards.empty());
  EXPECT_FALSE(Exists("NEWBBS.QXB"));
}

TEST_F(ReadPacketTest, MissingProfileIsReported) {
  ExpectRefused(root / "GONE.CNF", "messages for GONE without a QWK packet.");
}

}  // namespace
}  // namespace flow
