// Tips (HVtipclass): a pop-up text for a dialog control, shown when the mouse rests on it.
//
// A tip is two things. The tip window, a hidden pop-up owned by the dialog, holds nothing but
// its text; it lives until the dialog goes, and the library never destroys it. The hook,
// TipHookProc, sits in front of the control's own window procedure and keeps everything it
// needs in five properties of the control under integer atoms: the previous procedure in two
// 16-bit halves, the delay flag, the tip window and the time-out mark. They are set when the
// tip window is created and removed at the control's WM_DESTROY; the tip window's property
// goes too when the hook finds that window destroyed by the host.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "frame/trace.h"
#include "controls/tips/tips.h"

#define TIP_PROP_PROC_LOW  MAKEINTATOM(HV_TIPPROP_PROCLOW)
#define TIP_PROP_PROC_HIGH MAKEINTATOM(HV_TIPPROP_PROCHIGH)
#define TIP_PROP_DELAY     MAKEINTATOM(HV_TIPPROP_DELAY)
#define TIP_PROP_WINDOW    MAKEINTATOM(HV_TIPPROP_WINDOW)
#define TIP_PROP_TIMED_OUT MAKEINTATOM(HV_TIPPROP_TIMEDOUT)

#define TIP_TIMER_DELAY   1
#define TIP_TIMER_DISPLAY 2
#define TIP_DELAY_MS      100
#define TIP_DISPLAY_MS    5000

#define TIP_TEXT_MAX    127
#define TIP_FONT_HEIGHT (-8)  // a character height of 8

static_assert(TIP_SHOW == WM_USER + 1024, "the tip window's show-or-hide message is 2048");

// Nonzero switches the showing of tips off (see SetTipsStatus); 0 at load.
static LONG g_TipsStatus = 0;

LRESULT CALLBACK TipHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Properties of a tipped control ---------------------------------------------------------

static UINT_PTR TipProp(HWND control, LPCSTR atom)
{
    return (UINT_PTR)GetPropA(control, atom);
}

static void SetTipProp(HWND control, LPCSTR atom, UINT_PTR value)
{
    SetPropA(control, atom, (HANDLE)value);
}

// The control's previous window procedure, rebuilt from its two saved halves.
static WNDPROC TipPreviousProc(HWND control)
{
    UINT_PTR high = TipProp(control, TIP_PROP_PROC_HIGH) & 0xFFFF;
    UINT_PTR low = TipProp(control, TIP_PROP_PROC_LOW) & 0xFFFF;
    return (WNDPROC)(high * 65536 + low);
}

static HWND TipWindowOf(HWND control)
{
    return (HWND)TipProp(control, TIP_PROP_WINDOW);
}

// ---- Font ------------------------------------------------------------------------------------

// Made for each measuring and each painting; a tip without it is drawn in the DC's font.
static HFONT CreateTipFont(void)
{
    HFONT font = CreateFontA(TIP_FONT_HEIGHT, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE,
                             ANSI_CHARSET, 0, 0, 0, 0, "Helv");
    if (font == NULL)
        HV_TRACE("HVtipclass: no tip font; the text is drawn in the DC's font");
    return font;
}

// ---- Painting --------------------------------------------------------------------------------

// A black outline filled in the tooltip colour, the text, and a one-pixel shadow along the
// bottom and right (TipFrame says which pixels it leaves).
static void TipPaint(HDC hdc, int width, int height, LPCSTR text)
{
    TipFrame frame;
    TipFrameFor(width, height, &frame);
    const RECT *rc = &frame.outline;

    HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_INFOBK));
    SetTextColor(hdc, GetSysColor(COLOR_INFOTEXT));
    HGDIOBJ oldBrush = SelectObject(hdc, brush ? (HGDIOBJ)brush : GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    Rectangle(hdc, rc->left, rc->top, rc->right, rc->bottom);

    SetBkMode(hdc, TRANSPARENT);
    HFONT font = CreateTipFont();
    HGDIOBJ oldFont = font ? SelectObject(hdc, font) : NULL;
    ExtTextOutA(hdc, frame.text.x, frame.text.y, ETO_CLIPPED, rc, text, (UINT)lstrlenA(text),
                NULL);

    MoveToEx(hdc, 1, rc->bottom, NULL);
    LineTo(hdc, rc->right, rc->bottom);
    LineTo(hdc, rc->right, 1);

    if (oldFont)
        SelectObject(hdc, oldFont);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    if (brush)
        DeleteObject(brush);
    if (font)
        DeleteObject(font);
}

static void TipOnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc) {
        RECT rc;
        GetClientRect(hwnd, &rc);
        char text[TIP_TEXT_MAX + 1];
        GetWindowTextA(hwnd, text, sizeof text);
        TipPaint(hdc, rc.right, rc.bottom, text);
    }
    EndPaint(hwnd, &ps);
}

// ---- The hook ----------------------------------------------------------------------------------

static BOOL TipCursorInside(HWND control, POINT* pt)
{
    RECT rc;
    GetCursorPos(pt);
    GetWindowRect(control, &rc);
    return PtInRect(&rc, *pt);
}

