/* Stand-in calls without a Win32 counterpart: text. Included by standin.h. */
#ifndef STANDIN_STANDIN_TEXT_H
#define STANDIN_STANDIN_TEXT_H

#include "../windows.h"

STANDIN_BEGIN_DECLS

/* Writes the screen framebuffer, or the part of it inside `area` (screen coordinates; null for
   the whole screen), to a 24-bit PNG file. FALSE when the area is empty or the file cannot be
   written. */
WINBASEAPI BOOL StandinSaveScreenPng(LPCSTR path, const RECT *area);
/* The same for the screen rectangle of one window (its GetWindowRect). */
WINBASEAPI BOOL StandinSaveWindowPng(HWND hwnd, LPCSTR path);

STANDIN_END_DECLS

#endif
