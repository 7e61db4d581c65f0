// HVCalendarWindowChanger: the strip across the top of a calendar with its month and year
// caption, single arrows stepping the month and double arrows stepping the year. It keeps its
// own month and year and tells its parent, the calendar, of every step.
//
// The ChangerState block is taken from the process heap at WM_NCCREATE (or WM_CREATE if that
// found none), its address kept at offset 0 of the window extra bytes, and freed at
// WM_NCDESTROY. The parent may destroy the changer while it handles a step, so after each
// message sent to it the changer first makes sure that it still lives.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "frame/trace.h"
#include "controls/calendar/calendar.h"

#define CHANGER_ARROW_WIDTH 20
#define CHANGER_ARROW_LEFT  1
#define CHANGER_ARROW_RIGHT 0

typedef struct ChangerState {
    int month;  // index into MonthNames only after a range check
    int year;
} ChangerState;

typedef enum ChangerArea {
    CHANGER_PREV_MONTH,
    CHANGER_PREV_YEAR,
    CHANGER_MIDDLE,
    CHANGER_NEXT_YEAR,
    CHANGER_NEXT_MONTH
} ChangerArea;

static ChangerState* ChangerGetState(HWND hwnd)
{
    return (ChangerState*)GetWindowLongA(hwnd, 0);
}

// ---- Layout ------------------------------------------------------------------------------

// The client columns of an area; every area spans the full height.
static void ChangerAreaRect(HWND hwnd, ChangerArea area, RECT* rect)
{
    RECT client;
    GetClientRect(hwnd, &client);
    int w = client.right;
    int a = CHANGER_ARROW_WIDTH;
    int left = 0, right = 0;
    switch (area) {
    case CHANGER_PREV_MONTH:
        left = 0;
        right = a;
        break;
    case CHANGER_PREV_YEAR:
        left = a;
        right = 2 * a;
        break;
    case CHANGER_MIDDLE:
        left = 2 * a;
        right = w - 2 * a;
        break;
    case CHANGER_NEXT_YEAR:
        left = w - 2 * a;
        right = w - a;
        break;
    case CHANGER_NEXT_MONTH:
        left = w - a;
        right = w;
        break;
    }
    SetRect(rect, left, 0, right, client.bottom);
}

static BOOL ChangerHit(HWND hwnd, ChangerArea area, POINT pt)
{
    RECT rect;
    ChangerAreaRect(hwnd, area, &rect);
    return PtInRect(&rect, pt);
}

// ---- Painting ----------------------------------------------------------------------------

// A raised bar with a black outline; the outline's bottom row lies just outside the client.
static void DrawChangerFrame(HDC hdc, HPEN whitePen, HPEN shadowPen, int left, int top, int right,
                             int bottom)
{
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    MoveToEx(hdc, left, top, NULL);
    LineTo(hdc, right - 1, top);
    LineTo(hdc, right - 1, bottom);
    LineTo(hdc, left, bottom);
    LineTo(hdc, left, top);

    if (UsePen(hdc, shadowPen)) {
        MoveToEx(hdc, left + 1, bottom - 1, NULL);
        LineTo(hdc, right - 2, bottom - 1);
        LineTo(hdc, right - 2, top);
        MoveToEx(hdc, left + 2, bottom - 2, NULL);
        LineTo(hdc, right - 3, bottom - 2);
        LineTo(hdc, right - 3, top + 1);
    }

    if (UsePen(hdc, whitePen)) {
        MoveToEx(hdc, left + 1, bottom - 2, NULL);
        LineTo(hdc, left + 1, top + 1);
        LineTo(hdc, right - 2, top + 1);
    }

    SelectObject(hdc, oldPen);
}

static void ChangerPaintTriangle(HDC hdc, int brush, const POINT* points)
{
    SelectObject(hdc, GetStockObject(brush));
    HRGN region = CreatePolygonRgn(points, 3, ALTERNATE);
    SelectObject(hdc, region);
    PaintRgn(hdc, region);
    DeleteObject(region);
}

