/*
 * Tests DateTime against the process time zone. It covers seconds counted from the start of 1901
 * in UTC with their range limits, local and UTC parts of a time, daylight-saving switches by each
 * year's rules, and zones without daylight saving or with half-hour offsets. It also covers
 * twelve-hour text, the current time and daytime taken from the wall clock, per-language date and
 * time text, and the sky day/night hook. The fixture sets TZ to EST5EDT, and every change of TZ
 * must be followed by tzset before the library sees it.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Drovane/time/DateTime.h"
#include "Drovane/text/LocalizedDate.h"
#include "Drovane/text/LocalizedTime.h"
#include "Drovane/app/SkyDayNight.h"
#include "Drovane/StringTableFixture.h"
#include "Drovane/time/WallClock.h"
#include "support/TempFolder.h"

namespace {

// US Eastern time: five hours behind UTC in standard time, with daylight saving.
class DateTimeTest : public testing::Test {
protected:
  // The zone member is built before SetUp runs, so tzset here already reads EST5EDT.
  void SetUp() override { tzset(); }
  void TearDown() override {
    SetWallClock({});
    tzset();
  }

  // Builds a local time and reads back its local hour, which shows how an hour near a switch is
  // resolved.
  static uint32_t Hour(const CalendarDate& date, uint32_t hour, uint32_t minute = 0) {
    return DateTime(date, hour, minute, 0).GetHour();
  }

  ScopedEnvironment zone{"TZ", "EST5EDT"};
};

TEST_F(DateTimeTest, SecondsCountFrom1901InUtc) {
  ScopedEnvironment utc("TZ", "UTC0");
  tzset();
  // One second past midnight UTC on 1 January 1901 gives 1, so that midnight is second 0. 2
  // January at 01:02:03 adds 86400 + 3723.
  EXPECT_EQ(DateTime(CalendarDate(1u, 1u, 1901u), 0, 0, 1).Seconds(), 1u);
  EXPECT_EQ(DateTime(CalendarDate(2u, 1u, 1901u), 1, 2, 3).Seconds(), 86400u + 3723u);
  // Times outside the range give 0 seconds, the same value a skipped spring hour gets.
  EXPECT_EQ(DateTime(CalendarDate(31u, 12u, 1900u), 12, 0, 0).Seconds(), 0u) << "before the range";
  EXPECT_EQ(DateTime(CalendarDate(6u, 2u, 2037u), 12, 0, 0).Seconds(), 0u) << "after the range";
}

TEST_F(DateTimeTest, StandardTimeIsFiveHoursBehind) {
  DateTime noon(CalendarDate(15u, 1u, 1996u), 12, 30, 15);
  // 12:30 in January is standard time, which is 17:30 UTC; in July daylight saving makes it 16:30
  // UTC.
  EXPECT_EQ(noon.GetUtcHour(), 17u);
  EXPECT_EQ(noon.GetHour(), 12u);
  EXPECT_EQ(noon.GetMinute(), 30u);
  EXPECT_EQ(noon.GetSecond(), 15u);
  EXPECT_FALSE(DateTime::IsDaylightSavingTime(noon.Seconds()));
  EXPECT_EQ(DateTime(CalendarDate(15u, 7u, 1996u), 12, 30, 15).GetUtcHour(), 16u);
}

struct SwitchCase {
  uint32_t year;
  uint32_t startDay, startMonth;
  uint32_t endDay;  // in October
};

class DaylightSavingTest : public DateTimeTest, public testing::WithParamInterface<SwitchCase> {};

// Around each switch: the hour before, the skipped hour (0) and the hour after; in autumn
// the last daylight-saving hour and the first standard one.
TEST_P(DaylightSavingTest, SwitchesByTheRulesOfItsYear) {
  const SwitchCase& c = GetParam();
  CalendarDate start(c.startDay, c.startMonth, c.year);
  EXPECT_EQ(Hour(start, 1, 59), 1u);
  EXPECT_EQ(DateTime(start, 2, 30, 0).Seconds(), 0u);
  EXPECT_EQ(Hour(start, 3, 0), 3u);
  EXPECT_TRUE(DateTime::IsDaylightSavingTime(DateTime(start, 3, 0, 0).Seconds()));
  // Noon on the day before the start is still standard time, so the switch lands on the start day
  // itself.
  CalendarDate dayBefore = CalendarDate::FromJulianDay(start.GetJulianDay() - 1);
  EXPECT_FALSE(DateTime::IsDaylightSavingTime(DateTime(dayBefore, 12, 0, 0).Seconds()));
  CalendarDate end(c.endDay, 10u, c.year);
  // On the October end day, 0:30 is still daylight time and 3:00 is standard time.
  EXPECT_TRUE(DateTime::IsDaylightSavingTime(DateTime(end, 0, 30, 0).Seconds()));
  EXPECT_FALSE(DateTime::IsDaylightSavingTime(DateTime(end, 3, 0, 0).Seconds()));
  EXPECT_EQ(Hour(end, 3, 0), 3u);
}

// Start dates range from January to April across these years, so the zone rules must differ by
// year rather than follow a single fixed date.
INSTANTIATE_TEST_SUITE_P(Years, DaylightSavingTest,
                         testing::Values(SwitchCase{1974, 6, 1, 27}, SwitchCase{1975, 23, 2, 26},
                                         SwitchCase{1980, 27, 4, 26}, SwitchCase{1987, 5, 4, 25},
                                         SwitchCase{1996, 7, 4, 27}, SwitchCase{2001, 1, 4, 28}));

TEST_F(DateTimeTest, NoDaylightSavingWithoutTheFlag) {
  // EST5 has no daylight rule, so July noon stays at 17 UTC, and 2:30 on the April switch day
  // exists.
  ScopedEnvironment standard("TZ", "EST5");
  tzset();
  DateTime summer(CalendarDate(15u, 7u, 1996u), 12, 0, 0);
  EXPECT_FALSE(DateTime::IsDaylightSavingTime(summer.Seconds()));
  EXPECT_EQ(summer.GetUtcHour(), 17u);
  EXPECT_NE(DateTime(CalendarDate(7u, 4u, 1996u), 2, 30, 0).Seconds(), 0u);
  // Half an hour off UTC the minutes of the two clocks part too.
  ScopedEnvironment halfHour("TZ", "NST3:30");
  tzset();
  DateTime evening(CalendarDate(15u, 7u, 1996u), 21, 10, 0);
  // 21:10 at three and a half hours behind UTC is 00:40 UTC the next day, so the UTC hour wraps to
  // 0 and the UTC minutes differ from the local ones.
  EXPECT_EQ(evening.GetUtcHour(), 0u);
  EXPECT_EQ(evening.GetUtcMinute(), 40u);
  EXPECT_EQ(evening.GetMinute(), 10u);
}

struct ClockCase {
  uint32_t hour, minute;
  const char* text;
};

class ClockTextTest : public DateTimeTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTextTest, TwelveHourClock) {
  char buffer[CalendarDate::kFormatSize];
  DateTime time(CalendarDate(5u, 1u, 1996u), GetParam().hour, GetParam().minute, 7);
  EXPECT_STREQ(time.Format(buffer), GetParam().text);
}

// Midnight prints as hour 0, not 12, and noon as 12 pm. Minutes and seconds are padded with zeros,
// but hours are not.
INSTANTIATE_TEST_SUITE_P(Times, ClockTextTest,
                         testing::Values(ClockCase{0, 5, "0:05:07 am"}, ClockCase{12, 0, "12:00:07 pm"},
                                         ClockCase{14, 5, "2:05:07 pm"}, ClockCase{11, 59, "11:59:07 am"}));

TEST_F(DateTimeTest, WithDateTheLocalDayComesFirst) {
  DateTime late(CalendarDate(5u, 1u, 1996u), 23, 0, 0);
  // SetWithDate(1) returns 0 and makes Format put the local date before the time. The UTC hour is
  // 4 because 23:00 at five hours behind is 04:00 UTC the next day.
  EXPECT_EQ(late.SetWithDate(1), 0);
  char buffer[CalendarDate::kFormatSize];
  EXPECT_STREQ(late.Format(buffer), "January 5, 1996 11:00:00 pm");
  EXPECT_EQ(late.GetUtcHour(), 4u);
}

TEST_F(DateTimeTest, NowAndDaytimeFollowTheClock) {
  SetWallClock([] { return std::time_t{820861200}; });  // 5 January 1996, 17:00 UTC, noon local
  // With the clock at local noon, it counts as daytime.
  EXPECT_TRUE(IsDaytime());
  DateTime now;
  now.SetToNow();
  EXPECT_EQ(now.GetHour(), 12u);
  EXPECT_EQ(now.LocalDate(), CalendarDate(5u, 1u, 1996u));
  // A DateTime built only from hour, minute and second takes its date from the clock.
  EXPECT_EQ(DateTime(9, 15, 0).LocalDate(), CalendarDate(5u, 1u, 1996u));
  // 820800000 plus 24 hours is 6 January 00:00 UTC, which is 19:00 local, and that is no longer
  // daytime. 18:00 still is, so daytime ends between the two.
  SetWallClock([] { return std::time_t{820800000 + 19 * 3600 + 5 * 3600}; });  // 19:00 local
  EXPECT_FALSE(IsDaytime());
  SetWallClock([] { return std::time_t{820800000 + 18 * 3600 + 5 * 3600}; });  // 18:00 local
  EXPECT_TRUE(IsDaytime());
}

class LocalizedTextTest : public DateTimeTest {
protected:
  ScopedStringTable table{SmallLanguageTable()};
};

struct FormCase {
  int32_t language;
  const char* date;
  const char* time;
};

class LocalizedFormTest : public LocalizedTextTest, public testing::WithParamInterface<FormCase> {};

TEST_P(LocalizedFormTest, DateAndTimeInTheLanguagesForm) {
  LocalizedDate date(5u, 1u, 1996u);
  LocalizedTime time(DateTime(CalendarDate(5u, 1u, 1996u), 14, 5, 0));
  char buffer[CalendarDate::kFormatSize];
  EXPECT_STREQ(date.Format(buffer, GetParam().language), GetParam().date);
  EXPECT_STREQ(time.Format(buffer, GetParam().language), GetParam().time);
}

// Each language has its own order and separators. Day, month and time fields are padded to two
// places with spaces, except language 1's minutes, which use a zero. Only language 1 uses am/pm.
INSTANTIATE_TEST_SUITE_P(Languages, LocalizedFormTest,
                         testing::Values(FormCase{1, " 1/ 5/96", " 2:05 pm"}, FormCase{2, " 5/ 1/96", "14: 5"},
                                         FormCase{4, " 5. 1.96", "14: 5"}, FormCase{5, " 5/ 1/96", "14. 5"},
                                         FormCase{8, " 5- 1-96", "14. 5"}, FormCase{11, "96. 1. 5", "14. 5"},
                                         FormCase{44, " 5/ 1/96", "14: 5"}));

TEST_F(LocalizedTextTest, TheObjectsLanguageAndTheCurrentOne) {
  // The object carries language 3, and a Format call with 0 uses that language. With the date on,
  // the date comes first, followed by two spaces and the time.
  LocalizedTime time(DateTime(CalendarDate(5u, 1u, 1996u), 9, 30, 0), 3);
  time.SetWithDate(1);
  char buffer[CalendarDate::kFormatSize];
  EXPECT_STREQ(time.Format(buffer, 0), " 5. 1.96  9:30");
  EXPECT_EQ(time.Language(), 3);
  ASSERT_EQ(SetCurrentLanguage(9), 1);
  // This LocalizedDate has no language of its own, so with 0 it follows the current language, 9,
  // which prints the year first.
  EXPECT_STREQ(LocalizedDate(5u, 1u, 1996u).Format(buffer, 0), "96. 1. 5");
}

TEST_F(LocalizedTextTest, NamesComeFromTheTable) {
  LocalizedDate sunday(7u, 1u, 1996u);
  std::string text;
  // Language 0 is the current language and gives the plain name. Language 3 has no day names, so
  // the English name comes back with the mark.
  sunday.GetDayNameText(text, 0);
  EXPECT_EQ(text, "Sunday");
  sunday.GetDayNameText(text, 3);
  EXPECT_EQ(text, "Sunday(!)");
  sunday.GetMonthNameText(text, 0);
  EXPECT_EQ(text, "January");
  // These table lookups need the exact name and its case, unlike CalendarDate::FindMonth.
  EXPECT_EQ(FindMonthByName("December", 0), 12u);
  EXPECT_EQ(FindMonthByName("december", 0), 0u);
  EXPECT_EQ(FindMonthByName("Smarch", 0), 0u);
  EXPECT_EQ(FindWeekdayByName("Monday", 1), 1u);
  EXPECT_EQ(LocalizedDate(24u, "December", 1995u), CalendarDate(24u, 12u, 1995u));
  CalendarDate result;
  // Result receives the named weekday on or before this date: the Monday before Sunday 7 January
  // is 1 January.
  sunday.SetToNamedWeekday(result, "Monday", 0);
  EXPECT_EQ(result, CalendarDate(1u, 1u, 1996u));
  // Fixes the clock so the fallback date for an unknown name is known.
  SetWallClock([] { return std::time_t{820861200}; });
  // An unknown name sets result to today's date from the clock.
  sunday.SetToNamedWeekday(result, "Blursday", 0);
  EXPECT_EQ(result, CalendarDate(5u, 1u, 1996u));
}

TEST(SkyDayNightTest, TheHookFollowsTheSwitch) {
  // This call happens before a hook is set, so it is not counted. After a hook is set each call
  // runs it, and once the hook is cleared the calls stop reaching it.
  UpdateSkyDayNight();
  int calls = 0;
  SetSkyDayNightHook([&] { ++calls; });
  UpdateSkyDayNight();
  UpdateSkyDayNight();
  EXPECT_EQ(calls, 2);
  SetSkyDayNightHook({});
  UpdateSkyDayNight();
  EXPECT_EQ(calls, 2);
}

}  // namespace
