/*
 * Converts between calendar dates and day numbers counted from 1 March of year 0, and between
 * times of day and seconds since midnight. Both are formatted and parsed with picture masks, where
 * each run of one letter is one field. FormatDate and FormatTime walk the mask run by run and
 * append digits or English names. ParseDate and ParseTime fill ParsedFields through ParseWithMask
 * and then validate through DayNumber or TimeOfDay, so typed values get the same range checks as
 * computed ones. DateOrder reads the locale's date format, and DateOrderOfFormat finds which of
 * day, month and year comes first.
 */
#include "platform/dates.h"

#include <langinfo.h>
#include <locale.h>

#include <ctime>

namespace platform {
namespace {

// DateOfDay rejects day numbers outside 1 January of kMinYear through 31 December of kMaxYear, so
// every later division works on non-negative values.
constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;
constexpr int32_t kSecondsPerDay = 86400;

// Gregorian rule: 2024 and 2000 are leap years, 1900 and 2100 are not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  // Indexed by month - 1, so month must be 1-12; DayNumber checks the month before calling.
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Day of a proleptic Gregorian date counted from 1 March of year 0 (the leap day then
// falls at the end of each counted year, which keeps the arithmetic simple).
int32_t DaysFromCivil(int year, int month, int day) {
  // January and February count as months 13 and 14 of the year before, so the leap day ends the
  // counted year. Year 1 becomes 0 here at worst, so the era division never sees a negative value.
  year -= month <= 2;
  int era = year / 400;
  int yearOfEra = year - era * 400;
  // Days from 1 March to the first of the month; the 153-day pattern over five months gives (153 *
  // 1 + 2) / 5 = 31 for April and 306 for January.
  int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Each 400-year era has 146097 days. Example: 1 January 2000 gives year 1999, era 4, yearOfEra
  // 399, dayOfYear 306 and 730425; 1 March 2000 gives 730485, which is 60 days later.
  return era * 146097 + dayOfEra;
}

const char* const kWeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[] = {"January", "February", "March",     "April",
                                   "May",     "June",     "July",      "August",
                                   "September", "October", "November", "December"};

// The length of the run of equal characters starting at `at`, which must lie inside the mask;
// "dd-mm" at 0 gives 2.
size_t RunLength(std::string_view mask, size_t at) {
  size_t end = at;
  while (end < mask.size() && mask[end] == mask[at]) ++end;
  return end - at;
}

// The value in `width` digits, zero-padded, keeping the last digits when it is longer.
std::string Digits(int value, size_t width, char pad = '0') {
  // Digits(2024, 2) is "24", Digits(7, 2) is "07" and Digits(7, 2, ' ') is " 7".
  std::string text = std::to_string(value);
  if (text.size() > width) return text.substr(text.size() - width);
  return std::string(width - text.size(), pad) + text;
}

// Cuts the name to length or pads it with blanks, so "May" at 5 gives "May  ".
std::string NameCut(const char* name, size_t length) {
  std::string text = name;
  text.resize(length, ' ');
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the number of one mask field: blanks first, then 1 to `width` digits.
bool ReadField(std::string_view text, size_t& at, size_t width, int& value) {
  while (at < text.size() && text[at] == ' ') ++at;
  // Reading stops after width digits, so a width-2 field takes "12" from "1231". Fewer digits are
  // accepted, so "1-" gives 1.
  size_t digits = 0;
  value = 0;
  while (at < text.size() && digits < width && IsDigit(text[at])) {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++digits;
  }
  return digits > 0;
}

// Walks a mask over a text: letter runs in `fields` become numbers (in `values`, by
// letter), any other mask character matches one non-digit. The rest must be blank.
// `digitsRead` tells how many digits each letter had (for two-digit years).
struct ParsedFields {
  // Indexed by the byte of the mask letter. Letters absent from the mask stay 0, and ParseTime
  // relies on this when it adds the h and H fields.
  int values[128] = {};
  size_t digits[128] = {};
  bool amPm = false;
  bool pm = false;

  // The field of a mask letter.
  int Value(char letter) const { return values[static_cast<unsigned char>(letter)]; }
  size_t Digits(char letter) const { return digits[static_cast<unsigned char>(letter)]; }
};

bool ParseWithMask(std::string_view text, std::string_view mask, std::string_view fields,
                   ParsedFields& parsed) {
  size_t at = 0;
  size_t m = 0;
  while (m < mask.size()) {
    char letter = mask[m];
    // A "te" pair in the mask takes "am" or "pm" in either case, after optional blanks; the | 0x20
    // folds ASCII upper case to lower.
    if (letter == 't' && m + 1 < mask.size() && mask[m + 1] == 'e') {
      while (at < text.size() && text[at] == ' ') ++at;
      if (at + 2 > text.size()) return false;
      char first = static_cast<char>(text[at] | 0x20);
      if ((first != 'a' && first != 'p') || (text[at + 1] | 0x20) != 'm') return false;
      parsed.amPm = true;
      parsed.pm = first == 'p';
      at += 2;
      m += 2;
      continue;
    }
    if (fields.find(letter) != std::string_view::npos) {
      size_t run = RunLength(mask, m);
      size_t before = at;
      int value = 0;
      if (!ReadField(text, at, run, value)) return false;
      unsigned char slot = static_cast<unsigned char>(letter);
      parsed.values[slot] = value;
      // Counts the text characters consumed, leading blanks included, so " 9" in a yy field counts
      // 2.
      parsed.digits[slot] = at - before;
      m += run;
      continue;
    }
    // Any other mask character matches any single non-digit, so "12/31/99" fits "mm-dd-yy". A
    // missing separator or an early end of text fails.
    if (at >= text.size() || IsDigit(text[at])) return false;
    ++at;
    ++m;
  }
  // Text past the mask may only be blanks, as with fixed-width fields.
  for (; at < text.size(); ++at) {
    if (text[at] != ' ') return false;
  }
  return true;
}

constexpr size_t kNone = std::string_view::npos;

// Where the first strftime conversion with one of `letters` starts (flags and the E and O
// modifiers skipped), or kNone.
size_t FirstConversion(std::string_view format, std::string_view letters) {
  for (size_t at = format.find('%'); at != kNone; at = format.find('%', at + 1)) {
    size_t letter = format.find_first_not_of("EO-_0^#", at + 1);
    // A '%' at the end of the format, or one followed only by flags, ends the search.
    if (letter == kNone) return kNone;
    if (format[letter] == '%') {
      at = letter;  // "%%" is a literal percent sign
      continue;
    }
    if (letters.find(format[letter]) != kNone) return at;
  }
  return kNone;
}

void ReplaceConversion(std::string& format, std::string_view conversion, std::string_view by) {
  size_t at = format.find(conversion);
  while (at != std::string::npos) {
    format.replace(at, conversion.size(), by);
    // Searching after the inserted text keeps a replacement that contains the conversion from
    // being replaced again.
    at = format.find(conversion, at + by.size());
  }
}

}  // namespace

int32_t DayNumber(int year, int month, int day) {
  if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month)) {
    return kBadDate;
  }
  return DaysFromCivil(year, month, day);
}

bool DateOfDay(int32_t dayNumber, int& year, int& month, int& day) {
  if (dayNumber < DaysFromCivil(kMinYear, 1, 1) || dayNumber > DaysFromCivil(kMaxYear, 12, 31)) {
    return false;
  }
  // Inverse of DaysFromCivil. The divisions by 1460, 36524 and 146096 remove the era's leap days
  // before the division by 365. Example: 730425 gives era 4, yearOfEra 399, dayOfYear 306,
  // shiftedMonth 10, and so 1 January 2000.
  int era = dayNumber / 146097;
  int dayOfEra = dayNumber - era * 146097;
  int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  int shiftedMonth = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  year = yearOfEra + era * 400 + (month <= 2);
  return true;
}

int Weekday(int32_t dayNumber) {
  int year, month, day;
  if (!DateOfDay(dayNumber, year, month, day)) return -1;
  // Check: 1 March 2000 is 730485, a multiple of 7, which gives 3. The range check keeps dayNumber
  // non-negative, so the result is 0-6.
  return (dayNumber + 3) % 7;  // 1 March of year 0 was a Wednesday
}

int32_t TimeOfDay(int hours, int minutes, int seconds) {
  // A leap second (60) is rejected, so Now clamps tm_sec before calling.
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) {
    return kBadTime;
  }
  return hours * 3600 + minutes * 60 + seconds;
}