// An embossed triangle: white, grey, then black on top, each shifted toward the point.
// The last brush and clipping region stay selected; nothing is drawn after the arrows.
static void DrawChangerArrow(HDC hdc, int left, int top, int right, int bottom, int direction)
{
    if (direction != CHANGER_ARROW_LEFT && direction != CHANGER_ARROW_RIGHT)
        return;
    int m = bottom / 2;
    static const int brushes[3] = { WHITE_BRUSH, GRAY_BRUSH, BLACK_BRUSH };
    // Per triangle: the base's inset from the far side, and how far the whole triangle is
    // shifted down and toward the point from the white one.
    static const int baseInset[3] = { 3, 5, 4 };
    static const int shift[3] = { 0, 2, 1 };
    for (int i = 0; i < 3; i++) {
        POINT pts[3];
        int tipInset = 3 - shift[i];
        if (direction == CHANGER_ARROW_LEFT) {
            pts[0].x = right - baseInset[i];
            pts[1].x = left + tipInset;
            pts[2].x = right - baseInset[i];
        } else {
            pts[0].x = left + baseInset[i];
            pts[1].x = right - tipInset;
            pts[2].x = left + baseInset[i];
        }
        pts[0].y = top + shift[i];
        pts[1].y = m + 1 + shift[i];
        pts[2].y = 2 * m - 2 + shift[i];
        ChangerPaintTriangle(hdc, brushes[i], pts);
    }
}

static void ChangerPaint(HWND hwnd, const ChangerState* state)
{
    HPEN shadowPen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HPEN whitePen = (HPEN)GetStockObject(WHITE_PEN);

    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (!hdc) {
        EndPaint(hwnd, &ps);
        DeleteObject(shadowPen);
        return;
    }
    RECT rect;
    GetClientRect(hwnd, &rect);
    SelectObject(hdc, GetStockObject(ANSI_VAR_FONT));
    DrawChangerFrame(hdc, whitePen, shadowPen, rect.left, rect.top, rect.right, rect.bottom);

    InflateRect(&rect, -2, -2);
    UINT oldAlign = SetTextAlign(hdc, TA_CENTER);
    SetBkColor(hdc, GetSysColor(COLOR_3DLIGHT));

    // A month index from a host may be anything; only 0-11 have a name.
    char caption[64];
    int length;
    if (state->month >= 0 && state->month < 12)
        length = wsprintfA(caption, "%s %d", MonthNames[state->month], state->year);
    else
        length = wsprintfA(caption, "%d", state->year);
    // Half the width from the window's left edge, not from the rectangle's.
    ExtTextOutA(hdc, (rect.right - rect.left) / 2, rect.top, ETO_OPAQUE | ETO_CLIPPED, &rect,
                caption, (UINT)length, NULL);

    InflateRect(&rect, -3, -2);
    int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    DrawChangerArrow(hdc, l, t, l + 10, b, CHANGER_ARROW_LEFT);
    DrawChangerArrow(hdc, l + 20, t, l + 30, b, CHANGER_ARROW_LEFT);
    DrawChangerArrow(hdc, l + 15, t, l + 25, b, CHANGER_ARROW_LEFT);
    DrawChangerArrow(hdc, r - 10, t, r, b, CHANGER_ARROW_RIGHT);
    DrawChangerArrow(hdc, r - 30, t, r - 20, b, CHANGER_ARROW_RIGHT);
    DrawChangerArrow(hdc, r - 25, t, r - 15, b, CHANGER_ARROW_RIGHT);

    SetTextAlign(hdc, oldAlign);
    EndPaint(hwnd, &ps);
    DeleteObject(shadowPen);
}

// ---- Input -------------------------------------------------------------------------------

// FALSE when the parent destroyed the changer while it handled the message: the state is
// gone with it.
static BOOL ChangerTell(HWND hwnd, const ChangerState* state, UINT msg, int value)
{
    SendMessageA(GetParent(hwnd), msg, (WPARAM)value, 0);
    return StillHoldsState(hwnd, state);
}

