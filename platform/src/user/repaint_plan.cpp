#include "user/repaint_plan.h"

namespace standin::user {
namespace {

struct Shift {
  long long x, y;
};

Shift Between(POINT from, POINT to) {
  return Shift{static_cast<long long>(to.x) - from.x, static_cast<long long>(to.y) - from.y};
}

// A jump past any screen keeps nothing on it, and its distance need not fit an int.
bool Nearby(Shift s) {
  constexpr long long kFar = 1 << 20;
  return s.x > -kFar && s.x < kFar && s.y > -kFar && s.y < kFar;
}

long long Width(const RECT& r) { return static_cast<long long>(r.right) - r.left; }
long long Height(const RECT& r) { return static_cast<long long>(r.bottom) - r.top; }

}  // namespace

RepaintPlan PlanRepaint(const RepaintInput& in) {
  const UINT flags = in.flags;
  const bool moved = !(flags & SWP_NOMOVE);
  const bool sized = !(flags & SWP_NOSIZE);
  const bool frameChanged = (flags & SWP_FRAMECHANGED) != 0;
  const bool shown = (flags & SWP_SHOWWINDOW) != 0;
  const bool widthChanged = Width(in.after.client) != Width(in.before.client);
  const bool heightChanged = Height(in.after.client) != Height(in.before.client);

  RepaintPlan plan;
  plan.clientMoved = in.after.client.left != in.before.client.left ||
                     in.after.client.top != in.before.client.top || in.reparented;
  plan.clientSized = widthChanged || heightChanged;
  plan.bitsStale = in.bitsStale;
  if (flags & SWP_NOREDRAW) {
    if (moved || sized) plan.bitsStale = true;
    return plan;
  }
  if (!in.parentShown) return plan;

  const bool redrawStyles = (widthChanged && (in.classStyle & CS_HREDRAW)) ||
                            (heightChanged && (in.classStyle & CS_VREDRAW));
  // A new frame around a client of the same size repaints the frame alone.
  const bool frameOnly = frameChanged && !plan.clientSized && !moved && !in.restacked && !shown;
  const bool whole = moved || in.restacked || (frameChanged && !frameOnly) || shown ||
                     plan.clientMoved || redrawStyles;

  // SWP_NOCOPYBITS: "If this flag is not specified, the valid contents of the client area are
  // saved and copied back into the client area after the window is sized or repositioned."
  const bool copyable = in.before.visible && in.after.visible && !in.bitsStale &&
                        !(flags & (SWP_NOCOPYBITS | SWP_SHOWWINDOW));
  const Shift windowShift = Between(POINT{in.before.screen.left, in.before.screen.top},
                                    POINT{in.after.screen.left, in.after.screen.top});
  const Shift clientShift = Between(in.before.clientOrigin, in.after.clientOrigin);
  if (copyable && Nearby(windowShift)) {
    if ((moved || in.restacked) && !sized && !frameChanged) {
      // Moved or restacked as it is: its bits move with it where they still show.
      plan.keep = KeptPixels::Window;
      plan.dx = static_cast<int>(windowShift.x);
      plan.dy = static_cast<int>(windowShift.y);
    } else if ((sized || frameChanged) && (moved || !frameOnly) && !redrawStyles &&
               Nearby(clientShift)) {
      // Sized, or given a new frame: the client's bits stay where the new client shows them.
      plan.keep = KeptPixels::Client;
      plan.dx = static_cast<int>(clientShift.x);
      plan.dy = static_cast<int>(clientShift.y);
    }
  }

  if (plan.keep != KeptPixels::None)
    plan.invalidate = Invalidation::AllButKept;
  else if (!in.after.visible)
    plan.invalidate = Invalidation::None;
  else if (frameOnly && !whole)
    plan.invalidate = Invalidation::Frame;
  else if (whole)
    plan.invalidate = Invalidation::Everything;
  else if (sized)
    // The content stays where it was: only the frame and the newly uncovered client repaint.
    plan.invalidate = Invalidation::FrameAndNewClient;

  if (in.after.visible && (whole || sized)) plan.bitsStale = false;
  plan.exposeOld = in.before.visible && (!in.after.visible || moved || sized);
  // Erased at once: the window itself when it is top-level or being shown, and what a hidden
  // or resized window uncovers. The rest (its children, what a move uncovers) is erased by
  // BeginPaint when its WM_PAINT comes.
  plan.eraseSelf = plan.invalidate != Invalidation::None && (in.topLevel || shown);
  plan.eraseExposed = plan.exposeOld && (!in.after.visible || sized);
  return plan;
}

}  // namespace standin::user
