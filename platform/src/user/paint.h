// Update regions and the painting messages: WM_NCPAINT, WM_ERASEBKGND and WM_PAINT.
#pragma once

#include "user/window.h"

#include <vector>

namespace standin::user {

// RedrawWindow on one window: `clientRgn` in its client coordinates (null: the whole window),
// flags as RDW_*. Children follow with RDW_ALLCHILDREN, or without RDW_NOCHILDREN unless the
// window has WS_CLIPCHILDREN.
// With `touched`, the windows whose update state the call changed are appended to it.
void Redraw(Window* w, const Region* clientRgn, UINT flags, std::vector<HWND>* touched = nullptr);
// WM_NCPAINT and WM_ERASEBKGND now, for those of `windows` that have them due (the desktop
// excepted: it paints itself).
void EraseNow(const std::vector<HWND>& windows);

bool NeedsPaint(const Window* w);
// The first window, parents before children and lower siblings before upper ones, that needs
// WM_PAINT and passes the window filter of GetMessageA.
Window* FindPaintTarget(HWND filter);
// Repaints what of the desktop is due, as the system does on its own: the desktop's paint
// never appears in the host's queue. Run before each look at the queue.
void PaintDesktop();
// Sends WM_NCPAINT when the frame is due; false when the window went away meanwhile.
bool PaintFrameIfDue(Window* w);
// Matches GetMessageA's window filter: null any, (HWND)-1 none, else the window or a child.
bool MatchesWindowFilter(HWND filter, HWND hwnd);

}  // namespace standin::user
