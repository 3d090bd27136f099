/*
 * Checks that IoErrorText turns an I/O code into a fixed phrase, an empty string for 0 and
 * "Unknown error #n" for any code it does not know, and that ColourName names an attribute's
 * foreground and background.
 */
#include <gtest/gtest.h>

#include "ui/colour_name.h"
#include "ui/io_errors.h"

namespace ui {
namespace {

TEST(IoErrorText, KnownAndUnknownCodes) {
  EXPECT_EQ(IoErrorText(0), "");
  EXPECT_EQ(IoErrorText(2), "File not found");
  // Codes 2 and 18 share one phrase, so the mapping is many to one.
  EXPECT_EQ(IoErrorText(18), "File not found");
  EXPECT_EQ(IoErrorText(101), "Disk write error");
  EXPECT_EQ(IoErrorText(152), "Drive not ready");
  EXPECT_EQ(IoErrorText(163), "File lock error");
  EXPECT_EQ(IoErrorText(99), "Unknown error #99");
  EXPECT_EQ(IoErrorText(-1), "Unknown error #-1");
}

TEST(ColourName, ForegroundOnBackgroundWithoutBlink) {
  EXPECT_EQ(ColourName(0x1E), "Yellow on blue");
  EXPECT_EQ(ColourName(0x70), "Black on gray");
  // 0xCF has its high bit set yet reads "White on red": that bit is left out of the name.
  EXPECT_EQ(ColourName(0xCF), "White on red");
  EXPECT_EQ(ColourName(0x08), "Dark gray on black");
}

}  // namespace
}  // namespace ui
