/* The test hosts' calls that the real API has no counterpart for, on Windows: the same names
   and meanings as the stand-in's, kept by the tests' support layer. It reaches the library
   through the DLL's import table (and the test program's own), so what a test counts, fails
   or times is what the library creates, fails or waits for. */
#ifndef HVTEST_WINDOWS_STANDIN_H
#define HVTEST_WINDOWS_STANDIN_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Destroys the windows, objects and classes the test and the library made, and puts the
   clock, colours, version, screen size, faults and hooks back to their defaults. */
void StandinReset(void);

/* After `skip` successful calls of that kind, the next one fails, once. */
enum {
  STANDIN_FAULT_GLOBALALLOC = 1,
  STANDIN_FAULT_LOCALALLOC,
  STANDIN_FAULT_HEAPALLOC,
  STANDIN_FAULT_REGISTRY,
  STANDIN_FAULT_REGISTERCLASS,
  STANDIN_FAULT_CREATEWINDOW,
  STANDIN_FAULT_GETDC,
  STANDIN_FAULT_CREATEDC,
  STANDIN_FAULT_GDIOBJECT,
  STANDIN_FAULT_KIND_COUNT
};
void StandinFailNext(UINT kind, int skip);
BOOL StandinFaultPending(void);
/* Every RegisterClassA (STANDIN_FAULT_REGISTERCLASS) or CreateWindowExA
   (STANDIN_FAULT_CREATEWINDOW) of the named class fails until the next reset. */
void StandinFailClass(LPCSTR className, UINT kind);

typedef struct StandinCounts {
  LONG globalBlocks;
  LONG localBlocks;
  LONG heapBlocks;
  LONG locksHeld;
  LONG windows;
  LONG dcs;
  LONG gdiObjects;
  LONG pens;
  LONG brushes;
  LONG fonts;
  LONG bitmaps;
  LONG regions;
  LONG palettes;
  LONG cursors;
  LONG icons;
  LONG registryKeys;
} StandinCounts;
/* What was made since the last reset and is still alive. */
void StandinGetCounts(StandinCounts* counts);

/* Misuse the wrappers saw (a DC released twice, an object that would not delete...). */
int StandinMisuseCount(void);
LPCSTR StandinMisuse(int index);

/* Dispatches what is queued now, the virtual timers that are due included, until nothing is
   pending; returns how many messages it dispatched. Injected input is waited for first. */
int StandinPump(void);

typedef int (*StandinMessageBoxHook)(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
void StandinSetMessageBoxHook(StandinMessageBoxHook hook);

/* Virtual time behind GetLocalTime, GetSystemTime, GetTickCount, Sleep and timers. */
void StandinUseVirtualTime(const SYSTEMTIME* start);
void StandinAdvanceTime(DWORD milliseconds);
BOOL StandinIsVirtualTime(void);

/* The version GetVersion reports to the library (4.0 until changed). */
void StandinSetVersion(BYTE major, BYTE minor);

/* A module of resources added at run time; bitmaps added to any module are found by
   LoadBitmapA before the module's own. */
HINSTANCE StandinCreateModule(LPCSTR name);
BOOL StandinDestroyModule(HINSTANCE module);
BOOL StandinAddResource(HINSTANCE module, LPCSTR type, LPCSTR name, const void* data, DWORD size);

/* Registry keys opened and not closed since the last reset. */
LONG StandinRegistryOpenKeys(void);

/* HKEY_CURRENT_USER of the test program and the library becomes a key of its own for `path`
   (the stand-in keeps it in that file): a new path starts empty, the same path again finds
   what was written under it. Null or empty, and StandinReset, give the user's own key back.
   The keys go when the program ends. */
void StandinSetRegistryFile(LPCSTR path);
LPCSTR StandinRegistryFile(void);

/* POSIX's mkdtemp, which mingw's C library lacks: the last six characters of `pattern`, all
   'X', become a unique folder's name, made at once. Null when none can be made. */
char* mkdtemp(char* pattern);

/* The texts OutputDebugStringA is given, by the library or the test, go to `hook` (null: to
   the debugger). StandinReset restores the default. */
typedef void (*StandinDebugOutputHook)(LPCSTR text);
void StandinSetDebugOutputHook(StandinDebugOutputHook hook);

/* The stand-in can hand a destroyed window's handle to the next window; Windows decides that
   itself, so asking for it here is reported as misuse (a test relying on it is left out). */
void StandinReuseWindowHandles(BOOL reuse);

/* The screen size the library and the test are told of. */
BOOL StandinSetScreenSize(int cx, int cy);

#ifdef __cplusplus
}
#endif

#endif
