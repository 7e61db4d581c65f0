// Bitmap buttons: one picture on six buttons, each in one of the looks a button has (idle,
// hot, pressed, disabled, latched, with the focus), each named beneath. The script clicks the
// hot one; its command, which carries no window, lands in the main window's log.
#include <windows.h>
#include <string.h>

#include "hvctrl32.h"
#include "gallery.h"
#include "gallery_resources.h"

#define STRIP_CLASS   "HVGalleryButtons"
#define BUTTON_WIDTH  40
#define BUTTON_HEIGHT 28
#define BUTTON_GAP    14
#define LABEL_HEIGHT  18
#define BUTTON_COUNT  6
#define FIRST_ID      301

enum { LOOK_IDLE, LOOK_HOT, LOOK_PRESSED, LOOK_DISABLED, LOOK_LATCHED, LOOK_FOCUS };

static const LPCSTR g_labels[BUTTON_COUNT] = {
    "Idle", "Hot", "Pressed", "Disabled", "Latched", "Focus",
};

static struct {
    HWND strip;
    HWND buttons[BUTTON_COUNT];
} g_row;

static int ButtonLeft(int i)
{
    return BUTTON_GAP / 2 + i * (BUTTON_WIDTH + BUTTON_GAP);
}

static void StripPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HGDIOBJ hfontOld = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    for (int i = 0; i < BUTTON_COUNT; i++) {
        RECT rc = { ButtonLeft(i) - BUTTON_GAP / 2, BUTTON_HEIGHT + 2,
                    ButtonLeft(i) + BUTTON_WIDTH + BUTTON_GAP / 2,
                    BUTTON_HEIGHT + 2 + LABEL_HEIGHT };
        DrawTextA(hdc, g_labels[i], -1, &rc, DT_CENTER | DT_TOP | DT_SINGLELINE);
    }
    SelectObject(hdc, hfontOld);
    EndPaint(hwnd, &ps);
}

// The buttons notify the strip, their parent; the strip passes that on to the main window.
static LRESULT CALLBACK StripWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        StripPaint(hwnd);
        return 0;
    case WM_COMMAND:
        return SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static BOOL ButtonSceneCreate(HWND parent, HINSTANCE hLibrary, const RECT *area)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = StripWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(UINT_PTR)(COLOR_BTNFACE + 1);
    wc.lpszClassName = STRIP_CLASS;
    if (!RegisterClassA(&wc))
        return FALSE;
    g_row.strip =
        CreateWindowExA(0, STRIP_CLASS, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, area->left,
                        area->top, area->right - area->left, area->bottom - area->top, parent, NULL,
                        GetModuleHandleA(NULL), NULL);
    if (g_row.strip == NULL)
        return FALSE;
    // The picture is the gallery's own resource.
    BitmapButtonImage image = { GetModuleHandleA(NULL), IDB_GALLERY_BUTTON };
    for (int i = 0; i < BUTTON_COUNT; i++) {
        g_row.buttons[i] = CreateWindowExA(
            0, HV_BMPBUTTON_CLASS, "", WS_CHILD | WS_VISIBLE, ButtonLeft(i), 0, BUTTON_WIDTH,
            BUTTON_HEIGHT, g_row.strip, (HMENU)(UINT_PTR)(FIRST_ID + i), hLibrary, NULL);
        if (g_row.buttons[i] == NULL)
            return FALSE;
        SendMessageA(g_row.buttons[i], BBM_SETIMAGES, 0, (LPARAM)&image);
    }
    // The looks a host sets; the others come from input, in the script.
    SendMessageA(g_row.buttons[LOOK_DISABLED], BBM_SETENABLED, FALSE, 0);
    SendMessageA(g_row.buttons[LOOK_LATCHED], BBM_SETLATCH, 1, 0);
    GalleryAddShot("button", g_row.strip);
    return TRUE;
}

// The looks that only the latest input shows: the focus on its button, a key held on the
// pressed one, and the cursor resting on the hot one.
static BOOL ButtonSceneFinish(HWND hwndMain)
{
    (void)hwndMain;
    SetFocus(g_row.buttons[LOOK_FOCUS]);
    SendMessageA(g_row.buttons[LOOK_PRESSED], WM_KEYDOWN, VK_SPACE, 0);
    POINT pt = { BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2 };
    ClientToScreen(g_row.buttons[LOOK_HOT], &pt);
    GalleryMouseAt(pt.x, pt.y, 0);
    GalleryPump();
    return GetCapture() == g_row.buttons[LOOK_HOT];
}

// A click on the hot button, as a user gives it: the command reaches the main window.
static BOOL ButtonSceneScript(HWND parent, const RECT *area)
{
    (void)area;
    GalleryClick(g_row.buttons[LOOK_HOT], BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2);
    GalleryAtEnd(ButtonSceneFinish);
    return strstr(GalleryLastLog(parent), "Command 302, code 0, no window") != NULL;
}

extern const GalleryScene g_ButtonScene = {
    "button",
    "Bitmap buttons: idle, hot, pressed, disabled, latched, with the focus",
    BUTTON_COUNT *(BUTTON_WIDTH + BUTTON_GAP),
    BUTTON_HEIGHT + 2 + LABEL_HEIGHT,
    ButtonSceneCreate,
    ButtonSceneScript,
};
