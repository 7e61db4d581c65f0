// The bitmap push button (HVBMPButton): a host's picture stretched over the client area, with
// a flat, raised or sunken one-pixel edge by state, hover tracked through mouse capture, and a
// WM_COMMAND to the parent on a click.
//
// Each window owns one BitmapButtonState in a movable global block whose handle sits at offset
// 0 of its extra bytes. WM_CREATE allocates it and WM_NCDESTROY frees it, with the three
// images the block holds; nothing else owns either. The block is locked for the length of one
// message and is unlocked whenever the button sends its notification, since the parent may
// destroy the button while it handles it.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "frame/trace.h"
#include "controls/button/button.h"

// ---- Constants ------------------------------------------------------------------------------

#define BUTTON_BLOCK_FLAGS (GMEM_MOVEABLE | GMEM_ZEROINIT)
static_assert(BUTTON_BLOCK_FLAGS == 66, "the state block is movable and zero-filled");

// ---- State block ----------------------------------------------------------------------------

struct BitmapButtonState {
    HBITMAP hbmHighlight;  // key colour as button highlight: the latched states
    HBITMAP hbmFace;       // key colour as button face: idle, hot and pressed
    HBITMAP hbmDisabled;   // the embossed picture: disabled
    LONG state;            // BBS_*
    LONG buttonDown;       // 1 from a left press on the button until the next left release
    LONG focus;            // 1 while the button has the keyboard focus
    // Space or Enter while the button has seen it go down and not yet up, else 0. A key up
    // whose down went elsewhere (to a dialog manager, or before the focus came here) is not
    // a click.
    LONG keyDown;
};

static_assert(offsetof(BitmapButtonState, hbmHighlight) == 0, "highlight image first");
static_assert(offsetof(BitmapButtonState, hbmFace) == 4, "face image second");
static_assert(offsetof(BitmapButtonState, hbmDisabled) == 8, "disabled image third");
static_assert(offsetof(BitmapButtonState, state) == 12, "state fourth");
static_assert(offsetof(BitmapButtonState, buttonDown) == 16, "button-down flag fifth");
static_assert(offsetof(BitmapButtonState, focus) == 20, "focus flag sixth");
static_assert(offsetof(BitmapButtonState, keyDown) == 24, "key-down field last");
static_assert(sizeof(BitmapButtonState) == 28, "seven 32-bit fields");

static BOOL ButtonIsLatched(LONG state)
{
    return state == BBS_LATCHED || state == BBS_LATCHEDHOT;
}

// ---- Painting -------------------------------------------------------------------------------

