// DestroyWindow: owned windows go first; the window is hidden (a child with WM_SHOWWINDOW) and
// deactivated; WM_DESTROY reaches the window
// and then its children (parent first), WM_NCDESTROY the children and then the window
// (children first). Each record is released after its WM_NCDESTROY.
#include "user/frame.h"
#include "user/lifecycle.h"
#include "user/messages.h"
#include "bridge/graphics.h"

namespace standin::user {
namespace {

std::vector<HWND> ChildHandles(const Window* w) {
  std::vector<HWND> out;
  for (Window* c : w->children) out.push_back(c->hwnd);
  return out;
}

void SendDestroy(HWND hwnd) {
  Window* w = Lookup(hwnd);
  if (!w) return;
  w->destroying = true;
  Send(w, WM_DESTROY, 0, 0);
  if (!(w = Lookup(hwnd))) return;
  for (HWND child : ChildHandles(w)) SendDestroy(child);
}

void Finish(HWND hwnd) {
  Window* w = Lookup(hwnd);
  if (!w) return;
  for (HWND child : ChildHandles(w)) Finish(child);
  if (!(w = Lookup(hwnd))) return;
  Send(w, WM_NCDESTROY, 0, 0);
  if (!(w = Lookup(hwnd))) return;
  // Anything left under it (created during WM_DESTROY) goes without messages.
  while (!w->children.empty()) {
    Window* orphan = w->children.front();
    Finish(orphan->hwnd);
    if (Lookup(orphan->hwnd)) ReleaseWindow(orphan);
  }
  ReleaseRecord(w);
}

}  // namespace

void ReleaseRecord(Window* w) {
  const HWND hwnd = w->hwnd;
  ForgetFocus(w);
  ForgetInput(w);
  KillTimersOf(hwnd);
  RemovePropsOf(w);
  SetFrameActive(w, false);
  bridge::WindowDestroyed(hwnd);
  DropMessagesFor(hwnd);
  w->cls->liveWindows--;
  ReleaseWindow(w);
}
}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" BOOL WINAPI DestroyWindow(HWND hwnd) {
  CallGuard guard;
  Window* w = Need(hwnd);
  if (!w) return FALSE;
  if (IsDesktop(w)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (w->destroying) return TRUE;
  w->destroying = true;
  if (IsChildStyle(w) && w->complete)
    NotifyParents(w, MAKEWPARAM(WM_DESTROY, w->id), reinterpret_cast<LPARAM>(hwnd));
  // Owned windows are top-level; their owner may have become a child since it took them.
  if (w->ownedCount > 0) {
    std::vector<HWND> owned;
    for (Window* top : Desktop()->children)
      if (top->owner == w) owned.push_back(top->hwnd);
    for (HWND o : owned) DestroyWindow(o);
  }
  // A visible child is told it is hidden, as ShowWindow would tell it; a top-level window
  // just disappears.
  if ((w = Lookup(hwnd)) && (w->style & WS_VISIBLE) && IsChildStyle(w))
    Send(w, WM_SHOWWINDOW, FALSE, 0);
  if ((w = Lookup(hwnd)) && (w->style & WS_VISIBLE))
    PlaceWindow(w, nullptr, 0, 0, 0, 0,
                SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
  if ((w = Lookup(hwnd))) {
    Window* capture = Lookup(GetCapture());
    if (capture && (capture == w || IsAncestor(w, capture))) ReleaseCapture();
  }
  // Deactivated before the focus leaves, as a hidden active window is.
  if ((w = Lookup(hwnd)) && GetActiveWindow() == hwnd) ActivateNext(w);
  if ((w = Lookup(hwnd))) FocusLeaves(w);
  SendDestroy(hwnd);
  Finish(hwnd);
  return TRUE;
}
