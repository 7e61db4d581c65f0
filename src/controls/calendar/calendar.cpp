// HVCalendarWindow: one month as a grid of a weekday head row over six week rows, with the
// month and year changer across its top.
//
// The CalendarState block is taken from the process heap at WM_CREATE, its address kept at
// offset 0 of the window extra bytes, and freed at WM_NCDESTROY together with the two fonts.
// The notification record is not part of the block: it outlives the window (calendar_records).
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "frame/trace.h"
#include "controls/calendar/calendar.h"
#include "controls/calendar/calendar_records.h"
#include "frame/registration.h"

#define CALENDAR_CELLS      49
#define CALENDAR_DAY_CELLS  42
#define CALENDAR_GRID_LEFT  4
#define CALENDAR_GRID_TOP   20
#define CALENDAR_ERASE_SKIP 22  // rows behind the changer that the erase leaves alone

// The module InitCalendar was given; each calendar creates its changer child with it.
static HINSTANCE g_hCalendarInstance;

typedef struct CalendarState {
    int gridWidth;
    int month;  // index 0-11 when set by the changer; any value from a host
    int year;
    int selectedDay;
    int dayCount;
    int startCell;
    HFONT dayFont;
    HFONT headFont;
    HWND changer;
    RECT cells[CALENDAR_CELLS];  // row by row; row 0 is the head row
    CalendarDate* record;
} CalendarState;

static CalendarState* CalendarGetState(HWND hwnd)
{
    return (CalendarState*)GetWindowLongA(hwnd, 0);
}

// ---- Layout ------------------------------------------------------------------------------

static void CalendarLayout(CalendarState* state, int cellWidth, int cellHeight)
{
    for (int row = 0; row < 7; row++) {
        for (int col = 0; col < 7; col++) {
            RECT* cell = &state->cells[row * 7 + col];
            cell->left = CALENDAR_GRID_LEFT + col * cellWidth;
            cell->right = cell->left + cellWidth;
            cell->top = CALENDAR_GRID_TOP + row * cellHeight;
            cell->bottom = cell->top + cellHeight;
        }
    }
    state->gridWidth = 7 * cellWidth + 8;
}

// Day count and start cell follow the month and year whenever either is set.
static void CalendarFollowMonth(CalendarState* state)
{
    state->startCell = MonthStartCell(state->year, state->month);
    state->dayCount = DaysInMonth(state->year, state->month);
}

// Today's day, month and year, with the day count and start cell that follow from them.
static void CalendarTakeToday(CalendarState* state)
{
    CalendarDay today = Today();
    state->selectedDay = today.day;
    state->month = today.month;
    state->year = today.year;
    CalendarFollowMonth(state);
}

// Cell of day position 1-42 (row 1 column 0 is position 1).
static const RECT* CalendarDayCell(const CalendarState* state, int position)
{
    return &state->cells[7 + position - 1];
}

// ---- Notification ------------------------------------------------------------------------

// The host's record counts months from 1; bytes 0 to 11 are the host's and stay as they are.
static void CalendarFillDate(const CalendarState* state, CalendarDate* date)
{
    date->cdDay = state->selectedDay;
    date->cdMonth = (int)((unsigned int)state->month + 1u);
    date->cdYear = state->year;
}

static void CalendarNotify(HWND hwnd, CalendarState* state)
{
    CalendarDate* record = state->record;
    CalendarFillDate(state, record);
    PostMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(CLN_DATECHANGED, 0), (LPARAM)record);
}

static void CalendarRepaint(HWND hwnd)
{
    InvalidateRect(hwnd, NULL, TRUE);
}

// ---- Painting ----------------------------------------------------------------------------

static HFONT CreateCalendarFont(HWND hwnd, BOOL bold, int points)
{
    LOGFONTA lf;
    ZeroMemory(&lf, sizeof lf);
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_STRING_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    lf.lfPitchAndFamily = 0x1A;
    lstrcpyA(lf.lfFaceName, "Arial");
    lf.lfWeight = bold ? 600 : 400;

    // Without a device context the display's resolution cannot be asked; 96 dots per inch is
    // the display default.
    int dotsPerInch = 96;
    HDC hdc = GetDC(hwnd);
    if (hdc) {
        dotsPerInch = GetDeviceCaps(hdc, LOGPIXELSY);
        ReleaseDC(hwnd, hdc);
    }
    lf.lfHeight = MulDiv(-points, dotsPerInch, 72);
    HFONT font = CreateFontIndirectA(&lf);
    if (font == NULL)
        HV_TRACE("HVCalendarWindow: no %d-point font; its text is drawn in the DC's font", points);
    return font;
}

