// The targets that write packet files make a scratch directory of their own the current
// directory, and libFuzzer reads corpus files, the dictionary and writes a crash's input
// after that. So the paths on the command line are made absolute before libFuzzer reads
// them, and a crash's input goes to the directory the target was started in (libFuzzer's
// default, "./", would hide it in the scratch directory under $TMPDIR).
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace {

constexpr std::string_view kArtifactPrefix = "-artifact_prefix=";
// The flags whose value is a path (or, for the artifact prefix, the start of one).
constexpr std::string_view kPathFlags[] = {kArtifactPrefix, "-exact_artifact_path=", "-dict=",
                                           "-features_dir=", "-merge_control_file="};

std::string Absolute(std::string_view path, const std::string& base) {
  if (!path.empty() && path[0] == '/') return std::string(path);
  return base + "/" + std::string(path);
}

// The argument with its path made absolute; flags without a path stay as they are.
std::string WithAbsolutePath(std::string_view argument, const std::string& base) {
  if (argument.empty() || argument[0] != '-') return Absolute(argument, base);
  for (std::string_view flag : kPathFlags) {
    if (argument.substr(0, flag.size()) == flag) {
      return std::string(flag) + Absolute(argument.substr(flag.size()), base);
    }
  }
  return std::string(argument);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::string base;
  if (platform::GetCurrentDirectory(base) != 0) return 0;
  // libFuzzer keeps pointers into the arguments for the whole run.
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  arguments.assign(*argv, *argv + *argc);
  bool hasArtifactPrefix = false;
  for (size_t i = 1; i < arguments.size(); ++i) {
    hasArtifactPrefix = hasArtifactPrefix || arguments[i].rfind(kArtifactPrefix, 0) == 0;
    arguments[i] = WithAbsolutePath(arguments[i], base);
  }
  if (!hasArtifactPrefix) arguments.insert(arguments.begin() + 1, std::string(kArtifactPrefix) + base + "/");
  pointers.clear();
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(arguments.size());
  *argv = pointers.data();
  return 0;
}