void Now(int32_t& dayNumber, int32_t& secondsOfDay) {
  time_t now = time(nullptr);
  struct tm local;
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon counts from 0.
  dayNumber = DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  secondsOfDay = TimeOfDay(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
}

// Each call reads the clock again, so a separate call for the time can fall on the other side of
// midnight; Now gives both from one reading.
int32_t Today() {
  int32_t day, seconds;
  Now(day, seconds);
  return day;
}

int32_t SecondsNow() {
  int32_t day, seconds;
  Now(day, seconds);
  return seconds;
}

int ExpandTwoDigitYear(int year) { return year < 80 ? 2000 + year : 1900 + year; }

std::string FormatDate(int32_t dayNumber, std::string_view mask) {
  int year, month, day;
  // Mask letters are case-sensitive, and a run of any other character is copied whole. Example: 1
  // January 2000 with "dd-mm-yyyy" gives "01-01-2000"; "yy" gives "00" and "nnn" gives "Jan".
  if (!DateOfDay(dayNumber, year, month, day)) return std::string(mask.size(), ' ');
  std::string text;
  for (size_t at = 0; at < mask.size();) {
    size_t run = RunLength(mask, at);
    switch (mask[at]) {
      case 'm': text += Digits(month, run); break;
      case 'd': text += Digits(day, run); break;
      case 'y': text += Digits(year, run); break;
      case 'w': text += NameCut(kWeekdayNames[Weekday(dayNumber)], run); break;
      case 'n': text += NameCut(kMonthNames[month - 1], run); break;
      default: text.append(mask.substr(at, run)); break;
    }
    at += run;
  }
  return text;
}

std::string FormatTime(int32_t seconds, std::string_view mask) {
  if (seconds < 0 || seconds >= kSecondsPerDay) return std::string(mask.size(), ' ');
  int hours = seconds / 3600;
  int minutes = seconds / 60 % 60;
  // 0 and 12 show as 12, and 13 shows as 1. Example: 47109 seconds (13:05:09) with "HH:mm te"
  // gives " 1:05 pm".
  int hours12 = hours % 12 == 0 ? 12 : hours % 12;
  std::string text;
  for (size_t at = 0; at < mask.size();) {
    // Checked before runs, so "te" is the am/pm marker while a lone 't' is copied.
    if (mask.substr(at, 2) == "te") {
      text += hours < 12 ? "am" : "pm";
      at += 2;
      continue;
    }
    size_t run = RunLength(mask, at);
    switch (mask[at]) {
      case 'h': text += Digits(hours, run); break;
      case 'H': text += Digits(hours12, run, ' '); break;
      case 'm': text += Digits(minutes, run); break;
      case 's': text += Digits(seconds % 60, run); break;
      default: text.append(mask.substr(at, run)); break;
    }
    at += run;
  }
  return text;
}

int32_t ParseDate(std::string_view text, std::string_view mask) {
  ParsedFields parsed;
  if (!ParseWithMask(text, mask, "mdy", parsed)) return kBadDate;
  int year = parsed.Value('y');
  // Example: "12/31/99" with "mm-dd-yy" reads 12, 31 and a two-character year 99, which becomes
  // 1999. DayNumber then rejects impossible dates such as 02-30.
  if (parsed.Digits('y') <= 2) year = ExpandTwoDigitYear(year);
  return DayNumber(year, parsed.Value('m'), parsed.Value('d'));
}

int32_t ParseTime(std::string_view text, std::string_view mask) {
  ParsedFields parsed;
  if (!ParseWithMask(text, mask, "hHms", parsed)) return kBadTime;
  int hours = parsed.Value('h') + parsed.Value('H');
  if (parsed.amPm) {
    if (hours < 1 || hours > 12) return kBadTime;
    // 12 am becomes 0, 12 pm stays 12 and 1 pm becomes 13. Without "te", an H field is taken as a
    // 24-hour value.
    hours = hours % 12 + (parsed.pm ? 12 : 0);
  }
  return TimeOfDay(hours, parsed.Value('m'), parsed.Value('s'));
}

int DateOrderOfFormat(std::string_view format) {
  std::string expanded(format);
  // The composite conversions are spelled out so their parts are found. Example: "%d.%m.%Y" puts
  // day at 0, month at 3 and year at 6, which gives 1; "%F" puts the year first and gives 2.
  ReplaceConversion(expanded, "%D", "%m/%d/%y");
  ReplaceConversion(expanded, "%F", "%Y-%m-%d");
  size_t dayAt = FirstConversion(expanded, "de");
  size_t monthAt = FirstConversion(expanded, "mbBh");
  size_t yearAt = FirstConversion(expanded, "yYCGg");
  if (dayAt == kNone || monthAt == kNone || yearAt == kNone) return 0;
  // Year counts as first only when it precedes both others; otherwise day against month decides.
  if (yearAt < monthAt && yearAt < dayAt) return 2;
  return dayAt < monthAt ? 1 : 0;
}

int DateOrder() {
  // The empty locale name takes LC_TIME from the environment; if this fails, the order is
  // month-day-year.
  locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return 0;
  // The string from nl_langinfo_l belongs to the locale, so it is used before freelocale.
  int order = DateOrderOfFormat(nl_langinfo_l(D_FMT, locale));
  freelocale(locale);
  return order;
}

std::string_view DateOrderMask(int order) {
  // Any order other than 1 or 2, DateOrder's unknown 0 included, gives month-day-year.
  switch (order) {
    case 1: return "dd-mm-yy";
    case 2: return "yy-mm-dd";
    default: return "mm-dd-yy";
  }
}

}  // namespace platform
