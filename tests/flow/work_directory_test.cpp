// Settling, cleaning and removing the work directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "program_test_support.h"
#include "platform/environment.h"
#include "ui/settings.h"

namespace flow {
namespace {

namespace fs = std::filesystem;
using platform::key::kEnter;

// One row of the name table: the configured WORK text, the variable's value, and the name
// WorkDirectoryName must return.
struct NameCase {
  const char* work;
  const char* variable;  // value of ORVO_TEST_WORK; nullptr: unset
  const char* expected;
};

TEST(WorkDirectoryNameTest, ExpandsVariablesAndDropsTrailingSeparators) {
  // For example, "%ORVO_TEST_WORK%" with "/tmp/work/" expands and loses its trailing separator.
  // Unset or empty, the text stays unexpanded. "mail/work//" loses both separators, while "/"
  // stays "/" rather than becoming empty.
  const NameCase cases[] = {
      {"%ORVO_TEST_WORK%", "/tmp/work/", "/tmp/work"},
      {"%ORVO_TEST_WORK%", nullptr, "%ORVO_TEST_WORK%"},
      {"%ORVO_TEST_WORK%", "", "%ORVO_TEST_WORK%"},
      {"QX$WORK", nullptr, "QX$WORK"},
      {"mail/work//", nullptr, "mail/work"},
      {"/", nullptr, "/"},
      {"%", nullptr, "%"},
  };
  for (const NameCase& c : cases) {
    if (c.variable) {
      setenv("ORVO_TEST_WORK", c.variable, 1);
    } else {
      unsetenv("ORVO_TEST_WORK");
    }
    EXPECT_EQ(WorkDirectoryName(c.work), c.expected) << c.work << " with " << (c.variable ? c.variable : "unset");
  }
  // Unset again so that the last row's value does not reach later tests.
  unsetenv("ORVO_TEST_WORK");
}

class WorkDirectoryTest : public ProgramTest {
 protected:
  // The process's current directory, which ResolveWorkDirectory changes on success.
  std::string Current() const { return fs::current_path(); }
};

TEST_F(WorkDirectoryTest, NodeNumberIsAppendedAndTheDirectoryBecomesCurrent) {
  // With NODE=3 the default name QX$WORK gets the node number appended, giving QX$WORK3.
  setenv("NODE", "3", 1);
  ASSERT_TRUE(ResolveWorkDirectory(false));
  EXPECT_EQ(WorkDirectory, "QX$WORK3");
  EXPECT_EQ(Current(), root / "QX$WORK3");
}

TEST_F(WorkDirectoryTest, VariableNamesTheDirectoryWithoutItsTrailingSeparator) {
  // The trailing separator is dropped before NODE is appended, so "temp/" with node 2 gives temp2
  // rather than temp/2.
  setenv("ORVO_TEST_WORK", (root / "temp/").c_str(), 1);
  setenv("NODE", "2", 1);
  ui::TheSettings.WORK = "%ORVO_TEST_WORK%";
  ASSERT_TRUE(ResolveWorkDirectory(false));
  EXPECT_EQ(WorkDirectory, root / "temp2");
  EXPECT_TRUE(fs::is_directory(root / "temp2"));

  // Unset, the text itself names a directory under the start-up directory.
  unsetenv("ORVO_TEST_WORK");
  unsetenv("NODE");
  // With both variables unset, the literal text names a directory relative to the start-up
  // directory.
  ASSERT_TRUE(ResolveWorkDirectory(false));
  EXPECT_EQ(Current(), root / "%ORVO_TEST_WORK%");
}

// The next clean of the work directory would delete reply packets written there.
TEST_F(WorkDirectoryTest, RepDirectoryInTheWorkDirectoryIsRefused) {
  ASSERT_TRUE(ResolveWorkDirectory(false));
  fs::create_directory_symlink(root / "QX$WORK", root / "link");
  // Refused cases resolve into the work directory: relative names, and a symlink leading into it.
  // "QX$WORK/../REP/" and "../" lead out of it, and "QX$WORKS/" only shares a prefix, so they are
  // kept.
  struct Case {
    std::string rep;
    bool refused;
  } cases[] = {{"./", true},  // relative names are taken from the work directory
               {"REP/", true},
               {root / "link/sub/", true},
               {root / "QX$WORK/../REP/", false},
               {"../", false},
               {root / "QX$WORKS/", false}};
  for (const Case& c : cases) {
    ui::TheSettings.REP = c.rep;
    if (c.refused) {
      // Enter is queued only for refused cases, so a missing or extra warning box leaves keys
      // unconsumed or missing.
      keys.Then([&] { EXPECT_TRUE(Shows("lies in the work directory")) << c.rep; }).Key(kEnter);
    }
    RefuseRepInWorkDirectory();
    // A refused REP setting is cleared to empty; an accepted one stays untouched.
    EXPECT_EQ(ui::TheSettings.REP, c.refused ? "" : c.rep) << c.rep;
  }
}

TEST_F(WorkDirectoryTest, ExistingDirectoryIsUsedAsItIs) {
  // KEEP.TXT must survive, because resolving an existing directory does not clean it.
  fs::create_directory(root / "QX$WORK");
  root.Write("QX$WORK/KEEP.TXT", "x");
  ASSERT_TRUE(ResolveWorkDirectory(false));
  EXPECT_EQ(Current(), root / "QX$WORK");
  EXPECT_TRUE(Exists("QX$WORK/KEEP.TXT"));
}

TEST_F(WorkDirectoryTest, RootIsRefusedWithAWarningAndTheDefaultIsUsed) {
  ui::TheSettings.WORK = "/";
  keys.Then([&] {
        EXPECT_TRUE(Shows("Root directory not allowed as work directory"));
        EXPECT_TRUE(Shows("Work directory assigned to QX$WORK"));
        EXPECT_TRUE(Shows(" Warning "));
      })
      .Key(kEnter);
  ASSERT_TRUE(ResolveWorkDirectory(false));
  EXPECT_EQ(ui::TheSettings.WORK, "QX$WORK");
  EXPECT_EQ(Current(), root / "QX$WORK");
}

// Every file of the work directory is erased whenever a packet is opened.
TEST_F(WorkDirectoryTest, DirectoriesThatHoldTheUsersFilesAreRefused) {
  const std::string savedHome = platform::GetEnvironment("HOME");
  // Each candidate exists, so refusal depends on what the directory holds, not on whether it can
  // be made.
  for (const char* name : {"home", "packets", "upload", "configs", "old"}) fs::create_directory(root / name);
  setenv("HOME", (root / "home").c_str(), 1);
  root.Write("configs/CONFIG.QX", "");
  root.Write("old/MYBBS.QWK", "packet");
  ui::TheSettings.QWK = root / "packets/";
  ui::TheSettings.REP = root / "upload/";
  // "." and "~" are shorthands for the start-up and home directories. "upload" and "old" are
  // relative to the start-up directory. Each case must fall back to the default QX$WORK.
  const std::pair<std::string, const char*> cases[] = {
      {root.Path(), "is the directory ORVO was started in."},
      {".", "is the directory ORVO was started in."},
      {"~", "is your home directory."},
      {root / "home/", "is your home directory."},
      {root / "packets", "is the QWK directory."},
      {"upload", "is the REP directory."},
      {root / "configs", "is the directory of CONFIG.QX."},
      {"old", "is a directory that holds packets."},
  };
  for (const auto& [work, reason] : cases) {
    ui::TheSettings.WORK = work;
    keys.Then([&, reason] {
          EXPECT_TRUE(Shows(reason)) << work << "\n" << screen.Dump();
          EXPECT_TRUE(Shows("Its files would be erased whenever a packet is opened."));
          EXPECT_TRUE(Shows("Work directory assigned to QX$WORK"));
        })
        .Key(kEnter);
    ASSERT_TRUE(ResolveWorkDirectory(false)) << work;
    EXPECT_EQ(Current(), root / "QX$WORK") << work;
    EXPECT_EQ(ui::WorkDirectoryPath(), root / "QX$WORK");
  }
  // The packet in "old" is still there after all cases, so no refused directory was cleaned.
  EXPECT_TRUE(Exists("old/MYBBS.QWK"));
  setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(WorkDirectoryTest, DirectoryThatCannotBeMadeFallsBackToTheDefault) {
  // The parent is missing, so creation fails and the default is used after the error box.
  ui::TheSettings.WORK = root / "missing/parent/work";
  keys.Then([&] {
        EXPECT_TRUE(Shows("Path not found"));
        EXPECT_TRUE(Shows("Could not create"));
      })
      .Key(kEnter);
  ASSERT_TRUE(ResolveWorkDirectory(false));
  EXPECT_EQ(Current(), root / "QX$WORK");
}

TEST_F(WorkDirectoryTest, SecondFailureIsFatal) {
  ui::TheSettings.WORK = root / "missing/work";
  keys.Key(kEnter);
  // With true, a failed creation does not fall back: it records exit code 1 and prints a single
  // framed message.
  EXPECT_FALSE(ResolveWorkDirectory(true));
  EXPECT_EQ(exitCodes, std::vector<int>{1});
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0], ">>> Path not found: Could not create " + root / "missing/work" + " directory <<<");
}

TEST_F(WorkDirectoryTest, FileInTheWayIsFatal) {
  // A plain file named QX$WORK blocks the default directory; the fatal path must leave its
  // contents untouched.
  root.Write("QX$WORK", "not a directory");
  keys.Key(kEnter);
  EXPECT_FALSE(ResolveWorkDirectory(false));
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0], ">>> Path not found: Could not change to QX$WORK directory <<<");
  EXPECT_EQ(root.Read("QX$WORK"), "not a directory");
}

