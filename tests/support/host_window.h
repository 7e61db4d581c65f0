// The parent window most control tests put their control on: a visible pop-up of a class the
// test registers with its own window procedure, erased in the window colour.
#pragma once

#include <windows.h>

namespace hvtest {

// Registers `className` for this executable's module with `proc` and COLOR_WINDOW + 1 as its
// background, then creates a visible WS_POPUP of that class at (x, y), cx by cy. Null when
// either step fails. The desktop reset unregisters the class.
HWND CreateHostWindow(const char* className, WNDPROC proc, int x, int y, int cx, int cy);

}  // namespace hvtest
