// Plays the loaded message as an ANSI animation on the whole screen.
#pragma once

namespace reading {

// The text of the first line that makes a message play at once when first shown.
inline constexpr const char* kAnsiArtMarker = "[ANSIART]";

// Plays qwk::MessageLines up to a "---" line, waiting delayMs after each character
// (space stops, `A` plays the rest at full speed), then waits for a key unless stopped.
void AnsiAnimate(int delayMs);

}  // namespace reading
