// Entry point of the reply editor: orve [options] [file [second-file]].
#include <cstdio>
#include <string>
#include <vector>

#include "apps/command_line_answer.h"
#include "editor/dos_shell.h"
#include "editor/editor_command_line.h"
#include "editor/editor_program.h"
#include "platform/stop_signals.h"
#include "platform/terminal_keyboard.h"
#include "platform/terminal_screen.h"

int main(int argc, char** argv) {
  const editor::EditorCommandLine commandLine = editor::ParseEditorCommandLine({argv + 1, argv + argc});
  const int answered = AnswerCommandLine(commandLine.action, "orve", editor::kEditorBanner,
                                         editor::EditorUsageText(), commandLine.problem);
  if (answered >= 0) return answered;
  std::string message;
  int exitCode = 0;
  {
    std::unique_ptr<platform::Screen> screen = platform::OpenTerminalScreen();
    std::unique_ptr<platform::Keyboard> keyboard = screen ? platform::OpenTerminalKeyboard() : nullptr;
    if (!screen || !keyboard) {
      std::fputs("ORVE needs a terminal.\n", stderr);
      return 1;
    }
    platform::DeferStopSignals();  // a hang-up or TERM first keeps the text in hand
    exitCode = editor::RunEditor(*screen, *keyboard, commandLine.files,
                                 [&screen] { editor::RunDosShell(*screen); }, message);
  }  // the terminal is given back here
  if (!message.empty()) std::fprintf(stderr, "ORVE %s\n", message.c_str());
  return exitCode;
}
