/*
 * Lists and removes directory entries by path, using lstat so that links are reported and removed
 * as links. ListExact returns the entries sorted by name bytes. RemoveExact removes depth-first:
 * after a failure it still tries the remaining entries and keeps the first failure's code. errno
 * values become DOS codes through ErrnoToIoError; ENOENT means path not found for a listed
 * directory and file not found for a removed entry.
 */
#include "platform/directory_entries.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files.h"
#include "platform/io_errors.h"

namespace platform {
namespace {

EntryType TypeOf(mode_t mode) {
  if (S_ISLNK(mode)) return EntryType::kSymlink;
  if (S_ISDIR(mode)) return EntryType::kDirectory;
  if (S_ISREG(mode)) return EntryType::kRegular;
  return EntryType::kOther;
}

int ErrnoCode() { return errno == ENOENT ? kIoFileNotFound : ErrnoToIoError(errno, false); }

int ListExact(const std::string& directory, std::vector<RawEntry>& entries) {
  entries.clear();
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr) return errno == ENOENT ? kIoPathNotFound : ErrnoToIoError(errno, false);
  // Avoids a doubled slash when the directory already ends in one.
  const std::string prefix = directory.back() == '/' ? directory : directory + "/";
  while (dirent* found = readdir(dir)) {
    std::string name = found->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    // Entries that vanish between readdir and lstat are skipped.
    if (lstat((prefix + name).c_str(), &st) != 0) continue;
    entries.push_back({name, TypeOf(st.st_mode)});
  }
  closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const RawEntry& a, const RawEntry& b) { return a.name < b.name; });
  return kIoOk;
}

int RemoveExact(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return ErrnoCode();
  if (!S_ISDIR(st.st_mode)) return unlink(path.c_str()) == 0 ? kIoOk : ErrnoCode();
  std::vector<RawEntry> entries;
  int code = ListExact(path, entries);
  for (const RawEntry& entry : entries) {
    int removed = RemoveExact(path + "/" + entry.name);
    if (code == kIoOk) code = removed;
  }
  // rmdir runs only after the children are removed; if any child remained it fails, but the
  // earlier code is kept.
  if (rmdir(path.c_str()) != 0 && code == kIoOk) code = ErrnoCode();
  return code;
}

}  // namespace

int ListRawEntries(const std::string& directory, std::vector<RawEntry>& entries) {
  return ListExact(ResolvePath(directory.empty() ? "." : directory), entries);
}

int RemoveEntry(const std::string& path) {
  // A trailing "/" would make lstat look through a link.
  std::string exact = ResolvePath(path);
  while (exact.size() > 1 && exact.back() == '/') exact.pop_back();
  return RemoveExact(exact);
}

}  // namespace platform
