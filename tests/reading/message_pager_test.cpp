/*
 * Tests PagingKey and KeypadDigit. PagingKey applies one key to a text of n lines shown in kHeight
 * rows, moving top, which it takes by reference, and reports the key either as handled or as
 * ending the paging. KeypadDigit maps digit keys to keypad moves.
 */
#include "reading/message_pager.h"

#include <gtest/gtest.h>

namespace reading {
namespace {

namespace key = platform::key;

constexpr int kHeight = 10;

struct Place {
  int top;
};

// Applies key over n rows from place; returns the key that ended paging (0 if none).
platform::KeyCode Press(platform::KeyCode code, int n, Place& place) {
  // A handled key returns 0, so a nonzero result is the key that left the pager.
  PagingStep step = PagingKey(code, n, kHeight, place.top);
  return step.handled ? 0 : step.key;
}

TEST(PagingKeyTest, SpaceOnTheLastPageMovesToTheNextMessage) {
  Place place{0};
  // Space moves by 9, one less than the 10 rows; unlike PgDn it may take top past 15 (25 less 10),
  // so the last page from 18 shows only 7 lines.
  EXPECT_EQ(Press(' ', 25, place), 0);
  EXPECT_EQ(place.top, 9);
  EXPECT_EQ(Press(' ', 25, place), 0);
  EXPECT_EQ(place.top, 18);  // the last page shows fewer lines
  EXPECT_EQ(Press(' ', 25, place), ' ');
  EXPECT_EQ(place.top, 18);
  Place shortText{0};
  EXPECT_EQ(Press(' ', 3, shortText), ' ');
}

TEST(PagingKeyTest, ShiftTabOnTheFirstPageMovesToThePreviousMessage) {
  Place place{12};
  // Shift-Tab moves back by 9 but stops at 0; only on the first page does it end the paging as
  // '-'.
  EXPECT_EQ(Press(key::kShiftTab, 25, place), 0);
  EXPECT_EQ(place.top, 3);
  EXPECT_EQ(Press(key::kShiftTab, 25, place), 0);
  EXPECT_EQ(place.top, 0);
  EXPECT_EQ(Press(key::kShiftTab, 25, place), '-');
}

TEST(PagingKeyTest, LeftAndRightAreTakenAndMoveNothing) {
  Place place{4};
  EXPECT_EQ(Press(key::kRight, 25, place), 0);
  EXPECT_EQ(Press(key::kLeft, 25, place), 0);
  EXPECT_EQ(place.top, 4);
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
  // Line, page and end moves keep top between 0 and n - 10: with 25 lines the highest top is 15,
  // and with 5 or 9 lines, fewer than the rows, it stays 0.
  for (const Case& c : cases) {
    Place place{c.top};
    EXPECT_EQ(Press(c.key, c.n, place), 0);
    EXPECT_EQ(place.top, c.expectedTop) << "key " << c.key << " n " << c.n << " top " << c.top;
  }
}

TEST(PagingKeyTest, OtherKeysEndThePaging) {
  Place place{0};
  EXPECT_EQ(Press('R', 25, place), 'R');
  EXPECT_EQ(Press(key::kEsc, 25, place), key::kEsc);
}

TEST(KeypadDigitTest, DigitsAreTheKeypad) {
  const platform::KeyCode expected[] = {key::kIns,  key::kEnd, key::kDown,  key::kPgDn, key::kLeft,
                                        0,          key::kRight, key::kHome, key::kUp,  key::kPgUp};
  for (int digit = 0; digit < 10; ++digit) {
    // Digit 5 has no move and maps to 0; a non-digit is returned unchanged.
    EXPECT_EQ(KeypadDigit(static_cast<platform::KeyCode>('0' + digit)), expected[digit]) << digit;
  }
  EXPECT_EQ(KeypadDigit('R'), 'R');
}

}  // namespace
}  // namespace reading
