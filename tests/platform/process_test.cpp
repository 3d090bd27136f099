/*
 * Runs real shell commands through RunCommand and checks what callers see. The returned status is
 * zero once the command ran and an I/O error code when the shell or directory is missing. The
 * child's exit code comes back separately. The tests also cover signals that arrive while a child
 * runs, the working directory, an input of null, quoting of hostile names, and the search for
 * programs by DOS-style names.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/memory_screen.h"
#include "platform/stop_signals.h"
#include "platform/temp_directory.h"

namespace platform {
namespace {

using testing_support::TempDirectory;

// Sets only the working directory; the return is RunCommand's own status, while the command's exit
// code comes back through exitCode.
int RunShell(const std::string& command, int& exitCode, const std::string& directory = "") {
  RunOptions options;
  options.directory = directory;
  return RunCommand(command, options, exitCode);
}

TEST(ProcessTest, ReportsExitStatusErrorlevelAndSignal) {
  struct Case {
    const char* command;
    int exitCode;
  } cases[] = {{"true", 0},
               {"exit 3", 3},
               {"kill -TERM $$", 128 + 15},
               {"no-such-program-xyz 2>/dev/null", 127}};
  // Each command ran, so the status is 0. The exit code follows shell rules: a command ended by
  // TERM (signal 15) reports 128 + 15 = 143, and a missing program gives 127.
  for (const Case& c : cases) {
    int exitCode = -99;
    EXPECT_EQ(RunShell(c.command, exitCode), 0) << c.command;
    EXPECT_EQ(exitCode, c.exitCode) << c.command;
  }
}

// The user's Ctrl-C reaches the whole foreground group; the child here sends it to the reader.
TEST(ProcessTest, ChildFailingAfterCtrlCCountsAsInterrupted) {
  struct Case {
    const char* command;
    int exitCode;
  } cases[] = {{"kill -INT $PPID; exit 80", kExitInterrupted},  // unzip's own code for Ctrl-C
               {"kill -QUIT $PPID; exit 9", kExitInterrupted},
               {"kill -INT $PPID; exit 0", 0},  // it finished after all
               {"exit 80", 80}};
  // $PPID names the shell's parent, the program under test, so the signal arrives while the child
  // still runs. Only a child that then fails becomes kExitInterrupted; a clean exit stays 0, and
  // 80 without a signal stays 80.
  for (const Case& c : cases) {
    int exitCode = -99;
    EXPECT_EQ(RunShell(c.command, exitCode), 0) << c.command;
    EXPECT_EQ(exitCode, c.exitCode) << c.command;
  }
}

// A TERM or HUP for the program while a child runs goes to the program the child's shell
// runs (here another shell, which sends the signal itself); once the child has ended, the
// program takes its saving step and ends by that signal.
TEST(ProcessDeathTest, StopSignalsReachTheChildThenEndTheProgramAfterItsSavingStep) {
  // EXPECT_EXIT runs the block in a forked process. The shell traps the signal to write CHILD,
  // sends that signal to the process inside RunShell, and waits on a background sleep so its trap
  // can run at once.
  for (const char* sig : {"TERM", "HUP"}) {
    TempDirectory dir;
    const std::string child = dir / "CHILD";
    const std::string saved = dir / "SAVED";
    EXPECT_EXIT(
        {
          StopStep step([&saved] { std::ofstream(saved) << "saved"; });
          const std::string program = std::string("trap 'echo got > ") + ShellQuote(child) + "; exit 0' " + sig +
                                      "; kill -" + sig + " " + std::to_string(getpid()) + "; sleep 2 & wait";
          int exitCode = 0;
          RunShell("sh -c " + ShellQuote(program), exitCode);
          std::exit(0);  // never reached: the signal ends the program
        },
        ::testing::KilledBySignal(std::string(sig) == "TERM" ? SIGTERM : SIGHUP), "")
        << sig;
    // Both files are read from the outer process after the forked one has ended by the signal.
    EXPECT_EQ(dir.Read("CHILD"), "got\n") << sig;
    EXPECT_EQ(dir.Read("SAVED"), "saved") << sig;
  }
}

TEST(ProcessTest, MissingShellOrDirectoryIsAnError) {
  std::string savedShell = GetEnvironment("SHELL");
  // With SHELL pointing nowhere the command cannot start; SHELL is put back before any other
  // command runs.
  SetEnvironment("SHELL", "/nonexistent/shell");
  int exitCode = 0;
  EXPECT_EQ(RunShell("", exitCode), kIoFileNotFound);
  SetEnvironment("SHELL", savedShell);
  EXPECT_EQ(TakeDosError(), kIoFileNotFound);

  EXPECT_EQ(RunShell("true", exitCode, "/nonexistent/dir"), kIoPathNotFound);
  EXPECT_EQ(TakeDosError(), kIoPathNotFound);
}

TEST(ProcessTest, RunsInGivenDirectoryWithScreenHandedOver) {
  TempDirectory dir;
  MemoryScreen screen(25);
  RunOptions options;
  options.directory = dir.Path();
  options.screen = &screen;
  int exitCode = -1;
  ASSERT_EQ(RunCommand("pwd > WHERE.TXT", options, exitCode), 0);
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(dir.Read("WHERE.TXT"), dir.Path() + "\n");
}

TEST(ProcessTest, ChildWithoutInputReadsNull) {
  TempDirectory dir;
  RunOptions options;
  options.directory = dir.Path();
  options.noInput = true;
  int exitCode = -1;
  // $$ is the shell itself, so fd 0 shows where its input points; read then meets end of file and
  // exits with 1.
  ASSERT_EQ(RunCommand("readlink /proc/$$/fd/0 > IN; read answer", options, exitCode), 0);
  EXPECT_EQ(dir.Read("IN"), "/dev/null\n");
  EXPECT_EQ(exitCode, 1);  // the question got end of file at once
}

TEST(ProcessTest, QuotedHostileNamesStayOneWord) {
  TempDirectory dir;
  const char* names[] = {"two words", "it's", "a;touch PWNED", "$(touch PWNED)", "`touch PWNED`",
                         "back\\slash", "\"quoted\"", "-n", "*"};
  // printf '%s' prints its argument as is, so OUT matches only when the quoting kept the name one
  // word, with no expansion, glob or option.
  for (const char* name : names) {
    int exitCode = -1;
    std::string command = "printf '%s' " + ShellQuote(name) + " > OUT";
    ASSERT_EQ(RunShell(command, exitCode, dir.Path()), 0);
    EXPECT_EQ(dir.Read("OUT"), name);
  }
  EXPECT_FALSE(PathExists(dir / "PWNED"));
}

TEST(ProcessTest, FindsProgramsByDosName) {
  TempDirectory first, second;
  auto makeExecutable = [](const std::string& path, mode_t mode) {
    WriteWholeFile(path, "#!/bin/sh\n");
    chmod(path.c_str(), mode);
  };
  makeExecutable(first / "orve", 0755);
  makeExecutable(first / "jh", 0755);
  makeExecutable(first / "notexec", 0644);
  makeExecutable(second / "PKUNZIP.EXE", 0755);
  makeExecutable(second / "orve", 0755);
  std::vector<std::string> dirs = {first.Path(), second.Path()};

  // Names match regardless of case, a .EXE ending may be present on either side, the first
  // directory listed wins, and files without execute permission are passed over.
  EXPECT_EQ(FindProgram("ORVE", dirs), first / "orve");
  EXPECT_EQ(FindProgram("JH.EXE", dirs), first / "jh");
  EXPECT_EQ(FindProgram("pkunzip", dirs), second / "PKUNZIP.EXE");
  EXPECT_EQ(FindProgram(second / "ORVE", dirs), second / "orve");  // own directory first
  EXPECT_EQ(FindProgram("NOTEXEC", dirs), "");
  RecordDosError(kIoAccessDenied);
  // A search that finds nothing returns an empty string and records no error of its own.
  EXPECT_EQ(FindProgram("missing-program-xyz", {"/nonexistent"}), "");
  EXPECT_EQ(TakeDosError(), kIoAccessDenied);  // a search leaves earlier errors alone
  EXPECT_NE(FindProgram("sh", {}), "");  // from PATH
}

TEST(EnvironmentTest, ValuesReachChildren) {
  SetEnvironment("PROMPT", "[ORVO] $N$G");
  TempDirectory dir;
  int exitCode = -1;
  // Inside double quotes the shell expands $PROMPT once, so the $N$G in its value reaches the file
  // unchanged.
  ASSERT_EQ(RunShell("printf '%s' \"$PROMPT\" > OUT", exitCode, dir.Path()), 0);
  EXPECT_EQ(dir.Read("OUT"), "[ORVO] $N$G");
  EXPECT_GT(FreeMemoryKb(), 0);
  EXPECT_TRUE(PathExists(ExecutableDirectory() + "/platform_tests"));
}

}  // namespace
}  // namespace platform
