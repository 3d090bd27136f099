#include "platform/user_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/file_handle.h"
#include "platform/file_internals.h"
#include "platform/io_errors.h"

namespace platform {

namespace {

int Refuse() {
  RecordIoResult(kIoAccessDenied);
  return kIoAccessDenied;
}

// Overwrites the file where it is, so its inode (owner, group, mode, links) stays.
int OverwriteInPlace(const std::string& target, std::string_view data) {
  File file;
  int code = file.OpenReadWrite(target);
  if (code == kIoOk) code = file.Reserve(static_cast<int64_t>(data.size()));
  if (code == kIoOk) code = file.Write(data);
  if (code == kIoOk) code = file.Truncate(static_cast<int64_t>(data.size()));
  if (code == kIoOk) code = file.Sync();
  const int closed = file.Close();
  return code != kIoOk ? code : closed;
}

// A temporary copy renamed over the file would change its owner or group, or split its
// hard links.
bool MustStayInPlace(const struct stat& st) { return st.st_nlink > 1 || st.st_uid != geteuid(); }

bool TakeGroup(const std::string& temporary, gid_t group) {
  struct stat made;
  if (stat(temporary.c_str(), &made) != 0) return false;
  return made.st_gid == group || chown(temporary.c_str(), static_cast<uid_t>(-1), group) == 0;
}

}  // namespace

int ReadRegularFile(const std::string& path, size_t maxBytes, std::string& contents, bool& more) {
  contents.clear();
  more = false;
  File file;
  int code = file.OpenReadRegular(path);
  if (code != kIoOk) return code;
  // One byte over the limit tells a longer file apart.
  code = ReadOpenFile(file, maxBytes + 1, contents);
  more = contents.size() > maxBytes;
  if (more) contents.resize(maxBytes);
  return code;
}

int RewriteUserFile(const std::string& path, std::string_view data) {
  const std::string target = RewriteTarget(path);
  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return Refuse();
  if (exists && MustStayInPlace(st)) return OverwriteInPlace(target, data);
  std::string temporary;
  PendingTemporary pending;
  int code = WriteTemporaryCopy(target, data, temporary, pending);
  if (code == kIoOk && exists && !TakeGroup(temporary, st.st_gid)) code = kIoAccessDenied;
  if (code == kIoOk) {
    code = RunFileOperation(true, path, false, [&] {
      return rename(temporary.c_str(), target.c_str()) == 0 ? 0 : LastErrno();
    });
  }
  if (code == kIoOk) return kIoOk;
  if (!temporary.empty()) unlink(temporary.c_str());
  if (!exists) return code;
  TakeIoResult();  // the in-place write below gives the result that counts
  return OverwriteInPlace(target, data);
}

}  // namespace platform
