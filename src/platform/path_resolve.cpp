// Case-insensitive path resolution, as DOS names are.
#include <dirent.h>
#include <sys/stat.h>

#include <string>

#include "platform/file_internals.h"
#include "platform/files.h"

namespace platform {
namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EntryExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The entry of `directory` equal to `name` ignoring case, lowest in byte order so the
// choice does not depend on the order the file system lists entries in. Empty if none.
std::string FindCaseInsensitive(const std::string& directory, const std::string& name) {
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return {};
  std::string best;
  while (dirent* entry = readdir(dir)) {
    std::string candidate = entry->d_name;
    if (NamesEqualIgnoringCase(candidate, name) && (best.empty() || candidate < best)) {
      best = candidate;
    }
  }
  closedir(dir);
  return best;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  std::string resolved;
  size_t start = 0;
  if (!path.empty() && path[0] == '/') {
    resolved = "/";
    start = 1;
  }
  bool parentExists = true;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string component = path.substr(start, slash - start);
    std::string candidate = resolved + component;
    if (parentExists && !component.empty() && component != "." && component != ".." &&
        !EntryExists(candidate)) {
      std::string match = FindCaseInsensitive(resolved, component);
      if (match.empty()) {
        parentExists = false;
      } else {
        candidate = resolved + match;
      }
    }
    resolved = candidate;
    if (slash < path.size()) resolved += '/';
    start = slash + 1;
  }
  return resolved;
}

bool NamesEqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace platform
