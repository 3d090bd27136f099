/*
 * Removes directory contents without following symbolic links. Each name is resolved against an
 * already open directory descriptor through fstatat, openat and unlinkat. CleanDirectory opens the
 * target, and RemoveEntriesAt lists it through ReadEntries and removes what the predicate selects.
 * Subdirectories are removed through RemoveTreeAt, which recurses back into RemoveEntriesAt.
 * Public calls resolve the path first and run inside RunFileOperation.
 */
#include "platform/directory_cleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <vector>

#include "platform/file_internals.h"
#include "platform/files.h"
#include "platform/io_errors.h"

namespace platform {
namespace {

// Every entry of an open directory (without "." and ".."), with its type from lstat.
struct RawEntry {
  std::string name;
  mode_t mode = 0;
};

int ReadEntries(int dirFd, std::vector<RawEntry>& entries) {
  // closedir also closes the descriptor it was given, so a duplicate is used and dirFd stays open
  // for fstatat and the later unlinkat calls.
  int dupFd = dup(dirFd);
  if (dupFd < 0) return errno;
  DIR* dir = fdopendir(dupFd);
  if (dir == nullptr) {
    int err = errno;
    close(dupFd);
    return err;
  }
  while (dirent* found = readdir(dir)) {
    std::string name = found->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    // Entries that vanish between readdir and fstatat are skipped.
    if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    entries.push_back({name, st.st_mode});
  }
  closedir(dir);
  return 0;
}

int RemoveTreeAt(int parentFd, const std::string& name);

// Removes the entries of the directory open as dirFd for which `remove` says so;
// directories among them go with everything inside. Returns 0 or the first errno.
int RemoveEntriesAt(int dirFd, const std::function<bool(mode_t)>& remove) {
  std::vector<RawEntry> entries;
  int firstError = ReadEntries(dirFd, entries);
  // All entries are read before any is removed, so deleting never disturbs the directory stream.
  for (const RawEntry& entry : entries) {
    if (!remove(entry.mode)) continue;
    int err = S_ISDIR(entry.mode) ? RemoveTreeAt(dirFd, entry.name)
              : unlinkat(dirFd, entry.name.c_str(), 0) == 0 ? 0 : errno;
    // Removal goes on after a failure, and the first error is kept.
    if (firstError == 0) firstError = err;
  }
  return firstError;
}

int RemoveTreeAt(int parentFd, const std::string& name) {
  int fd = openat(parentFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // O_NOFOLLOW makes a link fail with ELOOP and a non-directory fails with ENOTDIR; both are
  // unlinked as themselves.
  if (fd < 0 && (errno == ELOOP || errno == ENOTDIR)) {
    return unlinkat(parentFd, name.c_str(), 0) == 0 ? 0 : errno;  // a link or a file
  }
  if (fd < 0) return errno;
  int err = RemoveEntriesAt(fd, [](mode_t) { return true; });
  close(fd);
  if (unlinkat(parentFd, name.c_str(), AT_REMOVEDIR) != 0 && err == 0) err = errno;
  return err;
}

int CleanDirectory(const std::string& directory, const std::function<bool(mode_t)>& remove) {
  std::string real = ResolvePath(directory);
  return RunFileOperation(true, directory, false, [&] {
    int fd = open(real.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ENOTDIR : errno;
    int err = RemoveEntriesAt(fd, remove);
    close(fd);
    return err;
  });
}

}  // namespace

int RemoveAllButDirectories(const std::string& directory) {
  return CleanDirectory(directory, [](mode_t mode) { return !S_ISDIR(mode); });
}

int RemoveAllButRegularFiles(const std::string& directory) {
  return CleanDirectory(directory, [](mode_t mode) { return !S_ISREG(mode); });
}

int RemoveTree(const std::string& path) {
  std::string real = ResolvePath(path);
  return RunFileOperation(true, path, false, [&] {
    int err = RemoveTreeAt(AT_FDCWD, real);
    return err == ENOENT ? ENOTDIR : err;
  });
}

int MakeUniqueDirectory(const std::string& parent, const std::string& prefix, std::string& path) {
  std::string pattern = ResolvePath(parent);
  if (!pattern.empty() && pattern.back() != '/') pattern += '/';
  pattern += prefix + "XXXXXX";
  int code = RunFileOperation(true, parent, false, [&] {
    // mkdtemp rewrites the XXXXXX in place, creating the directory with mode 0700.
    return mkdtemp(pattern.data()) != nullptr ? 0 : PathErrno(pattern);
  });
  path = code == kIoOk ? pattern : "";
  return code;
}

}  // namespace platform
