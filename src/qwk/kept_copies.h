// Where copies kept for the user go: a reply that could not be stored, a text recovered
// after a crash. Never the work directory, which is emptied at the next open and removed
// at the end.
#pragma once
#include <string>
#include <vector>

namespace qwk {

// The directory of the open packet (with a trailing "/"), set by the open-packet cycle.
extern std::string PacketDirectory;

// The places for a kept copy, best first: the reply directory, the packet's directory,
// the start-up directory, the home directory. Each ends in "/"; only directories that
// exist, can be written and are not in the work directory are listed, each once.
std::vector<std::string> KeptCopyDirectories();

}  // namespace qwk
