// Whole-file reads and writes, the safe rewrite, and the path operations.
#include "platform/files.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/file_internals.h"

namespace platform {
namespace {

// Runs a call on the resolved path `real` that sets errno on failure, and maps the
// failure; `path` is the name shown by the critical-error handler.
template <typename Call>
int PathOperation(bool writing, const std::string& path, const std::string& real, Call call) {
  return RunFileOperation(writing, path, false,
                          [&] { return call() == 0 ? 0 : PathErrno(real); });
}

// The same for operations on a directory itself, where DOS reports a missing one as
// "Path not found".
template <typename Call>
int DirectoryOperation(const std::string& path, Call call) {
  return RunFileOperation(false, path, false, [&] {
    if (call() == 0) return 0;
    int err = LastErrno();
    return err == ENOENT ? ENOTDIR : err;
  });
}

mode_t NewFileMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

int WriteAndClose(File& file, std::string_view data) {
  int code = file.Write(data);
  int closed = file.Close();
  return code != kIoOk ? code : closed;
}

}  // namespace

int WriteTemporaryCopy(const std::string& target, std::string_view data, std::string& temporary,
                       PendingTemporary& pending) {
  std::string base = target.substr(target.rfind('/') + 1);
  std::string directory = DirectoryOf(target);
  std::string pattern = directory + "/." + base + ".XXXXXX";
  int fd = -1;
  int code = PathOperation(true, target, target, [&] {
    fd = mkostemp(pattern.data(), O_CLOEXEC);
    return fd < 0 ? -1 : 0;
  });
  if (code != kIoOk) return code;
  temporary = pattern;
  pending.Track(temporary);
  struct stat old;
  fchmod(fd, stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode());
  close(fd);
  File file;
  // The temporary file was made by us just now, so it is reopened by its exact name.
  code = file.OpenReadWrite(temporary);
  file.ShowAs(target);
  if (code == kIoOk) code = file.Write(data);
  if (code == kIoOk) code = file.Sync();
  int closed = file.Close();
  return code != kIoOk ? code : closed;
}

// A file kept as a link elsewhere is replaced where it really lives, keeping the link.
std::string RewriteTarget(const std::string& path) {
  std::string target = ResolvePath(path);
  struct stat link;
  char linked[PATH_MAX];
  if (lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
      realpath(target.c_str(), linked) != nullptr) {
    target = linked;
  }
  return target;
}

int ReadOpenFile(File& file, size_t limit, std::string& contents) {
  contents.resize(std::min(static_cast<size_t>(file.SizeWhenOpened()), limit));
  size_t got = 0;
  int code = file.Read(contents.data(), contents.size(), got);
  contents.resize(got);
  // A file that grew while being read (or a device whose size is 0) is read to its end.
  char chunk[65536];
  while (code == kIoOk && got == contents.size() && got < limit) {
    size_t more = 0;
    code = file.Read(chunk, std::min(sizeof chunk, limit - got), more);
    if (more == 0) break;
    contents.append(chunk, more);
    got = contents.size();
  }
  int closed = file.Close();
  return code != kIoOk ? code : closed;
}

int ReadWholeFile(const std::string& path, std::string& contents, bool noFollow, size_t limit) {
  contents.clear();
  File file;
  int code = file.OpenRead(path, noFollow);
  return code != kIoOk ? code : ReadOpenFile(file, limit, contents);
}

int WriteWholeFile(const std::string& path, std::string_view data) {
  File file;
  int code = file.Create(path);
  return code != kIoOk ? code : WriteAndClose(file, data);
}

int WriteNewFile(const std::string& path, std::string_view data) {
  File file;
  int code = file.CreateNew(path);
  return code != kIoOk ? code : WriteAndClose(file, data);
}

int SafeRewrite(const std::string& path, std::string_view data) {
  if (DeviceFor(path) != DeviceKind::kNone) return WriteWholeFile(path, data);
  const std::string target = RewriteTarget(path);
  std::string temporary;
  PendingTemporary pending;
  int code = WriteTemporaryCopy(target, data, temporary, pending);
  if (code == kIoOk) {
    code = PathOperation(true, target, target,
                         [&] { return rename(temporary.c_str(), target.c_str()); });
  }
  if (code != kIoOk && !temporary.empty()) unlink(temporary.c_str());
  return code;
}

int StatPath(const std::string& path, FileInfo& info) {
  info = FileInfo{};
  std::string real = ResolvePath(path);
  struct stat st;
  if (stat(real.c_str(), &st) != 0) return ErrnoToIoError(PathErrno(real), false);
  info.isDirectory = S_ISDIR(st.st_mode);
  info.isRegular = S_ISREG(st.st_mode);
  info.size = st.st_size;
  info.stamp = ToDosStamp(st.st_mtime);
  return kIoOk;
}

bool PathExists(const std::string& path) {
  struct stat st;
  return lstat(ResolvePath(path).c_str(), &st) == 0;
}

int RemoveFile(const std::string& path) {
  std::string real = ResolvePath(path);
  return PathOperation(true, path, real, [&] { return unlink(real.c_str()); });
}

// DOS refuses to rename onto an existing file; a change of case only is allowed and
// takes the new spelling.
int RenameFile(const std::string& from, const std::string& to) {
  std::string realFrom = ResolvePath(from);
  std::string realTo = ResolvePath(to);
  struct stat source, target;
  if (lstat(realTo.c_str(), &target) == 0) {
    bool sameFile = lstat(realFrom.c_str(), &source) == 0 && source.st_dev == target.st_dev &&
                    source.st_ino == target.st_ino;
    if (!sameFile) {
      RecordIoResult(kIoAccessDenied);
      return kIoAccessDenied;
    }
    realTo = DirectoryOf(realTo) + "/" + to.substr(to.rfind('/') + 1);
  }
  return PathOperation(true, from, realFrom,
                       [&] { return rename(realFrom.c_str(), realTo.c_str()); });
}

int MakeDirectory(const std::string& path) {
  std::string real = ResolvePath(path);
  return DirectoryOperation(path, [&] { return mkdir(real.c_str(), 0777); });
}

int MakeDirectories(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    const std::string above = path.substr(0, slash);
    if (PathExists(above)) continue;
    const int code = MakeDirectory(above);
    if (code != kIoOk) return code;
  }
  return PathExists(path) ? kIoOk : MakeDirectory(path);
}

