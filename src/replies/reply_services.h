// What composing needs from the program around it: running other programs (the reader's
// Execute, installed by the program flow) and the conference list in its picking mode
// (installed by the reading windows). Tests install fakes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace replies {

struct ReplyServices {
  // Runs a command line in the work directory. With lookUp the first word is searched for
  // as a program; without, the line goes to the shell as it stands. Returns 0 when the
  // child ran (its exit code in exitCode), a DOS error code (2: not found) or a negative
  // value when it could not be started.
  std::function<int(const std::string& commandLine, bool lookUp, int& exitCode)> Execute;
  // The conference list in picking mode, positioned on conference; true with the picked
  // conference's number in it.
  std::function<bool(int16_t& conference)> PickConference;
};
extern ReplyServices TheReplyServices;

// Runs a command through TheReplyServices; 2 (not found) when no runner is installed.
int RunProgram(const std::string& commandLine, bool lookUp, int& exitCode);

}  // namespace replies
