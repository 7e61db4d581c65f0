// A column header over a small file list that the host draws at the header's column places.
// The list is the header's notify window: it repaints as the dividers move and logs what it is
// told. The script clicks a column, drags a divider with the columns to its right following,
// then one with Shift held so that it moves alone, and leaves the first column pushed in.
#include <windows.h>
#include <string.h>

#include "hvctrl32.h"
#include "gallery.h"

#define SLIDER_LIST_CLASS    "HVGallerySliderList"
// Wide enough that a tenth of it holds the widest text of the "Type" column ("Program") with
// the cells' 4-pixel margins, as that column is a tenth wide after the script; a tenth is also
// a drag of three equal steps.
#define SLIDER_WIDTH         510
#define SLIDER_HEADER_HEIGHT 20
#define SLIDER_ROW_HEIGHT    16
#define SLIDER_ROWS          4
#define SLIDER_COLUMNS       4

static const char *const g_columnTexts[SLIDER_COLUMNS] = { "Name", "Size", "Type", "Modified" };
static const WORD g_columnAligns[SLIDER_COLUMNS] = { SLA_LEFT, SLA_RIGHT, SLA_CENTER, SLA_LEFT };
static const int g_columnPositions[SLIDER_COLUMNS] = { 0, 40, 60, 80 };
static const char *const g_rows[SLIDER_ROWS][SLIDER_COLUMNS] = {
    { "readme.txt", "2 KB", "Text", "17.03.1998" },
    { "hvctrl32.dll", "96 KB", "Library", "16.03.1998" },
    { "hvgallery.exe", "64 KB", "Program", "17.03.1998" },
    { "moving.cur", "1 KB", "Cursor", "02.02.1998" },
};

static HWND g_sliderMain;
static HWND g_header;
static HWND g_list;
static int g_dragsEnded;

static int SliderPixel(int width, int position)
{
    return width * position / 100;
}

// Draws each row's fields between the places the header reports, aligned as its columns are.
static void SliderListPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    int places[SLIDER_COLUMNS + 1];
    for (int i = 0; i < SLIDER_COLUMNS; i++)
        places[i] = SliderPixel(rc.right, (int)SendMessageA(g_header, SLM_GETCOLUMNPOS, i, 0));
    places[SLIDER_COLUMNS] = rc.right;

    HPEN grid = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    HGDIOBJ oldPen = SelectObject(hdc, grid);
    HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    for (int i = 1; i < SLIDER_COLUMNS; i++) {
        MoveToEx(hdc, places[i], 0, NULL);
        LineTo(hdc, places[i], rc.bottom);
    }
    for (int row = 0; row < SLIDER_ROWS; row++) {
        for (int i = 0; i < SLIDER_COLUMNS; i++) {
            // A column pushed out of sight shows nothing.
            if (places[i] >= rc.right)
                continue;
            int right = places[i + 1] < rc.right ? places[i + 1] : rc.right;
            RECT cell = { places[i] + 4, row * SLIDER_ROW_HEIGHT, right - 4,
                          (row + 1) * SLIDER_ROW_HEIGHT };
            UINT align = g_columnAligns[i] == SLA_RIGHT    ? DT_RIGHT
                         : g_columnAligns[i] == SLA_CENTER ? DT_CENTER
                                                           : DT_LEFT;
            DrawTextA(hdc, g_rows[row][i], -1, &cell, align | DT_VCENTER | DT_SINGLELINE);
        }
    }
    SelectObject(hdc, oldFont);
    SelectObject(hdc, oldPen);
    DeleteObject(grid);
    EndPaint(hwnd, &ps);
}

static void SliderLogPositions(LPCSTR what)
{
    char line[120];
    int p[SLIDER_COLUMNS];
    for (int i = 0; i < SLIDER_COLUMNS; i++)
        p[i] = (int)SendMessageA(g_header, SLM_GETCOLUMNPOS, i, 0);
    wsprintfA(line, "%s: columns at %d, %d, %d, %d %%", what, p[0], p[1], p[2], p[3]);
    GalleryLog(g_sliderMain, line);
}

// The header's notifications, as a host reacts to them.
static LRESULT SliderListNotify(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    char line[80];
    switch (msg) {
    case SLN_BEGINDRAG:
        SliderLogPositions("SLN_BEGINDRAG");
        break;
    case SLN_DRAGUPDATE:
        InvalidateRect(hwnd, NULL, TRUE);
        // The last update is sent while the header handles the release: the button is up.
        if (GetKeyState(VK_LBUTTON) < 0) {
            SliderLogPositions("SLN_DRAGUPDATE");
        } else {
            g_dragsEnded++;
            SliderLogPositions("SLN_DRAGUPDATE, drag ended");
        }
        break;
    case SLN_COLUMNCLICK:
        wsprintfA(line, "SLN_COLUMNCLICK: column %u, \"%s\"", (UINT)wParam,
                  wParam < SLIDER_COLUMNS ? g_columnTexts[wParam] : "?");
        GalleryLog(g_sliderMain, line);
        break;
    case SLN_DBLCLK:
    case SLN_RBUTTONDOWN:
        wsprintfA(line, "%s at %d, %d", msg == SLN_DBLCLK ? "SLN_DBLCLK" : "SLN_RBUTTONDOWN",
                  (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam));
        GalleryLog(g_sliderMain, line);
        break;
    }
    return 0;
}

