/*
 * Checks that an in-memory screen keeps cells written inside its rows and columns, drops those
 * outside, and turns delays made while a tone sounds into that tone's length.
 */
#include "platform/memory_screen.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MemoryScreen, KeepsCellsAndIgnoresWritesOutside) {
  MemoryScreen screen(25);
  screen.Put(0, 0, {'A', 0x1E});
  screen.Put(-1, 0, {'X', 0x1E});
  screen.Put(25, 0, {'X', 0x1E});
  screen.Put(0, 80, {'X', 0x1E});
  EXPECT_EQ(screen.TrimmedRowText(0), "A");
  EXPECT_EQ(screen.RowAttrs(0)[0], 0x1E);
  EXPECT_EQ(screen.Find("X"), std::make_pair(-1, -1));
}

TEST(MemoryScreen, RecordsToneLengthFromDelaysWhileSounding) {
  MemoryScreen screen;
  screen.Sound(440);
  screen.Delay(10);
  screen.Delay(5);
  screen.NoSound();
  // Delays after NoSound add nothing, so the tone lasts 10 + 5 = 15.
  screen.Delay(100);
  ASSERT_EQ(screen.Tones().size(), 1u);
  EXPECT_EQ(screen.Tones()[0], (Tone{440, 15}));
}

}  // namespace
}  // namespace platform
