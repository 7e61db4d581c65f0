// Raised and sunken panels, each framing two keys. A key tells its parent, the panel, that it
// was clicked; the panel passes that on, so the command lands in the main window's log.
#include <windows.h>
#include <string.h>

#include "hvctrl32.h"
#include "gallery.h"

#define KEY_CLASS    "HVGalleryKey"
#define KEY_CLICKED  0  // the notification code of a click, as a push button sends it
#define KEY_WIDTH    96
#define KEY_HEIGHT   28
#define PANEL_HEIGHT 52

// A minimal push key: a raised face with its label, WM_COMMAND to its parent on a click.
static void KeyPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    FillRect(hdc, &rc, (HBRUSH)(UINT_PTR)(COLOR_BTNFACE + 1));
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    MoveToEx(hdc, rc.left, rc.top, NULL);
    LineTo(hdc, rc.right - 1, rc.top);
    LineTo(hdc, rc.right - 1, rc.bottom - 1);
    LineTo(hdc, rc.left, rc.bottom - 1);
    LineTo(hdc, rc.left, rc.top);
    SelectObject(hdc, oldPen);

    char label[32];
    GetWindowTextA(hwnd, label, sizeof label);
    HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    DrawTextA(hdc, label, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(hdc, oldFont);
    EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK KeyWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        KeyPaint(hwnd);
        return 0;
    case WM_LBUTTONDOWN:
        SetCapture(hwnd);
        return 0;
    case WM_LBUTTONUP: {
        if (GetCapture() != hwnd)
            return 0;
        ReleaseCapture();
        RECT rc;
        GetClientRect(hwnd, &rc);
        POINT pt = { (short)LOWORD(lParam), (short)HIWORD(lParam) };
        if (PtInRect(&rc, pt))
            SendMessageA(GetParent(hwnd), WM_COMMAND,
                         MAKEWPARAM(GetWindowLongA(hwnd, GWL_ID), KEY_CLICKED), (LPARAM)hwnd);
        return 0;
    }
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static HWND CreateKey(HWND parent, LPCSTR label, int id, int x, int y)
{
    return CreateWindowExA(0, KEY_CLASS, label, WS_CHILD | WS_VISIBLE, x, y, KEY_WIDTH, KEY_HEIGHT,
                           parent, (HMENU)(UINT_PTR)id, GetModuleHandleA(NULL), NULL);
}

static HWND g_bumps;
static HWND g_dips;

static BOOL PanelsCreate(HWND parent, HINSTANCE hLibrary, const RECT *area)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = KeyWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.lpszClassName = KEY_CLASS;
    if (!RegisterClassA(&wc))
        return FALSE;

    int width = area->right - area->left;
    int keyTop = (PANEL_HEIGHT - KEY_HEIGHT) / 2;
    g_bumps = CreateWindowExA(0, HV_BUMPS_CLASS, "", WS_CHILD | WS_VISIBLE, area->left, area->top,
                              width, PANEL_HEIGHT, parent, (HMENU)1, hLibrary, NULL);
    g_dips = CreateWindowExA(0, HV_DIPS_CLASS, "", WS_CHILD | WS_VISIBLE, area->left,
                             area->bottom - PANEL_HEIGHT, width, PANEL_HEIGHT, parent, (HMENU)2,
                             hLibrary, NULL);
    if (g_bumps == NULL || g_dips == NULL)
        return FALSE;
    // The raised panel's grip takes its first nine columns: the keys start after it.
    if (!CreateKey(g_bumps, "Open", 101, 16, keyTop) ||
        !CreateKey(g_bumps, "Save", 102, 120, keyTop) ||
        !CreateKey(g_dips, "Apply", 201, 16, keyTop) ||
        !CreateKey(g_dips, "Reset", 202, 120, keyTop))
        return FALSE;
    GalleryAddShot("bumps", g_bumps);
    GalleryAddShot("dips", g_dips);
    return TRUE;
}

// Clicks a key of each panel and checks that the command reached the main window.
static BOOL PanelsScript(HWND parent, const RECT *area)
{
    (void)area;
    int keyY = (PANEL_HEIGHT - KEY_HEIGHT) / 2 + KEY_HEIGHT / 2;
    GalleryClick(g_bumps, 120 + KEY_WIDTH / 2, keyY);
    if (strstr(GalleryLastLog(parent), "Command 102,") == NULL)
        return FALSE;
    GalleryClick(g_dips, 16 + KEY_WIDTH / 2, keyY);
    return strstr(GalleryLastLog(parent), "Command 201,") != NULL;
}

extern const GalleryScene g_PanelsScene = {
    "panels", "Raised and sunken panels", 240, PANEL_HEIGHT * 2 + 12, PanelsCreate, PanelsScript,
};
