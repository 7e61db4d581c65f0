// Date arithmetic of the calendar, as tables.
#include "controls/calendar/calendar.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CalendarDates, LeapYears) {
  struct {
    int year;
    int leap;
  } cases[] = {
      {2000, 1},
      {1900, 0},
      {1996, 1},
      {1997, 0},
      {2100, 0},
      {2400, 1},
      {4, 1},
      {0, 1},
      {-4, 1},
  };
  for (auto c : cases) EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
}

TEST(CalendarDates, MonthLengths) {
  const int lengths1997[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 0; m < 12; ++m) EXPECT_EQ(DaysInMonth(1997, m), lengths1997[m]) << m;
  EXPECT_EQ(DaysInMonth(2000, 1), 29);
  EXPECT_EQ(DaysInMonth(1900, 1), 28);
  // An index outside 0 to 11 yields itself.
  EXPECT_EQ(DaysInMonth(1997, 12), 12);
  EXPECT_EQ(DaysInMonth(1997, -1), -1);
  EXPECT_EQ(DaysInMonth(1997, 65535), 65535);

  EXPECT_EQ(DaysInPreviousMonth(1998, 0), 31);
  EXPECT_EQ(DaysInPreviousMonth(1997, 2), 28);
  EXPECT_EQ(DaysInPreviousMonth(2000, 2), 29);
  EXPECT_EQ(DaysInPreviousMonth(1997, 13), 12);
}

TEST(CalendarDates, WeekdaysAndStartCells) {
  struct {
    int d, n, y, weekday;
  } days[] = {
      {1, 1, 2000, 6},
      {1, 12, 1997, 1},
      {1, 2, 1998, 0},
      {29, 2, 2000, 2},
      {31, 12, 1999, 5},
      {1, 3, 1900, 4},
      {1, 1, 1, 1},
      {22, 12, 2026, 2},
  };
  for (auto c : days) EXPECT_EQ(DayOfWeek(c.d, c.n, c.y), c.weekday) << c.d << "." << c.n << "." << c.y;

  EXPECT_EQ(MonthStartCell(1998, 1), 1);
  EXPECT_EQ(MonthStartCell(2000, 0), 7);
  EXPECT_EQ(MonthStartCell(1999, 1), 2);
  // Every weekday of a long run agrees with counting days one by one.
  int weekday = DayOfWeek(1, 1, 1990);
  for (int year = 1990; year < 2030; ++year)
    for (int m = 0; m < 12; ++m) {
      ASSERT_EQ(MonthStartCell(year, m), weekday + 1) << year << "/" << m;
      weekday = (weekday + DaysInMonth(year, m)) % 7;
    }
}

TEST(CalendarDates, OutOfRangeValuesStayArithmetic) {
  // Host values reach the weekday formula unchecked: results stay defined, no trap.
  for (int v : {-2147483647 - 1, -65536, -1, 13, 65535, 2147483647}) {
    int r = DayOfWeek(1, v, 1998);
    EXPECT_GE(r, -7);
    EXPECT_LE(r, 6);
    r = DayOfWeek(v, 1, v);
    EXPECT_GE(r, -7);
    EXPECT_LE(r, 6);
  }
}

TEST(CalendarDates, Labels) {
  const char* heads[7] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(WeekdayHeads[i], heads[i]);
  EXPECT_STREQ(MonthNames[0], "January");
  EXPECT_STREQ(MonthNames[8], "September");
  EXPECT_STREQ(MonthNames[11], "December");
}

}  // namespace
