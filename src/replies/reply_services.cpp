/*
 * Holds the installed services; RunProgram returns 2 (not found) while no Execute runner is
 * installed.
 */
#include "replies/reply_services.h"

namespace replies {

ReplyServices TheReplyServices;

int RunProgram(const std::string& commandLine, bool lookUp, int& exitCode) {
  constexpr int kNotFound = 2;
  exitCode = 0;
  if (!TheReplyServices.Execute) return kNotFound;
  return TheReplyServices.Execute(commandLine, lookUp, exitCode);
}

}  // namespace replies
