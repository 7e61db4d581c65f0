// Virtual time: one clock behind GetLocalTime, GetSystemTime, GetTickCount, Sleep and the
// timers, standing still until the test moves it. The system's clock is not ours to set, so
// the wrappers answer in its place; timers set while it runs are kept here and delivered by
// StandinPump when due.
#include "hooks.h"
#include "standin.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hvwin {
namespace {

constexpr const char* kKernel = "kernel32.dll";
constexpr const char* kUser = "user32.dll";

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT interval;
  TIMERPROC proc;
  std::uint64_t due;
  bool ready;
};

struct Clock {
  bool on = false;
  std::uint64_t startFileTime = 0;  // 100 ns units
  DWORD startTick = 0;
  std::uint64_t elapsedMs = 0;
  std::vector<Timer> timers;
  UINT_PTR nextThreadTimer = 1;
};

Clock& State() {
  static Clock clock;
  return clock;
}

SYSTEMTIME Now() {
  std::uint64_t t = State().startFileTime + State().elapsedMs * 10000;
  FILETIME ft{static_cast<DWORD>(t), static_cast<DWORD>(t >> 32)};
  SYSTEMTIME st;
  FileTimeToSystemTime(&ft, &st);
  return st;
}

auto FindTimer(HWND hwnd, UINT_PTR id) {
  auto& list = State().timers;
  return std::find_if(list.begin(), list.end(),
                      [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

void WINAPI HookGetLocalTime(LPSYSTEMTIME out) {
  if (!State().on) return HV_REAL(kKernel, GetLocalTime)(out);
  *out = Now();
}

void WINAPI HookGetSystemTime(LPSYSTEMTIME out) {
  if (!State().on) return HV_REAL(kKernel, GetSystemTime)(out);
  *out = Now();
}

DWORD WINAPI HookGetTickCount() {
  if (!State().on) return HV_REAL(kKernel, GetTickCount)();
  return State().startTick + static_cast<DWORD>(State().elapsedMs);
}

void WINAPI HookSleep(DWORD ms) {
  if (!State().on) return HV_REAL(kKernel, Sleep)(ms);
  State().elapsedMs += ms;
}

UINT_PTR WINAPI HookSetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  Clock& clock = State();
  if (!clock.on) return HV_REAL(kUser, SetTimer)(hwnd, id, elapse, proc);
  if (hwnd && !IsWindow(hwnd)) return 0;
  elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
  if (!hwnd && (id == 0 || FindTimer(nullptr, id) == clock.timers.end())) {
    while (FindTimer(nullptr, clock.nextThreadTimer) != clock.timers.end())
      ++clock.nextThreadTimer;
    id = clock.nextThreadTimer++;
  }
  Timer timer{hwnd, id, elapse, proc, clock.elapsedMs + elapse, false};
  if (auto it = FindTimer(hwnd, id); it != clock.timers.end()) *it = timer;
  else clock.timers.push_back(timer);
  return id ? id : 1;
}

BOOL WINAPI HookKillTimer(HWND hwnd, UINT_PTR id) {
  auto it = FindTimer(hwnd, id);
  if (it == State().timers.end()) return HV_REAL(kUser, KillTimer)(hwnd, id);
  State().timers.erase(it);
  return TRUE;
}

const Hook kHooks[] = {
    HV_HOOK(kKernel, GetLocalTime), HV_HOOK(kKernel, GetSystemTime),
    HV_HOOK(kKernel, GetTickCount), HV_HOOK(kKernel, Sleep),
    HV_HOOK(kUser, SetTimer),       HV_HOOK(kUser, KillTimer),
};

}  // namespace

bool VirtualTimeOn() { return State().on; }

int DeliverDueTimers() {
  Clock& clock = State();
  std::erase_if(clock.timers, [](const Timer& t) { return t.hwnd && !IsWindow(t.hwnd); });
  for (Timer& t : clock.timers) {
    if (clock.elapsedMs < t.due) continue;
    t.ready = true;
    t.due += ((clock.elapsedMs - t.due) / t.interval + 1) * t.interval;
  }
  int delivered = 0;
  // A timer's handler may set or kill timers: look the list up again after each one.
  for (size_t i = 0; i < clock.timers.size(); ++i) {
    if (!clock.timers[i].ready) continue;
    Timer t = clock.timers[i];
    clock.timers[i].ready = false;
    DWORD tick = HookGetTickCount();
    if (t.proc) t.proc(t.hwnd, WM_TIMER, t.id, tick);
    else if (t.hwnd && IsWindow(t.hwnd)) SendMessageA(t.hwnd, WM_TIMER, t.id, 0);
    ++delivered;
  }
  return delivered;
}

void ResetClock() { State() = Clock{}; }

std::span<const Hook> ClockHooks() { return kHooks; }

}  // namespace hvwin

extern "C" {

void StandinUseVirtualTime(const SYSTEMTIME* start) {
  hvwin::Clock& clock = hvwin::State();
  if (!start) {
    clock.on = false;
    clock.timers.clear();
    return;
  }
  FILETIME ft;
  SystemTimeToFileTime(start, &ft);
  DWORD tick = hvwin::HookGetTickCount();
  // Timers already running keep the time they have left.
  for (auto& t : clock.timers) t.due = t.due > clock.elapsedMs ? t.due - clock.elapsedMs : 0;
  clock.on = true;
  clock.startFileTime = (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  clock.startTick = tick;
  clock.elapsedMs = 0;
}

void StandinAdvanceTime(DWORD milliseconds) { hvwin::State().elapsedMs += milliseconds; }

BOOL StandinIsVirtualTime(void) { return hvwin::State().on; }

}  // extern "C"
