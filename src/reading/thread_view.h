// The thread view of the message index: while a list stands in the thread order, the
// messages that follow the first of their thread stand indented under it, so a thread
// reads as a thread.
#pragma once
#include <string_view>

namespace reading {

// What stands before the subject of a message indented in its thread.
constexpr std::string_view kThreadIndent = "  ";

// Whether the entry at position of the list at conferenceIndex is indented: the list is
// in the thread order and the entry above it belongs to the same thread.
bool IndentedInThread(int conferenceIndex, int position);

}  // namespace reading
