// Library-wide values and the conventions every control shares: how a class is registered,
// how its background is chosen and how one-pixel 3-D edges are drawn.
#ifndef HVCTRL32_FRAME_H
#define HVCTRL32_FRAME_H

#include <windows.h>

// The three module handles live beside the one routine that writes each: the library's own in
// dllmain.cpp (DllMain writes it, nothing reads it), the column slider's in slider.cpp
// (RegisterHeader's, for the "MOVING" cursor) and the calendar's in calendar.cpp (InitCalendar's,
// for the changer child).

// The class background of the controls that follow the system's look: the window colour
// before version 3.95, the button face from 3.95 on.
HBRUSH VersionBackground(void);

// How a class's background brush is chosen at registration.
enum ClassBackground {
    CLASS_BG_VERSION,     // VersionBackground()
    CLASS_BG_BTNFACE,     // COLOR_BTNFACE + 1 on every version
    CLASS_BG_NULL_BRUSH,  // the stock NULL_BRUSH
    CLASS_BG_BLACK_BRUSH  // the stock BLACK_BRUSH
};

// One row of the class table: everything RegisterClassA is given except the window
// procedure and the module, which belong to the control and to the caller.
struct ControlClass {
    LPCSTR name;
    UINT style;
    int clsExtra;
    int wndExtra;
    LPCSTR cursor;  // a predefined cursor (IDC_*), or NULL for no class cursor
    ClassBackground background;
};

// The rows, in the order InitControls registers them.
enum ControlClassIndex {
    CLASS_DIPS,
    CLASS_BUMPS,
    CLASS_BMPBUTTON,
    CLASS_GASGAUGE,
    CLASS_SLIDER,
    CLASS_STATUS,
    CLASS_STEXT,
    CLASS_TIPS,
    CLASS_TIMEDISPLAY,
    CLASS_CALENDAR,
    CLASS_CHANGER,
    CLASS_COUNT
};

extern const ControlClass g_ControlClasses[CLASS_COUNT];

// Registers the class of row `index` for `hInstance` with `wndProc`; the class atom
// zero-extended, or 0 when RegisterClassA refuses (for example a second registration).
ATOM RegisterControlClass(HINSTANCE hInstance, int index, WNDPROC wndProc);

// DrawBevel modes.
#define BEVEL_FLAT   0
#define BEVEL_SUNKEN 1
#define BEVEL_RAISED 2

// TRUE while the window still exists and offset 0 of its extra bytes still holds `block`, the
// state block (handle or address) a control had before it sent a message: the host may destroy
// the control inside any message the control sends it, and the block goes with the window.
inline BOOL StillHoldsState(HWND hwnd, const void *block)
{
    return IsWindow(hwnd) && (const void *)(UINT_PTR)GetWindowLongA(hwnd, 0) == block;
}

// A one-pixel 3-D edge on the rectangle (right and bottom exclusive) in the system colours of
// the moment. Another mode draws nothing. The DC's pen is left as it was found; a pen that
// cannot be made loses only its own lines.
void DrawBevel(HDC hdc, int left, int top, int right, int bottom, int mode);

// The pen discipline of every routine that draws lines: it first selects a stock pen and
// remembers what that returned (a created pen may be null, and selecting null returns null, so
// the first created pen can never be what is remembered), then draws each group of lines only
// when UsePen selected that group's pen. A pen that could not be made loses its own lines and
// nothing else: they are never drawn with whatever pen was left selected.
inline BOOL UsePen(HDC hdc, HPEN pen)
{
    return pen != NULL && SelectObject(hdc, pen) != NULL;
}

// The pens of a 3-D edge, one pixel wide in the system colours of the moment, and the pen the
// DC had before MakeBevelPens selected the stock black pen. A pen that could not be made is
// null and UsePen refuses it; ReleaseBevelPens puts `previous` back and deletes the rest.
typedef struct BevelPens {
    HGDIOBJ previous;
    HPEN highlight;
    HPEN face;
    HPEN shadow;
} BevelPens;

// The order the pens are made in, which decides which one an injected failure takes.
enum BevelPenOrder {
    BEVEL_PENS_HIGHLIGHT_FACE_SHADOW,  // DrawBevel's order
    BEVEL_PENS_HIGHLIGHT_SHADOW_FACE,
    BEVEL_PENS_HIGHLIGHT_SHADOW        // no face pen is made
};

void MakeBevelPens(HDC hdc, int order, BevelPens *pens);
void ReleaseBevelPens(HDC hdc, const BevelPens *pens);

#endif
