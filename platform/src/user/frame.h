// Non-client frames: how wide a style's border and caption are, where a point falls in them,
// and how DefWindowProcA paints them in the system colours.
#pragma once

#include "user/window.h"

namespace standin::user {

struct FrameSize {
  int left, top, right, bottom;  // everything from the window edges to the client
  int border;                    // frame and edges, equal on every side
  int frame;                     // the frame alone (border, dialog or sizing frame)
  int caption;                   // height of the caption band (0 without WS_CAPTION)
};

FrameSize FrameFor(DWORD style, DWORD exStyle);

// Where the caption and its buttons are, in window coordinates (0, 0 at the window's corner).
struct CaptionLayout {
  RECT band;                       // empty without a caption
  RECT close, maximize, minimize;  // empty when the window has no such button
};
CaptionLayout CaptionFor(const Window* w);
RECT ClientFromWindowRect(DWORD style, DWORD exStyle, RECT window);

// WM_NCHITTEST of DefWindowProcA; `screen` in screen coordinates.
LRESULT FrameHitTest(Window* w, POINT screen);

// WM_NCPAINT of DefWindowProcA: frame, edges and caption.
void FramePaint(Window* w);

// Whether the caption is drawn as active (WM_NCACTIVATE).
void SetFrameActive(Window* w, bool active);

}  // namespace standin::user
