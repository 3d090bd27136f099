// Connects the reading windows and the reply composer to the open-packet cycle: the read
// menu with its Mail item, the message window of a board profile, the conference sort,
// new messages for a new board, and the compose commands the message windows call.
#pragma once

namespace flow {

void InstallReadingRunners();

}  // namespace flow