int RemoveDirectory(const std::string& path) {
  std::string real = ResolvePath(path);
  return DirectoryOperation(path, [&] { return rmdir(real.c_str()); });
}

int GetCurrentDirectory(std::string& path) {
  char buffer[PATH_MAX];
  int code = DirectoryOperation(".", [&] { return getcwd(buffer, sizeof buffer) ? 0 : -1; });
  path = code == kIoOk ? buffer : "";
  return code;
}

int ChangeDirectory(const std::string& path) {
  std::string real = ResolvePath(path);
  return DirectoryOperation(path, [&] { return chdir(real.c_str()); });
}

int RealPath(const std::string& path, std::string& real) {
  std::string resolved = ResolvePath(path);
  char buffer[PATH_MAX];
  int code = PathOperation(false, path, resolved,
                           [&] { return realpath(resolved.c_str(), buffer) ? 0 : -1; });
  real = code == kIoOk ? buffer : "";
  return code;
}

namespace {

// "." and ".." taken out of an absolute path, lexically; no trailing "/" but for the root.
std::string WithoutDotParts(const std::string& path) {
  std::vector<std::string_view> parts;
  std::string_view rest = path;
  while (!rest.empty()) {
    const size_t slash = std::min(rest.find('/'), rest.size());
    const std::string_view part = rest.substr(0, slash);
    rest.remove_prefix(std::min(slash + 1, rest.size()));
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
  }
  std::string joined;
  for (std::string_view part : parts) (joined += '/') += part;
  return joined.empty() ? "/" : joined;
}

}  // namespace

std::string FullPath(const std::string& path, const std::string& base) {
  // Names are matched ignoring case, as everywhere else.
  std::string full = ResolvePath(WithoutDotParts(!path.empty() && path[0] == '/' ? path : base + "/" + path));
  // The longest part that exists gets its links resolved.
  for (size_t end = full.size(); end != std::string::npos && end > 0; end = full.rfind('/', end - 1)) {
    char buffer[PATH_MAX];
    if (realpath(full.substr(0, end).c_str(), buffer) != nullptr) {
      const std::string real = buffer;
      return end == full.size() ? real : (real == "/" ? "" : real) + full.substr(end);
    }
  }
  return full;
}

bool IsWritable(const std::string& path) {
  std::string real = ResolvePath(path);
  if (access(real.c_str(), F_OK) == 0) return access(real.c_str(), W_OK) == 0;
  return access(DirectoryOf(real).c_str(), W_OK | X_OK) == 0;
}

}  // namespace platform
