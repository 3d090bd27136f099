// The menu behind the message window's " Other " button. It follows the mouse pointer:
// press-drag-release chooses where the button is released, click-click where the
// second press lands.
#pragma once
#include <vector>

#include "platform/keys.h"

namespace reading {

// The key of the item chosen (the message window's own command key), or 0 when nothing
// was chosen. "Quick exit" asks the quick-exit questions and returns 0.
platform::KeyCode OtherMenu(bool inReplies);

// The menu's items: for messages (with or without the attachment request) or replies.
struct OtherMenuItem {
  const char* text;
  platform::KeyCode key;
};
std::vector<OtherMenuItem> OtherMenuFor(bool inReplies, bool withRequest);

}  // namespace reading
