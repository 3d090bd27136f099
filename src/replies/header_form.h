// The reply header form: sender, addressee, subject, switches, conference and tagline of
// the compose buffer, edited in place before or after the editor runs.
#pragma once
#include <string>

#include "platform/keys.h"

namespace replies {

// Shows the form with title and the prompt on its bottom frame. Returns the key that
// accepted it (F10, or Shift-F10 when shiftF10Allowed) or Esc when the user abandoned the
// reply. F10 with silicon copies on goes through the silicon copies window first.
platform::KeyCode HeaderForm(const std::string& title, const std::string& prompt, bool shiftF10Allowed);

}  // namespace replies
