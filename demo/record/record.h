/* What a scripted run of a demo host records, so that its screens on the stand-in and under
   Wine can be compared region by region (tests/conformance/gallery_compare.cpp): a picture of
   each window shot, where on the screen it was taken, and every rectangle of text painted on
   the screen, however the text got there. */
#ifndef HVRECORD_RECORD_H
#define HVRECORD_RECORD_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Starts a run that writes into `folder` (made when missing). From here on the library's
   clock reads `moment` (the stand-in's virtual time; on Windows the library's import of
   GetLocalTime, since the system's clock is not ours to set), the stand-in's screen is cx by
   cy (tools/wine-run --screen makes Wine's desktop that size), and text painted is noted.
   Loads HVCTRL32.dll for the run. FALSE when any of it cannot be done. */
BOOL RecordBegin(LPCSTR folder, const SYSTEMTIME *moment, int cx, int cy);

/* Delivers whatever is pending, paint included, then writes the window as the screen shows
   it now (with whatever pop-up lies over it) as <folder>/<name>.png on the stand-in and
   <folder>\<name>.bmp on Windows. FALSE when it cannot be written. */
BOOL RecordShot(LPCSTR name, HWND hwnd);

/* How many pictures RecordShot has written. */
int RecordShotCount(void);

/* Stops noting text and writes <folder>/shots.txt ("name left top right bottom" of the window,
   then the same of its client area, a line), <folder>/text.txt ("left top right bottom" a
   line, screen coordinates) and <folder>/status.txt ("ok", or "failed" when `ok` is FALSE).
   FALSE when a file cannot be written. */
BOOL RecordEnd(BOOL ok);

/* Delivers whatever is pending, paint included. */
void RecordPump(void);

#ifdef __cplusplus
}
#endif

#endif
