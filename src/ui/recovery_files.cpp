/*
 * Tries NAME.SAVE, NAME.SAVE2 and so on up to NAME.SAVE99, checking whether each path exists. The
 * first free name is returned for a new file, and every name that exists is listed in number
 * order.
 */
#include "ui/recovery_files.h"

#include "platform/files.h"

namespace ui {
namespace {

constexpr int kMaxRecoveryFiles = 99;

std::string RecoveryName(const std::string& name, int number) {
  // Number 1 gets no suffix, so the second file is .SAVE2 and there is never a .SAVE1.
  return name + ".SAVE" + (number > 1 ? std::to_string(number) : "");
}

}  // namespace

std::string FreeRecoveryName(const std::string& name) {
  for (int number = 1; number <= kMaxRecoveryFiles; ++number) {
    std::string candidate = RecoveryName(name, number);
    if (!platform::PathExists(candidate)) return candidate;
  }
  return "";
}

std::vector<std::string> RecoveryFilesOf(const std::string& name) {
  std::vector<std::string> found;
  for (int number = 1; number <= kMaxRecoveryFiles; ++number) {
    std::string candidate = RecoveryName(name, number);
    if (platform::PathExists(candidate)) found.push_back(std::move(candidate));
  }
  return found;
}

}  // namespace ui
