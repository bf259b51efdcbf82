/*
 * Tests CalendarDate: conversion to and from Julian day numbers with weekdays, rejection of
 * invalid dates, and day-of-year arithmetic. It also tests month and weekday names, stepping back
 * to a weekday, printing in several styles, reading dates from streams, and taking today's date
 * from the wall clock hook. Argument order varies by call: the constructor takes day, month, year,
 * while JulianDay, IsValidDate and Split use month, day, year. Years below 100 are read as 1900
 * plus the year.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Drovane/time/CalendarDate.h"
#include "Drovane/time/WallClock.h"
#include "support/TempFolder.h"

namespace {

struct DayCase {
  uint32_t day, month, year;
  uint32_t julianDay;
  uint32_t weekday;
};

class JulianDayTest : public testing::TestWithParam<DayCase> {};

TEST_P(JulianDayTest, BothWays) {
  const DayCase& c = GetParam();
  CalendarDate date(c.day, c.month, c.year);
  EXPECT_EQ(date.GetJulianDay(), c.julianDay);
  EXPECT_EQ(date.Weekday(), c.weekday);
  uint32_t month, day, year;
  date.Split(month, day, year);
  EXPECT_EQ(day, c.day);
  EXPECT_EQ(month, c.month);
  // A two-digit year such as 96 splits as 1996, while 100 and later years are kept as given.
  EXPECT_EQ(year, c.year < 100 ? c.year + 1900 : c.year);
}

// Weekdays run from 1 for Monday to 7 for Sunday, so Friday 5 January 1996 gives 5.
INSTANTIATE_TEST_SUITE_P(Days, JulianDayTest,
                         testing::Values(DayCase{1, 1, 1901, 2415386, 2}, DayCase{29, 2, 2000, 2451604, 2},
                                         DayCase{5, 1, 96, 2450088, 5}, DayCase{31, 12, 1999, 2451544, 5},
                                         DayCase{5, 2, 2037, 2465095, 4}, DayCase{1, 3, 100, 1757644, 1},
                                         DayCase{14, 10, 1066, 2110695, 7}));

TEST(CalendarDateTest, InvalidDatesAreZero) {
  // Any invalid date gives day 0. 1900 and 100 are not leap years, and year 0 stands for 1900, so
  // 29 February fails in all three.
  EXPECT_EQ(CalendarDate::JulianDay(2, 29, 1900), 0u);
  EXPECT_EQ(CalendarDate::JulianDay(2, 29, 0), 0u) << "year 0 is 1900";
  EXPECT_EQ(CalendarDate::JulianDay(2, 29, 100), 0u);
  EXPECT_EQ(CalendarDate::JulianDay(13, 1, 2000), 0u);
  EXPECT_EQ(CalendarDate::JulianDay(4, 31, 2000), 0u);
  EXPECT_EQ(CalendarDate::JulianDay(1, 0, 2000), 0u);
  EXPECT_TRUE(CalendarDate::IsValidDate(2, 29, 2000));
  EXPECT_FALSE(CalendarDate(31u, 6u, 2001u).IsValid());
}

TEST(CalendarDateTest, DayCountsAndYearParts) {
  // The two-number form takes a day of the year and a year. Day 60 of 2000 is 31 January days plus
  // 29, which is 29 February.
  EXPECT_EQ(CalendarDate(0u, 0u).GetJulianDay(), CalendarDate::kFirstDay);
  CalendarDate date(60u, 2000u);
  EXPECT_EQ(date, CalendarDate(29u, 2u, 2000u));
  EXPECT_EQ(date.DayOfYear(), 60u);
  EXPECT_EQ(date.YearInCentury(), 0u);
  EXPECT_EQ(date.DaysInYear(), 366u);
  EXPECT_EQ(CalendarDate(1u, 1u, 1999u).DaysInYear(), 365u);
  // The start of a month counts the days before it plus one: March starts on day 61 in a leap year
  // (31 + 29 + 1) and on day 60 otherwise.
  EXPECT_EQ(CalendarDate::DayOfYearOfMonthStart(3, 2000), 61u);
  EXPECT_EQ(CalendarDate::DayOfYearOfMonthStart(3, 1999), 60u);
  EXPECT_EQ(Min(date, CalendarDate(1u, 1u, 2000u)).Day(), 1u);
  EXPECT_EQ(Max(date, CalendarDate(1u, 1u, 2000u)), date);
}

TEST(CalendarDateTest, NamesMatchTheirBeginningIgnoringCase) {
  // Names match as case-insensitive prefixes. "Ju" fits both June and July and gives the later
  // one, 7; in the same way "t" gives Thursday (4) rather than Tuesday.
  EXPECT_EQ(CalendarDate::FindMonth("dec"), 12u);
  EXPECT_EQ(CalendarDate::FindMonth("Ju"), 7u) << "searched from the last entry";
  // Text longer than the name fails, and empty text matches nothing.
  EXPECT_EQ(CalendarDate::FindMonth("Decembers"), 0u);
  EXPECT_EQ(CalendarDate::FindMonth(""), 0u);
  EXPECT_EQ(CalendarDate::FindWeekday("t"), 4u);
  EXPECT_EQ(CalendarDate::FindWeekday("SUN"), 7u);
  EXPECT_STREQ(CalendarDate::MonthName(1), "January");
  // Out-of-range numbers give a null name instead of an empty string.
  EXPECT_EQ(CalendarDate::MonthName(13), nullptr);
  EXPECT_EQ(CalendarDate::DayName(0), nullptr);
  EXPECT_EQ(CalendarDate(5u, "jan", 1996u), CalendarDate(5u, 1u, 1996u));
}

TEST(CalendarDateTest, PreviousWeekday) {
  CalendarDate friday(5u, 1u, 1996u);
  // Previous returns the date itself when it already falls on the weekday and otherwise steps
  // back. "Sat" from Friday 5 January goes back six days to 30 December 1995.
  EXPECT_EQ(friday.Previous(5u), friday);
  EXPECT_EQ(friday.Previous(1u), CalendarDate(1u, 1u, 1996u));
  EXPECT_EQ(friday.Previous("Sat"), CalendarDate(30u, 12u, 1995u));
}

struct StyleCase {
  uint32_t style;
  const char* text;
};

class PrintStyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(PrintStyleTest, Writes) {
  CalendarDate date(5u, 1u, 1996u);
  // Style 5 is past the known styles and prints an empty string. Style 1 pads the day to two
  // places with a space.
  date.SetPrintStyle(GetParam().style);
  char buffer[CalendarDate::kFormatSize];
  // Format writes into the caller's buffer, sized by kFormatSize, and returns that buffer.
  EXPECT_STREQ(date.Format(buffer), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Styles, PrintStyleTest,
                         testing::Values(StyleCase{0, "January 5, 1996"}, StyleCase{1, " 5-Jan-1996"},
                                         StyleCase{2, "1/5/1996"}, StyleCase{3, "5/1/1996"},
                                         StyleCase{4, "5 January 1996"}, StyleCase{5, ""}));

TEST(CalendarDateTest, AnInvalidDatePrintsNothing) {
  std::ostringstream out;
  // Streaming an invalid date writes nothing at all.
  out << CalendarDate(0u, 13u, 2000u);
  EXPECT_EQ(out.str(), "");
}

struct ParseCase {
  const char* text;
  uint32_t day, month, year;  // 0: the read fails
};

class DateParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(DateParseTest, Reads) {
  std::istringstream in(GetParam().text);
  // The date starts out valid, so a failed read must actively make it invalid.
  CalendarDate date(1u, 1u, 2000u);
  in >> date;
  if (GetParam().day == 0) {
    EXPECT_TRUE(in.fail());
    EXPECT_FALSE(date.IsValid());
    return;
  }
  EXPECT_FALSE(in.fail());
  EXPECT_EQ(date, CalendarDate(GetParam().day, GetParam().month, GetParam().year));
}

// Slash forms read month first. Leading spaces, parentheses, dashes, month names on either side of
// the day, and two-digit years are accepted. An impossible day, an unknown month name or empty
// input sets failbit.
INSTANTIATE_TEST_SUITE_P(Texts, DateParseTest,
                         testing::Values(ParseCase{"1/5/1996", 5, 1, 1996}, ParseCase{"  (12-31-99)", 31, 12, 1999},
                                         ParseCase{"January 5, 1996", 5, 1, 1996}, ParseCase{"5 jan 96", 5, 1, 1996},
                                         ParseCase{"5-Jan-1996", 5, 1, 1996}, ParseCase{"2/30/1996", 0, 0, 0},
                                         ParseCase{"Smarch 5 1996", 0, 0, 0}, ParseCase{"", 0, 0, 0}));

TEST(CalendarDateTest, TodayComesFromTheClock) {
  // Pinning TZ to UTC makes the clock's midnight land on 5 January whatever zone the host is in.
  ScopedEnvironment zone("TZ", "UTC0");
  SetWallClock([] { return std::time_t{820800000}; });  // 5 January 1996, 00:00 UTC
  EXPECT_EQ(CalendarDate(), CalendarDate(5u, 1u, 1996u));
  // Clears the clock hook so no later test sees this fixed time.
  SetWallClock({});
}

}  // namespace