// The messages after which the tip is asked for or hidden.
static BOOL TipWatches(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
        return TRUE;
    case WM_ACTIVATEAPP:
        return wParam == 0;
    default:
        return message >= WM_KEYFIRST && message <= WM_KEYLAST;
    }
}

static void TipHide(HWND control)
{
    HWND tip = TipWindowOf(control);
    if (IsWindowVisible(tip)) {
        SendMessageA(tip, TIP_SHOW, 0, 0);
        ReleaseCapture();
    }
}

static void TipWatch(HWND control, UINT message)
{
    POINT pt;
    BOOL inside = TipCursorInside(control, &pt);
    BOOL asks = message == WM_MOUSEMOVE && inside && !(GetAsyncKeyState(VK_LBUTTON) & 0x8000) &&
                g_TipsStatus == 0;
    if (!asks) {
        KillTimer(control, TIP_TIMER_DELAY);
        KillTimer(control, TIP_TIMER_DISPLAY);
        SetTipProp(control, TIP_PROP_DELAY, 0);
        TipHide(control);
        return;
    }
    if (!IsWindowEnabled(control))
        return;
    if (IsWindowVisible(TipWindowOf(control))) {
        SetTimer(control, TIP_TIMER_DISPLAY, TIP_DISPLAY_MS, NULL);
        SetTipProp(control, TIP_PROP_DELAY, 1);
    } else if (!TipProp(control, TIP_PROP_DELAY)) {
        // Once started, the delay is not restarted by further moves: the tip comes 100 ms
        // after the first one.
        SetTimer(control, TIP_TIMER_DELAY, TIP_DELAY_MS, NULL);
        SetTipProp(control, TIP_PROP_DELAY, 1);
    }
}

// The host destroyed the tip window: the capture it took for the shown tip and its timers would
// hold the control for good. They are let go, and the window forgotten; the next CreateTip
// makes another. TRUE when the control has no tip window to watch for.
static BOOL TipWindowGone(HWND control)
{
    HWND tip = TipWindowOf(control);
    if (tip != NULL && IsWindow(tip))
        return FALSE;
    if (tip != NULL) {
        KillTimer(control, TIP_TIMER_DELAY);
        KillTimer(control, TIP_TIMER_DISPLAY);
        SetTipProp(control, TIP_PROP_DELAY, 0);
        RemovePropA(control, TIP_PROP_WINDOW);
        if (GetCapture() == control)
            ReleaseCapture();
    }
    return TRUE;
}

// Timer 1 ends the delay; any other timer of the control, its own included, ends the display.
static void TipTimer(HWND control, WPARAM id)
{
    if (id == TIP_TIMER_DELAY) {
        KillTimer(control, TIP_TIMER_DELAY);
        SetTipProp(control, TIP_PROP_DELAY, 0);
        POINT pt;
        if (TipCursorInside(control, &pt) && g_TipsStatus == 0) {
            SendMessageA(TipWindowOf(control), TIP_SHOW, 1, MAKELPARAM(pt.x, pt.y));
            if (IsWindow(control))
                SetCapture(control);
        }
        return;
    }
    KillTimer(control, TIP_TIMER_DELAY);
    KillTimer(control, TIP_TIMER_DISPLAY);
    SetTipProp(control, TIP_PROP_TIMED_OUT, 1);
    TipHide(control);
}

// The control goes: its own procedure comes back and the properties go. A tip still on the
// screen is hidden, so that it does not stay there until the dialog is destroyed.
static void TipDetach(HWND control, WNDPROC previous)
{
    if (previous)
        SetWindowLongA(control, GWL_WNDPROC, (LONG)previous);
    KillTimer(control, TIP_TIMER_DELAY);
    KillTimer(control, TIP_TIMER_DISPLAY);
    HWND tip = TipWindowOf(control);
    if (IsWindowVisible(tip))
        SendMessageA(tip, TIP_SHOW, 0, 0);
    if (GetCapture() == control)
        ReleaseCapture();
    RemovePropA(control, TIP_PROP_PROC_LOW);
    RemovePropA(control, TIP_PROP_PROC_HIGH);
    RemovePropA(control, TIP_PROP_DELAY);
    RemovePropA(control, TIP_PROP_WINDOW);
    RemovePropA(control, TIP_PROP_TIMED_OUT);
}

LRESULT CALLBACK TipHookProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC previous = TipPreviousProc(hwnd);
    if (message == WM_DESTROY) {
        TipDetach(hwnd, previous);
    } else if (!TipWindowGone(hwnd)) {
        if (TipWatches(message, wParam))
            TipWatch(hwnd, message);
        else if (message == WM_TIMER)
            TipTimer(hwnd, wParam);
    }
    // Showing or hiding the tip may have cost the control its life (the host's answer to the
    // tip window's messages): a window that is gone is handed no message.
    if (!IsWindow(hwnd))
        return 0;
    // A previous procedure that is missing, or is the hook itself, would lose the message or
    // call the hook forever; the default procedure answers instead.
    if (!previous || previous == TipHookProc)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    return CallWindowProcA(previous, hwnd, message, wParam, lParam);
}

