/*
 * Tests how external command lines are prepared and run. StripSwapPrefix removes a leading SWAP:
 * or NOSWAP: marker and decides whether to swap. FindProgram looks for a program in several
 * directories and on PATH. Execute runs a found program, or hands the line to the shell, in a
 * chosen directory with the screen suspended and repainted. The fixtures give each test a scratch
 * root with BIN on PATH and CONFIG as the configuration directory, and restore all of it
 * afterwards.
 */
#include "flow/external_programs.h"

#include <gtest/gtest.h>

#include "flow_test_support.h"
#include "platform/memory_screen.h"
#include "ui/window.h"

namespace flow {
namespace {

// The prefix is matched in any letter case, and blanks after the colon are dropped. Without a
// prefix the SWAP setting decides. A word such as SWAPPER with no colon is not a prefix.
TEST(SwapPrefixTest, PrefixIsStrippedAndDecidesSwapping) {
  struct Case {
    const char* line;
    bool swapSetting;
    const char* command;
    bool swap;
  } cases[] = {
      {"SWAP:zip -j !", false, "zip -j !", true},
      {"swap:  zip !", false, "zip !", true},
      {"NOSWAP:lhasa xifq !", true, "lhasa xifq !", false},
      {"NoSwap: arc xno !", true, "arc xno !", false},
      {"arc xno !", true, "arc xno !", true},
      {"arc xno !", false, "arc xno !", false},
      {"SWAPPER x", false, "SWAPPER x", false},
      {"SWAP:", false, "", true},
  };
  // TheSettings is global, so it is saved here and restored after the loop.
  const ui::Settings saved = ui::TheSettings;
  for (const Case& c : cases) {
    ui::TheSettings.SWAP = c.swapSetting;
    // swap starts as the opposite of the expected answer, so the check below fails if
    // StripSwapPrefix never sets it.
    bool swap = !c.swap;
    EXPECT_EQ(StripSwapPrefix(c.line, swap), c.command) << c.line;
    EXPECT_EQ(swap, c.swap) << c.line;
  }
  ui::TheSettings = saved;
}

using FindProgramTest = ProgramsTest;

// Each step adds a candidate that must now win: first BIN on PATH, then CONFIG over it, then the
// directory of a given path over both. Names match in any letter case and despite a differing
// extension such as .EXE or .bat. A name found nowhere gives an empty string.
TEST_F(FindProgramTest, OwnDirectoryThenConfigurationDirectoryThenPath) {
  WriteScript("BIN/pkunzip", "exit 0");
  EXPECT_EQ(FindProgram("PKUNZIP"), root / "BIN/pkunzip");
  WriteScript("CONFIG/PKUNZIP.EXE", "exit 0");
  EXPECT_EQ(FindProgram("pkunzip"), root / "CONFIG/PKUNZIP.EXE");
  std::filesystem::create_directory(root / "OWN");
  WriteScript("OWN/pkunzip.bat", "exit 0");
  EXPECT_EQ(FindProgram(root / "OWN/PKUNZIP.EXE"), root / "OWN/pkunzip.bat");
  EXPECT_EQ(FindProgram("NO-SUCH-PROGRAM"), "");
}

TEST_F(FindProgramTest, RunningProgramsDirectoryComesBeforePath) {
  const std::string ownDirectory = platform::ExecutableDirectory();
  ASSERT_FALSE(ownDirectory.empty());
  WriteScript("BIN/orvo-probe-tool", "exit 0");
  const std::string own = ownDirectory + "/orvo-probe-tool";
  // The script is copied into the real executable directory and removed at the end, so no later
  // run finds it there.
  std::filesystem::copy_file(root / "BIN/orvo-probe-tool", own,
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(FindProgram("ORVO-PROBE-TOOL"), own);
  std::filesystem::remove(own);
}

using ExecuteTest = ScreenProgramsTest;

// Execute returns 0 once the program has started, and ChildExitCode gives the child's own code of
// 4. The program is found in the configuration directory under another letter case, the quoted
// argument stays one word, and the screen is suspended and resumed once.
TEST_F(ExecuteTest, FoundProgramRunsWithItsArgumentsInTheDirectory) {
  std::filesystem::create_directory(root / "my dir");
  WriteScript("my dir/Echo-Args", "printf '%s|' \"$@\" > OUT.TXT; exit 4");
  config::ConfigDirectory = root / "my dir/";
  std::filesystem::create_directory(root / "WORK");
  // This text must be back on the screen after the child ends, which shows that the screen was
  // repainted.
  ui::ScreenWindow().WriteText(3, 5, "reader screen", 0x1E);

  EXPECT_EQ(Execute("SWAP:echo-args one 'two words'", 0, root / "WORK"), 0);
  EXPECT_EQ(ChildExitCode(), 4);
  EXPECT_EQ(root.Read("WORK/OUT.TXT"), "one|two words|");
  EXPECT_EQ(screen.Suspends(), 1);
  EXPECT_EQ(screen.Resumes(), 1);
  EXPECT_EQ(screen.TrimmedRowText(3), "     reader screen");  // repainted
}

TEST_F(ExecuteTest, MissingProgramIsDosErrorTwoAndNothingRuns) {
  // This run leaves a child exit code of 5, so the check below shows that a failed lookup resets
  // the code to 0.
  ASSERT_EQ(Execute("exit 5", kExecuteNoLookup), 0);
  // Suspends stays at the one from the first run: an unfound program returns kProgramNotFound
  // without suspending the screen.
  EXPECT_EQ(Execute("NOSWAP:no-such-packer a !", kExecuteFullScreen), kProgramNotFound);
  EXPECT_EQ(ChildExitCode(), 0);  // nothing left over from the last child
  EXPECT_EQ(screen.Suspends(), 1);
}

TEST_F(ExecuteTest, LeadingBlanksDoNotHideTheProgram) {
  WriteScript("BIN/quiet-tool", "exit 6");
  // Blanks around the command are trimmed before the lookup.
  EXPECT_EQ(Execute("  quiet-tool  ", 0), 0);
  EXPECT_EQ(ChildExitCode(), 6);
}

TEST_F(ExecuteTest, NoLookupHandsTheLineToTheShell) {
  std::filesystem::create_directory(root / "WORK");
  // With kExecuteNoLookup the whole line goes to the shell, so redirection and ; work, and the
  // exit code of the last shell command becomes the child's code.
  EXPECT_EQ(Execute("echo made > MADE.TXT; exit 7", kExecuteNoLookup, root / "WORK"), 0);
  EXPECT_EQ(ChildExitCode(), 7);
  EXPECT_EQ(root.Read("WORK/MADE.TXT"), "made\n");
}

}  // namespace
}  // namespace flow
