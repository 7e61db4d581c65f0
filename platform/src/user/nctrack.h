// Dragging the caption, the sizing frame and the caption buttons. Windows runs a modal loop
// inside DefWindowProcA for this; the single-threaded stand-in cannot wait inside one, so the
// drag is a small state machine: the press takes the capture, and the captured moves and the
// release, passed to DefWindowProcA as every window procedure passes them, carry it on.
#pragma once

#include "user/window.h"

namespace standin::user {

// WM_NCLBUTTONDOWN: true when a drag began.
bool NcTrackBegin(Window* w, int hit, POINT screen);
// WM_MOUSEMOVE, WM_LBUTTONUP and WM_CAPTURECHANGED while a drag runs; true when consumed.
bool NcTrackMessage(Window* w, UINT msg, LPARAM lp);

}  // namespace standin::user
