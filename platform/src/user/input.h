// Injected input: mouse and keyboard events wait in the input queue and are routed (hit
// testing, capture, WM_SETCURSOR, activation, double clicks) when the queue hands them out.
#pragma once

#include <windows.h>

namespace standin::user {

// The first input message that passes the filters; with `remove` it leaves the queue and the
// key state that GetKeyState reports moves on to it.
bool TakeInput(HWND filter, UINT first, UINT last, bool remove, MSG* out);
bool AnyInput();
POINT CursorPosition();

}  // namespace standin::user
