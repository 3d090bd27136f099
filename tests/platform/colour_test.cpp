#include "platform/colour.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Colour, AttributesBecomeSgrWithRedAndBlueSwapped) {
  struct Case {
    uint8_t attr;
    ColourDepth depth;
    const char* sgr;
  };
  using D = ColourDepth;
  for (const Case& c : {
           Case{0x07, D::Sixteen, "\x1b[0;37;40m"},
           Case{0x1F, D::Sixteen, "\x1b[0;97;44m"},     // bright white on blue
           Case{0x4E, D::Sixteen, "\x1b[0;93;41m"},     // yellow on red
           Case{0x31, D::Sixteen, "\x1b[0;34;46m"},     // blue on cyan
           Case{0x8C, D::Sixteen, "\x1b[0;91;40;5m"},   // blinking bright red
           Case{0x1F, D::Eight, "\x1b[0;1;37;44m"},     // bright as bold on the console
           Case{0x14, D::Eight, "\x1b[0;31;44m"},
           Case{0x07, D::Mono, "\x1b[0m"},
           Case{0x0F, D::Mono, "\x1b[0;1m"},
           Case{0x70, D::Mono, "\x1b[0;7m"},
           Case{0x01, D::Mono, "\x1b[0;4m"},
           Case{0x87, D::Mono, "\x1b[0;5m"},
       }) {
    EXPECT_EQ(AttributeSgr(c.attr, c.depth), c.sgr) << std::hex << int(c.attr) << " depth " << int(c.depth);
  }
}

TEST(Colour, DepthFromTermAndNoColor) {
  struct Case {
    const char* term;
    const char* noColor;
    ColourDepth depth;
  };
  for (const Case& c : {Case{"xterm-256color", "", ColourDepth::Sixteen}, Case{"screen", "", ColourDepth::Sixteen},
                        Case{"linux", "", ColourDepth::Eight}, Case{"dumb", "", ColourDepth::Mono},
                        Case{"vt100", "", ColourDepth::Mono}, Case{"vt220", "", ColourDepth::Mono},
                        Case{"", "", ColourDepth::Mono}, Case{"xterm", "1", ColourDepth::Mono}}) {
    EXPECT_EQ(DetectColourDepth(c.term, c.noColor), c.depth) << c.term << " NO_COLOR=" << c.noColor;
  }
}

}  // namespace
}  // namespace platform
