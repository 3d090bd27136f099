// The shared scrambling of stored help texts: its own inverse, keyed by the text's index.
#include <gtest/gtest.h>

#include "ui/scramble.h"

namespace {

TEST(Scramble, ChangesEveryTextAndIsItsOwnInverse) {
  const std::string text(40, ' ');
  for (int index : {0, 1, 65}) {
    const std::string scrambled = ui::ScrambleText(text, index);
    EXPECT_NE(scrambled, text);
    EXPECT_EQ(ui::ScrambleText(scrambled, index), text);
  }
  EXPECT_NE(ui::ScrambleText(text, 1), ui::ScrambleText(text, 2));
}

TEST(Scramble, WorksAtCompileTime) {
  constexpr auto scrambledTwice = [] {
    char text[] = "Enable swapping";
    ui::ScrambleBytes(text, sizeof text - 1, 7);
    ui::ScrambleBytes(text, sizeof text - 1, 7);
    return text[0] == 'E' && text[14] == 'g';
  }();
  static_assert(scrambledTwice);
}

}  // namespace
