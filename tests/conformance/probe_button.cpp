// Bitmap button probes, with the window calls it leans on: which window a point falls to
// (disabled, hidden and transparent windows), the focus refused to a disabled window, GetMenu
// of a child, disabling a window that holds the capture; then a button without images in each
// of its looks, its capture and its click. Mouse and key messages are sent, so nothing
// depends on real input.
#include <windows.h>
#include <string.h>

#include "hvctrl32.h"

#include "conform.h"

#define BUTTON_PARENT_CLASS "HVConformButtonParent"
#define BUTTON_GLASS_CLASS  "HVConformGlass"
#define BUTTON_ID           42

// Reused for each picture, so a map must be handed to Probe before the next ButtonPicture call
// overwrites it.
static char g_buttonMap[2048];
// Shared by the parent and dialog procedures, which append to it and never empty it. A probe that
// wants just its own commands clears the first byte beforehand.
static char g_buttonNotes[256];

// Notes the whole wParam, so a notification code in the high word would show: code 1 from id 42
// reads 65578, code 0 plain 42.
static LRESULT CALLBACK ButtonParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND) {
        TextAppend(g_buttonNotes, sizeof g_buttonNotes, "COMMAND(%u,%ld) ", (UINT)wParam,
                   (long)lParam);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// HTTRANSPARENT tells the system to carry the hit test on to windows of the same thread beneath
// this one.
static LRESULT CALLBACK GlassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCHITTEST)
        return HTTRANSPARENT;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Must succeed before any window here is made. Neither class is unregistered, so a second call in
// the same process returns FALSE.
static BOOL ButtonRegisterClasses(void)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ButtonParentProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    // A class background given as a system colour is the colour's index plus one, which keeps
    // index 0 apart from a NULL brush.
    wc.hbrBackground = (HBRUSH)(UINT_PTR)(COLOR_WINDOW + 1);
    wc.lpszClassName = BUTTON_PARENT_CLASS;
    if (!RegisterClassA(&wc))
        return FALSE;
    wc.lpfnWndProc = GlassProc;
    wc.lpszClassName = BUTTON_GLASS_CLASS;
    return RegisterClassA(&wc) != 0;
}

// For a child window the menu argument carries its id, which the GetMenu probe and GetDlgItem rely
// on.
static HWND ButtonChild(LPCSTR cls, DWORD style, int x, int y, int cx, int cy, HWND parent, int id)
{
    return CreateWindowExA(0, cls, "", WS_CHILD | style, x, y, cx, cy, parent, (HMENU)(UINT_PTR)id,
                           GetModuleHandleA(NULL), NULL);
}

// Turns a handle, which differs from run to run, into a stable word; "other" is a window outside
// the list, such as the desktop.
static const char *ButtonWindowName(HWND hwnd, HWND *windows, const char *const *names, int count)
{
    for (int i = 0; i < count; i++)
        if (windows[i] == hwnd)
            return names[i];
    return hwnd == NULL ? "none" : "other";
}