// A two-pixel sunken edge with two one-pixel highlight rectangles inside it.
static void DrawCalendarFrame(HDC hdc, int left, int top, int right, int bottom)
{
    BevelPens pens;
    MakeBevelPens(hdc, BEVEL_PENS_HIGHLIGHT_FACE_SHADOW, &pens);

    if (UsePen(hdc, pens.shadow)) {
        MoveToEx(hdc, left, bottom - 1, NULL);
        LineTo(hdc, left, top);
        LineTo(hdc, right - 1, top);
    }

    SelectObject(hdc, GetStockObject(BLACK_PEN));
    MoveToEx(hdc, left + 1, bottom - 2, NULL);
    LineTo(hdc, left + 1, top + 1);
    LineTo(hdc, right - 2, top + 1);

    if (UsePen(hdc, pens.highlight)) {
        MoveToEx(hdc, right - 2, top, NULL);
        LineTo(hdc, right - 2, bottom - 1);
        LineTo(hdc, left, bottom - 1);
    }

    if (UsePen(hdc, pens.face)) {
        MoveToEx(hdc, right - 3, top + 1, NULL);
        LineTo(hdc, right - 3, bottom - 2);
        LineTo(hdc, left + 1, bottom - 2);
    }

    if (UsePen(hdc, pens.highlight)) {
        for (int inset = 2; inset <= 3; inset++) {
            MoveToEx(hdc, left + inset, top + inset, NULL);
            LineTo(hdc, right - 2 - inset, top + inset);
            LineTo(hdc, right - 2 - inset, bottom - 1 - inset);
            LineTo(hdc, left + inset, bottom - 1 - inset);
            LineTo(hdc, left + inset, top + inset);
        }
    }

    ReleaseBevelPens(hdc, &pens);
}

static void CalendarDrawCellText(HDC hdc, const RECT* cell, int lift, const char* text, int length)
{
    int x = cell->left + (cell->right - cell->left) / 2 + 1;
    int y = cell->top + (cell->bottom - cell->top) / 2 - lift;
    ExtTextOutA(hdc, x, y, ETO_OPAQUE | ETO_CLIPPED, cell, text, (UINT)length, NULL);
}

// Paints the head row and the 42 day cells; leading and trailing cells show the neighbouring
// months' numbers in grey. Host values of start cell and day count are used as they are, but
// only the 42 cells are ever read.
static void CalendarPaintCells(HDC hdc, const CalendarState* state)
{
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    SelectObject(hdc, state->headFont);
    UINT oldAlign = SetTextAlign(hdc, TA_CENTER | TA_TOP | TA_NOUPDATECP);

    for (int weekday = 0; weekday < 7; weekday++)
        CalendarDrawCellText(hdc, &state->cells[weekday], 6, WeekdayHeads[weekday],
                             lstrlenA(WeekdayHeads[weekday]));

    SelectObject(hdc, state->dayFont);
    int leading = state->startCell - 1;
    if (state->startCell < 1)
        leading = 0;
    if (leading > CALENDAR_DAY_CELLS)
        leading = CALENDAR_DAY_CELLS;
    int nextLeading = (int)((unsigned int)DaysInPreviousMonth(state->year, state->month) -
                            (unsigned int)leading + 1u);
    int counter = 1;
    int nextTrailing = 1;

    for (int position = 1; position <= CALENDAR_DAY_CELLS; position++) {
        int number;
        int runningDay;
        COLORREF textColor;
        if (position <= leading) {
            number = nextLeading;
            nextLeading = (int)((unsigned int)nextLeading + 1u);
            textColor = GetSysColor(COLOR_GRAYTEXT);
            runningDay = 0;
        } else if (counter > state->dayCount) {
            number = nextTrailing++;
            textColor = GetSysColor(COLOR_GRAYTEXT);
            runningDay = counter++;
        } else {
            number = counter;
            textColor = GetSysColor(COLOR_BTNTEXT);
            runningDay = counter++;
        }

        if (runningDay == state->selectedDay) {
            SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            SelectObject(hdc, state->headFont);
        } else {
            SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
            SetTextColor(hdc, textColor);
            SelectObject(hdc, state->dayFont);
        }

        char text[16];
        int length = wsprintfA(text, "%2d", number);
        CalendarDrawCellText(hdc, CalendarDayCell(state, position), 8, text, length);
    }

    SetTextAlign(hdc, oldAlign);
}

