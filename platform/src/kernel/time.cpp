// Local and system time as SYSTEMTIME and FILETIME records, read from and set on the one clock.
#include "core/diagnostics.h"
#include "kernel/calendar.h"
#include "kernel/clock.h"

namespace standin::kernel {
namespace {

std::int64_t FileTimeUnits(const FILETIME& time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime);
}

FILETIME FromUnits(std::int64_t units) {
  std::uint64_t value = static_cast<std::uint64_t>(units);
  return FILETIME{static_cast<DWORD>(value & 0xFFFFFFFFu), static_cast<DWORD>(value >> 32)};
}

// The current offset of local time from system time.
std::int64_t BiasUnits() {
  return (clock::LocalTimeMs() - clock::SystemTimeMs()) * kFileTimeUnitsPerMs;
}

}  // namespace
}  // namespace standin::kernel

using namespace standin;
using namespace standin::kernel;

extern "C" {

void WINAPI GetLocalTime(LPSYSTEMTIME lpSystemTime) {
  if (lpSystemTime) *lpSystemTime = FromMilliseconds(clock::LocalTimeMs());
}

void WINAPI GetSystemTime(LPSYSTEMTIME lpSystemTime) {
  if (lpSystemTime) *lpSystemTime = FromMilliseconds(clock::SystemTimeMs());
}

BOOL WINAPI SetLocalTime(const SYSTEMTIME* lpSystemTime) {
  auto ms = lpSystemTime ? ToMilliseconds(*lpSystemTime) : std::nullopt;
  if (!ms) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  clock::SetLocalTimeMs(*ms);
  return TRUE;
}

BOOL WINAPI SetSystemTime(const SYSTEMTIME* lpSystemTime) {
  auto ms = lpSystemTime ? ToMilliseconds(*lpSystemTime) : std::nullopt;
  if (!ms) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  clock::SetSystemTimeMs(*ms);
  return TRUE;
}

void WINAPI GetSystemTimeAsFileTime(LPFILETIME lpSystemTimeAsFileTime) {
  if (lpSystemTimeAsFileTime)
    *lpSystemTimeAsFileTime = FromUnits(clock::SystemTimeMs() * kFileTimeUnitsPerMs);
}

BOOL WINAPI SystemTimeToFileTime(const SYSTEMTIME* lpSystemTime, LPFILETIME lpFileTime) {
  auto ms = lpSystemTime ? ToMilliseconds(*lpSystemTime) : std::nullopt;
  if (!ms || !lpFileTime) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpFileTime = FromUnits(*ms * kFileTimeUnitsPerMs);
  return TRUE;
}

BOOL WINAPI FileTimeToSystemTime(const FILETIME* lpFileTime, LPSYSTEMTIME lpSystemTime) {
  // Values with the top bit set lie beyond what a SYSTEMTIME can hold.
  if (!lpFileTime || !lpSystemTime || FileTimeUnits(*lpFileTime) < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpSystemTime = FromMilliseconds(FileTimeUnits(*lpFileTime) / kFileTimeUnitsPerMs);
  return TRUE;
}

BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* lpFileTime, LPFILETIME lpLocalFileTime) {
  if (!lpFileTime || !lpLocalFileTime) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpLocalFileTime = FromUnits(FileTimeUnits(*lpFileTime) + BiasUnits());
  return TRUE;
}

BOOL WINAPI LocalFileTimeToFileTime(const FILETIME* lpLocalFileTime, LPFILETIME lpFileTime) {
  if (!lpFileTime || !lpLocalFileTime) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpFileTime = FromUnits(FileTimeUnits(*lpLocalFileTime) - BiasUnits());
  return TRUE;
}

LONG WINAPI CompareFileTime(const FILETIME* lpFileTime1, const FILETIME* lpFileTime2) {
  std::uint64_t a = static_cast<std::uint64_t>(FileTimeUnits(*lpFileTime1));
  std::uint64_t b = static_cast<std::uint64_t>(FileTimeUnits(*lpFileTime2));
  return a < b ? -1 : a > b ? 1 : 0;
}

}  // extern "C"