static void ProbeButtonPlatform(void)
{
    // A popup without a border has its client area at its own corner, so a child at (10, 10)
    // starts at screen (110, 110).
    HWND top = CreateWindowExA(0, BUTTON_PARENT_CLASS, "", WS_POPUP | WS_VISIBLE, 100, 100, 200,
                               120, NULL, NULL, GetModuleHandleA(NULL), NULL);
    HWND normal = ButtonChild(BUTTON_PARENT_CLASS, WS_VISIBLE, 10, 10, 30, 30, top, 1);
    HWND disabled =
        ButtonChild(BUTTON_PARENT_CLASS, WS_VISIBLE | WS_DISABLED, 50, 10, 40, 40, top, 2);
    // Enabled itself but inside a disabled parent, which separates the effect of a window's own
    // state from that of its parent's.
    HWND inner = ButtonChild(BUTTON_PARENT_CLASS, WS_VISIBLE, 5, 5, 20, 20, disabled, 3);
    HWND hidden = ButtonChild(BUTTON_PARENT_CLASS, 0, 100, 10, 30, 30, top, 4);
    HWND glass = ButtonChild(BUTTON_GLASS_CLASS, WS_VISIBLE, 140, 10, 30, 30, top, 5);
    HWND off = CreateWindowExA(0, BUTTON_PARENT_CLASS, "", WS_POPUP | WS_VISIBLE | WS_DISABLED, 400,
                               100, 100, 100, NULL, NULL, GetModuleHandleA(NULL), NULL);
    HWND offChild = ButtonChild(BUTTON_PARENT_CLASS, WS_VISIBLE, 10, 10, 40, 40, off, 6);
    SetForegroundWindow(top);
    Pump();

    // Same order as names; the literal 8 passed with them below is the length of both and must
    // change with them.
    HWND windows[] = { top, normal, disabled, inner, hidden, glass, off, offChild };
    const char *const names[] = { "top",    "normal", "disabled", "inner",
                                  "hidden", "glass",  "off",      "offChild" };
    // Screen points worked out from the positions above. The disabled child covers x 150 to 189
    // and y 110 to 149, and its inner child x 155 to 174 and y 115 to 134, so (185, 145) meets the
    // first alone and (160, 120) both. Moving a window means moving its point.
    static const struct {
        const char *where;
        POINT pt;
    } points[] = {
        { "normal", { 115, 115 } },       { "disabled", { 185, 145 } },
        { "inner", { 160, 120 } },        { "hidden", { 210, 120 } },
        { "glass", { 250, 120 } },        { "bare", { 150, 200 } },
        { "disabled-top", { 480, 180 } }, { "child-of-disabled-top", { 420, 120 } },
    };
    char line[512] = "";
    for (size_t i = 0; i < sizeof points / sizeof points[0]; i++)
        TextAppend(line, sizeof line, "%s%s=%s", i ? " " : "", points[i].where,
                   ButtonWindowName(WindowFromPoint(points[i].pt), windows, names, 8));
    Probe("lib.button.platform.window-from-point", "%s", line);

    SetFocus(normal);
    // Cleared so that an error left by an earlier call is not reported as this one's.
    SetLastError(0);
    HWND previous = SetFocus(disabled);
    // Read before the next SetFocus, which may replace it.
    DWORD error = GetLastError();
    HWND previousInner = SetFocus(inner);
    Probe("lib.button.platform.focus-to-disabled", "result=%s error=%lu inner=%s focus=%s",
          ButtonWindowName(previous, windows, names, 8), (unsigned long)error,
          ButtonWindowName(previousInner, windows, names, 8),
          ButtonWindowName(GetFocus(), windows, names, 8));

    Probe("lib.button.platform.get-menu", "child=%u top=%u", (UINT)(UINT_PTR)GetMenu(normal),
          (UINT)(UINT_PTR)GetMenu(top));

    SetCapture(normal);
    // EnableWindow returns whether the window was disabled before, so was=0 means it had been
    // enabled.
    BOOL was = EnableWindow(normal, FALSE);
    Probe("lib.button.platform.disable-with-capture", "was=%d capture=%s focus=%s", was,
          ButtonWindowName(GetCapture(), windows, names, 8),
          ButtonWindowName(GetFocus(), windows, names, 8));
    EnableWindow(normal, TRUE);

    // Not a child of top, so it needs its own call; each call takes the window's children along.
    DestroyWindow(off);
    DestroyWindow(top);
    Pump();
}

// Pumps before reading, since a look changed by invalidation is not on screen until WM_PAINT has
// been handled.
static void ButtonPicture(const char *id, HWND button)
{
    Pump();
    RECT rc;
    GetClientRect(button, &rc);
    HDC hdc = GetDC(button);
    PixelMap(hdc, 0, 0, rc.right, rc.bottom, g_buttonMap, sizeof g_buttonMap);
    ReleaseDC(button, hdc);
    Probe(id, "%s", g_buttonMap);
}

// One continuous session: each step starts from the state the last one left, so steps cannot be
// reordered or dropped alone. The button is 10 by 7, which puts (4, 3) inside it and (40, 3)
// beyond its right edge.
static void ProbeButtonLooks(HINSTANCE library)
{
    HWND host = CreateWindowExA(0, BUTTON_PARENT_CLASS, "", WS_POPUP | WS_VISIBLE, 100, 100, 100,
                                60, NULL, NULL, GetModuleHandleA(NULL), NULL);
    SetForegroundWindow(host);
    HWND button = CreateWindowExA(0, HV_BMPBUTTON_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 10, 10, 7,
                                  host, (HMENU)BUTTON_ID, library, NULL);
    g_buttonNotes[0] = '\0';
    ButtonPicture("lib.button.look.idle", button);
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(4, 3));
    ButtonPicture("lib.button.look.hot", button);
    Probe("lib.button.hover.capture", "%d", GetCapture() == button);
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 3));
    ButtonPicture("lib.button.look.pressed", button);
    // Sent straight to the button, as the system would deliver a move outside the window to the
    // holder of the capture.
    SendMessageA(button, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 3));
    ButtonPicture("lib.button.look.dragged-off", button);
    Probe("lib.button.drag.capture", "%d", GetCapture() == button);
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(40, 3));
    Probe("lib.button.release-elsewhere", "capture=%d notes=%s", GetCapture() == button,
          g_buttonNotes);
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 3));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(4, 3));
    // The notes were last emptied before the first picture, so any command from the release
    // outside would appear here too.
    Probe("lib.button.click", "notes=%s", g_buttonNotes);
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(40, 3));
    Probe("lib.button.leave.capture", "%d", GetCapture() == button);
    // The latch is not set back below, so the remaining pictures all follow it.
    SendMessageA(button, BBM_SETLATCH, 1, 0);
    ButtonPicture("lib.button.look.latched", button);
    SendMessageA(button, BBM_SETENABLED, 0, 0);
    ButtonPicture("lib.button.look.disabled", button);
    SendMessageA(button, BBM_SETENABLED, 1, 0);
    SetFocus(button);
    ButtonPicture("lib.button.look.focus", button);
    SendMessageA(button, WM_KEYDOWN, VK_SPACE, 0);
    ButtonPicture("lib.button.look.focus-pressed", button);
    // Emptied between key down and key up, so the notes show just what the release sends.
    g_buttonNotes[0] = '\0';
    SendMessageA(button, WM_KEYUP, VK_SPACE, 0);
    Probe("lib.button.key", "notes=%s", g_buttonNotes);
    DestroyWindow(host);
    Pump();
}

