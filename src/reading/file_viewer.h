// The file viewer: pages through a text file on the full screen with its colour codes
// shown as colours, finds texts in it and, for the packet's own files, saves or prints it.
#pragma once
#include <string>

namespace reading {

// The most of a file that is read for viewing.
constexpr long kMaxViewedBytes = 16L * 1024 * 1024;

// Shows fileName until the user closes it. savingAllowed enables S (save) and P (print);
// files shown with it are the packet's own and are opened without following a link.
// Returns the I/O result of opening the file: 0 when it opened, and then the viewer ran.
int FileViewer(const std::string& fileName, bool savingAllowed);

}  // namespace reading
