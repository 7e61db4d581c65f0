// Calling window procedures, and the parts of the queue that other files feed.
#pragma once

#include "user/window.h"

#include <windows.h>

namespace standin::user {

// Calls the window's procedure; 0 when the window is gone.
LRESULT Send(Window* w, UINT msg, WPARAM wp, LPARAM lp);
LRESULT Send(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// Sends to the chain of ancestors the way WM_PARENTNOTIFY travels: to the parent, and on up
// while the window it came through is a child without WS_EX_NOPARENTNOTIFY.
void NotifyParents(Window* child, WPARAM wp, LPARAM lp);

// Posted messages of a destroyed window are dropped with it.
void DropMessagesFor(HWND hwnd);

// Appends a posted message (TranslateMessage uses it too).
void PostToQueue(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace standin::user