static INT_PTR CALLBACK ButtonDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)hwnd;
    if (msg == WM_COMMAND) {
        // The handle's value changes between runs, so only its presence is noted.
        TextAppend(g_buttonNotes, sizeof g_buttonNotes, "COMMAND(%u,%s) ", (UINT)wParam,
                   lParam == 0 ? "0" : "window");
        return TRUE;
    }
    // TRUE for WM_INITDIALOG lets the dialog manager set the first focus; FALSE leaves other
    // messages to its default handling.
    return msg == WM_INITDIALOG;
}

// A key as the host's dialog loop meets it: handed to IsDialogMessageA, down then up.
static void ButtonDialogKey(HWND dlg, HWND button, WPARAM vk)
{
    MSG msg = {};
    msg.hwnd = button;
    msg.message = WM_KEYDOWN;
    msg.wParam = vk;
    msg.lParam = 1;
    // A nonzero result means the message has been dealt with; dispatching it as well would handle
    // the key twice.
    if (!IsDialogMessageA(dlg, &msg))
        DispatchMessageA(&msg);
    msg.message = WM_KEYUP;
    // Key-up flags as the system sets them: the top two bits for a key that was down and is being
    // released, with a repeat count of 1.
    msg.lParam = (LPARAM)0xC0000001;
    if (!IsDialogMessageA(dlg, &msg))
        DispatchMessageA(&msg);
    Pump();
}

// Inside a dialog the dialog manager takes Enter for its default command; Space reaches the
// button.
static void ProbeButtonInDialog(HINSTANCE library)
{
    (void)library;
    // Holds 64 words: 12 for the header, 9 for the item and 3 for terminators and creation data
    // leave 40 for the class name.
    static WORD tmpl[64];
    WORD *w = tmpl;
    // The 1 is the item count and must match the items written below. Without DS_SETFONT no font
    // data follows the title.
    DLGTEMPLATE dialog = { WS_POPUP | WS_VISIBLE, 0, 1, 10, 10, 100, 50 };
    memcpy(w, &dialog, sizeof dialog);
    w += sizeof dialog / 2;
    *w++ = 0;  // no menu
    *w++ = 0;  // the dialog class
    *w++ = 0;  // no title
    // Each item must start on a DWORD boundary. The 9 words of the header and the 3 after it make
    // 12, so nothing is added now, but a title of odd length would need it.
    if ((w - tmpl) % 2)
        *w++ = 0;
    DLGITEMTEMPLATE item = { WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 5, 5, 20, 14, BUTTON_ID };
    memcpy(w, &item, sizeof item);
    w += sizeof item / 2;
    // Template strings are UTF-16; widening char by char is right for ASCII names.
    for (const char *c = HV_BMPBUTTON_CLASS; *c; c++)
        *w++ = (WORD)*c;
    *w++ = 0;
    *w++ = 0;  // no title
    *w++ = 0;  // no creation data
    // The item's class was registered for the library's module: the dialog is made with it.
    HWND dlg =
        CreateDialogIndirectParamA(library, (LPCDLGTEMPLATEA)tmpl, NULL, ButtonDialogProc, 0);
    HWND button = dlg ? GetDlgItem(dlg, BUTTON_ID) : NULL;
    if (button == NULL) {
        Probe("lib.button.dialog", "no dialog");
        if (dlg)
            DestroyWindow(dlg);
        return;
    }
    SetForegroundWindow(dlg);
    SetFocus(button);
    Pump();
    // Emptied after the focus change and the pump, so commands sent while setting up are not
    // counted as Enter's.
    g_buttonNotes[0] = '\0';
    ButtonDialogKey(dlg, button, VK_RETURN);
    Probe("lib.button.dialog.enter", "notes=%s", g_buttonNotes);
    g_buttonNotes[0] = '\0';
    ButtonDialogKey(dlg, button, VK_SPACE);
    Probe("lib.button.dialog.space", "notes=%s", g_buttonNotes);
    DestroyWindow(dlg);
    Pump();
}

// The filter is tested first, so an unwanted run registers no classes. The library handle must be
// the module that registered the button's class, since windows of that class are created with it.
void ProbeButton(HINSTANCE library)
{
    if (!ProbeWanted("lib.button") || !ButtonRegisterClasses())
        return;
    ProbeButtonPlatform();
    ProbeButtonLooks(library);
    ProbeButtonInDialog(library);
}
