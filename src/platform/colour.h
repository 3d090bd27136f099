// PC text attributes as terminal colours (SGR sequences). Every colour decision of the
// terminal backend is made here.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class ColourDepth : uint8_t {
  Mono,      // no colours: bold, underline, reverse and blink stand in
  Eight,     // 30-37 / 40-47 only; bright foregrounds as bold (the Linux console)
  Sixteen,   // bright foregrounds as 90-97
};

// The depth a terminal offers, from $TERM and whether $NO_COLOR is set (and not empty).
ColourDepth DetectColourDepth(std::string_view term, std::string_view noColor);

// The complete SGR sequence (starting from a reset) that shows a PC attribute:
// foreground bits 0-3, background bits 4-6, blink bit 7.
std::string AttributeSgr(uint8_t attr, ColourDepth depth);

}  // namespace platform
