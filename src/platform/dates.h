// Dates and times: day numbers, seconds since midnight, formatting and parsing with
// picture masks, and the locale's date order.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

constexpr int32_t kBadDate = -1;
constexpr int32_t kBadTime = -1;

// Days counted from 1 March of year 0; later dates are larger. Valid for years 1-9999;
// anything else (or an impossible date) gives kBadDate.
int32_t DayNumber(int year, int month, int day);
// False for kBadDate or a number outside the valid years.
bool DateOfDay(int32_t dayNumber, int& year, int& month, int& day);
int Weekday(int32_t dayNumber);  // 0 Sunday ... 6 Saturday; -1 for a bad day

// Seconds since midnight, 0..86399; kBadTime for an impossible time.
int32_t TimeOfDay(int hours, int minutes, int seconds);

// Today's day number and the local time now, read from one clock reading.
void Now(int32_t& dayNumber, int32_t& secondsOfDay);
int32_t Today();
int32_t SecondsNow();

// A two-digit year: 00-79 are 2000-2079, 80-99 are 1980-1999.
int ExpandTwoDigitYear(int year);

// Formats a day with a mask: "mm" month, "dd" day, "yy" or "yyyy" year, "www" weekday
// name and "nnn" month name (both cut to the mask's length, English), other characters
// copied. A bad day gives blanks of the mask's length.
std::string FormatDate(int32_t dayNumber, std::string_view mask);
// Formats a time with a mask: "hh" 24-hour, "HH" 12-hour with a leading blank (midnight
// and noon are 12), "mm" minutes, "ss" seconds, "te" am/pm, other characters copied.
// A bad time gives blanks of the mask's length.
std::string FormatTime(int32_t seconds, std::string_view mask);

// Parses a text written with a date mask ("mm-dd-yy", "mm-dd-yyyy", "yymmdd", ...).
// Digit positions may hold a leading blank; separators may be any non-digit. Two-digit
// years follow ExpandTwoDigitYear. kBadDate when the text does not fit or is impossible.
int32_t ParseDate(std::string_view text, std::string_view mask);
// Parses a text written with a time mask ("hh:mm", "hh:mm:ss"); kBadTime on failure.
int32_t ParseTime(std::string_view text, std::string_view mask);

// The order of the locale's date format (LC_TIME d_fmt): 0 month-day-year, 1
// day-month-year, 2 year-month-day; 0 when unknown.
int DateOrder();
// The order of a strftime date format such as "%d/%m/%y"; 0 when it cannot be told.
int DateOrderOfFormat(std::string_view format);
// The date mask for an order: "mm-dd-yy", "dd-mm-yy" or "yy-mm-dd".
std::string_view DateOrderMask(int order);

}  // namespace platform
