#include "platform/colour.h"

namespace platform {
namespace {

// PC colour order is blue-green-red in bits 0-2; ANSI is red-green-blue.
int AnsiColour(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

void AddParameter(std::string& out, int value) {
  out += ';';
  out += std::to_string(value);
}

// What a monochrome display makes of an attribute: intensity as bold, underline for the
// MDA underline colour (blue on black), reverse where the background is not the plain one.
void AddMonoParameters(std::string& out, int fg, int bg, int plainBackground) {
  if (fg & 8) AddParameter(out, 1);
  if ((fg & 7) == 1 && bg == 0) AddParameter(out, 4);
  if (bg != plainBackground) AddParameter(out, 7);
  if ((fg & 7) == 0 && bg == 0) AddParameter(out, 8);  // black on black stays invisible
}

int plainBackground = 0;

}  // namespace

void SetPlainBackground(int background) { plainBackground = background & 7; }
int PlainBackground() { return plainBackground; }

ColourDepth DetectColourDepth(std::string_view term, std::string_view noColor) {
  if (!noColor.empty()) return ColourDepth::Mono;
  if (term.empty() || term == "dumb" || StartsWith(term, "vt100") || StartsWith(term, "vt220")) {
    return ColourDepth::Mono;
  }
  if (StartsWith(term, "linux") || StartsWith(term, "cons25") || term == "ansi") {
    return ColourDepth::Eight;
  }
  return ColourDepth::Sixteen;
}

std::string AttributeSgr(uint8_t attr, ColourDepth depth, int plainBackground) {
  int fg = attr & 0x0F;
  int bg = (attr >> 4) & 0x07;
  std::string out = "\x1b[0";
  switch (depth) {
    case ColourDepth::Mono:
      AddMonoParameters(out, fg, bg, plainBackground & 7);
      break;
    case ColourDepth::Eight:
      if (fg & 8) AddParameter(out, 1);
      AddParameter(out, 30 + AnsiColour(fg & 7));
      AddParameter(out, 40 + AnsiColour(bg));
      break;
    case ColourDepth::Sixteen:
      AddParameter(out, ((fg & 8) ? 90 : 30) + AnsiColour(fg & 7));
      AddParameter(out, 40 + AnsiColour(bg));
      break;
  }
  if (attr & 0x80) AddParameter(out, 5);
  out += 'm';
  return out;
}

}  // namespace platform
