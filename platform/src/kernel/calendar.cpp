#include "kernel/calendar.h"

#include <chrono>

namespace standin::kernel {
namespace {

using namespace std::chrono;

constexpr std::int64_t kMsPerDay = 86400000;
constexpr sys_days kEpoch = sys_days{year{1601} / January / 1};

}  // namespace

std::optional<std::int64_t> ToMilliseconds(const SYSTEMTIME& time) {
  if (time.wYear < 1601 || time.wYear > 30827) return std::nullopt;
  year_month_day date{year{time.wYear}, month{time.wMonth}, day{time.wDay}};
  if (!date.ok() || time.wHour > 23 || time.wMinute > 59 || time.wSecond > 59 ||
      time.wMilliseconds > 999)
    return std::nullopt;
  std::int64_t days = (sys_days{date} - kEpoch).count();
  return days * kMsPerDay + ((time.wHour * 60 + time.wMinute) * 60 + time.wSecond) * 1000LL +
         time.wMilliseconds;
}

SYSTEMTIME FromMilliseconds(std::int64_t ms) {
  std::int64_t days = ms / kMsPerDay;
  std::int64_t rest = ms % kMsPerDay;
  sys_days dayPoint = kEpoch + std::chrono::days{days};
  year_month_day date{dayPoint};
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(static_cast<int>(date.year()));
  time.wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
  time.wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
  time.wDayOfWeek = static_cast<WORD>(weekday{dayPoint}.c_encoding());
  time.wHour = static_cast<WORD>(rest / 3600000);
  time.wMinute = static_cast<WORD>(rest / 60000 % 60);
  time.wSecond = static_cast<WORD>(rest / 1000 % 60);
  time.wMilliseconds = static_cast<WORD>(rest % 1000);
  return time;
}

}  // namespace standin::kernel