// The step functions return FALSE when the changer is gone.
static BOOL ChangerStepMonth(HWND hwnd, ChangerState* state, int delta)
{
    // A host's month index may lie above 11: stepping on from there wraps to January of the
    // next year, as from December.
    BOOL wraps = delta < 0 ? state->month <= 0 : state->month >= 11;
    if (!wraps) {
        state->month += delta;
        if (!ChangerTell(hwnd, state, CLM_SETMONTH, state->month))
            return FALSE;
    } else {
        state->month = delta < 0 ? 11 : 0;
        state->year += delta;
        if (!ChangerTell(hwnd, state, CLM_SETYEAR, state->year) ||
            !ChangerTell(hwnd, state, CLM_SETMONTH, state->month))
            return FALSE;
    }
    InvalidateRect(hwnd, NULL, TRUE);
    return TRUE;
}

static BOOL ChangerStepYear(HWND hwnd, ChangerState* state, int delta)
{
    state->year += delta;
    if (!ChangerTell(hwnd, state, CLM_SETYEAR, state->year))
        return FALSE;
    InvalidateRect(hwnd, NULL, TRUE);
    return TRUE;
}

static POINT ChangerPoint(LPARAM lParam)
{
    POINT pt;
    pt.x = LOWORD(lParam);
    pt.y = HIWORD(lParam);
    return pt;
}

// Four independent tests: in a changer under 80 pixels wide one click can make two steps.
static void ChangerButtonDown(HWND hwnd, ChangerState* state, LPARAM lParam)
{
    POINT pt = ChangerPoint(lParam);
    if (ChangerHit(hwnd, CHANGER_PREV_MONTH, pt) && !ChangerStepMonth(hwnd, state, -1))
        return;
    if (ChangerHit(hwnd, CHANGER_NEXT_MONTH, pt) && !ChangerStepMonth(hwnd, state, +1))
        return;
    if (ChangerHit(hwnd, CHANGER_NEXT_YEAR, pt) && !ChangerStepYear(hwnd, state, +1))
        return;
    if (ChangerHit(hwnd, CHANGER_PREV_YEAR, pt))
        ChangerStepYear(hwnd, state, -1);
}

static void ChangerDoubleClick(HWND hwnd, ChangerState* state, LPARAM lParam)
{
    if (!ChangerHit(hwnd, CHANGER_MIDDLE, ChangerPoint(lParam)))
        return;
    CalendarDay today = Today();
    state->year = today.year;
    state->month = today.month;
    ChangerTell(hwnd, state, CLM_TODAY, state->month);
}

// ---- Lifecycle ---------------------------------------------------------------------------

static LRESULT ChangerCreate(HWND hwnd)
{
    ChangerState* state = ChangerGetState(hwnd);
    if (!state) {
        state = (ChangerState*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(ChangerState));
        if (!state) {
            HV_TRACE("HVCalendarWindowChanger %08X: no state block; it will show nothing",
                     (UINT)(UINT_PTR)hwnd);
            return 0;
        }
        SetWindowLongA(hwnd, 0, (LONG)state);
    }
    CalendarDay today = Today();
    state->month = today.month;
    state->year = today.year;
    return 1;
}

static void ChangerDestroy(HWND hwnd, ChangerState* state)
{
    SetWindowLongA(hwnd, 0, 0);
    HeapFree(GetProcessHeap(), 0, state);
}

LRESULT CALLBACK ChangerWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE || msg == WM_CREATE)
        return ChangerCreate(hwnd);

    ChangerState* state = ChangerGetState(hwnd);
    switch (msg) {
    case WM_SIZE:
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        if (!state) {
            PAINTSTRUCT ps;
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 1;
        }
        ChangerPaint(hwnd, state);
        return 0;
    case WM_NCDESTROY:
        if (!state)
            return 1;
        ChangerDestroy(hwnd, state);
        return 0;
    case WM_LBUTTONDOWN:
        if (state)
            ChangerButtonDown(hwnd, state, lParam);
        return state ? 0 : 1;
    case WM_LBUTTONDBLCLK:
        if (!state)
            return 1;
        ChangerDoubleClick(hwnd, state, lParam);
        return 0;
    case CLM_SETMONTH:
        if (state)
            state->month = LOWORD(wParam);
        return 1;
    case CLM_SETYEAR:
        if (state)
            state->year = LOWORD(wParam);
        return 1;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}
