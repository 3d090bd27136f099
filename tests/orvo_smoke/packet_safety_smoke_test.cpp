// The reader in a real terminal where a user could lose work: a reply packet cut short
// beside its packet, a second copy started in the same directory, and a long packet path
// that names no archive.
#include <gtest/gtest.h>

#include <filesystem>

#include "qwkgen/packet_builder.h"
#include "platform/temp_directory.h"
#include "quick_exit.h"
#include "tmux_session.h"

namespace {

using testing_support::QuickExit;

namespace fs = std::filesystem;
using testing_support::ShellQuoted;
using testing_support::TmuxSession;

std::string Program() { return std::string(ORVO_BINARY_DIR) + "/src/apps/orvo"; }

// Starts the reader in dir; arguments are added as they stand.
void StartReader(TmuxSession& tmux, const testing_support::TempDirectory& dir, const std::string& arguments = "") {
  // ORVO and NODE are unset so the outer environment cannot pick another work directory. The
  // arguments are appended verbatim, so callers supply the leading space.
  tmux.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO NODE && " + ShellQuoted(Program()) + arguments);
}

TEST(PacketSafetyInTmux, CutShortReplyPacketSurvivesOpeningAndClosingKeptAside) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  ASSERT_TRUE(qwkgen::WritePacketArchive(qwkgen::OneMessageBoard("MYBBS"), dir / "MYBBS.QWK"));
  // A short header followed by filler, stored as the board's reply packet so opening the packet
  // has to read it back.
  const std::string cutShort = std::string("PK\x03\x04\x14\x00\x00\x00", 8) + std::string(40, 'r');
  dir.Write("MYBBS.REP", cutShort);
  TmuxSession tmux("orvo-cut-rep");
  StartReader(tmux, dir, " " + ShellQuoted(dir / "MYBBS.QWK"));

  // The unreadable reply packet is reported and renamed aside before the Read Menu appears.
  ASSERT_TRUE(tmux.WaitFor("MYBBS.REP could not be read back")) << tmux.Capture();
  EXPECT_TRUE(tmux.WaitFor("It has been kept as MYBBS.REP.BAD.")) << tmux.Capture();
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor(" Read Menu ")) << tmux.Capture();
  tmux.Send("Escape");
  ASSERT_TRUE(tmux.WaitFor(" Packets ")) << tmux.Capture();
  QuickExit(tmux);
  // After exit, the kept copy holds the exact original bytes and no new MYBBS.REP was left behind.
  EXPECT_EQ(dir.Read("MYBBS.REP.BAD"), cutShort);
  EXPECT_FALSE(fs::exists(dir / "MYBBS.REP"));
}

TEST(PacketSafetyInTmux, SecondCopyInTheSameDirectoryIsRefusedAndTheFirstGoesOn) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  TmuxSession first("orvo-first");
  StartReader(first, dir);
  ASSERT_TRUE(first.WaitFor(" ORVO Version 2.1a")) << first.Capture();

  TmuxSession second("orvo-second");
  StartReader(second, dir);
  // Without NODE, both copies resolve the same QX$WORK, so the second is refused and exits with 1.
  // The directory it refused stays in place for the first copy.
  ASSERT_TRUE(second.WaitFor("Another copy of ORVO is using the work directory")) << second.Capture();
  EXPECT_TRUE(second.WaitFor("NODE environment variable or WORK setting.")) << second.Capture();
  second.Send("Enter");
  ASSERT_TRUE(second.WaitFor("EXIT=1")) << second.Capture();
  EXPECT_TRUE(fs::is_directory(dir / "QX$WORK"));

  QuickExit(first);  // the first copy still answers
}

// NODE=1 and NODE=2 in one directory have their own work directories but one reply
// packet per board: the second copy must not open a board the first has open.
TEST(PacketSafetyInTmux, SecondCopyOnAnotherNodeDoesNotOpenABoardTheFirstHasOpen) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  ASSERT_TRUE(qwkgen::WritePacketArchive(qwkgen::OneMessageBoard("MYBBS"), dir / "MYBBS.QWK"));
  // Each copy gets its own NODE and so its own work directory (QX$WORK1, QX$WORK2). The trailing
  // argument names the same MYBBS board.
  const auto startOnNode = [&](TmuxSession& tmux, const char* node) {
    tmux.Start("cd " + ShellQuoted(dir.Path()) + " && unset ORVO && NODE=" + node + " " + ShellQuoted(Program()) +
               " MYBBS");
  };
  TmuxSession first("orvo-node1");
  startOnNode(first, "1");
  ASSERT_TRUE(first.WaitFor(" Read Menu ")) << first.Capture();
  // MYBBS.LCK in the start-up directory marks the board as open; it is gone once the first copy
  // quits.
  EXPECT_TRUE(fs::exists(dir / "MYBBS.LCK"));

  TmuxSession second("orvo-node2");
  startOnNode(second, "2");
  ASSERT_TRUE(second.WaitFor("Another copy of ORVO has MYBBS open")) << second.Capture();
  // The refusal names the work directory of the copy that holds the board.
  EXPECT_TRUE(second.WaitFor("QX$WORK1).")) << second.Capture();
  second.Send("Enter");
  ASSERT_TRUE(second.WaitFor(" Packets ")) << second.Capture();
  QuickExit(second);

  QuickExit(first);
  EXPECT_FALSE(fs::exists(dir / "MYBBS.LCK"));
}

TEST(PacketSafetyInTmux, LongPathOfNoArchiveIsRefusedInABoxThatFits) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testing_support::TempDirectory dir;
  const std::string name = "/MYBBS.QWK";
  // Sizes the path to exactly 120 characters: directory, one separator, padding, then "/MYBBS.QWK"
  // (10). For example, a 20-character directory gives padding 120-20-1-10 = 89, and 20+1+89+10 =
  // 120.
  const size_t padding = 120 - dir.Path().size() - 1 - name.size();
  const std::string directory = dir / std::string(padding, 'p');
  fs::create_directory(directory);
  const std::string packet = directory + name;
  ASSERT_EQ(packet.size(), 120u);
  dir.Write(std::string(padding, 'p') + name, "This is no archive.\r\n");
  TmuxSession tmux("orvo-long-path");
  StartReader(tmux, dir, " " + ShellQuoted(packet));

  ASSERT_TRUE(tmux.WaitFor("is not a ZIP, ARC, LZH, or ARJ file.")) << tmux.Capture();
  // The box shortens the long path to ".../" plus the file name so that it fits on screen.
  EXPECT_TRUE(tmux.WaitFor(".../MYBBS.QWK")) << tmux.Capture();
  tmux.Send("Enter");
  ASSERT_TRUE(tmux.WaitFor(" Packets ")) << tmux.Capture();
  QuickExit(tmux);
}

}  // namespace
