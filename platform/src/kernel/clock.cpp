// The clock behind the tick count and the wall-clock time, with the calls that switch it
// between the host's clock and virtual time.
#include "kernel/clock.h"

#include "core/diagnostics.h"
#include "kernel/calendar.h"

#include <time.h>

#include <algorithm>

namespace standin::clock {
namespace {

// Milliseconds between 1601-01-01 and 1970-01-01.
constexpr std::int64_t kUnixEpochMs = 11644473600000LL;

struct Clock {
  bool isVirtual = false;
  std::int64_t tickOffset = 0;  // added to the host's monotonic clock on the real clock
  std::uint64_t virtualTicks = 0;
  std::int64_t virtualWall = 0;  // local and system time alike under virtual time
  std::int64_t wallAdjust = 0;   // what SetLocalTime and SetSystemTime moved the real clock by
};

Clock& State() {
  static Clock clock;
  return clock;
}

std::int64_t HostMonotonicMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

std::int64_t HostWallMs() {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000 + kUnixEpochMs;
}

// The host's offset of local time from universal time at this moment.
std::int64_t HostBiasMs() {
  time_t now = time(nullptr);
  tm local;
  localtime_r(&now, &local);
  return local.tm_gmtoff * 1000LL;
}

void UseRealClock() {
  Clock& clock = State();
  if (clock.isVirtual) {
    // Keep the tick count where virtual time left it, or ahead: it must not run backwards.
    clock.tickOffset = std::max(clock.tickOffset,
                                static_cast<std::int64_t>(clock.virtualTicks) - HostMonotonicMs());
    clock.isVirtual = false;
  }
  clock.wallAdjust = 0;
}

void Advance(std::uint64_t ms) {
  State().virtualTicks += ms;
  State().virtualWall += static_cast<std::int64_t>(ms);
}

const Registration registration([] { OnReset(ResetPhase::Kernel, UseRealClock); });

}  // namespace

std::uint64_t NowMs() {
  const Clock& clock = State();
  return clock.isVirtual ? clock.virtualTicks
                         : static_cast<std::uint64_t>(HostMonotonicMs() + clock.tickOffset);
}

bool IsVirtual() { return State().isVirtual; }

void WaitUntil(std::uint64_t deadlineMs) {
  std::uint64_t now = NowMs();
  if (deadlineMs <= now) return;
  if (State().isVirtual) {
    Advance(deadlineMs - now);
    return;
  }
  std::uint64_t wait = deadlineMs - now;
  timespec span{static_cast<time_t>(wait / 1000), static_cast<long>(wait % 1000) * 1000000L};
  while (nanosleep(&span, &span) != 0) {}
}

std::int64_t SystemTimeMs() {
  const Clock& clock = State();
  return clock.isVirtual ? clock.virtualWall : HostWallMs() + clock.wallAdjust;
}

std::int64_t LocalTimeMs() {
  const Clock& clock = State();
  return clock.isVirtual ? clock.virtualWall : HostWallMs() + HostBiasMs() + clock.wallAdjust;
}

void SetSystemTimeMs(std::int64_t ms) {
  Clock& clock = State();
  if (clock.isVirtual)
    clock.virtualWall = ms;
  else
    clock.wallAdjust = ms - HostWallMs();
}

void SetLocalTimeMs(std::int64_t ms) {
  Clock& clock = State();
  if (clock.isVirtual)
    clock.virtualWall = ms;
  else
    clock.wallAdjust = ms - HostWallMs() - HostBiasMs();
}

}  // namespace standin::clock

using namespace standin;

extern "C" {

DWORD WINAPI GetTickCount(void) { return static_cast<DWORD>(clock::NowMs()); }

void WINAPI Sleep(DWORD dwMilliseconds) {
  if (dwMilliseconds == INFINITE && clock::IsVirtual()) {
    // Nothing else runs on the desktop's one thread, so nothing would ever wake it.
    ReportMisuse("Sleep(INFINITE) under virtual time would never return");
    return;
  }
  clock::WaitUntil(clock::NowMs() + dwMilliseconds);
}

void StandinUseVirtualTime(const SYSTEMTIME* start) {
  if (!start) {
    clock::UseRealClock();
    return;
  }
  auto wall = kernel::ToMilliseconds(*start);
  if (!wall) {
    ReportMisuse("StandinUseVirtualTime: %04u-%02u-%02u %02u:%02u:%02u.%03u is not a valid time",
                 start->wYear, start->wMonth, start->wDay, start->wHour, start->wMinute,
                 start->wSecond, start->wMilliseconds);
    return;
  }
  clock::Clock& state = clock::State();
  state.virtualTicks = clock::NowMs();
  state.virtualWall = *wall;
  state.isVirtual = true;
}

void StandinAdvanceTime(DWORD milliseconds) {
  if (!clock::IsVirtual()) {
    ReportMisuse("StandinAdvanceTime: the clock is real; call StandinUseVirtualTime first");
    return;
  }
  clock::Advance(milliseconds);
}

BOOL StandinIsVirtualTime(void) { return clock::IsVirtual() ? TRUE : FALSE; }

}  // extern "C"
