// File services: the DOS file functions on a Linux file system.
//
// Paths use "/". Every path given here is resolved ignoring ASCII case, component by
// component (an exact match first, then the first entry in byte order that equals it
// ignoring case), so a packet unpacked as "control.dat" opens as "CONTROL.DAT". A file
// that is created keeps the name as given unless such a match exists.
//
// Every operation returns 0 or a DOS error code (io_errors.h) and records a failure as
// the pending I/O result (a missing directory in a path gives 3, as in DOS); directory
// listings record theirs as the pending DOS error.
// The names PRN, LPT1-LPT3 (any case, optional ":") write to the printer through the
// print command (`lpr` unless the settings name another); NUL is the null device.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_handle.h"
#include "platform/io_errors.h"

namespace platform {

// The path with each existing component replaced by its case-insensitive match on disk.
// Components that do not exist are kept as given.
std::string ResolvePath(const std::string& path);

// Whole files. ReadWholeFile with noFollow refuses a symbolic link as the last component
// (code 5); use it for files that come from a packet. At most limit bytes are read (the
// start of the file): memory follows what is used, not what a packet holds.
int ReadWholeFile(const std::string& path, std::string& contents, bool noFollow = false,
                  size_t limit = SIZE_MAX);
// Creates or truncates the file and writes the data (not atomic; see SafeRewrite).
int WriteWholeFile(const std::string& path, std::string_view data);
// The same for a file that must be new (File::CreateNew): no lookup ignoring case.
int WriteNewFile(const std::string& path, std::string_view data);
// Replaces the file as a whole: the data goes to a temporary file in the same directory
// that is renamed over the target, so a failed write leaves the old file untouched.
int SafeRewrite(const std::string& path, std::string_view data);

struct FileInfo {
  bool isDirectory = false;
  bool isRegular = false;
  int64_t size = 0;
  uint32_t stamp = 0;  // DOS packed date and time of the last modification
};
// Follows symbolic links. Code 2 (3 when its directory is missing too) when the path
// does not exist. A query: nothing is recorded as pending.
int StatPath(const std::string& path, FileInfo& info);
bool PathExists(const std::string& path);  // any kind of entry; records nothing

int RemoveFile(const std::string& path);
// Refuses (code 5) to replace an existing file; a change of case only is done.
int RenameFile(const std::string& from, const std::string& to);
int MakeDirectory(const std::string& path);
// Makes the directory and each missing directory above it (as mkdir -p); 0 when it is there.
int MakeDirectories(const std::string& path);
int RemoveDirectory(const std::string& path);
int GetCurrentDirectory(std::string& path);
int ChangeDirectory(const std::string& path);
// Absolute path with links and "." / ".." resolved; the path must exist.
int RealPath(const std::string& path, std::string& real);
// `path` (taken from `base` when relative) as an absolute path: names matched ignoring
// case, links and "." / ".." resolved as far as the path exists, the rest added as
// written. Records no error.
std::string FullPath(const std::string& path, const std::string& base);
// True for the device names PRN, LPT1-LPT3 and NUL (any case, a trailing ":" allowed).
bool IsDeviceName(std::string_view name);
// True for the printer's names PRN, LPT1-LPT3 (any case, a trailing ":" allowed).
bool IsPrinterName(std::string_view name);

// The command the printer's output is piped into: a program (found on PATH) and its
// arguments, separated by blanks and run without a shell. "lpr" at start. Opening the
// printer fails with 2 (file not found) when the program is not found.
extern std::string PrintCommand;
// The words of PrintCommand; empty when it has none.
std::vector<std::string> PrintCommandWords();
// True when the current user may write the file, or create files in the directory.
bool IsWritable(const std::string& path);

// DOS packed stamps: date in the high 16 bits (years since 1980 << 9 | month << 5 | day),
// time in the low 16 (hours << 11 | minutes << 5 | seconds / 2), local time. Times before
// 1980 give 1-1-1980 0:00.
uint32_t ToDosStamp(int64_t unixTime);
int64_t FromDosStamp(uint32_t stamp);
int SetFileStamp(const std::string& path, uint32_t stamp);

// Directory search. The pattern is a directory (optional) and a name with DOS wildcards:
// "*.*" every file, "????????.Q??", "BLT*.*". Names are compared ignoring case; names
// starting with "." are never listed, except ".." when directories are asked for.
// Entries come in ascending byte order of their names. A directory without matches
// gives an empty list and 0; a missing directory gives code 3.
enum ListKinds : unsigned { kListFiles = 1, kListDirectories = 2 };
struct DirEntry {
  std::string name;  // without directory
  int64_t size = 0;
  uint32_t stamp = 0;
  bool isDirectory = false;
};
int ListDirectory(const std::string& pattern, unsigned kinds, std::vector<DirEntry>& entries);
// Matches one file name against a DOS wildcard pattern, ignoring case.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace platform
