/*
 * Checks KeptCopyDirectories, which lists where kept reply copies may lie: the reply directory,
 * the packet directory, the startup directory and HOME, in that order. Each is listed once; empty,
 * missing and work-directory paths are skipped.
 */
#include "qwk/kept_copies.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/environment.h"
#include "platform/temp_directory.h"
#include "qwk/reply_packet.h"
#include "ui/file_utilities.h"
#include "ui/user_paths.h"

namespace qwk {
namespace {

namespace fs = std::filesystem;

// A kept copy in the work directory is deleted at the next open and at exit; one in a
// missing directory is nowhere.
TEST(KeptCopiesTest, ReplyDirectoryThenPacketStartUpAndHomeButNeverTheWorkDirectory) {
  // HOME, the current directory and the work path are changed for the test and restored at its
  // end, since all are process-wide.
  testing_support::TempDirectory root;
  const std::string savedHome = platform::GetEnvironment("HOME");
  const fs::path savedCurrent = fs::current_path();
  for (const char* name : {"REP", "PACKETS", "START", "HOME", "START/QX$WORK"}) fs::create_directory(root / name);
  setenv("HOME", (root / "HOME").c_str(), 1);
  fs::current_path(root / "START");
  ui::RememberStartupDirectory();
  ui::SetWorkDirectoryPath(root / "START/QX$WORK");

  struct Case {
    std::string rep, packet, startup;
    std::vector<std::string> expected;
  };
  const std::string rep = root / "REP/", packets = root / "PACKETS/", start = root / "START/",
                    home = root / "HOME/", work = root / "START/QX$WORK/";
  // In the fourth case a subdirectory of the work directory and a startup directory equal to it
  // are both dropped, leaving only HOME.
  const Case cases[] = {
      {rep, packets, start, {rep, packets, start, home}},
      {root / "GONE/", packets, start, {packets, start, home}},
      {work, work, start, {start, home}},
      {work + "sub/", "", work, {home}},
      {packets, packets, start, {packets, start, home}},  // each directory once
      {"../PACKETS", "", start, {packets, start, home}},   // relative: from the current directory
  };
  for (const Case& c : cases) {
    RepDirectory = c.rep;
    PacketDirectory = c.packet;
    // The startup directory is remembered from the case's directory, then the current directory
    // returns to START, so "../PACKETS" is resolved from START.
    fs::current_path(c.startup);
    ui::RememberStartupDirectory();
    fs::current_path(root / "START");
    EXPECT_EQ(KeptCopyDirectories(), c.expected) << c.rep << " " << c.packet << " " << c.startup;
  }

  // Restores the globals and the environment so later tests see the process as it was.
  RepDirectory.clear();
  PacketDirectory.clear();
  ui::SetWorkDirectoryPath("");
  fs::current_path(savedCurrent);
  ui::RememberStartupDirectory();
  setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace qwk
