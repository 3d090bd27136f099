// Files the user names himself (the texts the editor edits). Unlike the program's own
// files they are read only when they are regular files, and a rewrite keeps what the
// file is: its owner, group, mode and hard links.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Reads at most maxBytes of a regular file; `more` tells whether it holds more than that.
// A directory, device, FIFO or socket is refused (code 5) without being waited on.
int ReadRegularFile(const std::string& path, size_t maxBytes, std::string& contents, bool& more);

// Gives the file new contents. A new file, or one of ours with a single link, is replaced
// through a temporary file beside it; a file with several links, another owner or a
// group the temporary file cannot take, or one in a directory where no temporary file can
// be made, is overwritten in place, with the disk space reserved first. Anything that is
// not a regular file is refused (code 5) and left as it is.
int RewriteUserFile(const std::string& path, std::string_view data);

}  // namespace platform