TEST_F(WorkDirectoryTest, CleaningDeletesFilesButNotDirectoriesAndKeepsTheCurrentDirectory) {
  ASSERT_TRUE(ResolveWorkDirectory(false));
  root.Write("QX$WORK/CONTROL.DAT", "x");
  root.Write("QX$WORK/messages.dat", "x");
  fs::create_directory(root / "QX$WORK/SUB");
  // The current directory is moved away so the test can check that cleaning restores it.
  fs::current_path(root.Path());
  ASSERT_TRUE(CleanWorkDirectory());
  EXPECT_EQ(Current(), root.Path());
  EXPECT_FALSE(Exists("QX$WORK/CONTROL.DAT"));
  EXPECT_FALSE(Exists("QX$WORK/messages.dat"));
  EXPECT_TRUE(Exists("QX$WORK/SUB"));
}

TEST_F(WorkDirectoryTest, CleaningAVanishedDirectoryIsFatal) {
  ASSERT_TRUE(ResolveWorkDirectory(false));
  fs::current_path(root.Path());
  // The empty work directory is removed so that cleaning cannot change into it.
  fs::remove(root / "QX$WORK");
  keys.Key(kEnter);
  EXPECT_FALSE(CleanWorkDirectory());
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0], ">>> Could not change to QX$WORK directory (probably was deleted)! <<<");
}

TEST_F(WorkDirectoryTest, RemovalFailureIsReportedOnlyWhenTheDirectoryWasNotKept) {
  ASSERT_TRUE(ResolveWorkDirectory(false));
  fs::create_directory(root / "QX$WORK/SUB");
  // SUB keeps the directory from being removed. With true no box appears (no key is consumed), and
  // the current directory still becomes the start-up directory.
  RemoveWorkDirectory(true);
  EXPECT_EQ(Current(), root.Path());
  EXPECT_TRUE(keys.Exhausted());

  keys.Then([&] {
        EXPECT_TRUE(Shows("Could not remove"));
        EXPECT_TRUE(Shows(" Error "));
      })
      .Key(kEnter);
  RemoveWorkDirectory(false);
  EXPECT_TRUE(Exists("QX$WORK"));
}

}  // namespace
}  // namespace flow
