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
// foreground bits 0-3, background bits 4-6, blink bit 7. Without colours, intensity is
// bold and every background other than plainBackground (that of ordinary window
// interiors) is reverse video, so bars, buttons and fields stand out whatever colours
// the configuration holds.
std::string AttributeSgr(uint8_t attr, ColourDepth depth, int plainBackground);

// The plain background the terminal screen draws with (0 until set). After a change the
// screen must be repainted (Screen::Invalidate).
void SetPlainBackground(int background);
int PlainBackground();

}  // namespace platform
