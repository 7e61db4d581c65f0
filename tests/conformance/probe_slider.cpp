// Column slider probes: its placement, the frames it paints, a divider drag with its line,
// confinement and notifications, the pointer shape over a divider, and the end of a drag when
// the capture goes elsewhere or the header is destroyed. Mouse messages are sent, so nothing
// depends on real input.
#include <windows.h>
#include <string.h>

#include "hvctrl32.h"

#include "conform.h"

#define SLIDER_NOTIFY_CLASS "HVConformSliderNotify"

static char g_sliderMap[4096];
static char g_notes[512];

static LRESULT CALLBACK SliderNotifyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const char *name = msg == SLN_BEGINDRAG     ? "BEGINDRAG"
                       : msg == SLN_DRAGUPDATE  ? "DRAGUPDATE"
                       : msg == SLN_COLUMNCLICK ? "COLUMNCLICK"
                                                : NULL;
    if (name == NULL)
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    if (msg == SLN_COLUMNCLICK)
        TextAppend(g_notes, sizeof g_notes, "%s(%u) ", name, (UINT)wParam);
    else
        TextAppend(g_notes, sizeof g_notes, "%s ", name);
    return 0;
}

static const char *SliderNotes(void)
{
    size_t n = strlen(g_notes);
    if (n > 0 && g_notes[n - 1] == ' ')
        g_notes[n - 1] = '\0';
    return g_notes;
}

static void SliderPositions(HWND header, char *out, size_t size)
{
    out[0] = '\0';
    int count = (int)SendMessageA(header, SLM_GETCOLUMNCOUNT, 0, 0);
    for (int i = 0; i < count; i++)
        TextAppend(out, size, i ? ",%d" : "%d", (int)SendMessageA(header, SLM_GETCOLUMNPOS, i, 0));
}

static void SliderPicture(const char *id, HWND header)
{
    RECT rc;
    GetClientRect(header, &rc);
    HDC hdc = GetDC(NULL);
    POINT origin = { 0, 0 };
    ClientToScreen(header, &origin);
    PixelMap(hdc, origin.x, origin.y, rc.right, rc.bottom, g_sliderMap, sizeof g_sliderMap);
    ReleaseDC(NULL, hdc);
    Probe(id, "%s", g_sliderMap);
}

static BOOL SliderClipped(void)
{
    RECT rc;
    GetClipCursor(&rc);
    return rc.left != 0 || rc.top != 0 || rc.right != GetSystemMetrics(SM_CXSCREEN) ||
           rc.bottom != GetSystemMetrics(SM_CYSCREEN);
}

// Created so that it ends at (10, y) with a client of cx x cy.
static HWND MakeHeader(HWND host, HINSTANCE library, int y, int cx, int cy, int count,
                       const char *text)
{
    HWND header = CreateWindowExA(0, HV_SLIDER_CLASS, NULL, WS_CHILD | WS_VISIBLE, 10, y + 2,
                                  cx - 1, cy - 2, host, NULL, library, NULL);
    SendMessageA(header, SLM_SETCOLUMNCOUNT, count, 0);
    for (int i = 0; text != NULL && i < count; i++)
        SendMessageA(header, SLM_SETCOLUMNTEXT, i, (LPARAM)text);
    return header;
}

static void ProbeSliderFrames(HWND host, HINSTANCE library)
{
    HWND header = MakeHeader(host, library, 10, 20, 8, 2, "");
    SendMessageA(header, SLM_SETBKCOLOR, 0, RGB(255, 0, 0));
    Pump();
    SliderPicture("lib.slider.frames.raised", header);
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 4));
    Pump();
    SliderPicture("lib.slider.frames.pressed", header);
    SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(3, 4));
    Pump();
    Probe("lib.slider.frames.class-brush", "%lu",
          (unsigned long)GetClassLongA(header, GCL_HBRBACKGROUND));
    DestroyWindow(header);
}

