/* Stand-in calls without a Win32 counterpart: text. Included by standin.h. */
#ifndef STANDIN_STANDIN_TEXT_H
#define STANDIN_STANDIN_TEXT_H

#include "../windows.h"

STANDIN_BEGIN_DECLS

/* Writes the screen framebuffer, or the part of it inside `area` (screen coordinates; null for
   the whole screen), to a 24-bit PNG file. FALSE when the area is empty or the file cannot be
   written. */
WINBASEAPI BOOL StandinSaveScreenPng(LPCSTR path, const RECT* area);
/* The same for the screen rectangle of one window (its GetWindowRect). */
WINBASEAPI BOOL StandinSaveWindowPng(HWND hwnd, LPCSTR path);

/* Tells `hook` of every run of text that TextOutA, ExtTextOutA and DrawTextA paint: the DC
   and the rectangle of the run's character cells, in the DC's logical coordinates. For hosts
   that want to know where text lies on the screen. Null removes it; so does StandinReset. */
typedef void (*StandinTextHook)(HDC hdc, const RECT* cells);
WINBASEAPI void StandinSetTextHook(StandinTextHook hook);

/* The font mapper's substitutes, for setting up another system to map faces the same way:
   entry `index` (from 0) copies the Windows face name and the installed face that stands in
   for it, each truncated to its buffer and terminated. FALSE past the last entry, or when a
   buffer is null or has no room. */
WINBASEAPI BOOL StandinGetFaceSubstitute(int index, LPSTR windowsFace, int windowsSize,
                                         LPSTR installedFace, int installedSize);

STANDIN_END_DECLS

#endif