static LRESULT CALLBACK SliderListWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        SliderListPaint(hwnd);
        return 0;
    case SLN_BEGINDRAG:
    case SLN_DRAGUPDATE:
    case SLN_COLUMNCLICK:
    case SLN_DBLCLK:
    case SLN_RBUTTONDOWN:
        return SliderListNotify(hwnd, msg, wParam, lParam);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static BOOL SliderCreate(HWND parent, HINSTANCE hLibrary, const RECT *area)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = SliderListWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(UINT_PTR)(COLOR_WINDOW + 1);
    wc.lpszClassName = SLIDER_LIST_CLASS;
    if (!RegisterClassA(&wc))
        return FALSE;
    g_sliderMain = parent;

    // The header moves itself 2 pixels up and grows by 2 and by 1: asked for one that size
    // smaller and lower, it lands on the area's top.
    g_header = CreateWindowExA(0, HV_SLIDER_CLASS, NULL, WS_CHILD | WS_VISIBLE, area->left,
                               area->top + 2, SLIDER_WIDTH - 1, SLIDER_HEADER_HEIGHT - 2, parent,
                               (HMENU)401, hLibrary, NULL);
    g_list = CreateWindowExA(0, SLIDER_LIST_CLASS, NULL, WS_CHILD | WS_VISIBLE, area->left,
                             area->top + SLIDER_HEADER_HEIGHT, SLIDER_WIDTH,
                             SLIDER_ROWS * SLIDER_ROW_HEIGHT, parent, (HMENU)402,
                             GetModuleHandleA(NULL), NULL);
    if (g_header == NULL || g_list == NULL)
        return FALSE;
    SendMessageA(g_header, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), 0);
    SendMessageA(g_header, SLM_SETNOTIFYWND, (WPARAM)g_list, 0);
    if (!SendMessageA(g_header, SLM_SETCOLUMNCOUNT, SLIDER_COLUMNS, 0))
        return FALSE;
    for (int i = 0; i < SLIDER_COLUMNS; i++) {
        SendMessageA(g_header, SLM_SETCOLUMNTEXT, i, (LPARAM)g_columnTexts[i]);
        SendMessageA(g_header, SLM_SETCOLUMNALIGN, i, g_columnAligns[i]);
        SendMessageA(g_header, SLM_SETCOLUMNPOS, i, g_columnPositions[i]);
    }
    GalleryAddShot("slider", g_header);
    GalleryAddShot("slider-list", g_list);
    return TRUE;
}

// Drags from a client point of the header by dx pixels in three steps, Shift held if asked.
static void SliderDrag(int x, int dx, BOOL shift)
{
    POINT pt = { x, SLIDER_HEADER_HEIGHT / 2 };
    ClientToScreen(g_header, &pt);
    GalleryMouseAt(pt.x, pt.y, 0);
    GalleryPump();
    if (shift)
        keybd_event(VK_SHIFT, 0, 0, 0);
    GalleryMouseAt(pt.x, pt.y, MOUSEEVENTF_LEFTDOWN);
    GalleryPump();
    for (int step = 1; step <= 3; step++) {
        GalleryMouseAt(pt.x + step * (dx / 3), pt.y, 0);
        GalleryPump();
    }
    GalleryMouseAt(pt.x + 3 * (dx / 3), pt.y, MOUSEEVENTF_LEFTUP);
    if (shift)
        keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    GalleryPump();
}

static BOOL SliderPositionsAre(int a, int b, int c, int d)
{
    int want[SLIDER_COLUMNS] = { a, b, c, d };
    for (int i = 0; i < SLIDER_COLUMNS; i++)
        if (SendMessageA(g_header, SLM_GETCOLUMNPOS, i, 0) != want[i])
            return FALSE;
    return TRUE;
}

// A divider sits at the pixel of its column's position; a press within two pixels of it + 1
// takes it.
#define SLIDER_AT(percent) (SLIDER_WIDTH * (percent) / 100)

static BOOL SliderScript(HWND parent, const RECT *area)
{
    (void)area;
    GalleryClick(g_header, SLIDER_AT(70), SLIDER_HEADER_HEIGHT / 2);
    if (strstr(GalleryLastLog(parent), "SLN_COLUMNCLICK: column 2") == NULL)
        return FALSE;

    // "Size" grows to 50 %: "Type" and "Modified" keep their widths and move along.
    SliderDrag(SLIDER_AT(40) - 1, SLIDER_AT(10), FALSE);
    if (!SliderPositionsAre(0, 50, 70, 90) || g_dragsEnded != 1)
        return FALSE;
    // With Shift only the last divider moves: "Modified" widens to the left, "Type" shrinks.
    SliderDrag(SLIDER_AT(90) - 1, -SLIDER_AT(10), TRUE);
    if (!SliderPositionsAre(0, 50, 70, 80) || g_dragsEnded != 2)
        return FALSE;

    // "Name" pushed in, as while the button is held on it; the capture goes back at once so the
    // rest of the gallery gets its clicks.
    SendMessageA(g_header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(SLIDER_AT(10), SLIDER_HEADER_HEIGHT / 2));
    ReleaseCapture();
    GalleryPump();
    return strstr(GalleryLastLog(parent), "drag ended: columns at 0, 50, 70, 80 %") != NULL;
}

extern const GalleryScene g_SliderScene = {
    "slider",     "Column slider (HVPSS_SLIDER) over a host-drawn list",
    SLIDER_WIDTH, SLIDER_HEADER_HEIGHT + SLIDER_ROWS *SLIDER_ROW_HEIGHT,
    SliderCreate, SliderScript,
};
