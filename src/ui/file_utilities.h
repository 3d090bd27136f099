// File helpers on the platform's file services. Failures are left pending for CheckIo,
// except where a helper takes them itself (DeleteFile).
#pragma once
#include <cstdint>
#include <string>

namespace ui {

// A directory search for the name (ordinary files only) succeeds.
bool FileExists(const std::string& name);
// Size in bytes and DOS packed date/time stamp; -1 when the file is absent.
int64_t FileSize(const std::string& name);
int64_t FileTime(const std::string& name);
// True when the current directory could be changed to path (a trailing "/" is fine);
// the current directory is left as it was. False for an empty path.
bool IsDirectory(const std::string& path);
// Erases one file; returns CheckIo (true when it failed).
bool DeleteFile(const std::string& name);
// Erases every ordinary file matching the DOS pattern ("dir/*.*") in its directory.
void DeleteFiles(const std::string& pattern);

// Today's day number and the seconds since midnight, read together.
void GetDateTime(int32_t& dayNumber, int32_t& secondsOfDay);

// The current directory when the program started; remembered by RememberStartupDirectory,
// which also makes the exit routine return to it.
const std::string& StartupDirectory();
void RememberStartupDirectory();

}  // namespace ui
