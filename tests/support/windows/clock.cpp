// Virtual time: one clock behind GetLocalTime, GetSystemTime, GetTickCount, Sleep and the
// timers, standing still until the test moves it. The system's clock is not ours to set, so
// the wrappers answer in its place; timers set while it runs are kept here and handed out by
// PeekMessageA and GetMessageA when due, after everything else the queue holds.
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

// Marks timers whose time has come; the next due time keeps the period's phase.
void MarkDueTimers() {
  Clock& clock = State();
  std::erase_if(clock.timers, [](const Timer& t) { return t.hwnd && !IsWindow(t.hwnd); });
  for (Timer& t : clock.timers) {
    if (clock.elapsedMs < t.due) continue;
    t.ready = true;
    t.due += ((clock.elapsedMs - t.due) / t.interval + 1) * t.interval;
  }
}

bool Passes(const Timer& t, HWND filter, UINT first, UINT last) {
  bool range = (first == 0 && last == 0) || (WM_TIMER >= first && WM_TIMER <= last);
  bool window = !filter || filter == t.hwnd || IsChild(filter, t.hwnd);
  return range && window;
}

// A virtual timer that is due, as the message the queue would hand out for it.
bool TakeDueTimer(HWND filter, UINT first, UINT last, bool remove, MSG* out) {
  if (!State().on) return false;
  MarkDueTimers();
  for (Timer& t : State().timers) {
    if (!t.ready || !Passes(t, filter, first, last)) continue;
    POINT pt;
    GetCursorPos(&pt);
    *out = MSG{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), HookGetTickCount(), pt};
    if (remove) t.ready = false;
    return true;
  }
  return false;
}

// Virtual time moved on to the next timer that can satisfy the filters; false when none can.
bool WaitForTimer(HWND filter, UINT first, UINT last) {
  Clock& clock = State();
  bool any = false;
  std::uint64_t next = 0;
  for (const Timer& t : clock.timers) {
    if (!Passes(t, filter, first, last)) continue;
    std::uint64_t due = t.ready ? clock.elapsedMs : t.due;
    if (!any || due < next) next = due;
    any = true;
  }
  if (any && next > clock.elapsedMs) clock.elapsedMs = next;
  return any;
}

BOOL WINAPI HookPeekMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  auto peek = HV_REAL(kUser, PeekMessageA);
  while (peek(msg, hwnd, first, last, remove)) {
    if (!IsMoveEcho(*msg)) return TRUE;
    if (!(remove & PM_REMOVE)) peek(msg, hwnd, msg->message, msg->message, PM_REMOVE);
  }
  return TakeDueTimer(hwnd, first, last, (remove & PM_REMOVE) != 0, msg);
}

BOOL WINAPI HookGetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last) {
  if (!State().on) return HV_REAL(kUser, GetMessageA)(msg, hwnd, first, last);
  for (;;) {
    if (HookPeekMessageA(msg, hwnd, first, last, PM_REMOVE)) return msg->message != WM_QUIT;
    if (!WaitForTimer(hwnd, first, last))
      return HV_REAL(kUser, GetMessageA)(msg, hwnd, first, last);
  }
}

// The system calls a timer procedure named in a WM_TIMER only when it set that timer itself.
LRESULT WINAPI HookDispatchMessageA(const MSG* msg) {
  if (msg->message == WM_TIMER && msg->lParam) {
    for (const Timer& t : State().timers)
      if (reinterpret_cast<LPARAM>(t.proc) == msg->lParam && t.hwnd == msg->hwnd &&
          t.id == msg->wParam) {
        t.proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
      }
  }
  return HV_REAL(kUser, DispatchMessageA)(msg);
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
    HV_HOOK(kUser, PeekMessageA),   HV_HOOK(kUser, GetMessageA),
    HV_HOOK(kUser, DispatchMessageA),
};

}  // namespace

bool VirtualTimeOn() { return State().on; }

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
