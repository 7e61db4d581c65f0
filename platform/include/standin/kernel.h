/* Stand-in calls without a Win32 counterpart: kernel. Included by standin.h. */
#ifndef STANDIN_STANDIN_KERNEL_H
#define STANDIN_STANDIN_KERNEL_H

#include "../windows.h"

STANDIN_BEGIN_DECLS

/* The version GetVersion reports (4.0 until changed; StandinReset restores it). */
WINBASEAPI void StandinSetVersion(BYTE major, BYTE minor);

/* Switches the one clock behind GetLocalTime, GetSystemTime, GetTickCount, Sleep and the
   window manager's timers to virtual time starting at the local time `start`; the tick
   count keeps running from where it was. Under virtual time local and system time are the
   same (no time-zone bias), time stands still until StandinAdvanceTime or Sleep moves it,
   and Sleep returns at once. A null `start` returns to the real clock. StandinReset does too. */
WINBASEAPI void StandinUseVirtualTime(const SYSTEMTIME* start);
/* Moves virtual time forward: the tick count and the local time together. */
WINBASEAPI void StandinAdvanceTime(DWORD milliseconds);
/* TRUE while the clock is virtual. */
WINBASEAPI BOOL StandinIsVirtualTime(void);

/* A resource-only module named `name` (e.g. "TESTRES.DLL"), for feeding resources to code
   under test. GetModuleHandleA finds it by that name; modules stay across StandinReset. */
WINBASEAPI HINSTANCE StandinCreateModule(LPCSTR name);
/* Removes a module made by StandinCreateModule, with its resources. */
WINBASEAPI BOOL StandinDestroyModule(HINSTANCE module);
/* Adds a copy of `data` as resource `name` of `type` (strings, compared without regard to
   case, or MAKEINTRESOURCE ids) to any module, language neutral. Replaces an existing one. */
WINBASEAPI BOOL StandinAddResource(HINSTANCE module, LPCSTR type, LPCSTR name, const void* data,
                                   DWORD size);

/* The debugger OutputDebugStringA hands its texts to: a hook that receives each text, or null
   for the default, standard error. StandinReset restores the default. */
typedef void (*StandinDebugOutputHook)(LPCSTR text);
WINBASEAPI void StandinSetDebugOutputHook(StandinDebugOutputHook hook);

STANDIN_END_DECLS

#endif