// Stretches the whole image over the rectangle, in the stretch mode the DC already has. A null
// image draws nothing.
static void ButtonDrawImage(HDC hdc, HBITMAP hbm, const RECT *prc)
{
    HDC hdcImage = CreateCompatibleDC(hdc);
    if (hdcImage == NULL)
        return;
    HGDIOBJ hbmOld = hbm != NULL ? SelectObject(hdcImage, hbm) : NULL;
    if (hbmOld != NULL) {
        BITMAP bm;
        if (GetObjectA(hbm, sizeof bm, &bm) == sizeof bm)
            StretchBlt(hdc, prc->left, prc->top, prc->right - prc->left, prc->bottom - prc->top,
                       hdcImage, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        SelectObject(hdcImage, hbmOld);
    }
    DeleteDC(hdcImage);
}

static HBITMAP ButtonImage(const BitmapButtonState *ps, int image)
{
    switch (image) {
    case BUTTON_IMAGE_FACE:
        return ps->hbmFace;
    case BUTTON_IMAGE_HIGHLIGHT:
        return ps->hbmHighlight;
    case BUTTON_IMAGE_DISABLED:
        return ps->hbmDisabled;
    }
    return NULL;
}

// Paints the state into (0, 0, cx, cy) of hdc.
static void ButtonPaint(HDC hdc, const BitmapButtonState *ps, int cx, int cy)
{
    ButtonLayout layout;
    ButtonLayoutFor(cx, cy, ps->state, ps->focus, &layout);
    const RECT *client = &layout.client;
    const RECT *picture = &layout.picture;
    if (layout.underEdge != BUTTON_NO_EDGE)
        DrawBevel(hdc, client->left, client->top, client->right, client->bottom, layout.underEdge);
    if (layout.image != BUTTON_IMAGE_NONE)
        ButtonDrawImage(hdc, ButtonImage(ps, layout.image), picture);
    if (layout.overEdge != BUTTON_NO_EDGE)
        DrawBevel(hdc, picture->left, picture->top, picture->right, picture->bottom,
                  layout.overEdge);
    if (layout.showFocus)
        DrawFocusRect(hdc, &layout.focusRect);
}

static void ButtonOnPaint(HWND hwnd, const BitmapButtonState *ps)
{
    PAINTSTRUCT paint;
    HDC hdc = BeginPaint(hwnd, &paint);
    if (hdc != NULL && ps != NULL) {
        RECT rc;
        GetClientRect(hwnd, &rc);
        ButtonPaint(hdc, ps, rc.right, rc.bottom);
    }
    EndPaint(hwnd, &paint);
}

static void ButtonRepaint(HWND hwnd)
{
    InvalidateRect(hwnd, NULL, FALSE);
}

// ---- Images ---------------------------------------------------------------------------------

static void ButtonDeleteImages(BitmapButtonState *ps)
{
    if (ps->hbmFace != NULL)
        DeleteObject(ps->hbmFace);
    if (ps->hbmHighlight != NULL)
        DeleteObject(ps->hbmHighlight);
    if (ps->hbmDisabled != NULL)
        DeleteObject(ps->hbmDisabled);
    ps->hbmFace = ps->hbmHighlight = ps->hbmDisabled = NULL;
}

// The record names the bitmap by number. Without a record there is nothing to load, and the
// images the button has stay.
static void ButtonSetImages(BitmapButtonState *ps, const BitmapButtonImage *pImage)
{
    if (pImage == NULL)
        return;
    ButtonDeleteImages(ps);
    LPCSTR name = MAKEINTRESOURCEA(pImage->bbiBitmap);
    ps->hbmFace = LoadTransparentBitmap(pImage->bbiModule, name, GetSysColor(COLOR_BTNFACE));
    ps->hbmHighlight =
        LoadTransparentBitmap(pImage->bbiModule, name, GetSysColor(COLOR_BTNHIGHLIGHT));
    HBITMAP hbmCopy = LoadTransparentBitmap(pImage->bbiModule, name, GetSysColor(COLOR_BTNFACE));
    if (hbmCopy != NULL) {
        ps->hbmDisabled = CreateDisabledBitmap(hbmCopy);
        DeleteObject(hbmCopy);
    }
}

// ---- Input helpers --------------------------------------------------------------------------

// Only the capture the button holds is the button's to give up; another window's drag goes on.
static void ButtonReleaseCapture(HWND hwnd)
{
    if (GetCapture() == hwnd)
        ReleaseCapture();
}

// Whether the screen point lies over this very window, nothing in front of it.
static BOOL ButtonIsUnder(HWND hwnd, POINT ptScreen)
{
    return WindowFromPoint(ptScreen) == hwnd;
}

static BOOL ButtonIsUnderClientPoint(HWND hwnd, LPARAM lParam)
{
    POINT pt = { (short)LOWORD(lParam), (short)HIWORD(lParam) };
    ClientToScreen(hwnd, &pt);
    return ButtonIsUnder(hwnd, pt);
}

// Sends the click to the parent with the block unlocked, and locks it again afterwards. Null
// when the parent destroyed the button meanwhile: the block is gone with it.
static BitmapButtonState *ButtonNotify(HWND hwnd, HGLOBAL hState)
{
    GlobalUnlock(hState);
    SendMessageA(GetParent(hwnd), WM_COMMAND, (WPARAM)(UINT_PTR)GetMenu(hwnd), 0);
    if (!StillHoldsState(hwnd, hState))
        return NULL;
    return (BitmapButtonState *)GlobalLock(hState);
}

// WM_ENABLE and BBM_SETENABLED. A press held meanwhile gets no release: it is over, or the
// next move over the enabled button would show it pressed and take the mouse.
static void ButtonEnable(HWND hwnd, BitmapButtonState *ps, BOOL enable)
{
    if (!enable) {
        ps->state = BBS_DISABLED;
        ps->keyDown = 0;
        ps->buttonDown = 0;
        ButtonReleaseCapture(hwnd);
    } else if (ps->state == BBS_DISABLED) {
        ps->state = BBS_IDLE;
    }
    ButtonRepaint(hwnd);
}

// The focus shows a button hot, and its going idle; a button shown disabled stays disabled
// (or Space and Enter would click it), and a latched one stays latched, hot while focused.
static void ButtonSetFocus(HWND hwnd, BitmapButtonState *ps, BOOL focus)
{
    ps->focus = focus;
    if (ButtonIsLatched(ps->state))
        ps->state = focus ? BBS_LATCHEDHOT : BBS_LATCHED;
    else if (ps->state != BBS_DISABLED)
        ps->state = focus ? BBS_HOT : BBS_IDLE;
    // A key held while the focus leaves is released elsewhere.
    ps->keyDown = 0;
    ButtonRepaint(hwnd);
}

static BOOL ButtonIsClickKey(WPARAM vk)
{
    return vk == VK_SPACE || vk == VK_RETURN;
}

static LRESULT ButtonKeyDown(HWND hwnd, BitmapButtonState *ps, WPARAM vk)
{
    if (!ButtonIsClickKey(vk))
        return 0;
    if (ps->state == BBS_DISABLED)
        return 1;
    ps->keyDown = (LONG)vk;
    if (ps->state != BBS_LATCHED)
        ps->state = BBS_PRESSED;
    ButtonRepaint(hwnd);
    return 0;
}

// Returns 1 when shown disabled. *pps becomes null if the parent destroyed the button.
static LRESULT ButtonKeyUp(HWND hwnd, HGLOBAL hState, BitmapButtonState **pps, WPARAM vk)
{
    BitmapButtonState *ps = *pps;
    if (!ButtonIsClickKey(vk))
        return 0;
    if (ps->state == BBS_DISABLED)
        return 1;
    if (ps->keyDown != (LONG)vk)
        return 0;
    ps->keyDown = 0;
    if (ps->state != BBS_LATCHED)
        ps->state = BBS_HOT;
    *pps = ps = ButtonNotify(hwnd, hState);
    if (ps != NULL)
        ButtonRepaint(hwnd);
    return 0;
}

static LRESULT ButtonMouseMove(HWND hwnd, BitmapButtonState *ps, LPARAM lParam)
{
    if (ps->state == BBS_DISABLED) {
        ButtonReleaseCapture(hwnd);
        return 1;
    }
    LONG old = ps->state;
    BOOL latched = ButtonIsLatched(old);
    if (ButtonIsUnderClientPoint(hwnd, lParam)) {
        ps->state = latched ? BBS_LATCHEDHOT : ps->buttonDown == 1 ? BBS_PRESSED : BBS_HOT;
        SetCapture(hwnd);
    } else {
        // Held and dragged off, the button shows hot and keeps the capture: the release decides.
        ps->state = latched ? BBS_LATCHED : ps->buttonDown == 1 ? BBS_HOT : BBS_IDLE;
        if (ps->buttonDown != 1)
            ButtonReleaseCapture(hwnd);
    }
    // A latched button looks the same hot or not.
    if (!latched && ps->state != old)
        ButtonRepaint(hwnd);
    return 0;
}

static LRESULT ButtonLButtonDown(HWND hwnd, BitmapButtonState *ps)
{
    if (ps->state == BBS_DISABLED)
        return 1;
    ps->buttonDown = 1;
    ps->state = ps->state == BBS_LATCHED ? BBS_LATCHEDHOT : BBS_PRESSED;
    SetCapture(hwnd);
    ButtonRepaint(hwnd);
    return 0;
}

// Returns 1 when shown disabled. *pps becomes null if the parent destroyed the button.
static LRESULT ButtonLButtonUp(HWND hwnd, HGLOBAL hState, BitmapButtonState **pps, LPARAM lParam)
{
    BitmapButtonState *ps = *pps;
    if (ps->state == BBS_DISABLED)
        return 1;
    ps->buttonDown = 0;
    if (ButtonIsUnderClientPoint(hwnd, lParam)) {
        ps->state = ButtonIsLatched(ps->state) ? BBS_LATCHEDHOT : BBS_HOT;
        *pps = ps = ButtonNotify(hwnd, hState);
        if (ps == NULL)
            return 0;
        // The parent may have moved things while it handled the click: while the cursor stays
        // over the button the button keeps the capture, for hover tracking.
        POINT pt;
        GetCursorPos(&pt);
        if (!ButtonIsUnder(hwnd, pt)) {
            if (!ButtonIsLatched(ps->state))
                ps->state = BBS_IDLE;
            ButtonReleaseCapture(hwnd);
        }
    } else {
        if (!ButtonIsLatched(ps->state))
            ps->state = BBS_IDLE;
        ButtonReleaseCapture(hwnd);
    }
    ButtonRepaint(hwnd);
    return 0;
}

// Another window took the mouse, or the capture was released for the button: the release of a
// press is not coming, and no move will say that the cursor has left. The press is over and
// the hover ends; a latch stays.
static void ButtonCaptureLost(HWND hwnd, BitmapButtonState *ps, HWND newCapture)
{
    if (newCapture == hwnd)
        return;
    ps->buttonDown = 0;
    LONG old = ps->state;
    if (old == BBS_HOT || old == BBS_PRESSED)
        ps->state = BBS_IDLE;
    else if (old == BBS_LATCHEDHOT)
        ps->state = BBS_LATCHED;
    if (ps->state != old)
        ButtonRepaint(hwnd);
}

static void ButtonSetLatch(HWND hwnd, BitmapButtonState *ps, WPARAM wParam)
{
    ps->state = wParam == 1 ? BBS_LATCHED : BBS_IDLE;
    ButtonRepaint(hwnd);
}

// ---- Lifecycle ------------------------------------------------------------------------------

// A block that cannot be had leaves the handle 0: the window is still made, and every message
// finds no block and does nothing. A window created disabled (a dialog item with WS_DISABLED)
// is never sent the WM_ENABLE that would show it so: it starts disabled.
static LRESULT ButtonCreate(HWND hwnd, const CREATESTRUCTA *pcs)
{
    HGLOBAL hState = GlobalAlloc(BUTTON_BLOCK_FLAGS, sizeof(BitmapButtonState));
    if (hState == NULL)
        HV_TRACE("HVBMPButton %08X: no state block; it will do nothing", (UINT)(UINT_PTR)hwnd);
    SetWindowLongA(hwnd, 0, (LONG)(UINT_PTR)hState);
    if (hState != NULL && (pcs->style & WS_DISABLED)) {
        BitmapButtonState *ps = (BitmapButtonState *)GlobalLock(hState);
        if (ps != NULL) {
            ps->state = BBS_DISABLED;
            GlobalUnlock(hState);
        }
    }
    return 1;
}

static void ButtonDestroy(HWND hwnd, HGLOBAL hState, BitmapButtonState *ps)
{
    ButtonDeleteImages(ps);
    GlobalUnlock(hState);
    GlobalFree(hState);
    SetWindowLongA(hwnd, 0, 0);
}

// ---- Window procedure -----------------------------------------------------------------------

// A message the button answers, with its block locked. A handler that lets the parent run (the
// click) leaves `ps` null when the parent destroyed the button meanwhile.
typedef struct ButtonMessage {
    HWND hwnd;
    WPARAM wParam;
    LPARAM lParam;
    HGLOBAL hState;
    BitmapButtonState *ps;
} ButtonMessage;

typedef LRESULT (*ButtonHandler)(ButtonMessage *m);

static LRESULT ButtonOnSetFocus(ButtonMessage *m)
{
    ButtonSetFocus(m->hwnd, m->ps, TRUE);
    return 0;
}
static LRESULT ButtonOnKillFocus(ButtonMessage *m)
{
    ButtonSetFocus(m->hwnd, m->ps, FALSE);
    return 0;
}
static LRESULT ButtonOnEnable(ButtonMessage *m)
{
    ButtonEnable(m->hwnd, m->ps, m->wParam != 0);
    return 0;
}
// The picture covers the whole client area: nothing is erased beneath it.
static LRESULT ButtonOnEraseBackground(ButtonMessage *m)
{
    (void)m;
    return 0;
}
static LRESULT ButtonOnPaintMessage(ButtonMessage *m)
{
    ButtonOnPaint(m->hwnd, m->ps);
    return 0;
}
static LRESULT ButtonOnNcDestroy(ButtonMessage *m)
{
    ButtonDestroy(m->hwnd, m->hState, m->ps);
    m->ps = NULL;
    return 0;
}
static LRESULT ButtonOnKeyDown(ButtonMessage *m)
{
    return ButtonKeyDown(m->hwnd, m->ps, m->wParam);
}
static LRESULT ButtonOnKeyUp(ButtonMessage *m)
{
    return ButtonKeyUp(m->hwnd, m->hState, &m->ps, m->wParam);
}
static LRESULT ButtonOnMouseMove(ButtonMessage *m)
{
    return ButtonMouseMove(m->hwnd, m->ps, m->lParam);
}
static LRESULT ButtonOnLButtonDown(ButtonMessage *m)
{
    return ButtonLButtonDown(m->hwnd, m->ps);
}
static LRESULT ButtonOnLButtonUp(ButtonMessage *m)
{
    return ButtonLButtonUp(m->hwnd, m->hState, &m->ps, m->lParam);
}
static LRESULT ButtonOnCaptureChanged(ButtonMessage *m)
{
    ButtonCaptureLost(m->hwnd, m->ps, (HWND)m->lParam);
    return 0;
}
static LRESULT ButtonOnSetImages(ButtonMessage *m)
{
    ButtonSetImages(m->ps, (const BitmapButtonImage *)m->lParam);
    return 0;
}
static LRESULT ButtonOnSetLatch(ButtonMessage *m)
{
    ButtonSetLatch(m->hwnd, m->ps, m->wParam);
    return 0;
}

// The messages the button answers, each once; null hands a message to DefWindowProcA.
static ButtonHandler ButtonHandlerFor(UINT msg)
{
    switch (msg) {
    case WM_SETFOCUS:
        return ButtonOnSetFocus;
    case WM_KILLFOCUS:
        return ButtonOnKillFocus;
    case WM_ENABLE:
    case BBM_SETENABLED:
        return ButtonOnEnable;
    case WM_ERASEBKGND:
        return ButtonOnEraseBackground;
    case WM_PAINT:
        return ButtonOnPaintMessage;
    case WM_NCDESTROY:
        return ButtonOnNcDestroy;
    case WM_KEYDOWN:
        return ButtonOnKeyDown;
    case WM_KEYUP:
        return ButtonOnKeyUp;
    case WM_MOUSEMOVE:
        return ButtonOnMouseMove;
    case WM_LBUTTONDOWN:
        return ButtonOnLButtonDown;
    case WM_LBUTTONUP:
        return ButtonOnLButtonUp;
    case WM_CAPTURECHANGED:
        return ButtonOnCaptureChanged;
    case BBM_SETIMAGES:
        return ButtonOnSetImages;
    case BBM_SETLATCH:
        return ButtonOnSetLatch;
    }
    return NULL;
}

// The block is locked once for each message the button answers, and never while a message
// goes to DefWindowProcA.
static LRESULT CALLBACK ButtonWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CREATE)
        return ButtonCreate(hwnd, (const CREATESTRUCTA *)lParam);
    ButtonHandler handler = ButtonHandlerFor(msg);
    if (handler == NULL)
        return DefWindowProcA(hwnd, msg, wParam, lParam);

    ButtonMessage m = { hwnd, wParam, lParam, (HGLOBAL)(UINT_PTR)GetWindowLongA(hwnd, 0), NULL };
    m.ps = m.hState != NULL ? (BitmapButtonState *)GlobalLock(m.hState) : NULL;
    if (m.ps == NULL) {
        if (m.hState != NULL)
            HV_TRACE_NO_STATE("HVBMPButton", hwnd, msg);
        // Without a block the area is still validated, so that it is not painted forever.
        if (msg == WM_PAINT)
            ButtonOnPaint(hwnd, NULL);
        return 0;
    }
    LRESULT result = handler(&m);
    if (m.ps != NULL)
        GlobalUnlock(m.hState);
    return result;
}

// ---- Registration ---------------------------------------------------------------------------

extern "C" UINT __cdecl InitBMPButtons(HINSTANCE hInstance)
{
    return RegisterControlClass(hInstance, CLASS_BMPBUTTON, ButtonWndProc);
}
