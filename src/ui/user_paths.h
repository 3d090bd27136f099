// Paths the user types or sets, and the one directory the user's files never go into: the
// work directory, which is emptied whenever a packet is opened and removed at the end.
#pragma once
#include <string>

namespace ui {

// "~" and a path beginning "~/" name the home directory; other paths are returned as
// they are.
std::string ExpandHome(const std::string& path);

// The settled work directory as a real path (absolute, links resolved); empty until it is
// settled.
const std::string& WorkDirectoryPath();
void SetWorkDirectoryPath(const std::string& absolutePath);

// True when path ("~" expanded, a relative one taken from the work directory, the
// current directory while the reader runs) is the work directory or lies in it.
bool LiesInWorkDirectory(const std::string& path);

// The QWK and REP settings as directories: "~" expanded and a "/" added (an empty REP
// stays empty).
std::string QwkDirectory();
std::string RepSettingDirectory();

// The REPLYFILE and QUOTEDFILE settings with "~" expanded; a name without a directory is
// in the work directory, the current directory while the reader runs.
std::string ReplyFilePath();
std::string QuotedFilePath();

}  // namespace ui
