// The reader from start to end on the memory screen: command-line packets unpacked with
// the real unzip, the resume and erase questions, quick exit and the shutdown.
#include <gtest/gtest.h>

#include <fstream>

#include "packet_test_support.h"
#include "platform/directory_lock.h"
#include "ui/wait_key.h"

namespace flow {
namespace {

namespace fs = std::filesystem;
using platform::key::kEnter;
using platform::key::kEsc;

class MainProgramTest : public PacketTest {
 protected:
  std::vector<std::string> Args(const std::string& packet = "") const {
    std::vector<std::string> args = {"/C:" + root / "CONFIG.QX"};
    if (!packet.empty()) args.push_back(packet);
    return args;
  }
  // A run of the reader started in the start-up directory, as a new process would be.
  int RunMain(const std::vector<std::string>& args) {
    fs::current_path(root.Path());
    OpeningScreenDrawn = false;
    ui::QuickExitRequested = false;
    return Main(args);
  }
  // The packet an earlier run left in the work directory.
  void LeavePacketInWorkDirectory(const std::string& boardId) {
    fs::create_directory(root / "QX$WORK");
    ASSERT_TRUE(qwkgen::WritePacketDirectory(Board(boardId), root / "QX$WORK"));
  }
};

TEST_F(MainProgramTest, CommandLinePacketIsReadAndClosedLeavingBookmarksAndNoReplyPacket) {
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  duringReadMenu = [&] {
    EXPECT_TRUE(Shows("Welcome to TESTBBS"));
    EXPECT_EQ(Row(24).substr(0, 21), " TESTBBS \xB3 Test Board");
  };
  keys.Idle()
      .Then([&] {
        EXPECT_TRUE(Shows("Bye now"));
        EXPECT_TRUE(Shows("Press any key..."));
      })
      .Key(kEnter)
      .Idle()  // keys typed ahead are dropped when a packet closes
      .Key(kEsc);  // leaves the packet window

  EXPECT_EQ(RunMain(Args("TESTBBS")), kExitNormal);
  EXPECT_EQ(readMenuBoards, std::vector<std::string>{"TESTBBS"});
  ASSERT_TRUE(Exists("TESTBBS.QXB"));
  EXPECT_EQ(Stamp("TESTBBS.QXB"), Stamp("TESTBBS.QWK"));
  EXPECT_FALSE(Exists("TESTBBS.REP"));
  EXPECT_FALSE(Exists("QX$WORK"));
  EXPECT_EQ(fs::current_path(), root.Path());
}

TEST_F(MainProgramTest, StoredReplyLeavesAReplyPacketMadeByTheConfiguredPacker) {
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  duringReadMenu = [] { StoreReply(); };
  keys.Idle().Key(kEnter).Idle().Key(kEsc);

  EXPECT_EQ(RunMain(Args("TESTBBS")), kExitNormal);
  ASSERT_TRUE(Exists("TESTBBS.REP"));
  EXPECT_EQ(Shell("unzip -tqq " + root / "TESTBBS.REP"), 0);
  EXPECT_EQ(Shell("unzip -l " + root / "TESTBBS.REP" + " | grep -q TESTBBS.MSG"), 0);
  EXPECT_FALSE(Exists("TESTBBS.MSG"));
}

TEST_F(MainProgramTest, CutShortReplyPacketSurvivesOpeningAndClosingKeptAside) {
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  duringReadMenu = [] { StoreReply(); };
  keys.Idle().Key(kEnter).Idle().Key(kEsc);
  ASSERT_EQ(RunMain(Args("TESTBBS")), kExitNormal);
  const std::string cutShort = root.Read("TESTBBS.REP").substr(0, 100);
  root.Write("TESTBBS.REP", cutShort);

  duringReadMenu = nullptr;
  keys.Then([&] {
        EXPECT_TRUE(Shows("TESTBBS.REP could not be read back."));
        EXPECT_TRUE(Shows("It has been kept as TESTBBS.REP.BAD."));
      })
      .Key(kEnter)
      .Idle()
      .Key(kEnter)
      .Idle()
      .Key(kEsc);
  EXPECT_EQ(RunMain(Args("TESTBBS")), kExitNormal);
  EXPECT_EQ(readMenuBoards, (std::vector<std::string>{"TESTBBS", "TESTBBS"}));  // it opened
  EXPECT_EQ(root.Read("TESTBBS.REP.BAD"), cutShort);
  EXPECT_FALSE(Exists("TESTBBS.REP"));
}

TEST_F(MainProgramTest, RelativePacketPathIsTakenFromTheStartUpDirectory) {
  fs::create_directory(root / "IN");
  WritePacket(Board("TESTBBS"), "IN/TESTBBS.QWK");
  keys.Idle().Key(kEnter).Idle().Key(kEsc);
  EXPECT_EQ(RunMain(Args("IN/TESTBBS")), kExitNormal);
  EXPECT_EQ(readMenuBoards, std::vector<std::string>{"TESTBBS"});
  EXPECT_TRUE(Exists("IN/TESTBBS.QXB"));
}

TEST_F(MainProgramTest, MissingCommandLinePacketIsToldThenThePacketWindowOpens) {
  keys.Then([&] {
        EXPECT_TRUE(Shows("NOSUCH.QWK"));
        EXPECT_TRUE(Shows("was not found."));
      })
      .Key(kEnter)
      .Key(kEsc);
  EXPECT_EQ(RunMain(Args("NOSUCH")), kExitNormal);
  EXPECT_TRUE(readMenuBoards.empty());
}

TEST_F(MainProgramTest, AbortAtTheResumeQuestionEndsWithoutCleaning) {
  for (platform::KeyCode answer : {platform::KeyCode('A'), kEsc}) {
    SCOPED_TRACE(answer);
    LeavePacketInWorkDirectory("OLDBBS");
    keys.Then([&] {
          EXPECT_TRUE(Shows("Work directory still contains a packet from OLDBBS!"));
          EXPECT_TRUE(Shows("Do you want to continue with this packet?"));
          EXPECT_TRUE(Shows("Abort ORVO!"));
          EXPECT_TRUE(Shows(kVersionStatus));
        })
        .Key(answer);
    EXPECT_EQ(RunMain(Args()), kExitNormal);
    EXPECT_TRUE(Exists("QX$WORK/CONTROL.DAT"));
    EXPECT_TRUE(readMenuBoards.empty());
  }
}

// Two terminals of one user: the second copy must not touch the first one's packet.
TEST_F(MainProgramTest, SecondCopyInTheSameWorkDirectoryIsRefused) {
  LeavePacketInWorkDirectory("OLDBBS");
  platform::DirectoryLock firstCopy;
  ASSERT_EQ(firstCopy.Lock(root / "QX$WORK"), platform::DirectoryLock::Result::kLocked);
  keys.Then([&] {
        EXPECT_TRUE(Shows("Another copy of ORVO is using the work directory"));
        EXPECT_TRUE(Shows("its own NODE environment variable or WORK setting."));
      })
      .Key(kEnter);
  EXPECT_EQ(RunMain(Args()), kExitFailure);
  EXPECT_TRUE(Exists("QX$WORK/CONTROL.DAT"));
  EXPECT_TRUE(readMenuBoards.empty());

  firstCopy.Unlock();
  keys.Key('A');  // the packet is offered again once the first copy has ended
  EXPECT_EQ(RunMain(Args()), kExitNormal);
  EXPECT_TRUE(keys.Exhausted());
}

TEST_F(MainProgramTest, DecliningTheResumeEmptiesTheWorkDirectory) {
  LeavePacketInWorkDirectory("OLDBBS");
  keys.Key('N').Then([&] { EXPECT_FALSE(Exists("QX$WORK/CONTROL.DAT")); }).Key(kEsc);
  EXPECT_EQ(RunMain(Args()), kExitNormal);
  EXPECT_FALSE(Exists("QX$WORK"));
}

// A hang-up ends the reader and its editor at once, so the editor's kept text can be
// left in the work directory: the next start moves it out before anything is emptied.
TEST_F(MainProgramTest, TextAnEditorKeptInTheWorkDirectoryIsMovedOutAtTheNextStart) {
  LeavePacketInWorkDirectory("OLDBBS");
  std::ofstream(root / "QX$WORK/REPLY.MSG.SAVE", std::ios::binary) << "half a reply\r\n";
  keys.Then([&] { EXPECT_TRUE(Shows("The text of a reply whose editor was stopped is kept in")); })
      .Key(kEnter)
      .Key('N')
      .Key(kEsc);
  EXPECT_EQ(RunMain(Args()), kExitNormal);
  EXPECT_EQ(root.Read("REPLY.SAVE"), "half a reply\r\n");
  EXPECT_FALSE(Exists("QX$WORK"));
}

TEST_F(MainProgramTest, ResumedPacketIsReadInsteadOfTheCommandLinePacket) {
  LeavePacketInWorkDirectory("OLDBBS");
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  keys.Key('Y').Idle().Key(kEnter).Idle().Key(kEsc);
  EXPECT_EQ(RunMain(Args("TESTBBS")), kExitNormal);
  EXPECT_EQ(readMenuBoards, std::vector<std::string>{"OLDBBS"});
  // Its files are named as for the packet OLDBBS.QWK in the QWK directory.
  EXPECT_TRUE(Exists("OLDBBS.QXB"));
}

TEST_F(MainProgramTest, OtherFilesInTheWorkDirectoryAreErasedOnlyWhenTheUserAgrees) {
  fs::create_directory(root / "QX$WORK");
  root.Write("QX$WORK/JUNK.TXT", "x");
  keys.Then([&] {
        EXPECT_TRUE(Shows("Work directory QX$WORK not empty!"));
        EXPECT_TRUE(Shows("(This may not be what you want to do!)"));
      })
      .Key('N')
      .Key(kEnter);  // the fatal message
  EXPECT_EQ(RunMain(Args()), kExitFailure);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0], ">>> Work directory QX$WORK not empty <<<");
  EXPECT_TRUE(Exists("QX$WORK/JUNK.TXT"));

