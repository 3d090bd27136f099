// Entering messages for a board without a packet: choose a saved board profile, or make
// a temporary one for a new board, and open it through the open-packet cycle.
#pragma once
#include <string>

namespace flow {

// The " Enter Msg " list of board profiles in the QWK directory and "<new rep>".
void NewReplyPacket();

// Writes the profile of a board without a packet: only BoardId and UserName set, the
// conferences 0 "Main Board" and 32767 (which sends the open-packet cycle straight to
// new-message entry). On failure shows the error and returns false.
bool WriteNewBoardProfile(const std::string& path, const std::string& boardId,
                          const std::string& userName);

}  // namespace flow
