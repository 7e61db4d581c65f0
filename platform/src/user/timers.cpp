#include "user/timers.h"

#include "user/lifecycle.h"
#include "user/paint.h"
#include "user/reset.h"
#include "user/window.h"
#include "kernel/clock.h"

#include <algorithm>
#include <vector>

namespace standin::user {
namespace {

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT interval;
  TIMERPROC proc;
  std::uint64_t due;
  bool ready;
};

struct TimerState {
  std::vector<Timer> timers;  // in the order they were set
  UINT_PTR nextThreadId = 1;
};

TimerState& Timers() {
  static TimerState state;
  return state;
}

// Marks timers whose time has come; the next due time keeps the period's phase.
void Advance() {
  std::uint64_t now = clock::NowMs();
  for (Timer& t : Timers().timers) {
    if (now < t.due) continue;
    t.ready = true;
    std::uint64_t periods = (now - t.due) / t.interval + 1;
    t.due += periods * t.interval;
  }
}

bool Passes(const Timer& t, HWND filter, UINT first, UINT last) {
  bool range = (first == 0 && last == 0) || (WM_TIMER >= first && WM_TIMER <= last);
  return range && MatchesWindowFilter(filter, t.hwnd);
}

auto Find(HWND hwnd, UINT_PTR id) {
  auto& list = Timers().timers;
  return std::find_if(list.begin(), list.end(),
                      [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

}  // namespace

bool TakeDueTimer(HWND filter, UINT first, UINT last, bool remove, MSG* out) {
  Advance();
  for (Timer& t : Timers().timers) {
    if (!t.ready || !Passes(t, filter, first, last)) continue;
    POINT pt;
    GetCursorPos(&pt);
    *out = MSG{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), GetTickCount(), pt};
    if (remove) t.ready = false;
    return true;
  }
  return false;
}

bool NextTimerDue(HWND filter, UINT first, UINT last, std::uint64_t* dueMs) {
  bool any = false;
  for (const Timer& t : Timers().timers) {
    if (!Passes(t, filter, first, last)) continue;
    std::uint64_t due = t.ready ? clock::NowMs() : t.due;
    if (!any || due < *dueMs) *dueMs = due;
    any = true;
  }
  return any;
}

bool AnyTimerDue() {
  Advance();
  return std::any_of(Timers().timers.begin(), Timers().timers.end(),
                     [](const Timer& t) { return t.ready; });
}

void KillTimersOf(HWND hwnd) {
  auto& list = Timers().timers;
  list.erase(
      std::remove_if(list.begin(), list.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
      list.end());
}

void ResetTimers() { Timers() = TimerState{}; }

}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" {

UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  if (hwnd && !Need(hwnd)) return 0;
  // The system's shortest period is 10 ms; longer than 0x7FFFFFFF is taken as that.
  elapse = std::clamp<UINT>(elapse, 10u, 0x7FFFFFFFu);
  auto& state = Timers();
  if (!hwnd) {
    auto existing = id ? Find(nullptr, id) : state.timers.end();
    if (existing == state.timers.end()) {
      while (Find(nullptr, state.nextThreadId) != state.timers.end()) ++state.nextThreadId;
      id = state.nextThreadId++;
    }
  }
  std::uint64_t due = standin::clock::NowMs() + elapse;
  auto it = Find(hwnd, id);
  if (it != state.timers.end()) {
    // Setting a running timer again restarts it and drops a WM_TIMER not yet retrieved.
    *it = Timer{hwnd, id, elapse, proc, due, false};
  } else {
    state.timers.push_back(Timer{hwnd, id, elapse, proc, due, false});
  }
  return id ? id : 1;
}

BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id) {
  auto it = Find(hwnd, id);
  if (it == Timers().timers.end()) return FALSE;
  Timers().timers.erase(it);
  return TRUE;
}

}  // extern "C"
