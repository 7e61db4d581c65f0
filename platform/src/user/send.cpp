#include "user/messages.h"

extern "C" {

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (!proc) return 0;
  standin::user::CallGuard guard;
  return proc(hwnd, msg, wp, lp);
}

LRESULT WINAPI SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  using namespace standin::user;
  if (hwnd == HWND_BROADCAST) {
    for (HWND top : TopLevelHandles()) Send(top, msg, wp, lp);
    return 0;
  }
  Window* w = Need(hwnd);
  return w ? Send(w, msg, wp, lp) : 0;
}

BOOL WINAPI InSendMessage(void) {
  // One thread: every message sent was sent by this thread.
  return FALSE;
}

}  // extern "C"

namespace standin::user {

LRESULT Send(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  if (!w || w->dead || !w->proc) return 0;
  CallGuard guard;
  return w->proc(w->hwnd, msg, wp, lp);
}

LRESULT Send(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return Send(Lookup(hwnd), msg, wp, lp); }

void NotifyParents(Window* child, WPARAM wp, LPARAM lp) {
  HWND through = child->hwnd;
  while (Window* c = Lookup(through)) {
    if (!IsChildStyle(c) || (c->exStyle & WS_EX_NOPARENTNOTIFY)) return;
    Window* parent = c->parent;
    through = parent->hwnd;
    Send(parent, WM_PARENTNOTIFY, wp, lp);
  }
}

}  // namespace standin::user
