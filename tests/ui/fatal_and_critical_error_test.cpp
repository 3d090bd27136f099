/*
 * Checks the two error paths that end or interrupt the program. FatalError shows its message on
 * the bottom rows, waits for a key, hands the terminal back and exits with code 1; here the exit
 * and the message printer only record, so the call returns and the test reads what was recorded.
 * CriticalErrorMessage builds the text for a device or file error, and AskCriticalError shows it
 * in a box whose answer is Retry, Fail or Terminate.
 */
#include <new>

#include "dialog_test_support.h"
#include "platform/io_errors.h"
#include "ui/critical_error.h"
#include "ui/fatal_error.h"

namespace ui {
namespace {

using FatalErrorTest = DialogTest;

TEST_F(FatalErrorTest, ShowsTheMessageWaitsForAKeyAndExitsWithOne) {
  keys.Then([&] {
        EXPECT_EQ(Row(23), ">>> Insufficient memory to allocate window buffer <<<");
        EXPECT_EQ(screen.Get(23, 4).attr, 0x8F);
        EXPECT_EQ(Row(24), ">>> Press any key to exit...");
        EXPECT_EQ(screen.Get(24, 0).attr, 0x0F);
      })
      .Key('x');
  FatalError("Insufficient memory to allocate window buffer");
  EXPECT_EQ(exitCodes, std::vector<int>{1});
  EXPECT_EQ(printed, std::vector<std::string>{">>> Insufficient memory to allocate window buffer <<<"});
  EXPECT_EQ(screen.Suspends(), 1);  // the terminal is handed back before the exit
}

TEST_F(FatalErrorTest, RunningOutOfMemoryEndsThroughTheFatalMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer ends the process on a huge allocation itself";
#endif
  keys.Then([&] { EXPECT_EQ(Row(23), ">>> Insufficient memory: ORVO cannot continue <<<"); }).Key('x');
  InstallOutOfMemoryHandler();
  // Volatile stops the size from being treated as a known constant, so the request is made at run
  // time and reaches the installed handler when it cannot be met.
  volatile size_t huge = size_t{1} << 46;
  EXPECT_THROW(::operator delete(::operator new(huge)), std::bad_alloc);  // thrown as the exit returned
  // The handler is removed before the checks so that later allocations in the test run do not go
  // through it.
  std::set_new_handler(nullptr);
  EXPECT_EQ(exitCodes, std::vector<int>{1});
  EXPECT_EQ(screen.Suspends(), 1);  // the terminal was given back
}

TEST(CriticalErrorMessage, NamesTheOperationAndTheError) {
  // The braces give file-or-device, reading, name and error code, as the expected texts show; a
  // device name is padded to eight columns, so PRN is followed by five blanks.
  platform::CriticalError device{false, true, "PRN", 159};
  EXPECT_EQ(CriticalErrorMessage(device), "Critical error reading device PRN     ~(Printer out of paper)");
  platform::CriticalError file{true, false, "/home/user/qwk/MYBBS.REP", 150};
  EXPECT_EQ(CriticalErrorMessage(file),
            "Critical error writing file /home/user/qwk/MYBBS.REP~(Disk is write-protected)");
  // Code -1 has no error text, so the message ends with the tilde.
  platform::CriticalError unknown{true, false, std::string(100, 'a'), -1};
  std::string message = CriticalErrorMessage(unknown);
  EXPECT_EQ(message.back(), '~');
  EXPECT_LE(message.size() + 2, 77u);  // a long path is shortened so the box fits the screen
}

TEST_F(FatalErrorTest, CriticalErrorBoxAnswersRetryFailOrTerminate) {
  platform::CriticalError error{true, false, "REPLY.MSG", 152};
  keys.Then([&] {
        Where(" Critical Error ");
        Where("Critical error writing file REPLY.MSG");
        Where("(Drive not ready)");
        auto [row, col] = Where("Retry  Fail  Terminate");
        EXPECT_EQ(screen.Get(row, col).attr, TheSettings.colours.HIGHLIGHT);
        EXPECT_EQ(screen.Get(row, col + 1).attr, TheSettings.colours.MESSAGE);
        EXPECT_EQ(screen.Get(row, col + 7).attr, TheSettings.colours.HIGHLIGHT);
        EXPECT_EQ(screen.Get(row, col + 13).attr, TheSettings.colours.HIGHLIGHT);
      })
      .Keys({'x', platform::key::kEnter, 'r'});
  EXPECT_EQ(AskCriticalError(error), platform::CriticalAction::kRetry);
  EXPECT_EQ(screen.Find("Critical").first, -1);
  // The answer letter is accepted in either case.
  keys.Key('F');
  EXPECT_EQ(AskCriticalError(error), platform::CriticalAction::kFail);
  keys.Key('t');
  AskCriticalError(error);
  // Terminate goes through the process exit with code 1.
  EXPECT_EQ(exitCodes, std::vector<int>{1});
}

}  // namespace
}  // namespace ui
