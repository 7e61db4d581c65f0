// Which window is under a screen point, asking each candidate with WM_NCHITTEST so that a
// window answering HTTRANSPARENT passes the point to the window beneath it.
#pragma once

#include "user/window.h"

namespace standin::user {

// Front-to-back list of visible windows whose rectangle holds `pt`, deepest child first;
// disabled children are skipped (their parent stands for them), a disabled top-level window
// is listed without its children, the desktop is not included.
std::vector<HWND> WindowsAt(POINT pt);
// The first of them that does not answer HTTRANSPARENT, with its hit-test code; null (and
// HTNOWHERE) over the bare desktop.
Window* HitTest(POINT pt, LRESULT* code);

}  // namespace standin::user
