// A status bar along the bottom of a small document window: "Ready" and no count at first, so
// the bar shows only the status text and the clock; the script then reports a finished copy
// with a count, as a host would after a long piece of work.
#include <windows.h>
#include <string.h>

#include "hvctrl32.h"
#include "gallery.h"

#define STATUS_HOST_CLASS  "HVGalleryStatusHost"
#define STATUS_HOST_WIDTH  320
#define STATUS_HOST_HEIGHT 84

static HWND g_statusHost;
static HWND g_statusBar;

// The document window keeps its bar along its bottom edge, full width, at the bar's height.
static void StatusHostSize(int cx, int cy)
{
    int height = statusGetHeight();
    if (g_statusBar != NULL)
        MoveWindow(g_statusBar, 0, cy - height, cx, height, TRUE);
}

static void StatusHostPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT rc;
    GetClientRect(hwnd, &rc);
    rc.bottom -= statusGetHeight();
    FillRect(hdc, &rc, (HBRUSH)(UINT_PTR)(COLOR_WINDOW + 1));
    HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    InflateRect(&rc, -8, -6);
    DrawTextA(hdc, "Copying the month's reports to the archive.", -1, &rc, DT_LEFT | DT_WORDBREAK);
    SelectObject(hdc, oldFont);
    EndPaint(hwnd, &ps);
}

static LRESULT CALLBACK StatusHostWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SIZE:
        StatusHostSize(LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_PAINT:
        StatusHostPaint(hwnd);
        return 0;
    // The bar makes its drawing objects again in the new colours when told.
    case WM_SYSCOLORCHANGE:
        SendMessageA(g_statusBar, msg, wParam, lParam);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static BOOL StatusSceneCreate(HWND parent, HINSTANCE hLibrary, const RECT *area)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = StatusHostWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.lpszClassName = STATUS_HOST_CLASS;
    if (!RegisterClassA(&wc))
        return FALSE;
    g_statusHost = CreateWindowExA(
        0, STATUS_HOST_CLASS, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, area->left, area->top,
        STATUS_HOST_WIDTH, STATUS_HOST_HEIGHT, parent, (HMENU)401, GetModuleHandleA(NULL), NULL);
    if (g_statusHost == NULL)
        return FALSE;
    // No WS_CLIPCHILDREN on the bar: its boxes are drawn beneath its status field.
    g_statusBar = CreateWindowExA(0, HV_STATUS_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                  g_statusHost, (HMENU)402, hLibrary, NULL);
    if (g_statusBar == NULL)
        return FALSE;
    RECT rc;
    GetClientRect(g_statusHost, &rc);
    StatusHostSize(rc.right, rc.bottom);
    statusUpdateStatus(g_statusBar, "Ready");
    GalleryAddShot("status", g_statusHost);
    return TRUE;
}

// One update of each text, then a look at what the fields hold.
static BOOL StatusSceneScript(HWND parent, const RECT *area)
{
    (void)parent;
    (void)area;
    statusUpdateStatus(g_statusBar, "%d reports copied", 12);
    statusUpdateCount(g_statusBar, "%d", 12);
    char text[64] = "";
    char count[16] = "";
    GetWindowTextA(GetDlgItem(g_statusBar, 1), text, sizeof text);
    GetWindowTextA(GetDlgItem(g_statusBar, 2), count, sizeof count);
    return strcmp(text, "12 reports copied") == 0 && strcmp(count, "12") == 0;
}

extern const GalleryScene g_StatusScene = {
    "status",          "Status bar (HVStatusClass) at the foot of a window, after a copy",
    STATUS_HOST_WIDTH, STATUS_HOST_HEIGHT,
    StatusSceneCreate, StatusSceneScript,
};
