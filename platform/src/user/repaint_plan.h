// What one placing of a window repaints, decided from numbers alone: where the window was and
// where it is now, the flags SetWindowPos ended with and its class style. The placing itself
// copies, invalidates and erases as the plan says (winpos.cpp).
#pragma once

#include <windows.h>

// The plan is reached by its own tests; libstandin hides everything else of user/.
#define STANDIN_USER_VISIBLE __attribute__((visibility("default")))

namespace standin::user {

// One side of a placing.
struct PlacedState {
  RECT screen{};         // the window on the screen
  RECT client{};         // its client area in its parent's coordinates
  POINT clientOrigin{};  // the client's (0, 0) on the screen
  bool visible = false;
};

struct RepaintInput {
  PlacedState before, after;
  UINT flags = 0;           // as WM_WINDOWPOSCHANGED reports them: what did not change is marked
  UINT classStyle = 0;      // CS_HREDRAW and CS_VREDRAW count
  bool restacked = false;   // its place among its siblings changed
  bool reparented = false;  // it has a new parent
  bool topLevel = false;
  bool parentShown = false;  // its parent and every window above that are visible
  bool bitsStale = false;    // what showed of it on the screen was not its own
};

// Pixels that stay valid on the screen and move with the window.
enum class KeptPixels {
  None,
  Window,  // the whole window with its children, where it showed before and shows now
  Client,  // the client area only, into the new client area
};

// What of the window is invalidated (with RDW_FRAME; all but `Frame` also erase and take the
// children along).
enum class Invalidation {
  None,
  AllButKept,  // what shows now, less the pixels kept
  Frame,       // the non-client ring alone
  Everything,
  FrameAndNewClient,  // the ring and the client that the new size added
};

struct RepaintPlan {
  bool clientMoved = false;  // in its parent, or to a new parent
  bool clientSized = false;
  bool bitsStale = false;  // the window's flag after the placing
  KeptPixels keep = KeptPixels::None;
  int dx = 0, dy = 0;  // how far the kept pixels move on the screen
  Invalidation invalidate = Invalidation::None;
  // The old place (less the new one while the window shows) is invalidated in what lies beneath.
  bool exposeOld = false;
  bool eraseSelf = false;     // the window, if invalidated, is erased at once, not by BeginPaint
  bool eraseExposed = false;  // what lies beneath is erased at once
};

STANDIN_USER_VISIBLE RepaintPlan PlanRepaint(const RepaintInput& in);

}  // namespace standin::user
