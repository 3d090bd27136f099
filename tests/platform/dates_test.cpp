/*
 * Checks day-number calendar arithmetic, the formatting and parsing of dates and times by mask,
 * and the date order worked out from a locale format string. Dates travel as int32_t day numbers
 * and times as the seconds value from TimeOfDay. kBadDate and kBadTime are the values that invalid
 * input yields; DateOfDay rejects kBadDate and FormatDate turns it into blanks.
 */
#include "platform/dates.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DatesTest, DayNumbersOrderAndRoundTrip) {
  int32_t before = DayNumber(1999, 12, 31);
  int32_t after = DayNumber(2000, 1, 1);
  EXPECT_EQ(after, before + 1);
  // 2000 is a leap year (divisible by 400), so March 1 is two days after Feb 28; 1900 (divisible
  // by 100 only) is not, so the gap is one.
  EXPECT_EQ(DayNumber(2000, 3, 1) - DayNumber(2000, 2, 28), 2);  // leap day
  EXPECT_EQ(DayNumber(1900, 3, 1) - DayNumber(1900, 2, 28), 1);
  // Feb 29 of a non-leap year and a month of 13 give kBadDate rather than rolling over into the
  // next month or year.
  EXPECT_EQ(DayNumber(1993, 2, 29), kBadDate);
  EXPECT_EQ(DayNumber(1993, 13, 1), kBadDate);
  int y, m, d;
  ASSERT_TRUE(DateOfDay(DayNumber(2024, 2, 29), y, m, d));
  // Packing the date into one number lets a single comparison check all three fields: 2024*10000 +
  // 2*100 + 29 = 20240229.
  EXPECT_EQ(y * 10000 + m * 100 + d, 20240229);
  EXPECT_FALSE(DateOfDay(kBadDate, y, m, d));
  // Weekday counts Sunday as 0, so Saturday is 6 and Tuesday is 2.
  EXPECT_EQ(Weekday(DayNumber(2026, 12, 12)), 6);  // a Saturday
  EXPECT_EQ(Weekday(DayNumber(1980, 1, 1)), 2);    // a Tuesday
}

TEST(DatesTest, FormatsEveryMask) {
  int32_t day = DayNumber(1993, 4, 5);  // a Monday
  struct Case {
    const char* mask;
    const char* text;
  } dates[] = {
      {"mm-dd-yy", "04-05-93"},  {"dd-mm-yy", "05-04-93"},
      {"yy-mm-dd", "93-04-05"},  {"mm-dd-yyyy", "04-05-1993"},
      {"yymmdd", "930405"},      {"www", "Mon"},
      {"www nnn dd, yyyy", "Mon Apr 05, 1993"},
  };
  for (const Case& c : dates) EXPECT_EQ(FormatDate(day, c.mask), c.text) << c.mask;
  // Single-digit fields get leading zeros, so month 1, day 9 and year 2005 become 01, 09 and 05.
  EXPECT_EQ(FormatDate(DayNumber(2005, 1, 9), "mm-dd-yy"), "01-09-05");
  // A bad date becomes blanks as wide as the formatted text, which is eight for mm-dd-yy.
  EXPECT_EQ(FormatDate(kBadDate, "mm-dd-yy"), "        ");

  // "HH" gives a 12-hour hour padded with a space and "te" adds am or pm, so hour 0 shows as 12:00
  // am and hour 12 as 12:30 pm.
  struct TimeCase {
    int32_t seconds;
    const char* mask;
    const char* text;
  } times[] = {
      {TimeOfDay(21, 5, 7), "hh:mm", "21:05"},   {TimeOfDay(21, 5, 7), "hh:mm:ss", "21:05:07"},
      {TimeOfDay(21, 5, 7), "HH:mm te", " 9:05 pm"}, {TimeOfDay(9, 5, 0), "HH:mm te", " 9:05 am"},
      {TimeOfDay(0, 0, 0), "HH:mm te", "12:00 am"},  {TimeOfDay(12, 30, 0), "HH:mm te", "12:30 pm"},
      {TimeOfDay(0, 7, 0), "hh:mm", "00:07"},
  };
  for (const TimeCase& c : times) EXPECT_EQ(FormatTime(c.seconds, c.mask), c.text) << c.text;
}

TEST(DatesTest, ParsesMasksWithTwoDigitYearPivot) {
  struct Case {
    const char* text;
    const char* mask;
    int32_t day;
  } cases[] = {
      {"04-05-93", "mm-dd-yy", DayNumber(1993, 4, 5)},
      {"04-05-79", "mm-dd-yy", DayNumber(2079, 4, 5)},
      {"04-05-80", "mm-dd-yy", DayNumber(1980, 4, 5)},
      {"01-02-00", "mm-dd-yy", DayNumber(2000, 1, 2)},
      {"12-31-1999", "mm-dd-yyyy", DayNumber(1999, 12, 31)},
      {"12/31/1999", "mm-dd-yyyy", DayNumber(1999, 12, 31)},
      {"1-2-1993", "mm-dd-yyyy", DayNumber(1993, 1, 2)},
      {" 4-05-93", "mm-dd-yy", DayNumber(1993, 4, 5)},
      {"930405", "yymmdd", DayNumber(1993, 4, 5)},
      {"02-30-93", "mm-dd-yy", kBadDate},
      {"ab-cd-ef", "mm-dd-yy", kBadDate},
      {"04-05", "mm-dd-yy", kBadDate},
      {"", "mm-dd-yy", kBadDate},
  };
  // Two-digit years pivot at 80: 79 becomes 2079 and 80 becomes 1980. '/' is accepted where the
  // mask has '-', and fields may have one digit or a leading space. A missing field, letters, an
  // empty string or an impossible day such as 02-30 give kBadDate.
  for (const Case& c : cases) EXPECT_EQ(ParseDate(c.text, c.mask), c.day) << c.text;

  EXPECT_EQ(ParseTime("13:45", "hh:mm"), TimeOfDay(13, 45, 0));
  EXPECT_EQ(ParseTime("13:45:09", "hh:mm:ss"), TimeOfDay(13, 45, 9));
  // The hour runs only from 0 to 23, so 24:00 is refused just like a non-digit.
  EXPECT_EQ(ParseTime("24:00", "hh:mm"), kBadTime);
  EXPECT_EQ(ParseTime("1x:00", "hh:mm"), kBadTime);
}

TEST(DatesTest, DateOrderFromLocaleFormat) {
  struct Case {
    const char* format;
    int order;
  } cases[] = {
      {"%m/%d/%y", 0}, {"%d/%m/%y", 1}, {"%d.%m.%Y", 1}, {"%Y-%m-%d", 2},
      {"%F", 2},       {"%D", 0},       {"%Ey/%m/%d", 2}, {"", 0},
      {"%%d %m/%d/%Y", 0}, {"%e. %B %Y", 1},
  };
  // Order 0 is month-day-year, 1 is day-month-year and 2 is year-month-day, decided by which field
  // the format names first. %F and %D count as their expansions, %% is literal text, and an empty
  // format gives 0.
  for (const Case& c : cases) EXPECT_EQ(DateOrderOfFormat(c.format), c.order) << c.format;
  // DateOrderMask turns order 1 back into its two-digit-year mask.
  EXPECT_EQ(DateOrderMask(1), "dd-mm-yy");
}

}  // namespace
}  // namespace platform