static void CalendarPaint(HWND hwnd, const CalendarState* state)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc && state) {
        CalendarPaintCells(hdc, state);
        RECT client;
        GetClientRect(hwnd, &client);
        DrawCalendarFrame(hdc, client.left, client.top, client.right, client.bottom);
    }
    EndPaint(hwnd, &ps);
}

// Fills everything below the changer's strip in the window colour.
static void CalendarEraseBackground(HWND hwnd, HDC hdc)
{
    RECT rect;
    GetClientRect(hwnd, &rect);
    rect.top += CALENDAR_ERASE_SKIP;
    SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
    ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &rect, NULL, 0, NULL);
}

// ---- Input -------------------------------------------------------------------------------

static void CalendarSelectAt(HWND hwnd, CalendarState* state, LPARAM lParam)
{
    POINT pt;
    pt.x = LOWORD(lParam);
    pt.y = HIWORD(lParam);

    int position = 0;
    for (int p = 1; p <= CALENDAR_DAY_CELLS; p++) {
        if (PtInRect(CalendarDayCell(state, p), pt)) {
            position = p;
            break;
        }
    }
    if (position == 0)
        return;

    // Greyed cells select nothing; computed wide so no host value can overflow.
    LONGLONG first = state->startCell;
    LONGLONG last = (LONGLONG)state->dayCount + state->startCell - 1;
    if (position < first || position > last)
        return;

    state->selectedDay = (int)(position - first + 1);
    InvalidateRect(hwnd, NULL, FALSE);
    CalendarNotify(hwnd, state);
}

// ---- Messages ----------------------------------------------------------------------------

static LRESULT CalendarCreate(HWND hwnd)
{
    // A second WM_CREATE (sent by a host) finds the block in place: everything it would make
    // already exists, so nothing is made again.
    if (GetWindowLongA(hwnd, 0) != 0)
        return 1;
    CalendarState* state =
        (CalendarState*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(CalendarState));
    if (!state) {
        HV_TRACE("HVCalendarWindow %08X: no state block; it will show nothing",
                 (UINT)(UINT_PTR)hwnd);
        return 0;
    }
    state->record = TakeCalendarRecord();
    if (!state->record) {
        HV_TRACE("HVCalendarWindow %08X: no date record; it will show nothing",
                 (UINT)(UINT_PTR)hwnd);
        HeapFree(GetProcessHeap(), 0, state);
        return 0;
    }

    RECT client;
    GetClientRect(hwnd, &client);
    int baseSize = (client.bottom + 20) / 18;
    state->dayFont = CreateCalendarFont(hwnd, FALSE, baseSize + 1);
    state->headFont = CreateCalendarFont(hwnd, TRUE, baseSize + 2);

    CalendarTakeToday(state);

    // The creation layout; the first WM_SIZE replaces it.
    CalendarLayout(state, client.right / 7, (client.bottom + 20) / 6);
    SetWindowLongA(hwnd, 0, (LONG)state);

    state->changer =
        CreateWindowExA(0, HVCALENDARCHANGER_CLASS, NULL, WS_CHILD | WS_VISIBLE, 1, 1,
                        state->gridWidth, 19, hwnd, (HMENU)0, g_hCalendarInstance, NULL);
    return 1;
}

