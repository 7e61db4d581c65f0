/* HVCTRL32: custom window controls and helpers for 32-bit Win32 applications.
   Load the library, call InitControls with its module handle, then create the controls by
   class name and drive them with their messages. This header is the reference: per control,
   the messages it answers and the notifications it sends. */
#ifndef HVCTRL32_H
#define HVCTRL32_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame and registration ---------------------------------------------------- */

/* Module entry: records the library's module handle for every reason; registers nothing. */
BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved);

/* Registers every class of the library with hInstance, in a fixed order. At the first step that
   fails it shows that step's failure message ("InitDips Failure", ...) in a warning box
   captioned "HVCtrls", owned by the window with the focus, and returns 0; the classes of the
   earlier steps stay registered. On success: the class atom of the last step, zero-extended.
   Pass the library's own module handle (from LoadLibraryA) so that its "MOVING" cursor is
   found. A second call with the same module fails with "InitDips Failure". */
UINT WINAPI InitControls(HINSTANCE hInstance);

/* ---- String utilities ------------------------------------------------------------------ */

/* ---- Window and dialog utilities ------------------------------------------------------- */

/* A new variable-pitch sans-serif font: cell height 15, width 6, weight 70, face "MyFont" (which
   the font mapper replaces). The caller deletes it. */
HFONT __cdecl GetSmallFont(void);

/* Formats with the C runtime's printf rules and shows the text in a warning box (MB_OK |
   MB_ICONWARNING) with the given owner and caption; returns 0 once it is closed. A text longer
   than 254 characters is cut there. Shows nothing when no memory can be had. */
int __cdecl Comment(HWND hwndOwner, LPCSTR caption, LPCSTR format, ...);

/* The message DisplayStatusMessage sends, registered under this name. */
#define HV_STATUS_MESSAGE_NAME "KQRLibraryStatus"

/* Formats with wvsprintfA (text cut at 499 characters), sends hwnd the registered message
   "KQRLibraryStatus" with wParam 0 and lParam the text (valid during the call), shows the text
   in a warning box captioned "KQRLib", then dispatches up to 100 pending messages. Returns 0. */
int __cdecl DisplayStatusMessage(HWND hwnd, LPCSTR format, ...);

/* Grows the window by dx and dy (negative shrinks), keeping its place and z-order. Nonzero when
   resized; 0 when hwnd is no window or the system refuses. */
BOOL WINAPI InflateWnd(HWND hwnd, int dx, int dy);

/* Moves the window by dx and dy within its parent's client area (screen for a top-level
   window), keeping its size and z-order. Nonzero when moved. */
BOOL WINAPI MoveWnd(HWND hwnd, int dx, int dy);

/* Centres the window, in screen coordinates, over the client area of hwndReference, then moves
   it down by yOffset. A reference that is no window (null included) means the desktop. Meant
   for top-level windows. Nonzero when moved; 0 when hwnd is no window. */
BOOL __cdecl cwCenter(HWND hwnd, HWND hwndReference, int yOffset);

/* Centres the window on the desktop. Nonzero when moved; 0 when hwnd is no window. */
BOOL WINAPI winCenter(HWND hwnd);

/* Dispatches up to maxMessages pending messages of the calling thread (translated, not given
   to dialog keyboard handling), stopping early when the queue is empty. A quit request is not
   lost: on meeting WM_QUIT it posts it again with the same exit code and stops, so the host's
   own message loop still ends. */
void WINAPI MyDialogYield(int maxMessages);

/* Creates a normal-weight (400) copy of the dialog's font and gives it, without redrawing, to
   every child of the dialog at every depth; the dialog keeps its own font. A dialog without a
   font is taken to use the system font. Returns the new font; the caller deletes it once the
   dialog is gone. */
HFONT __cdecl SetMyDialogFont(HWND hwndDialog);

/* ---- Profile store --------------------------------------------------------------------- */

/* ---- Bitmap toolkit -------------------------------------------------------------------- */

/* ---- Bitmap button: HVBMPButton -------------------------------------------------------- */

/* ---- Month calendar: HVCalendarWindow, HVCalendarWindowChanger ------------------------- */

/* ---- Column slider: HVPSS_SLIDER ------------------------------------------------------- */

/* ---- Gauge: HVGasGauge ----------------------------------------------------------------- */

/* ---- Status bar: HVStatusClass, SText -------------------------------------------------- */

/* ---- Time display: HVTimeDisplay ------------------------------------------------------- */

/* ---- Tips: HVtipclass ------------------------------------------------------------------ */

/* ---- Raised and sunken panels: HVBumpsWindow, HVDipsWindow ----------------------------- */
/* Plain frames for a group of controls. HVBumpsWindow draws a one-pixel raised edge and a grip
   of two raised ridges at its left end; HVDipsWindow a one-pixel sunken edge. Neither erases or
   fills its interior, so the parent's painting shows through. Messages: WM_COMMAND from a child
   is sent on to the panel's parent unchanged (the panel returns 0); WM_CREATE returns 1;
   WM_PAINT, WM_ERASEBKGND and WM_NCDESTROY return 0; the rest go to DefWindowProcA. The extra
   bytes (10 of the class, 14 of each window) are reserved and never touched. */

#define HV_BUMPS_CLASS "HVBumpsWindow"
#define HV_DIPS_CLASS "HVDipsWindow"

/* Register the classes for hInstance: the class atom zero-extended, 0 on failure (for example
   when already registered for that module). */
UINT __cdecl InitBumps(HINSTANCE hInstance);
UINT __cdecl InitDips(HINSTANCE hInstance);

#ifdef __cplusplus
}
#endif

#endif
