// Helpers shared by the file services' implementation files; not for use outside
// src/platform.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {

bool NamesEqualIgnoringCase(std::string_view a, std::string_view b);

// Reads the open file to its end, at most `limit` bytes, into contents, and closes it.
int ReadOpenFile(File& file, size_t limit, std::string& contents);

// ListDirectory without recording a failure as the pending DOS error.
int ScanDirectory(const std::string& pattern, unsigned kinds, std::vector<DirEntry>& entries);

enum class DeviceKind { kNone, kPrinter, kNull };
// PRN, LPT1-LPT3 (any case, an optional trailing ":") are the printer; NUL is the null
// device. Only a bare name is a device, as in DOS.
DeviceKind DeviceFor(std::string_view path);

// Starts the print command (its program found on PATH) with a pipe to its input. Returns
// 0 with the pipe's write end and the child's pid, or a DOS code (2 when the program is
// not found).
int OpenPrinterPipe(int& writeFd, int& pid);
// Closes the pipe and waits for the print command; 0, or 160 (device write fault) when it failed.
int ClosePrinterPipe(int writeFd, int pid);

// Starts argv[0] (a full path) with default signal handling and an empty signal mask,
// in `directory` (empty: ours), with `stdinFd` as its input when not -1. Returns 0 or
// the errno of the failure.
int SpawnChild(const std::vector<std::string>& argv, const std::string& directory, int stdinFd,
               int& pid);
// Waits for the child; its exit status, or 128 + the signal that ended it.
int WaitForChild(int pid);
// True, with exitCode as WaitForChild gives it, when the child has ended; does not wait.
bool ChildEnded(int pid, int& exitCode);
bool IsExecutableFile(const std::string& path);

// A temporary file being written: while it is tracked, every way the process ends (exit,
// a fatal signal) removes it.
class PendingTemporary {
 public:
  PendingTemporary() = default;
  ~PendingTemporary();
  PendingTemporary(const PendingTemporary&) = delete;
  PendingTemporary& operator=(const PendingTemporary&) = delete;
  void Track(const std::string& path);

 private:
  int slot_ = -1;
};
// Removes every tracked temporary file; safe in a signal handler.
void RemovePendingTemporaries();

// errno of the last failing call, for the RunFileOperation attempt lambdas.
int LastErrno();
// The same for a call on `path`, except that a missing file whose directory is missing
// too becomes ENOTDIR, so the caller reports "Path not found" as DOS does.
int PathErrno(const std::string& path);
// Where a rewrite of path writes: its case-insensitive match, or what a symbolic link
// there points to.
std::string RewriteTarget(const std::string& path);
// Writes data to a new temporary file beside target (with target's mode, or the mode of
// a new file) and syncs it; `temporary` names it once it exists, even on failure, and
// pending tracks it until pending ends. Failures name target, the file the user knows.
int WriteTemporaryCopy(const std::string& target, std::string_view data, std::string& temporary,
                       PendingTemporary& pending);

// The directory part of a path ("." when there is none, "/" for the root).
std::string DirectoryOf(const std::string& path);

}  // namespace platform
