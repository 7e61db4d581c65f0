// The one clock: virtual time moves the tick count and local time together; conversions
// between SYSTEMTIME and FILETIME; the version.
#include "desktop_test.h"

#include <windows.h>

namespace {

using TimeTest = hvtest::DesktopTest;

SYSTEMTIME Time(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second, WORD ms = 0) {
  SYSTEMTIME time{};
  time.wYear = year;
  time.wMonth = month;
  time.wDay = day;
  time.wHour = hour;
  time.wMinute = minute;
  time.wSecond = second;
  time.wMilliseconds = ms;
  return time;
}

void ExpectTime(const SYSTEMTIME& t, WORD year, WORD month, WORD day, WORD dayOfWeek, WORD hour, WORD minute,
                WORD second, WORD ms) {
  EXPECT_EQ(t.wYear, year);
  EXPECT_EQ(t.wMonth, month);
  EXPECT_EQ(t.wDay, day);
  EXPECT_EQ(t.wDayOfWeek, dayOfWeek);
  EXPECT_EQ(t.wHour, hour);
  EXPECT_EQ(t.wMinute, minute);
  EXPECT_EQ(t.wSecond, second);
  EXPECT_EQ(t.wMilliseconds, ms);
}

TEST_F(TimeTest, VirtualTimeMovesTicksAndLocalTimeTogether) {
  SYSTEMTIME start = Time(1997, 12, 31, 23, 59, 58, 500);
  StandinUseVirtualTime(&start);
  EXPECT_TRUE(StandinIsVirtualTime());
  DWORD ticks = GetTickCount();

  SYSTEMTIME now;
  GetLocalTime(&now);
  ExpectTime(now, 1997, 12, 31, 3, 23, 59, 58, 500);  // a Wednesday
  EXPECT_EQ(GetTickCount(), ticks) << "virtual time stands still by itself";

  StandinAdvanceTime(1600);
  EXPECT_EQ(GetTickCount() - ticks, 1600u);
  GetLocalTime(&now);
  ExpectTime(now, 1998, 1, 1, 4, 0, 0, 0, 100);
  GetSystemTime(&now);
  ExpectTime(now, 1998, 1, 1, 4, 0, 0, 0, 100);

  Sleep(250);  // returns at once, the clock moved on
  EXPECT_EQ(GetTickCount() - ticks, 1850u);
  Sleep(150);
  EXPECT_EQ(GetTickCount() - ticks, 2000u);

  // Setting the local time moves the wall clock, not the tick count.
  SYSTEMTIME set = Time(2000, 2, 29, 12, 0, 0);
  EXPECT_TRUE(SetLocalTime(&set));
  GetLocalTime(&now);
  ExpectTime(now, 2000, 2, 29, 2, 12, 0, 0, 0);
  EXPECT_EQ(GetTickCount() - ticks, 2000u);
  SYSTEMTIME invalid = Time(1999, 2, 29, 0, 0, 0);
  EXPECT_FALSE(SetLocalTime(&invalid));

  // Back on the real clock the tick count carries on, never backwards.
  StandinUseVirtualTime(nullptr);
  EXPECT_FALSE(StandinIsVirtualTime());
  EXPECT_GE(GetTickCount() - ticks, 2000u);
  EXPECT_LT(GetTickCount() - ticks, 60000u);
}

TEST_F(TimeTest, RealClockRunsAndResetLeavesVirtualTime) {
  DWORD before = GetTickCount();
  Sleep(20);
  EXPECT_GE(GetTickCount() - before, 20u);
  SYSTEMTIME local;
  GetLocalTime(&local);
  EXPECT_GE(local.wYear, 2024);

  SYSTEMTIME start = Time(2001, 1, 1, 0, 0, 0);
  StandinUseVirtualTime(&start);
  StandinReset();
  EXPECT_FALSE(StandinIsVirtualTime());
}

TEST_F(TimeTest, MisusedVirtualClockIsReported) {
  StandinAdvanceTime(10);  // the clock is real
  SYSTEMTIME bad = Time(2001, 13, 1, 0, 0, 0);
  StandinUseVirtualTime(&bad);
  EXPECT_FALSE(StandinIsVirtualTime());
  expectedMisuse = 2;
}

TEST_F(TimeTest, FileTimesConvertBothWaysFrom1601) {
  struct {
    SYSTEMTIME time;
    ULONGLONG units;
    WORD dayOfWeek;
  } cases[] = {
      {Time(1601, 1, 1, 0, 0, 0), 0, 1},
      {Time(1970, 1, 1, 0, 0, 0), 116444736000000000ull, 4},
      {Time(2000, 2, 29, 23, 59, 59, 999), 125963423999990000ull, 2},
  };
  for (const auto& c : cases) {
    FILETIME file;
    ASSERT_TRUE(SystemTimeToFileTime(&c.time, &file));
    EXPECT_EQ((static_cast<ULONGLONG>(file.dwHighDateTime) << 32) | file.dwLowDateTime, c.units);
    SYSTEMTIME back;
    ASSERT_TRUE(FileTimeToSystemTime(&file, &back));
    ExpectTime(back, c.time.wYear, c.time.wMonth, c.time.wDay, c.dayOfWeek, c.time.wHour, c.time.wMinute,
               c.time.wSecond, c.time.wMilliseconds);
  }
  SYSTEMTIME early = Time(1600, 12, 31, 0, 0, 0);
  FILETIME file;
  EXPECT_FALSE(SystemTimeToFileTime(&early, &file));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  FILETIME later{0, 1}, earlier{5, 0};
  EXPECT_EQ(CompareFileTime(&earlier, &later), -1);
  EXPECT_EQ(CompareFileTime(&later, &earlier), 1);
}

TEST_F(TimeTest, VersionDefaultsTo4Point0AndIsSettable) {
  EXPECT_EQ(GetVersion() & 0xFFFF, 0x0004u);
  StandinSetVersion(3, 95);
  EXPECT_EQ(LOBYTE(LOWORD(GetVersion())), 3);
  EXPECT_EQ(HIBYTE(LOWORD(GetVersion())), 95);
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(GetVersionExA(&info));
  EXPECT_EQ(info.dwMajorVersion, 3u);
  EXPECT_EQ(info.dwMinorVersion, 95u);
  StandinReset();
  EXPECT_EQ(GetVersion() & 0xFFFF, 0x0004u);
}

}  // namespace
