// HVStatusClass: a status bar with a status text, an optional count and a clock, painted by
// MsgTimer. Its two SText fields hold the texts as their window texts: field 1 lies over the
// bar and draws a raised frame just inside its edge, field 2 stays 0 by 0 and is never seen.
//
// The bar keeps no per-window state. Its drawing objects (two brushes and a font), its height
// and the handles of the newest bar's fields are library-wide (status_tools.cpp): made by
// statusCreateTools, deleted when a bar is destroyed, and made again by the next bar that is
// created or painted.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "frame/trace.h"
#include "util/format.h"
#include "controls/status/status_tools.h"

#define STATUS_FIELD_STYLE (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS)
#define STATUS_BLOCK_SIZE  255  // an update's text block: 254 characters and a zero
#define STATUS_YIELD_COUNT 3    // messages an update dispatches, so the bar repaints

static_assert(STATUS_FIELD_STYLE == 0x54000000, "field window style");

// ---- Texts ----------------------------------------------------------------------------------

// Formats into a block of its own and gives the text to the newest bar's field, then lets the
// bar repaint before returning. Without the block nothing changes.
static void StatusUpdateField(HWND field, HWND hwndBar, LPCSTR format, va_list args)
{
    HGLOBAL hBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, STATUS_BLOCK_SIZE);
    if (hBlock == NULL) {
        HV_TRACE("HVStatusClass: no block for an update's text; the field keeps its text");
        return;
    }
    LPSTR text = (LPSTR)GlobalLock(hBlock);
    if (text != NULL) {
        // A longer text is cut to the block's 254 characters.
        FormatTextV(text, STATUS_BLOCK_SIZE, format, args);
        // A field that is gone (null) takes no text.
        SetWindowTextA(field, text);
        InvalidateRect(hwndBar, NULL, FALSE);
        MyDialogYield(STATUS_YIELD_COUNT);
        GlobalUnlock(hBlock);
    }
    GlobalFree(hBlock);
}

extern "C" void __cdecl statusUpdateStatus(HWND hwndBar, LPCSTR format, ...)
{
    va_list args;
    va_start(args, format);
    StatusUpdateField(statusTextWnd, hwndBar, format, args);
    va_end(args);
}

extern "C" void __cdecl statusUpdateCount(HWND hwndBar, LPCSTR format, ...)
{
    va_list args;
    va_start(args, format);
    StatusUpdateField(statusCountWnd, hwndBar, format, args);
    va_end(args);
}

// ---- Field window ---------------------------------------------------------------------------

extern "C" void WINAPI PaintText(HWND hwndField, HDC hdc)
{
    StatusNeedTools();
    RECT rc;
    GetClientRect(hwndField, &rc);
    int w = rc.right;
    int h = rc.bottom;
    SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    HGDIOBJ oldFont = SelectObject(hdc, statusFont);
    HGDIOBJ oldBrush = SelectObject(hdc, statusHighlightBrush);
    PatBlt(hdc, 0, 0, 1, h, PATCOPY);
    PatBlt(hdc, 0, 0, w, 1, PATCOPY);
    SelectObject(hdc, statusShadowBrush);
    PatBlt(hdc, w - 1, 1, 1, h - 1, PATCOPY);
    PatBlt(hdc, 1, h - 1, w - 1, 1, PATCOPY);
    if (oldFont != NULL)
        SelectObject(hdc, oldFont);
    if (oldBrush != NULL)
        SelectObject(hdc, oldBrush);
}

static void FieldPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc != NULL)
        PaintText(hwnd, hdc);
    EndPaint(hwnd, &ps);
}

// The field frames itself again at once when its text changes; the texts themselves are drawn
// by the bar.
static LRESULT FieldSetText(HWND hwnd, LPARAM lParam)
{
    DefWindowProcA(hwnd, WM_SETTEXT, 0, lParam);
    InvalidateRect(hwnd, NULL, TRUE);
    UpdateWindow(hwnd);
    return 0;
}

// A field that goes, with its bar or alone, takes its handle with it, so that no update
// reaches whatever window gets that handle next.
static void FieldDestroy(HWND hwnd)
{
    if (statusTextWnd == hwnd)
        statusTextWnd = NULL;
    if (statusCountWnd == hwnd)
        statusCountWnd = NULL;
}

extern "C" LRESULT WINAPI fnText(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    // Reports 0, not the default TRUE: SetWindowTextA on a field says it failed.
    case WM_SETTEXT:
        return FieldSetText(hwnd, lParam);
    case WM_PAINT:
        FieldPaint(hwnd);
        return 0;
    // Never erased: the boxes the bar drew beneath show through.
    case WM_ERASEBKGND:
        return 0;
    case WM_DESTROY:
        FieldDestroy(hwnd);
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// ---- Bar window -----------------------------------------------------------------------------

static HWND StatusCreateField(HWND hwndBar, int id)
{
    HINSTANCE hInstance = (HINSTANCE)(UINT_PTR)GetWindowLongA(hwndBar, GWL_HINSTANCE);
    return CreateWindowExA(0, HV_STEXT_CLASS, "", STATUS_FIELD_STYLE, 0, 0, 0, 0, hwndBar,
                           (HMENU)(UINT_PTR)id, hInstance, NULL);
}

// The newest bar's fields replace the handles of any earlier bar. -1 refuses the bar.
static LRESULT StatusCreate(HWND hwnd)
{
    StatusNeedTools();
    statusTextWnd = StatusCreateField(hwnd, HV_STATUS_TEXT_ID);
    if (statusTextWnd == NULL)
        return -1;
    statusCountWnd = StatusCreateField(hwnd, HV_STATUS_COUNT_ID);
    if (statusCountWnd == NULL)
        return -1;
    return 0;
}

// Only the status text field is laid over the bar; the count field stays 0 by 0.
static void StatusSize(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    MoveWindow(statusTextWnd, 2, 1, rc.right - 4, rc.bottom - 2, TRUE);
    InvalidateRect(hwnd, NULL, TRUE);
}

static void StatusPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    MsgTimer(hwnd);
    EndPaint(hwnd, &ps);
}

// Every message goes on to the default procedure after its handling, except a refused
// creation.
extern "C" LRESULT WINAPI statusWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        if (StatusCreate(hwnd) == -1)
            return -1;
        break;
    case WM_DESTROY:
        statusDeleteTools();
        break;
    case WM_SIZE:
        StatusSize(hwnd);
        break;
    case WM_PAINT:
        StatusPaint(hwnd);
        break;
    case WM_SYSCOLORCHANGE:
        statusDeleteTools();
        statusCreateTools();
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// ---- Registration ---------------------------------------------------------------------------

extern "C" int __cdecl statusInit(HINSTANCE hInstance, int previousInstance)
{
    statusCreateTools();
    if (previousInstance != 0)
        return 1;
    if (RegisterControlClass(hInstance, CLASS_STATUS, statusWndProc) == 0)
        return 0;
    if (RegisterControlClass(hInstance, CLASS_STEXT, fnText) == 0)
        return 0;
    return 1;
}
