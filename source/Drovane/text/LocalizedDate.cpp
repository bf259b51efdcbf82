/*
 * Formats dates and times in a language's own order and separators, and finds weekday and month
 * numbers from their localized names. Name n sits at kWeekdayStrings + n or kMonthStrings + n. The
 * methods use the argument's language, else the object's. The free writers resolve 0 themselves.
 */
#include "Drovane/text/LocalizedDate.h"

#include <cstdio>
#include <istream>

#include "Drovane/text/LanguageStrings.h"
#include "Drovane/text/Languages.h"
#include "StringIds.h"

namespace {

// The days' and months' names, indexed by their numbers from 1: Monday's and January's ids
// less one.
constexpr uint32_t kWeekdayStrings = kStringMonday - 1;
// Month 1 gives kMonthStrings + 1 = kStringJanuary.
constexpr uint32_t kMonthStrings = kStringJanuary - 1;

enum class DateForm { kMonthDayYear, kDaySlash, kDayDot, kDayDash, kYearDot };

DateForm DateFormOf(int32_t language) {
  switch (language) {
    case 1: return DateForm::kMonthDayYear;
    case 3: case 4: case 18: case 20: case 21: case 32: case 33: case 35: case 36: return DateForm::kDayDot;
    case 7: case 8: case 10: return DateForm::kDayDash;
    case 9: case 11: case 22: case 23: return DateForm::kYearDot;
    // Every language not listed, 2 among them, prints day/month/year with slashes.
    default: return DateForm::kDaySlash;
  }
}

bool UsesDotInTimes(int32_t language) {
  switch (language) {
    case 5: case 8: case 11: case 21: case 22: case 32: case 35: case 36: return true;
    default: return false;
  }
}

int32_t Resolve(int32_t language) { return language ? language : CurrentLanguage(); }

uint32_t FindLocalizedName(const std::string& text, int32_t language, uint32_t firstString, uint32_t count) {
  // LocalizedString never returns an empty text, and a name missing from the language comes back
  // marked "(!)". So "" never matches, and an unmarked text cannot match a missing name.
  for (uint32_t n = 1; n <= count; ++n)
    if (LocalizedString(firstString + n, language) == text) return n;
  return 0;
}

}  // namespace

LocalizedDate::LocalizedDate(uint32_t day, const char* monthName, uint32_t year)
    : CalendarDate(day, FindMonthByName(monthName ? monthName : "", 0), year) {}

// Starts from (0, 0) and lets operator>> overwrite it.
LocalizedDate::LocalizedDate(std::istream& in) : CalendarDate(0u, 0u) { in >> *this; }

void LocalizedDate::GetDayNameText(std::string& text, int32_t language) const {
  text = LocalizedString(kWeekdayStrings + Weekday(), language ? language : mLanguage);
}

void LocalizedDate::GetMonthNameText(std::string& text, int32_t language) const {
  text = LocalizedString(kMonthStrings + Month(), language ? language : mLanguage);
}

char* LocalizedDate::Format(char* buffer, int32_t language) const {
  return CopyFormatted(WriteLocalizedDate(*this, language ? language : mLanguage), buffer);
}

void LocalizedDate::SetToNamedWeekday(CalendarDate& result, const char* name, int32_t language) const {
  uint32_t weekday = FindWeekdayByName(name ? name : "", language ? language : mLanguage);
  // A name matching no weekday gives a default-constructed date.
  result = weekday ? Previous(weekday) : CalendarDate();
}

uint32_t FindWeekdayByName(const std::string& text, int32_t language) {
  return FindLocalizedName(text, language, kWeekdayStrings, 7);
}

uint32_t FindMonthByName(const std::string& text, int32_t language) {
  return FindLocalizedName(text, language, kMonthStrings, 12);
}

std::string WriteLocalizedDate(const CalendarDate& date, int32_t language) {
  uint32_t month, day, year;
  date.Split(month, day, year);
  // %2u pads with spaces, so a year ending in 05 prints as " 5".
  year %= 100;
  char text[CalendarDate::kFormatSize];
  // Resolve is needed here because DateFormOf would send 0 to the slash form, whatever the current
  // language is.
  switch (DateFormOf(Resolve(language))) {
    case DateForm::kMonthDayYear: std::snprintf(text, sizeof text, "%2u/%2u/%2u", month, day, year); break;
    case DateForm::kDaySlash: std::snprintf(text, sizeof text, "%2u/%2u/%2u", day, month, year); break;
    case DateForm::kDayDot: std::snprintf(text, sizeof text, "%2u.%2u.%2u", day, month, year); break;
    case DateForm::kDayDash: std::snprintf(text, sizeof text, "%2u-%2u-%2u", day, month, year); break;
    case DateForm::kYearDot: std::snprintf(text, sizeof text, "%2u.%2u.%2u", year, month, day); break;
  }
  return text;
}

std::string WriteLocalizedTime(const DateTime& time, int32_t language) {
  language = Resolve(language);
  uint32_t hour = time.GetHour();
  uint32_t minute = time.GetMinute();
  char text[CalendarDate::kFormatSize];
  if (language == 1) {
    // Only language 1 uses the 12-hour clock: hour 13, minute 5 gives " 1:05 pm", and hour 12
    // stays 12 with "pm". Other languages pad minutes with a space, so 9:05 prints as " 9: 5".
    std::snprintf(text, sizeof text, "%2u:%.2u %s", hour <= 12 ? hour : hour - 12, minute, hour < 12 ? "am" : "pm");
  } else {
    std::snprintf(text, sizeof text, UsesDotInTimes(language) ? "%2u.%2u" : "%2u:%2u", hour, minute);
  }
  return text;
}
