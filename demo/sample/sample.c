/* A small host of HVCTRL32 in C. Its window holds a month calendar whose date it shows in a
   status bar, a gauge that fills on a timer, a bitmap button that starts the filling again and
   a push button with a tip that empties the gauge. */
#include <windows.h>

#include "hvctrl32.h"
#include "sample.h"

#define SAMPLE_CLASS   "HVSampleMain"
#define SAMPLE_WIDTH   440
#define SAMPLE_HEIGHT  176
#define FILL_TIMER     1
#define FILL_INTERVAL  100 /* ms: the gauge fills in a second */
#define FILL_STEP      10
#define CLOCK_TIMER    2
#define CLOCK_INTERVAL 60000

/* One main window, so one set of globals. */
static HINSTANCE g_library;
static HWND g_calendar, g_gauge, g_bar;

/* The date the calendar holds, in the bar's status box. */
static void SampleShowDate(const CalendarDate *date)
{
    statusUpdateStatus(g_bar, "Date: %d.%d.%d", date->cdDay, date->cdMonth, date->cdYear);
}

static void SampleStartFilling(HWND hwnd)
{
    SendMessageA(g_gauge, GGM_SETPOS, 0, 0);
    SetTimer(hwnd, FILL_TIMER, FILL_INTERVAL, NULL);
}

static void SampleStep(HWND hwnd)
{
    DWORD position;
    SendMessageA(g_gauge, GGM_DELTAPOS, 0, FILL_STEP);
    position = (DWORD)GetWindowLongA(g_gauge, GGW_POSITION);
    statusUpdateCount(g_bar, "%lu%%", (unsigned long)position);
    if (position >= 100)
        KillTimer(hwnd, FILL_TIMER);
}

static BOOL SampleCreateChildren(HWND hwnd, HINSTANCE hInstance)
{
    BitmapButtonImage image;
    CalendarDate today;
    HWND start, reset;

    /* 7 cells of 28 pixels + 8 wide, a 20-pixel changer and 7 rows of 20 high. */
    g_calendar = CreateWindowExA(0, HVCALENDAR_CLASS, NULL, WS_CHILD | WS_VISIBLE, 8, 8, 204, 160,
                                 hwnd, (HMENU)IDC_SAMPLE_CALENDAR, g_library, NULL);
    g_gauge = CreateWindowExA(0, HV_GASGAUGE_CLASS, NULL, WS_CHILD | WS_VISIBLE, 224, 8, 208, 16,
                              hwnd, (HMENU)IDC_SAMPLE_GAUGE, g_library, NULL);
    start = CreateWindowExA(0, HV_BMPBUTTON_CLASS, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 224,
                            36, 40, 28, hwnd, (HMENU)IDC_SAMPLE_START, g_library, NULL);
    reset = CreateWindowExA(0, "BUTTON", "Reset", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 276, 36, 72,
                            28, hwnd, (HMENU)IDC_SAMPLE_RESET, hInstance, NULL);
    /* No WS_CLIPCHILDREN: the bar draws its boxes beneath its status field. */
    g_bar = CreateWindowExA(0, HV_STATUS_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd,
                            (HMENU)IDC_SAMPLE_BAR, g_library, NULL);
    if (g_calendar == NULL || g_gauge == NULL || start == NULL || reset == NULL || g_bar == NULL)
        return FALSE;

    SendMessageA(reset, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), 0);
    image.bbiModule = hInstance;
    image.bbiBitmap = IDB_SAMPLE_START;
    SendMessageA(start, BBM_SETIMAGES, 0, (LPARAM)&image);
    /* The window serves as the tipped controls' dialog. */
    CreateTip(g_library, hwnd, IDC_SAMPLE_RESET, "Empties the gauge");

    SendMessageA(g_calendar, CLM_GETDATE, 0, (LPARAM)&today);
    SampleShowDate(&today);
    SampleStartFilling(hwnd);
    SetTimer(hwnd, CLOCK_TIMER, CLOCK_INTERVAL, NULL);
    return TRUE;
}

static void SampleCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    /* The calendar's notification carries the address of its date record. */
    if (wParam == CLN_DATECHANGED) {
        SampleShowDate((const CalendarDate *)lParam);
        return;
    }
    switch (LOWORD(wParam)) {
    case IDC_SAMPLE_START: /* the bitmap button: lParam 0, not its window */
        SampleStartFilling(hwnd);
        break;
    case IDC_SAMPLE_RESET:
        if (HIWORD(wParam) == BN_CLICKED) {
            KillTimer(hwnd, FILL_TIMER);
            SendMessageA(g_gauge, GGM_SETPOS, 0, 0);
            statusUpdateCount(g_bar, "");
        }
        break;
    }
}

static LRESULT CALLBACK SampleWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return SampleCreateChildren(hwnd, ((LPCREATESTRUCTA)lParam)->hInstance) ? 0 : -1;
    case WM_SIZE: /* the bar along the bottom, at its own height */
        MoveWindow(g_bar, 0, HIWORD(lParam) - statusGetHeight(), LOWORD(lParam),
                   statusGetHeight(), TRUE);
        return 0;
    case WM_TIMER:
        if (wParam == FILL_TIMER)
            SampleStep(hwnd);
        else
            MsgTimer(g_bar); /* the clock moves only when told */
        return 0;
    case WM_COMMAND:
        SampleCommand(hwnd, wParam, lParam);
        return 0;
    case WM_SYSCOLORCHANGE:
        SendMessageA(g_bar, msg, wParam, lParam);
        return 0;
    case WM_DESTROY:
        KillTimer(hwnd, FILL_TIMER);
        KillTimer(hwnd, CLOCK_TIMER);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND SampleCreate(HINSTANCE hInstance)
{
    WNDCLASSA wc;
    RECT frame;
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    HWND hwnd;

    /* The classes are registered for the library's own module, which holds its resources. */
    g_library = LoadLibraryA("HVCTRL32.dll");
    if (g_library == NULL || InitControls(g_library) == 0)
        return NULL;

    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = SampleWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_SAMPLE));
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(UINT_PTR)(COLOR_BTNFACE + 1);
    wc.lpszClassName = SAMPLE_CLASS;
    if (!RegisterClassA(&wc))
        return NULL;

    SetRect(&frame, 0, 0, SAMPLE_WIDTH, SAMPLE_HEIGHT + statusGetHeight());
    AdjustWindowRect(&frame, style, FALSE);
    hwnd = CreateWindowExA(0, SAMPLE_CLASS, "HVCTRL32 sample", style, 0, 0,
                           frame.right - frame.left, frame.bottom - frame.top, NULL, NULL,
                           hInstance, NULL);
    if (hwnd == NULL)
        return NULL;
    winCenter(hwnd);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    return hwnd;
}
