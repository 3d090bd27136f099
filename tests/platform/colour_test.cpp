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
    EXPECT_EQ(AttributeSgr(c.attr, c.depth, 0), c.sgr) << std::hex << int(c.attr) << " depth " << int(c.depth);
  }
}

// Without colours, the colour set of a colour configuration must still tell the bar,
// buttons and fields from the window around them.
TEST(Colour, MonochromeReversesEveryBackgroundButThePlainOne) {
  struct Case {
    uint8_t attr;
    int plainBackground;
    const char* sgr;
  };
  for (const Case& c : {
           Case{0x17, 1, "\x1b[0m"},     // quotes in a blue window: plain
           Case{0x1E, 1, "\x1b[0;1m"},   // yellow window text: bold only
           Case{0x3E, 1, "\x1b[0;1;7m"}, // the highlight bar on cyan: reverse
           Case{0x4F, 1, "\x1b[0;1;7m"}, // the edited field on red
           Case{0x70, 1, "\x1b[0;7m"},   // status line
           Case{0x07, 1, "\x1b[0;7m"},   // black background in a blue window stands out too
           Case{0x0F, 0, "\x1b[0;1m"},   // monochrome defaults keep their look
           Case{0x70, 0, "\x1b[0;7m"},
       }) {
    EXPECT_EQ(AttributeSgr(c.attr, ColourDepth::Mono, c.plainBackground), c.sgr)
        << std::hex << int(c.attr) << " on plain " << c.plainBackground;
  }
  EXPECT_EQ(AttributeSgr(0x3E, ColourDepth::Sixteen, 1), AttributeSgr(0x3E, ColourDepth::Sixteen, 0));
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
