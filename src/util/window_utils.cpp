// Window and dialog utilities: the small font, warning boxes with formatted text, moving,
// resizing and centring windows, yielding to pending messages, and the normal-weight dialog
// font.
#include <windows.h>

#include "hvctrl32.h"
#include "util/format.h"

#define COMMENT_BLOCK_SIZE 255
#define STATUS_BLOCK_SIZE  500
// wvsprintfA writes at most 1023 characters plus the terminator, whatever the destination;
// a buffer of this many characters and one more holds its output with room to spare.
#define WSPRINTF_LIMIT     1024
#define STATUS_YIELD_COUNT 100

extern "C" HFONT __cdecl GetSmallFont(void)
{
    LOGFONTA lf = {};
    lf.lfHeight = 15;
    lf.lfWidth = 6;
    // Lighter than the lightest named weight; the mapper gives the nearest it has.
    lf.lfWeight = 70;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    // No such face exists normally: the mapper falls back on pitch and family.
    lstrcpyA(lf.lfFaceName, "MyFont");
    return CreateFontIndirectA(&lf);
}

extern "C" int __cdecl Comment(HWND hwndOwner, LPCSTR caption, LPCSTR format, ...)
{
    HGLOBAL hBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, COMMENT_BLOCK_SIZE);
    if (hBlock == NULL)
        return 0;
    LPSTR text = (LPSTR)GlobalLock(hBlock);
    if (text != NULL) {
        va_list args;
        va_start(args, format);
        FormatTextV(text, COMMENT_BLOCK_SIZE, format, args);
        va_end(args);
        MessageBoxA(hwndOwner, text, caption, MB_OK | MB_ICONWARNING);
        GlobalUnlock(hBlock);
    }
    GlobalFree(hBlock);
    return 0;
}

extern "C" int __cdecl DisplayStatusMessage(HWND hwnd, LPCSTR format, ...)
{
    HGLOBAL hBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, STATUS_BLOCK_SIZE);
    if (hBlock == NULL)
        return 0;
    LPSTR text = (LPSTR)GlobalLock(hBlock);
    if (text != NULL) {
        // wvsprintfA knows no destination size, so it formats into room for its own limit
        // and the block takes as much as fits.
        CHAR formatted[WSPRINTF_LIMIT + 1];
        va_list args;
        va_start(args, format);
        wvsprintfA(formatted, format, args);
        va_end(args);
        formatted[WSPRINTF_LIMIT] = '\0';
        int i = 0;
        for (; i < STATUS_BLOCK_SIZE - 1 && formatted[i] != '\0'; i++)
            text[i] = formatted[i];
        text[i] = '\0';

        UINT statusMessage = RegisterWindowMessageA(HV_STATUS_MESSAGE_NAME);
        SendMessageA(hwnd, statusMessage, 0, (LPARAM)text);
        MessageBoxA(hwnd, text, "KQRLib", MB_OK | MB_ICONWARNING);
        MyDialogYield(STATUS_YIELD_COUNT);
        GlobalUnlock(hBlock);
    }
    GlobalFree(hBlock);
    return 0;
}

// Coordinates from hosts may be anything: sums and differences wrap in 32 bits as the
// platform's own coordinate arithmetic does, never overflow.
static int WrapAdd(int a, int b)
{
    return (int)((unsigned int)a + (unsigned int)b);
}

static int WrapSub(int a, int b)
{
    return (int)((unsigned int)a - (unsigned int)b);
}

extern "C" BOOL WINAPI InflateWnd(HWND hwnd, int dx, int dy)
{
    if (!IsWindow(hwnd))
        return FALSE;
    RECT rc;
    GetWindowRect(hwnd, &rc);
    return SetWindowPos(hwnd, NULL, 0, 0, WrapAdd(WrapSub(rc.right, rc.left), dx),
                        WrapAdd(WrapSub(rc.bottom, rc.top), dy),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

extern "C" BOOL WINAPI MoveWnd(HWND hwnd, int dx, int dy)
{
    if (!IsWindow(hwnd))
        return FALSE;
    RECT rc;
    GetWindowRect(hwnd, &rc);
    POINT topLeft = { rc.left, rc.top };
    // Only a child is placed in its parent's client coordinates. A top-level window, owned
    // or not, is placed on the screen: GetParent of an owned pop-up names its owner, whose
    // client coordinates would be wrong here.
    if (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD) {
        HWND parent = GetParent(hwnd);
        if (parent != NULL)
            ScreenToClient(parent, &topLeft);
    }
    return SetWindowPos(hwnd, NULL, WrapAdd(topLeft.x, dx), WrapAdd(topLeft.y, dy), 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

extern "C" BOOL __cdecl cwCenter(HWND hwnd, HWND hwndReference, int yOffset)
{
    if (!IsWindow(hwnd))
        return FALSE;
    // Hosts pass GetParent of a dialog as the reference, which is null for a dialog without
    // an owner: centring on the desktop is what such a caller means.
    if (!IsWindow(hwndReference))
        hwndReference = GetDesktopWindow();

    RECT rc;
    GetWindowRect(hwnd, &rc);
    int width = WrapSub(rc.right, rc.left);
    int height = WrapSub(rc.bottom, rc.top);

    RECT client;
    GetClientRect(hwndReference, &client);
    POINT centre = { WrapSub(client.right, client.left) / 2,
                     WrapSub(client.bottom, client.top) / 2 };
    ClientToScreen(hwndReference, &centre);

    int x = WrapSub(centre.x, width / 2);
    int y = WrapAdd(WrapSub(centre.y, height / 2), yOffset);
    return MoveWindow(hwnd, x, y, width, height, FALSE);
}

extern "C" BOOL WINAPI winCenter(HWND hwnd)
{
    return cwCenter(hwnd, GetDesktopWindow(), 0);
}

extern "C" void WINAPI MyDialogYield(int maxMessages)
{
    MSG msg;
    for (int i = 0; i < maxMessages; i++) {
        if (!PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            return;
        if (msg.message == WM_QUIT) {
            // Taking the quit request from the queue would keep the host's own loop running
            // forever: put it back for that loop and stop yielding.
            PostQuitMessage((int)msg.wParam);
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

static BOOL CALLBACK SetFontOfChild(HWND hwndChild, LPARAM lParam)
{
    SendMessageA(hwndChild, WM_SETFONT, (WPARAM)lParam, 0);
    return TRUE;
}

extern "C" HFONT __cdecl SetMyDialogFont(HWND hwndDialog)
{
    // Without a dialog there are no controls to give a font to; enumerating the children of
    // "no window" would reach every top-level window instead.
    if (!IsWindow(hwndDialog))
        return NULL;
    // A dialog without a font of its own draws with the system font, so that is the font
    // whose normal-weight copy its controls get.
    HFONT current = (HFONT)SendMessageA(hwndDialog, WM_GETFONT, 0, 0);
    if (current == NULL)
        current = (HFONT)GetStockObject(SYSTEM_FONT);

    LOGFONTA lf = {};
    GetObjectA(current, sizeof lf, &lf);
    lf.lfWeight = FW_NORMAL;
    HFONT normal = CreateFontIndirectA(&lf);
    // A null font would take every control back to the system font.
    if (normal == NULL)
        return NULL;

    EnumChildWindows(hwndDialog, SetFontOfChild, (LPARAM)normal);
    return normal;
}
