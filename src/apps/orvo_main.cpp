// Entry point of the reader: orvo [options] [packet].
#include <cstdio>
#include <string>
#include <vector>

#include "apps/command_line_answer.h"
#include "flow/command_line.h"
#include "flow/main_program.h"
#include "flow/reading_runners.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_screen.h"
#include "reading/pick_lists.h"
#include "reading/view_file_key.h"
#include "ui/fatal_error.h"
#include "ui/program_start.h"
#include "ui/wait_key.h"
#include "ui/window.h"

// Starts the reader; the arguments are kept as one vector because both the command-line parser and
// flow::Main take them.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const flow::CommandLine commandLine = flow::ParseCommandLine(args);
  const int answered =
      AnswerCommandLine(commandLine.action, "orvo", flow::kBanner, flow::UsageText(), commandLine.problem);
  // AnswerCommandLine gives -1 only when the program is to run; any other value is already the
  // exit code for help, version, a usage error or a refused terminal.
  if (answered >= 0) return answered;
  // The banner goes out before the terminal is taken over, so it stays on the user's
  // normal screen.
  std::puts(flow::kBanner);
  std::fflush(stdout);

  std::string message;
  {
    std::unique_ptr<platform::Screen> screen = platform::OpenTerminalScreen();
    // The keyboard is opened only once a screen is, and either one missing ends the run with exit
    // code 1 before the window manager starts.
    std::unique_ptr<platform::Keyboard> keyboard = screen ? platform::OpenTerminalKeyboard() : nullptr;
    if (!screen || !keyboard) {
      std::fputs("ORVO needs a terminal.\n", stderr);
      return 1;
    }
    if (ui::StartWindowManager(*screen, message, keyboard.get())) {
      ui::InstallOutOfMemoryHandler();
      ui::StartDialogs(*keyboard);
      // The pick-list hooks and reading runners are set before flow::Main runs, so they are in
      // place for it.
      flow::TheMainRunners.LoadPickLists = reading::LoadPickLists;
      flow::TheMainRunners.SavePickLists = reading::SavePickLists;
      flow::InstallReadingRunners();
      reading::RegisterViewFileKey();
      ui::ExitProgram(flow::Main(args));
    }
  }  // the terminal is given back here
  // When the window manager does not start, the screen and keyboard were already released at the
  // brace above, so its message goes to the normal error output.
  std::fprintf(stderr, "ORVO %s\n", message.c_str());
  return ui::kStartFailureExitCode;
}
