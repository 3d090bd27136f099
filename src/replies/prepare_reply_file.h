// The text of a stored reply written back to the reply file, so that editing starts from
// what was stored (without the continuation lines, tear line and tagline the store added).
#pragma once
#include <string>
#include <vector>

namespace replies {

// The lines of the stored reply that holds the entry at index, all its parts in order with
// a ".PG" line between two parts, so that storing the text again gives the same parts.
std::vector<std::string> StoredReplyLines(int index);

// Writes StoredReplyLines of the current entry of Replies to fileName; false when it
// could not be written.
bool PrepareReplyFile(const std::string& fileName);

}  // namespace replies
