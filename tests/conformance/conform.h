// What the probe files of the conformance program share: the transcript, the pump, pixel maps
// and the message log of the probe windows.
#ifndef HVCONFORM_CONFORM_H
#define HVCONFORM_CONFORM_H

#include <windows.h>
#include <stddef.h>

#define CONFORM_LOG_CLASS "HVConformLog"

// Prints "id: value" when the id starts with the program's filter.
void Probe(const char *id, const char *format, ...);
// TRUE when some probe under this group id can pass the filter.
BOOL ProbeWanted(const char *id);
// TRUE when the program's filter names this group (or a probe in it) itself: for surveys too
// long to run unless asked for.
BOOL ProbeNamed(const char *group);
// Appends to a terminated text, never past its size.
void TextAppend(char *text, size_t size, const char *format, ...);

// Dispatches whatever is queued now, paint included; never waits.
void Pump(void);

// The pixels of a rectangle of hdc as rows separated by '|': '.' white, '#' black, 'R', 'G',
// 'B' the pure colours, 'F' light grey, 'S' dark grey, 'Y' yellow, '~' CLR_INVALID, and digits
// for other colours, listed after the map as " 0=bbggrr".
void PixelMap(HDC hdc, int x, int y, int cx, int cy, char *out, size_t size);

// Mouse input at a screen point: one absolute mouse_event that moves there and gives `buttons`
// (MOUSEEVENTF_LEFTDOWN, ...), so that each event carries its own position. Moves are real
// input with no order promised against a display server's own pointer reports, so the log
// leaves them out (see LogStart).
void MouseAt(int x, int y, DWORD buttons);
// A click of the left (or right) button at a screen point.
void ClickAt(int x, int y, BOOL right);

// A window of the logging class, named and tagged `tag` in the log (a child's id is the
// tag's first character).
HWND MakeWindow(const char *tag, DWORD style, int x, int y, int cx, int cy, HWND parent);
HWND MakeWindowEx(DWORD exStyle, const char *tag, DWORD style, int x, int y, int cx, int cy,
                  HWND parent);
void TagWindow(HWND hwnd, const char *tag);
const char *TagOf(HWND hwnd);
// Collects, between start and stop, the messages the logging windows receive, as
// "NAME:tag(details)" items separated by spaces; WM_PAINT is followed by "(fErase)". Left out:
// WM_MOUSEMOVE, WM_NCHITTEST (WM_SETCURSOR carries its result) and the WM_SETCURSOR of a move.
void LogStart(void);
const char *LogStop(void);
// The log of one call, pumped or not, under one probe id.
#define LOGGED(id, pump, call)                                                                     \
    do {                                                                                           \
        LogStart();                                                                                \
        call;                                                                                      \
        if (pump)                                                                                  \
            Pump();                                                                                \
        Probe(id, "%s", LogStop());                                                                \
    } while (0)
// The styles of the window probes' top-level windows and children.
#define TOP_STYLE   (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
#define CHILD_STYLE (WS_CHILD | WS_VISIBLE)
// The tagged top-level windows from the top of the z-order down, as one probe.
void ProbeZOrder(const char *id);
// Logs WM_TIMER, WM_SETTEXT, WM_STYLECHANGING/ED, WM_CANCELMODE and WM_USER + 1..4 as well.
void LogExtraMessages(BOOL on);

void ProbeWindows(void);
void ProbeInput(void);
void ProbePointer(void);
void ProbePainting(void);
void ProbeWindowData(void);
void ProbeLifecycle(void);
void ProbeRegistry(void);
void ProbeSystem(void);
void ProbeFormat(void);
void ProbeGdi(void);
// Ellipses of every box size of a grid, with the black pen and with none.
void ProbeEllipseShapes(void);
void ProbeText(void);
// Icons: made, drawn, loaded, and shown in captions.
void ProbeIcons(void);
void ProbeLibrary(HINSTANCE library);
// Dialogs, the standard buttons and the library's tips on a dialog.
void ProbeDialogs(HINSTANCE library);
// Where check boxes and radio buttons put their box and text.
void ProbeCheckBoxes(void);
// The column slider; the library's classes are registered already.
void ProbeSlider(HINSTANCE library);
// The bitmap button and the window calls it leans on; its class is registered already.
void ProbeButton(HINSTANCE library);

#endif
