// The silicon copies window: up to 20 more addressees of a reply, each with a conference.
#pragma once

namespace replies {

// Edits the compose buffer's copies; true when left with F10 after every row with a name
// has a conference of the table, false on Esc.
bool SiliconCopiesWindow();

}  // namespace replies
