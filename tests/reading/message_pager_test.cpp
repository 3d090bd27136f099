#include "reading/message_pager.h"

#include <gtest/gtest.h>

namespace reading {
namespace {

namespace key = platform::key;

constexpr int kHeight = 10;

struct Place {
  int top;
  int left;
};

// Applies key over n lines from place; returns the key that ended paging (0 if none).
platform::KeyCode Press(platform::KeyCode code, int n, Place& place) {
  PagingStep step = PagingKey(code, n, kHeight, place.top, place.left);
  return step.handled ? 0 : step.key;
}

TEST(PagingKeyTest, SpaceOnTheLastPageMovesToTheNextMessage) {
  Place place{0, 1};
  EXPECT_EQ(Press(' ', 25, place), 0);
  EXPECT_EQ(place.top, 9);
  EXPECT_EQ(Press(' ', 25, place), 0);
  EXPECT_EQ(place.top, 18);  // the last page shows fewer lines
  EXPECT_EQ(Press(' ', 25, place), ' ');
  EXPECT_EQ(place.top, 18);
  Place shortText{0, 1};
  EXPECT_EQ(Press(' ', 3, shortText), ' ');
}

TEST(PagingKeyTest, ShiftTabOnTheFirstPageMovesToThePreviousMessage) {
  Place place{12, 1};
  EXPECT_EQ(Press(key::kShiftTab, 25, place), 0);
  EXPECT_EQ(place.top, 3);
  EXPECT_EQ(Press(key::kShiftTab, 25, place), 0);
  EXPECT_EQ(place.top, 0);
  EXPECT_EQ(Press(key::kShiftTab, 25, place), '-');
}

TEST(PagingKeyTest, LeftColumnStepsByEightToSixtyFiveAndStops) {
  Place place{0, 1};
  std::vector<int> seen;
  for (int i = 0; i < 10; ++i) {
    Press(key::kRight, 5, place);
    seen.push_back(place.left);
  }
  EXPECT_EQ(seen, (std::vector<int>{9, 17, 25, 33, 41, 49, 57, 65, 65, 65}));
  Press(key::kLeft, 5, place);
  EXPECT_EQ(place.left, 57);
  Press(key::kHome, 5, place);
  EXPECT_EQ(place.left, 1);
}

TEST(PagingKeyTest, LineAndPageMovesStayInsideTheText) {
  struct Case {
    platform::KeyCode key;
    int n;
    int top;
    int expectedTop;
  } cases[] = {
      {key::kDown, 25, 15, 15}, {key::kDown, 25, 14, 15}, {key::kDown, 5, 0, 0},
      {key::kUp, 25, 0, 0},     {key::kUp, 25, 5, 4},     {key::kPgUp, 25, 5, 0},
      {key::kPgUp, 25, 15, 6},  {key::kPgDn, 25, 15, 15}, {key::kPgDn, 9, 0, 0},
      {key::kEnd, 25, 0, 15},   {key::kEnd, 5, 0, 0},     {key::kHome, 25, 15, 0},
  };
  for (const Case& c : cases) {
    Place place{c.top, 1};
    EXPECT_EQ(Press(c.key, c.n, place), 0);
    EXPECT_EQ(place.top, c.expectedTop) << "key " << c.key << " n " << c.n << " top " << c.top;
  }
}

TEST(PagingKeyTest, OtherKeysEndThePaging) {
  Place place{0, 1};
  EXPECT_EQ(Press('R', 25, place), 'R');
  EXPECT_EQ(Press(key::kEsc, 25, place), key::kEsc);
}

TEST(KeypadDigitTest, DigitsAreTheKeypad) {
  const platform::KeyCode expected[] = {key::kIns,  key::kEnd, key::kDown,  key::kPgDn, key::kLeft,
                                        0,          key::kRight, key::kHome, key::kUp,  key::kPgUp};
  for (int digit = 0; digit < 10; ++digit) {
    EXPECT_EQ(KeypadDigit(static_cast<platform::KeyCode>('0' + digit)), expected[digit]) << digit;
  }
  EXPECT_EQ(KeypadDigit('R'), 'R');
}

}  // namespace
}  // namespace reading
