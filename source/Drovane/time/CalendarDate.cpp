/*
 * Converts between calendar dates and Julian day numbers, and reads and prints dates as text.
 * Every constructor and FromJulianDay reduce their input to the one stored day number through
 * JulianDay, which gives 0 for an invalid date. Each field accessor rebuilds month, day and year
 * from that number through Split. Month and weekday names are matched by prefix against the
 * upper-case tables, and the stream operators use those matches to accept numeric or named months.
 * The print style is kept in the object and picks the layout in operator<<, and operator>> keeps
 * the target's style.
 */
#include "Drovane/time/CalendarDate.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "Drovane/time/WallClock.h"

namespace {

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
constexpr const char* kUpperMonthNames[12] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                              "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
constexpr const char* kUpperDayNames[7] = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY",
                                           "FRIDAY", "SATURDAY", "SUNDAY"};
constexpr uint32_t kDaysInMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The day of the year on which each month starts in a common year; DayOfYearOfMonthStart adds one
// from March on in leap years.
constexpr uint32_t kMonthStart[12] = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// Two-digit years, including 0, fall in the 1900s: 96 becomes 1996.
uint32_t FullYear(uint32_t year) { return year <= 99 ? 1900 + year : year; }

// The last table entry that the text begins, compared over the text's length ignoring case.
uint32_t FindName(const char* text, const char* const* upperNames, uint32_t count) {
  size_t length = text ? std::strlen(text) : 0;
  if (length == 0) return 0;
  // Searching from the end makes a short prefix resolve to the later name: "Ju" gives 7 (July) and
  // "M" gives 5 (May). A name shorter than the text is skipped.
  for (uint32_t i = count; i-- > 0;) {
    if (length > std::strlen(upperNames[i])) continue;
    bool same = true;
    for (size_t c = 0; c < length && same; ++c)
      same = std::toupper(static_cast<unsigned char>(text[c])) == upperNames[i][c];
    if (same) return i + 1;
  }
  return 0;
}

void SkipSeparators(std::istream& in) {
  while (in && !std::isalnum(in.peek()) && in.peek() != std::char_traits<char>::eof()) in.get();
}

std::string ReadWord(std::istream& in) {
  std::string word;
  while (std::isalpha(in.peek())) word += static_cast<char>(in.get());
  return word;
}

// A number, or, when none stands there, a word of letters taken as a month name.
bool ReadNumberOrMonth(std::istream& in, uint32_t& number, uint32_t& month) {
  SkipSeparators(in);
  // The month out-parameter is left untouched in this branch.
  if (std::isdigit(in.peek())) return static_cast<bool>(in >> number);
  // Returns false even when the word is a month, so the caller tells the cases apart by which
  // out-parameter was set.
  month = CalendarDate::FindMonth(ReadWord(in).c_str());
  return false;
}

}  // namespace

CalendarDate::CalendarDate() {
  std::tm now = LocalTimeNow();
  mJulianDay = JulianDay(static_cast<uint32_t>(now.tm_mon + 1), static_cast<uint32_t>(now.tm_mday),
                         static_cast<uint32_t>(now.tm_year + 1900));
}

CalendarDate::CalendarDate(uint32_t dayCount, uint32_t year) {
  // With year 0 the count is from the first day, so dayCount 0 is 1 January 1901. Otherwise the
  // count is added to 31 December of the year before.
  mJulianDay = year == 0 ? dayCount + kFirstDay : JulianDay(12, 31, year - 1) + dayCount;
}

CalendarDate::CalendarDate(uint32_t day, const char* monthName, uint32_t year)
    : mJulianDay(JulianDay(FindMonth(monthName), day, year)) {}

CalendarDate::CalendarDate(uint32_t day, uint32_t month, uint32_t year) : mJulianDay(JulianDay(month, day, year)) {}

CalendarDate CalendarDate::FromJulianDay(uint32_t julianDay) {
  // The (0, 0) constructor does not read the clock, unlike the default constructor; its day is
  // then overwritten.
  CalendarDate date(0u, 0u);
  date.mJulianDay = julianDay;
  return date;
}

uint32_t CalendarDate::JulianDay(uint32_t month, uint32_t day, uint32_t year) {
  if (!IsValidDate(month, day, year)) return 0;
  int64_t y = FullYear(year);
  int64_t m = month;
  // Counts months from March, so that February and its leap day come last in the year: m runs from
  // 0 (March) to 11 (February), and January and February belong to the year before.
  if (m < 3) {
    m += 9;
    --y;
  } else {
    m -= 3;
  }
  int64_t century = y / 100;
  int64_t yearInCentury = y - 100 * century;
  // 146097 is the number of days in 400 Gregorian years and 1461 the number in 4 years. (153 * m +
  // 2) / 5 gives the days before month m. For 1 January 1901: m = 10 and y = 1900, so 693960 + 0 +
  // 306 + 1 + 1721119 = 2415386, which is kFirstDay.
  return static_cast<uint32_t>(146097 * century / 4 + 1461 * yearInCentury / 4 + (153 * m + 2) / 5 + day +
                               1721119);
}

bool CalendarDate::IsValidDate(uint32_t month, uint32_t day, uint32_t year) {
  if (month < 1 || month > 12 || day == 0) return false;
  uint32_t length = kDaysInMonth[month - 1] + (month == 2 && IsLeapYear(FullYear(year)) ? 1 : 0);
  return day <= length;
}