static void CalendarSize(HWND hwnd, CalendarState* state, LPARAM lParam)
{
    int cx = LOWORD(lParam);
    int cy = HIWORD(lParam);
    CalendarLayout(state, (cx - 4) / 7, (cy - 20) / 7);

    RECT client;
    GetClientRect(hwnd, &client);
    if (state->gridWidth > client.right)
        state->gridWidth = client.right;

    SetWindowPos(state->changer, NULL, 0, 0, state->gridWidth - 3, 20,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CalendarRepaint(hwnd);
}

static void CalendarDestroy(HWND hwnd, CalendarState* state)
{
    DeleteObject(state->dayFont);
    DeleteObject(state->headFont);
    GiveBackCalendarRecord(state->record);
    SetWindowLongA(hwnd, 0, 0);
    HeapFree(GetProcessHeap(), 0, state);
}

// CLM_SETMONTH and CLM_SETYEAR: `field` is the month or the year of the state.
static LRESULT CalendarSetMonthOrYear(HWND hwnd, CalendarState* state, int* field, int value)
{
    if (*field == value)
        return value;
    *field = value;
    CalendarFollowMonth(state);
    if (state->selectedDay > state->dayCount)
        state->selectedDay = state->dayCount;
    CalendarRepaint(hwnd);
    CalendarNotify(hwnd, state);
    return 1;
}

static void CalendarSetToday(HWND hwnd, CalendarState* state)
{
    CalendarTakeToday(state);
    CalendarNotify(hwnd, state);
    CalendarRepaint(hwnd);
}

static LRESULT CalendarGetDate(const CalendarState* state, CalendarDate* date)
{
    if (date)
        CalendarFillDate(state, date);
    return state->selectedDay;
}

static void CalendarSetDate(HWND hwnd, CalendarState* state, const CalendarDate* date)
{
    if (!date)
        return;
    state->year = date->cdYear;
    state->month = (int)((unsigned int)date->cdMonth - 1u);
    state->selectedDay = date->cdDay;
    CalendarFollowMonth(state);
    SendMessageA(state->changer, CLM_SETYEAR, (WPARAM)state->year, 0);
    SendMessageA(state->changer, CLM_SETMONTH, (WPARAM)state->month, 0);
    CalendarRepaint(hwnd);
}

LRESULT CALLBACK CalendarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CREATE)
        return CalendarCreate(hwnd);
    if (msg == WM_ERASEBKGND) {
        CalendarEraseBackground(hwnd, (HDC)wParam);
        return 1;
    }

    CalendarState* state = CalendarGetState(hwnd);
    int value = LOWORD(wParam);
    switch (msg) {
    case WM_SIZE:
        if (state)
            CalendarSize(hwnd, state, lParam);
        return 0;
    case WM_PAINT:
        CalendarPaint(hwnd, state);
        return 0;
    case WM_NCDESTROY:
        if (state)
            CalendarDestroy(hwnd, state);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (state)
            CalendarSelectAt(hwnd, state, lParam);
        return 1;
    case CLM_SETDAY:
        if (!state)
            return 1;
        state->selectedDay = value;
        CalendarNotify(hwnd, state);
        CalendarRepaint(hwnd);
        return 1;
    case CLM_SETDAYCOUNT:
        if (!state)
            return 1;
        state->dayCount = value;
        if (state->selectedDay > value)
            state->selectedDay = value;
        CalendarRepaint(hwnd);
        return 1;
    case CLM_SETMONTH:
        return state ? CalendarSetMonthOrYear(hwnd, state, &state->month, value) : 1;
    case CLM_SETYEAR:
        return state ? CalendarSetMonthOrYear(hwnd, state, &state->year, value) : 1;
    case CLM_SETSTARTCELL:
        if (!state)
            return 1;
        state->startCell = value;
        CalendarNotify(hwnd, state);
        CalendarRepaint(hwnd);
        return 1;
    case CLM_TODAY:
        if (state)
            CalendarSetToday(hwnd, state);
        return 1;
    case CLM_GETDATE:
        return state ? CalendarGetDate(state, (CalendarDate*)lParam) : 1;
    case CLM_SETDATE:
        if (state)
            CalendarSetDate(hwnd, state, (const CalendarDate*)lParam);
        return 1;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// ---- Registration ------------------------------------------------------------------------

ATOM InitCalendar(HINSTANCE hInstance)
{
    g_hCalendarInstance = hInstance;
    // The changer's atom is the result; the calendar's own registration is not looked at.
    RegisterControlClass(hInstance, CLASS_CALENDAR, CalendarWndProc);
    return RegisterControlClass(hInstance, CLASS_CHANGER, ChangerWndProc);
}
