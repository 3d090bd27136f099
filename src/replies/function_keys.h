// The user's commands on F3 to F9: a shell command, "SAVE file" (the current message to a
// file) or "VIEW file" (a file in the viewer).
#pragma once
#include "platform/keys.h"

namespace replies {

// Carries out the command of key (F3..F9). False when the key has no command, so that
// the window waiting for it gets the key.
bool FunctionKeyCommand(platform::KeyCode key);

// Makes F3 to F9 global keys that run their commands.
void RegisterFunctionKeys();

}  // namespace replies
