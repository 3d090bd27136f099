// A reply the editor saved but that could not be stored (the store full, the disk full)
// is kept as a file, and the user is told where.
#pragma once
#include <string>

namespace replies {

// Copies the reply file to the first free UNSENTn.TXT of the first place for kept copies
// that takes it (the reply directory, else the packet's, the start-up or the home
// directory; never the work directory) and says where it is. Returns the path kept, or empty
// when the text could not be kept anywhere.
std::string KeepUnstoredReply(const std::string& replyFile);

}  // namespace replies