  // One Enter keeps them: No is selected first.
  printed.clear();
  keys.Key(kEnter).Key(kEnter);
  EXPECT_EQ(RunMain(Args()), kExitFailure);
  EXPECT_TRUE(Exists("QX$WORK/JUNK.TXT"));

  printed.clear();
  keys.Key('Y').Key(kEsc);
  EXPECT_EQ(RunMain(Args()), kExitNormal);
  EXPECT_FALSE(Exists("QX$WORK"));
}

TEST_F(MainProgramTest, QuickExitKeepingTheWorkDirectoryOffersThePacketAtTheNextStart) {
  WritePacket(Board("TESTBBS"), "TESTBBS.QWK");
  duringReadMenu = [&] {
    StoreReply();
    EXPECT_EQ(ui::WaitKey(nullptr, 0, 0), platform::key::AltLetter('X'));
    EXPECT_EQ(ui::WaitKey(nullptr, 0, 0), kEsc);
  };
  keys.Idle()  // the welcome screen takes keys typed ahead
      .Key(platform::key::AltLetter('X'))
      .Then([&] { EXPECT_TRUE(Shows("Do you want to quick exit?")); })
      .Key('Y')
      .Then([&] { EXPECT_TRUE(Shows("Do you want to preserve the work directory?")); })
      .Key('Y');
  // No goodbye wait, no packet window and no box about the kept directory follow.
  EXPECT_EQ(RunMain(Args("TESTBBS")), kExitNormal);
  EXPECT_TRUE(Exists("QX$WORK/CONTROL.DAT"));
  EXPECT_TRUE(Exists("TESTBBS.REP"));

  keys.Then([&] { EXPECT_TRUE(Shows("Work directory still contains a packet from TESTBBS!")); }).Key('A');
  EXPECT_EQ(RunMain(Args()), kExitNormal);
}

TEST_F(MainProgramTest, QuickExitWithoutKeepingCleansAndRemovesTheWorkDirectory) {
  keys.Key(platform::key::AltLetter('X')).Key('Y').Key('N');
  EXPECT_EQ(RunMain(Args()), kExitNormal);
  EXPECT_TRUE(EraseWorkDirectoryOnQuickExit);
  EXPECT_FALSE(Exists("QX$WORK"));
}

}  // namespace
}  // namespace flow