// ---- Lifecycle of the tip window ---------------------------------------------------------------

// Measures the text in the tip font on the tip's own DC and sizes the tip around it.
static BOOL TipSize(HWND hwnd, LPCSTR text)
{
    HDC hdc = GetDC(hwnd);
    if (!hdc)
        return FALSE;
    HFONT font = CreateTipFont();
    HGDIOBJ oldFont = font ? SelectObject(hdc, font) : NULL;
    SIZE extent = { 0, 0 };
    GetTextExtentPointA(hdc, text, lstrlenA(text), &extent);
    if (oldFont)
        SelectObject(hdc, oldFont);
    ReleaseDC(hwnd, hdc);
    if (font)
        DeleteObject(font);
    // Without SWP_NOACTIVATE the resize would activate the tip, hidden as it is, and take the
    // activation from the host's window.
    SIZE size = TipSizeFor(extent);
    SetWindowPos(hwnd, NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

// Puts the hook in front of the control. A control whose procedure is the hook already (its
// earlier tip window is gone) keeps the procedure saved then: saving the hook as its own
// predecessor would make every message call the hook again without end.
static BOOL TipAttach(HWND hwnd, HWND control)
{
    LONG current = GetWindowLongA(control, GWL_WNDPROC);
    if ((WNDPROC)current == TipHookProc) {
        if (!TipPreviousProc(control))
            return FALSE;
        SetTipProp(control, TIP_PROP_DELAY, 0);
        SetTipProp(control, TIP_PROP_WINDOW, (UINT_PTR)hwnd);
        SetTipProp(control, TIP_PROP_TIMED_OUT, 0);
        return TRUE;
    }
    SetTipProp(control, TIP_PROP_PROC_LOW, LOWORD(current));
    SetTipProp(control, TIP_PROP_PROC_HIGH, HIWORD(current));
    SetTipProp(control, TIP_PROP_DELAY, 0);
    SetTipProp(control, TIP_PROP_WINDOW, (UINT_PTR)hwnd);
    SetTipProp(control, TIP_PROP_TIMED_OUT, 0);
    SetWindowLongA(control, GWL_WNDPROC, (LONG)TipHookProc);
    return TRUE;
}

static LRESULT TipCreate(HWND hwnd, const CREATESTRUCTA* cs)
{
    HWND control = cs->lpCreateParams ? *(HWND*)cs->lpCreateParams : NULL;
    if (!control)
        return -1;
    char className[32];
    if (!GetClassNameA(control, className, sizeof className) || !lstrcmpiA(className, HV_TIP_CLASS))
        return -1;
    char text[TIP_TEXT_MAX + 1];
    if (!GetWindowTextA(hwnd, text, sizeof text))
        return -1;
    if (!TipSize(hwnd, text) || !TipAttach(hwnd, control))
        return -1;
    return 0;
}

static void TipShow(HWND hwnd, WPARAM show, LPARAM lParam)
{
    if (!show) {
        if (IsWindowVisible(hwnd))
            ShowWindow(hwnd, SW_HIDE);
        return;
    }
    RECT rc;
    GetClientRect(hwnd, &rc);
    POINT at = TipPlacementFor(LOWORD(lParam), HIWORD(lParam), rc.right, rc.bottom,
                               GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    SetWindowPos(hwnd, HWND_TOPMOST, at.x, at.y, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

static LRESULT CALLBACK TipWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return TipCreate(hwnd, (const CREATESTRUCTA*)lParam);
    case WM_PAINT:
        TipOnPaint(hwnd);
        return 0;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case TIP_SHOW:
        TipShow(hwnd, wParam, lParam);
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

// ---- Exported functions ------------------------------------------------------------------------

int __cdecl InitializeTips(HINSTANCE hInstance)
{
    RegisterControlClass(hInstance, CLASS_TIPS, TipWndProc);
    return 1;
}

int __cdecl CreateTip(HINSTANCE hInstance, HWND hwndDialog, int id, LPCSTR text)
{
    HWND control = GetDlgItem(hwndDialog, id);
    if (!IsWindow(control))
        return 0;
    HWND tip = TipWindowOf(control);
    if (tip && IsWindow(tip)) {
        SetWindowLongA(control, GWL_WNDPROC, (LONG)TipHookProc);
        return 1;
    }
    // The tip window learns its control through the address of this variable.
    HWND target = control;
    CreateWindowExA(0, HV_TIP_CLASS, text, WS_POPUP | WS_CHILD, 0, 0, 1, 1, hwndDialog, NULL,
                    hInstance, &target);
    return 1;
}

int __cdecl DestroyTip(HWND hwndDialog, int id)
{
    HWND control = GetDlgItem(hwndDialog, id);
    if (control && (TipProp(control, TIP_PROP_PROC_LOW) || TipProp(control, TIP_PROP_PROC_HIGH)))
        SetWindowLongA(control, GWL_WNDPROC, (LONG)TipPreviousProc(control));
    return 1;
}

LONG __cdecl SetTipsStatus(LONG status)
{
    g_TipsStatus = status;
    return status;
}