static void ProbeSliderDrag(HWND host, HINSTANCE library, HWND notify)
{
    char places[64];
    HWND header = MakeHeader(host, library, 40, 300, 12, 3, "");
    SendMessageA(header, SLM_SETNOTIFYWND, (WPARAM)notify, 0);
    RECT rc;
    GetWindowRect(header, &rc);
    MapWindowPoints(NULL, host, (POINT *)&rc, 2);
    Probe("lib.slider.create-rect", "%ld,%ld,%ld,%ld", rc.left, rc.top, rc.right, rc.bottom);
    Pump();

    SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(98, 5));
    HCURSOR moving = LoadCursorA(library, "MOVING");
    Probe("lib.slider.cursor.divider", "%s", GetCursor() == moving && moving ? "moving" : "other");
    SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(101, 5));
    Probe("lib.slider.cursor.beside", "%s",
          GetCursor() == LoadCursorA(NULL, IDC_ARROW) ? "arrow" : "other");

    // The pointer where the press is, so that confining it does not move it.
    POINT at = { 98, 5 };
    ClientToScreen(header, &at);
    MouseAt(at.x, at.y, 0);
    Pump();
    g_notes[0] = '\0';
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(98, 5));
    RECT clip;
    GetClipCursor(&clip);
    POINT origin = { 0, 0 };
    ClientToScreen(header, &origin);
    Probe("lib.slider.drag.press", "notes=%s capture=%d clip=%ld,%ld,%ld,%ld", SliderNotes(),
          GetCapture() == header, clip.left - origin.x, clip.top - origin.y, clip.right - origin.x,
          clip.bottom - origin.y);
    // Read through the header's own DC: what was drawn outside of painting need not have
    // reached the screen yet.
    HDC own = GetDC(header);
    PixelMap(own, 96, 0, 7, 12, g_sliderMap, sizeof g_sliderMap);
    ReleaseDC(header, own);
    Probe("lib.slider.drag.line", "%s", g_sliderMap);
    g_notes[0] = '\0';
    SendMessageA(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(149, 5));
    TextAppend(g_notes, sizeof g_notes, "| ");
    // Only what was posted to the notify window: a report of the real pointer reaching the
    // header now would be a step of the drag.
    MSG msg;
    while (PeekMessageA(&msg, notify, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
    SliderPositions(header, places, sizeof places);
    Probe("lib.slider.drag.move", "notes=%s positions=%s", SliderNotes(), places);
    g_notes[0] = '\0';
    SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(149, 5));
    Probe("lib.slider.drag.release", "notes=%s capture=%d clipped=%d", SliderNotes(),
          GetCapture() != NULL, SliderClipped());
    Pump();

    // With Shift only the divider moves; the capture taken away ends the drag.
    MouseAt(at.x + 52, at.y, 0);
    Pump();
    g_notes[0] = '\0';
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(149, 5));
    SendMessageA(header, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(200, 5));
    SetCapture(notify);
    SendMessageA(header, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(250, 5));
    Pump();
    SliderPositions(header, places, sizeof places);
    Probe("lib.slider.drag.capture-lost", "notes=%s positions=%s clipped=%d", SliderNotes(), places,
          SliderClipped());
    ReleaseCapture();

    // A click: press and release on the first column.
    g_notes[0] = '\0';
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(120, 5));
    SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(120, 5));
    Probe("lib.slider.click", "notes=%s capture=%d", SliderNotes(), GetCapture() != NULL);
    g_notes[0] = '\0';
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(201, 5));
    DestroyWindow(header);
    Probe("lib.slider.drag.destroyed", "notes=%s capture=%d", SliderNotes(), GetCapture() != NULL);
    Pump();
}

void ProbeSlider(HINSTANCE library)
{
    if (!ProbeWanted("lib.slider"))
        return;
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = SliderNotifyProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = SLIDER_NOTIFY_CLASS;
    RegisterClassA(&wc);
    HWND notify = CreateWindowExA(0, SLIDER_NOTIFY_CLASS, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                                  GetModuleHandleA(NULL), NULL);
    HWND host = CreateWindowExA(0, CONFORM_LOG_CLASS, "slider host", WS_POPUP | WS_VISIBLE, 50, 50,
                                420, 100, NULL, NULL, GetModuleHandleA(NULL), NULL);
    TagWindow(host, "S");
    Pump();
    ProbeSliderFrames(host, library);
    ProbeSliderDrag(host, library, notify);
    DestroyWindow(host);
    DestroyWindow(notify);
    Pump();
}
