/* Stand-in calls without a Win32 counterpart: user. Included by standin.h. */
#ifndef STANDIN_STANDIN_USER_H
#define STANDIN_STANDIN_USER_H

#include "../windows.h"

STANDIN_BEGIN_DECLS

/* The queue hands out, in this order: posted messages, input (routed as it leaves the queue),
   WM_QUIT once PostQuitMessage was called and nothing is posted or queued as input, WM_PAINT,
   and WM_TIMER; sent messages are delivered at once by the call that sends them.

   Dispatches everything the queue has to offer right now -- sent and posted messages, input,
   WM_PAINT for every window with an update region, and WM_TIMER for every timer that is due at
   the current time -- until nothing is pending, and returns how many messages it dispatched.
   Like a host's message loop it calls TranslateMessage before DispatchMessageA. It never
   advances the clock and leaves a posted WM_QUIT in the queue. The desktop is not the host's
   window: it repaints what is uncovered of it (in COLOR_BACKGROUND) by itself whenever the
   queue is looked at, and those paints are neither returned nor counted. A window that keeps
   its update region through a hundred WM_PAINT in one pump is reported as misuse and
   validated.

   About waiting: the stand-in has one thread and nothing outside it posts messages. When
   GetMessageA finds nothing to retrieve, it waits for the next timer that can satisfy its
   filters: with the virtual clock it advances the clock to that timer's due time, with the
   real clock it sleeps until then. When no such timer exists, nothing can ever arrive; instead
   of hanging, GetMessageA then reports misuse ("would wait forever"), fills in WM_QUIT with
   wParam 0 and returns FALSE, so the host's message loop ends. WaitMessage behaves likewise
   (returning FALSE). */
WINBASEAPI int StandinPump(void);

/* Answers MessageBoxA. Null restores the default, which writes the caption and text to
   standard error and answers IDOK (IDYES for MB_YESNO and MB_YESNOCANCEL, IDRETRY for
   MB_RETRYCANCEL, IDABORT for MB_ABORTRETRYIGNORE). Reset to the default by StandinReset. */
typedef int (*StandinMessageBoxHook)(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
WINBASEAPI void StandinSetMessageBoxHook(StandinMessageBoxHook hook);

/* Makes every RegisterClassA/RegisterClassExA (kind STANDIN_FAULT_REGISTERCLASS) or every
   CreateWindowExA (kind STANDIN_FAULT_CREATEWINDOW) of the named class fail until the next
   StandinReset. Names compare without regard to case. */
WINBASEAPI void StandinFailClass(LPCSTR className, UINT kind);

/* Window handles. A new window takes the lowest free slot of the handle table, and by default
   a handle that no window had before, so a destroyed window's handle names nothing. With reuse
   on, a new window in a freed slot gets the very handle the destroyed window had -- as Windows
   may: "because window handles are recycled the handle could even point to a different
   window" (IsWindow) -- so that a test can show a stale handle is not used. Off again at
   StandinReset. */
WINBASEAPI void StandinReuseWindowHandles(BOOL reuse);

/* Checks the window manager's own invariants and returns how many are broken (0 when all
   hold): every window in the tree is live, appears once and names its parent; every live
   window is in the tree; window and client rectangles have their edges in order; update
   regions lie inside their windows' client areas; owners, focus, activation and capture name
   live windows. The first broken ones are described, a line each, in `report` (at most `size`
   bytes with the terminator; null or 0 for none). */
WINBASEAPI int StandinCheckWindows(LPSTR report, int size);

STANDIN_END_DECLS

#endif
