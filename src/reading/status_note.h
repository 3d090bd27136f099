// A short note for the status line of the message window, such as that a find went on
// from the first message. It stands in place of the board's name until the next key.
#pragma once
#include <string>

namespace reading {

void SetStatusNote(std::string note);

// The note waiting to be shown (empty when none), which is then forgotten.
std::string TakeStatusNote();

}  // namespace reading
