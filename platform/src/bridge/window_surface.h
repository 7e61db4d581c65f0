// What the GDI needs of the window manager to give a window its device contexts.
// Implemented by user/ (windows own geometry and visibility), used by gdi/.
#pragma once

#include <windows.h>
#include <pixman.h>

#include <cstdint>

namespace standin::bridge {

struct WindowSurface {
  POINT origin;     // screen position of the DC's (0, 0): client or window corner
  RECT bounds;      // screen rectangle of the client area or of the whole window
  UINT classStyle;  // CS_OWNDC, CS_CLASSDC, CS_PARENTDC are read from here
};

// The screen geometry of `hwnd` for a client DC or, with `wholeWindow`, a window DC.
// False when `hwnd` is not a window.
bool QueryWindowSurface(HWND hwnd, bool wholeWindow, WindowSurface* out);

// The part of the screen that a DC of `hwnd` may paint, in screen coordinates: its client
// (or whole window) rectangle, cut by its ancestors' clients, by the windows above it, and by
// its children and siblings where WS_CLIPCHILDREN / WS_CLIPSIBLINGS (or `clipChildren` /
// `clipSiblings`) say so. Empty for a hidden window. `out` is an initialised region.
bool ComputeVisibleRegion(HWND hwnd, bool wholeWindow, bool clipChildren, bool clipSiblings,
                          pixman_region32_t* out);

// Changes whenever any window's position, size, z-order, visibility or style changes, or the
// screen is made anew, so a DC can keep its visible region until the generation moves. The
// counter stays where it is for the process: a DC reads it on every drawing call.
const std::uint64_t* WindowLayoutCounter();
// The GDI made a new screen: the generation moves (the desktop takes the new size itself).
void ScreenRemade();

}  // namespace standin::bridge
