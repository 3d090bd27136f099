#include "reading/message_window.h"

namespace reading {

// Filled in by the reading windows; until then Mail shows nothing.
void MessageWindow() {}

}  // namespace reading
