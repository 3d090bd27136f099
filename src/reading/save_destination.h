// Where a save or print name that the user typed (or a function key's SAVE command names)
// is written. Never in the work directory, which is emptied whenever a packet is opened.
#pragma once
#include <string>

namespace reading {

// The file the name writes to: a device name (PRN, LPT1-LPT3, NUL) stays a device; "~"
// and "~/" are the home directory; another absolute path is kept; a name with a directory
// part ("notes/x.txt", "./x.txt") is taken from the start-up directory; a bare name goes
// into the configuration directory. The name is not cut.
std::string SaveDestination(const std::string& name);

// True, after an error box, when the destination lies in the work directory: nothing
// must be written to it.
bool RefuseWorkDirectoryDestination(const std::string& destination);

}  // namespace reading