bool CalendarDate::IsLeapYear(uint32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

uint32_t CalendarDate::DayOfYearOfMonthStart(uint32_t month, uint32_t year) {
  if (month < 1 || month > 12) return 0;
  return kMonthStart[month - 1] + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

uint32_t CalendarDate::FindMonth(const char* text) { return FindName(text, kUpperMonthNames, 12); }
uint32_t CalendarDate::FindWeekday(const char* text) { return FindName(text, kUpperDayNames, 7); }
const char* CalendarDate::MonthName(uint32_t month) {
  return month >= 1 && month <= 12 ? kMonthNames[month - 1] : nullptr;
}

const char* CalendarDate::DayName(uint32_t weekday) {
  return weekday >= 1 && weekday <= 7 ? kDayNames[weekday - 1] : nullptr;
}

void CalendarDate::Split(uint32_t& month, uint32_t& day, uint32_t& year) const {
  // Inverts JulianDay by the same March-based steps and returns the full four-digit year.
  int64_t j = static_cast<int64_t>(mJulianDay) - 1721119;
  int64_t y = (4 * j - 1) / 146097;
  j = 4 * j - 1 - 146097 * y;
  int64_t d = j / 4;
  j = (4 * d + 3) / 1461;
  d = 4 * d + 3 - 1461 * j;
  d = (d + 4) / 4;
  int64_t m = (5 * d - 3) / 153;
  d = 5 * d - 3 - 153 * m;
  d = (d + 5) / 5;
  y = 100 * y + j;
  // m 10 and 11 are January and February, which belong to the next calendar year.
  if (m < 10) {
    m += 3;
  } else {
    m -= 9;
    ++y;
  }
  month = static_cast<uint32_t>(m);
  day = static_cast<uint32_t>(d);
  year = static_cast<uint32_t>(y);
}

uint32_t CalendarDate::Year() const {
  uint32_t month, day, year;
  Split(month, day, year);
  return year;
}

uint32_t CalendarDate::Month() const {
  uint32_t month, day, year;
  Split(month, day, year);
  return month;
}

uint32_t CalendarDate::Day() const {
  uint32_t month, day, year;
  Split(month, day, year);
  return day;
}

// Counts from 31 December of the year before, so 1 February gives 32.
uint32_t CalendarDate::DayOfYear() const { return mJulianDay - JulianDay(12, 31, Year() - 1); }

// Maps day numbers to 1 (Monday) through 7 (Sunday): kFirstDay 2415386 gives (2415387 % 7 = 2, +
// 6) % 7 + 1 = 2, a Tuesday.
uint32_t CalendarDate::Weekday() const { return ((mJulianDay + 1) % 7 + 6) % 7 + 1; }

CalendarDate CalendarDate::Previous(uint32_t weekday) const {
  // The days back to the wanted weekday, from 0 to 6. For example, from a Tuesday (2) to Sunday
  // (7): (2 + 7 - 7) % 7 = 2 days back, and the same weekday gives 0.
  uint32_t back = (Weekday() + 7 - weekday) % 7;
  CalendarDate date = *this;
  date.mJulianDay -= back;
  return date;
}

CalendarDate CalendarDate::Previous(const char* weekdayName) const { return Previous(FindWeekday(weekdayName)); }

uint32_t CalendarDate::SetPrintStyle(uint32_t style) { return std::exchange(mPrintStyle, style); }

char* CalendarDate::Format(char* buffer) const {
  std::ostringstream out;
  out << *this;
  return CopyFormatted(out.str(), buffer);
}

char* CopyFormatted(const std::string& text, char* buffer) {
  std::snprintf(buffer, CalendarDate::kFormatSize, "%s", text.c_str());
  return buffer;
}

// On a tie, both Min and Max return a.
const CalendarDate& Min(const CalendarDate& a, const CalendarDate& b) { return b < a ? b : a; }
const CalendarDate& Max(const CalendarDate& a, const CalendarDate& b) { return a < b ? b : a; }

std::ostream& operator<<(std::ostream& out, const CalendarDate& date) {
  if (!date.IsValid()) return out;
  uint32_t month, day, year;
  date.Split(month, day, year);
  const char* name = CalendarDate::MonthName(month);
  char text[CalendarDate::kFormatSize];
  switch (date.PrintStyle()) {
    case 0: std::snprintf(text, sizeof text, "%s %u, %u", name, day, year); break;
    // %.2u only pads to two digits, so a full year such as 1996 prints whole.
    case 1: std::snprintf(text, sizeof text, "%2u-%.3s-%.2u", day, name, year); break;
    case 2: std::snprintf(text, sizeof text, "%u/%u/%u", month, day, year); break;
    case 3: std::snprintf(text, sizeof text, "%u/%u/%u", day, month, year); break;
    case 4: std::snprintf(text, sizeof text, "%u %s %u", day, name, year); break;
    default: return out;
  }
  return out << text;
}

std::istream& operator>>(std::istream& in, CalendarDate& date) {
  uint32_t month = 0, day = 0, year = 0, first = 0;
  // For "1/5/1996", both reads give numbers: month 1, day 5. For "5 January 1996", the second read
  // finds the month name, so 5 is the day. For "January 5, 1996", the first read finds the month
  // name and the day is read next.
  if (ReadNumberOrMonth(in, first, month)) {
    uint32_t second = 0;
    if (ReadNumberOrMonth(in, second, month)) {
      month = first;
      day = second;
    } else {
      // Clears any state the failed word read left, such as the end-of-file bit set by a peek, so
      // the year can still be read.
      in.clear();
      day = first;
    }
  } else {
    in.clear();
    SkipSeparators(in);
    in >> day;
  }
  SkipSeparators(in);
  in >> year;
  uint32_t julianDay = CalendarDate::JulianDay(month, day, year);
  uint32_t style = date.PrintStyle();
  // FromJulianDay resets the style to 0, so the saved style is put back.
  date = CalendarDate::FromJulianDay(julianDay);
  date.SetPrintStyle(style);
  if (julianDay == 0) in.setstate(std::ios::failbit);
  return in;
}
