// The one message queue. Retrieval order: posted messages, input, WM_QUIT once nothing else is
// posted or queued, WM_PAINT, WM_TIMER. Sent messages never wait: with one thread they are
// delivered by the call that sends them.
#include "user/input.h"
#include "user/messages.h"
#include "user/paint.h"
#include "user/reset.h"
#include "user/timers.h"
#include "kernel/clock.h"
#include "core/diagnostics.h"

#include <algorithm>
#include <deque>

namespace standin::user {
namespace {

struct QueueState {
  std::deque<MSG> posted;
  bool quit = false;
  int quitCode = 0;
  LONG lastTime = 0;
  DWORD lastPos = 0;
};

QueueState& Queue() {
  static QueueState state;
  return state;
}

bool InRange(UINT msg, UINT first, UINT last) {
  if (first == 0 && last == 0) return true;
  if (first > last) return msg >= first || msg <= last;
  return msg >= first && msg <= last;
}

MSG Stamp(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  POINT pt = CursorPosition();
  return MSG{hwnd, msg, wp, lp, GetTickCount(), pt};
}

bool TakePosted(HWND filter, UINT first, UINT last, bool remove, MSG* out) {
  auto& posted = Queue().posted;
  for (auto it = posted.begin(); it != posted.end(); ++it) {
    if (!MatchesWindowFilter(filter, it->hwnd) || !InRange(it->message, first, last)) continue;
    *out = *it;
    if (remove) posted.erase(it);
    return true;
  }
  return false;
}

bool TakePaint(HWND filter, UINT first, UINT last, MSG* out) {
  if (!InRange(WM_PAINT, first, last)) return false;
  while (Window* w = FindPaintTarget(filter)) {
    HWND hwnd = w->hwnd;
    // A frame that is due is painted by BeginPaint (WM_NCPAINT from within the WM_PAINT).
    *out = Stamp(hwnd, WM_PAINT, 0, 0);
    return true;
  }
  return false;
}

// One pass over the queue in priority order.
bool Retrieve(MSG* out, HWND filter, UINT first, UINT last, UINT flags) {
  PaintDesktop();
  bool remove = flags & PM_REMOVE;
  if (TakePosted(filter, first, last, remove, out)) return true;
  if (TakeInput(filter, first, last, remove, out)) return true;
  // WM_QUIT passes any range but, having no window, only the filters that take thread messages.
  if (Queue().quit && MatchesWindowFilter(filter, nullptr)) {
    *out = Stamp(nullptr, WM_QUIT, static_cast<WPARAM>(Queue().quitCode), 0);
    if (remove) Queue().quit = false;
    return true;
  }
  if (TakePaint(filter, first, last, out)) return true;
  return TakeDueTimer(filter, first, last, remove, out);
}

void Remember(const MSG& msg) {
  Queue().lastTime = static_cast<LONG>(msg.time);
  Queue().lastPos = static_cast<DWORD>(MAKELONG(msg.pt.x, msg.pt.y));
}

}  // namespace

void PostToQueue(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Queue().posted.push_back(Stamp(hwnd, msg, wp, lp));
}

void DropMessagesFor(HWND hwnd) {
  auto& posted = Queue().posted;
  posted.erase(
      std::remove_if(posted.begin(), posted.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
      posted.end());
}

void ResetQueue() { Queue() = QueueState{}; }

}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" {

BOOL WINAPI PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND top : TopLevelHandles()) PostToQueue(top, msg, wp, lp);
    return TRUE;
  }
  if (hwnd && !Need(hwnd)) return FALSE;
  PostToQueue(hwnd, msg, wp, lp);
  return TRUE;
}

void WINAPI PostQuitMessage(int code) {
  Queue().quit = true;
  Queue().quitCode = code;
}

BOOL WINAPI PeekMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last, UINT flags) {
  CallGuard guard;
  MSG found;
  if (!Retrieve(&found, hwnd, first, last, flags)) return FALSE;
  Remember(found);
  if (msg) *msg = found;
  return TRUE;
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND hwnd, UINT first, UINT last) {
  CallGuard guard;
  MSG found;
  for (;;) {
    if (Retrieve(&found, hwnd, first, last, PM_REMOVE)) break;
    std::uint64_t due;
    if (!NextTimerDue(hwnd, first, last, &due)) {
      standin::ReportMisuse(
          "GetMessageA would wait forever: nothing is queued and no timer can "
          "arrive; returning WM_QUIT");
      found = MSG{nullptr, WM_QUIT, 0, 0, GetTickCount(), CursorPosition()};
      break;
    }
    standin::clock::WaitUntil(due);
  }
  Remember(found);
  if (msg) *msg = found;
  return found.message == WM_QUIT ? FALSE : TRUE;
}

BOOL WINAPI WaitMessage(void) {
  CallGuard guard;
  MSG found;
  for (;;) {
    if (Retrieve(&found, nullptr, 0, 0, PM_NOREMOVE)) return TRUE;
    std::uint64_t due;
    if (!NextTimerDue(nullptr, 0, 0, &due)) {
      standin::ReportMisuse(
          "WaitMessage would wait forever: nothing is queued and no timer can arrive");
      return FALSE;
    }
    standin::clock::WaitUntil(due);
  }
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  CallGuard guard;
  if ((msg->message == WM_TIMER || msg->message == 0x0118 /* WM_SYSTIMER */) && msg->lParam) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    proc(msg->hwnd, msg->message, msg->wParam, GetTickCount());
    return 0;
  }
  if (!msg->hwnd) return 0;
  Window* w = Need(msg->hwnd);
  return w ? Send(w, msg->message, msg->wParam, msg->lParam) : 0;
}

LONG WINAPI GetMessageTime(void) { return Queue().lastTime; }
DWORD WINAPI GetMessagePos(void) { return Queue().lastPos; }

DWORD WINAPI GetQueueStatus(UINT flags) {
  // Low word: what is in the queue now (the "new since last call" half is the same here).
  DWORD status = 0;
  if (!Queue().posted.empty() || Queue().quit) status |= QS_POSTMESSAGE;
  if (AnyInput()) status |= QS_INPUT;
  if (FindPaintTarget(nullptr)) status |= QS_PAINT;
  if (AnyTimerDue()) status |= QS_TIMER;
  status &= flags;
  return MAKELONG(status, status);
}

int StandinPump(void) {
  CallGuard guard;
  int dispatched = 0;
  MSG msg;
  std::vector<HWND> painted;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (dispatched >= 1000000) {
      standin::ReportMisuse(
          "StandinPump: the queue does not run dry (a message posts itself again?)");
      break;
    }
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // stays for the host's own loop
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    ++dispatched;
    if (msg.message == WM_PAINT) {
      Window* w = Lookup(msg.hwnd);
      if (w && ++w->paintsThisPump > 100) {
        standin::ReportMisuse(
            "window %p (class \"%s\") keeps its update region through WM_PAINT; "
            "validating it",
            static_cast<void*>(msg.hwnd), w->cls->name.c_str());
        ValidateRect(msg.hwnd, nullptr);
        w->frameDue = w->internalPaint = false;
      }
      if (w) painted.push_back(msg.hwnd);
    }
  }
  for (HWND h : painted)
    if (Window* w = Lookup(h)) w->paintsThisPump = 0;
  return dispatched;
}

}  // extern "C"
