// The private work directory packets are unpacked into: settling it at start-up,
// emptying it between packets and removing it at the end.
#pragma once
#include <string>

#include "platform/directory_lock.h"

namespace flow {

inline constexpr const char* kDefaultWorkDirectory = "QX$WORK";

// The settled work directory (as named, relative names under the start-up directory);
// the program's current directory while it runs.
extern std::string WorkDirectory;

// The directory the WORK setting names, before NODE is appended: "%NAME%" is the value of
// the environment variable NAME (the text itself when the variable is unset or empty),
// and a trailing "/" is removed unless the name is the root itself.
std::string WorkDirectoryName(const std::string& work);

// Settles WorkDirectory from WORK and NODE, creates it when needed and makes it current.
// A directory that cannot be made or used, or the root, gives a warning and a second try
// with "QX$WORK"; a failure then is fatal. False only when a fatal error returned (the
// program has ended unless a test replaced the process exit).
bool ResolveWorkDirectory(bool retrying);

// Locks the settled work directory for this run. When another running copy holds it, an
// error box names NODE and WORK as the way to run several copies, and the result is false:
// the program must end without touching the directory. A file system that cannot lock
// is used unlocked.
bool LockWorkDirectory(platform::DirectoryLock& lock);

// A REP directory that is the work directory or lies in it would lose its reply packets
// when the work directory is next emptied: an error box says so and REP is emptied, so
// that reply packets go beside their packets.
void RefuseRepInWorkDirectory();

// Deletes every file of the work directory; warns when some are left. The current
// directory is kept. False only when a fatal error returned.
bool CleanWorkDirectory();

// True when the current directory holds any file.
bool WorkDirectoryHasFiles();

// Leaves the work directory for the start-up directory and removes it. When that fails
// and the directory was not meant to be kept, an error box says so.
void RemoveWorkDirectory(bool preserved);

}  // namespace flow
