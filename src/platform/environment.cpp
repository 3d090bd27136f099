/*
 * Reads and sets process environment variables, and derives user and program locations from them
 * and from /proc. The home directory falls back to the password entry, and the configuration base
 * falls back to ~/.config under it. The PATH list feeds the search for an executable by name.
 */
#include "platform/environment.h"

#include "platform/file_internals.h"

#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstdio>
#include <cstring>

namespace platform {

std::string GetEnvironment(const std::string& name) {
  const char* value = getenv(name.c_str());
  return value ? value : "";
}

bool HasEnvironment(const std::string& name) { return getenv(name.c_str()) != nullptr; }

void SetEnvironment(const std::string& name, const std::string& value) {
  setenv(name.c_str(), value.c_str(), 1);
}

std::string HomeDirectory() {
  std::string home = GetEnvironment("HOME");
  if (home.empty()) {
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr) home = entry->pw_dir;
  }
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home;
}

std::string UserConfigHome() {
  std::string base = GetEnvironment("XDG_CONFIG_HOME");
  if (base.empty() || base[0] != '/') {
    const std::string home = HomeDirectory();
    if (home.empty()) return {};
    // A home of "/" gives "/.config" rather than "//.config".
    base = (home == "/" ? "" : home) + "/.config";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base;
}

int ProcessId() { return static_cast<int>(getpid()); }

long FreeMemoryKb() {
  FILE* meminfo = fopen("/proc/meminfo", "re");
  if (meminfo == nullptr) return 0;
  char line[256];
  long kb = 0;
  while (fgets(line, sizeof line, meminfo)) {
    // Only the MemAvailable line matches; if no line matches, kb stays 0.
    if (sscanf(line, "MemAvailable: %ld kB", &kb) == 1) break;
  }
  fclose(meminfo);
  return kb;
}

std::string ExecutableDirectory() {
  char buffer[PATH_MAX];
  // readlink adds no terminator, so the string is built from the returned length n.
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  std::string path(buffer, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  // An executable directly under the root has its slash at 0 and gives "/".
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::vector<std::string> PathDirectories() {
  std::vector<std::string> directories;
  std::string path = GetEnvironment("PATH");
  size_t start = 0;
  // start may equal path.size() after a trailing colon. For example, "a:" gives "a" and then ".",
  // and start then passes the end.
  while (!path.empty() && start <= path.size()) {
    size_t colon = path.find(':', start);
    if (colon == std::string::npos) colon = path.size();
    std::string directory = path.substr(start, colon - start);
    directories.push_back(directory.empty() ? "." : directory);
    start = colon + 1;
  }
  return directories;
}

std::string FindOnPath(const std::string& name) {
  for (const std::string& directory : PathDirectories()) {
    std::string candidate = directory + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
  }
  return {};
}

}  // namespace platform
