// HVPSS_SLIDER: a header bar whose column edges are kept in percent of its width and whose
// dividers the user drags.
//
// The HeaderState block is a movable local block allocated at WM_CREATE, its handle kept at
// offset 0 of the window extra bytes, locked for each message and freed at WM_DESTROY with the
// column array and the texts. It is unlocked while a notification is sent, since the notify
// window may destroy the header meanwhile; every routine that notifies returns the state
// locked again, or null when the header is gone, and its caller then touches nothing more.
// A DC refused at creation is asked for again whenever one is next needed. The window's own DC (CS_OWNDC) is taken at creation and handed
// back at WM_DESTROY; the colours, alignment, background mode and font set on it hold from
// message to message.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "frame/trace.h"
#include "controls/slider/slider.h"

#define SLIDER_DRAG_LINE_WIDTH 2
// Where a raised column's text is lifted to, up and left of the pressed place.
#define SLIDER_RAISED_LIFT 2

// The module RegisterHeader was given; each header loads its "MOVING" cursor from it.
static HINSTANCE g_hHeaderInstance;

// ---- State --------------------------------------------------------------------------------

static HLOCAL SliderStateHandle(HWND hwnd)
{
    return (HLOCAL)GetWindowLongA(hwnd, 0);
}

static HeaderColumn *SliderLockColumns(const HeaderState *state)
{
    return state->columns ? (HeaderColumn *)LocalLock(state->columns) : NULL;
}

static void SliderUnlockColumns(const HeaderState *state)
{
    if (state->columns)
        LocalUnlock(state->columns);
}

// The column index of a message, or -1 when it names no column.
static int SliderColumnIndex(const HeaderState *state, WPARAM wParam)
{
    UINT index = LOWORD(wParam);
    if (state->columns == NULL || index >= (UINT)LOWORD(state->columnCount))
        return -1;
    return (int)index;
}

// The own DC takes the header's colours, alignment and background mode once, and keeps them.
static void SliderSetUpDC(HeaderState *state, HDC hdc)
{
    state->hdc = hdc;
    SetBkColor(hdc, state->bkColor);
    SetTextColor(hdc, state->textColor);
    SetTextAlign(hdc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetBkMode(hdc, TRANSPARENT);
}

// The own DC, taken now if it was refused before; null while it cannot be had.
static HDC SliderDC(HWND hwnd, HeaderState *state)
{
    if (state->hdc == NULL) {
        HDC hdc = GetDC(hwnd);
        if (hdc != NULL)
            SliderSetUpDC(state, hdc);
    }
    return state->hdc;
}

static int SliderClientWidth(HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    return rc.right - rc.left;
}

// Sends a notification with the state unlocked. The state locked again (the block may have
// moved), or null when the notify window destroyed the header meanwhile.
static HeaderState *SliderNotify(HWND hwnd, HeaderState *state, UINT code, WPARAM wParam,
                                 LPARAM lParam)
{
    HWND notify = state->notifyWindow;
    if (notify == NULL)
        return state;
    HLOCAL handle = SliderStateHandle(hwnd);
    LocalUnlock(handle);
    SendMessageA(notify, code, wParam, lParam);
    if (!StillHoldsState(hwnd, handle))
        return NULL;
    return (HeaderState *)LocalLock(handle);
}

// ---- Painting -----------------------------------------------------------------------------

enum SliderEdge { SLIDER_EDGE_TOP, SLIDER_EDGE_RIGHT, SLIDER_EDGE_BOTTOM, SLIDER_EDGE_LEFT };

// A pen that could not be made loses its line, which is never drawn with whatever pen the
// previous line left selected.
static void SliderLine(HDC hdc, HPEN pen, int x1, int y1, int x2, int y2)
{
    if (!UsePen(hdc, pen))
        return;
    MoveToEx(hdc, x1, y1, NULL);
    LineTo(hdc, x2, y2);
}

// One edge of a column frame, with pens made for it alone. The black lines use the pen that was
// selected before: on the header's own DC nothing else selects pens, so that is the default
// solid black pen. The lengths come from the coordinates taken as 16-bit numbers.
static void DrawColumnEdge(HDC hdc, int edge, const RECT *rc, BOOL pressed)
{
    BevelPens pens;
    MakeBevelPens(hdc, BEVEL_PENS_HIGHLIGHT_SHADOW_FACE, &pens);
    HPEN highlight = pens.highlight;
    HPEN shadow = pens.shadow;
    HPEN face = pens.face;
    HPEN black = (HPEN)pens.previous;

    int l = rc->left, t = rc->top, r = rc->right, b = rc->bottom;
    int w = (int)(WORD)r - (int)(WORD)l;
    int h = (int)(WORD)b - (int)(WORD)t;
    switch (edge) {
    case SLIDER_EDGE_TOP:
        SliderLine(hdc, face, l, t - 1, l + w + 2, t - 1);
        SliderLine(hdc, pressed ? shadow : highlight, l, t - 2, l + w + 2, t - 2);
        break;
    case SLIDER_EDGE_RIGHT:
        if (!pressed)
            SliderLine(hdc, shadow, r + 1, t - 1, r + 1, t + h + 2);
        SliderLine(hdc, black, r + 2, t - 2, r + 2, t + h + 4);
        break;
    case SLIDER_EDGE_BOTTOM:
        if (!pressed)
            SliderLine(hdc, shadow, l, b, l + w + 1, b);
        SliderLine(hdc, black, l - 2, b + 1, l + w + (pressed ? 2 : 3), b + 1);
        break;
    case SLIDER_EDGE_LEFT:
        if (pressed)
            SliderLine(hdc, shadow, l, t - 1, l, t + h + 2);
        else
            SliderLine(hdc, highlight, l, t - 1, l, t + h);
        break;
    }

    ReleaseBevelPens(hdc, &pens);
}

// A column as a 3-D button: the face fill, then the edges, which lie around the rectangle.
static void DrawColumnFrame(HDC hdc, const RECT *rc, BOOL pressed)
{
    if (!RectVisible(hdc, rc))
        return;
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    HGDIOBJ oldBrush = SelectObject(hdc, face);
    FillRect(hdc, rc, face);
    SelectObject(hdc, oldBrush);
    DeleteObject(face);
    DrawColumnEdge(hdc, SLIDER_EDGE_TOP, rc, pressed);
    DrawColumnEdge(hdc, SLIDER_EDGE_RIGHT, rc, pressed);
    DrawColumnEdge(hdc, SLIDER_EDGE_BOTTOM, rc, pressed);
    DrawColumnEdge(hdc, SLIDER_EDGE_LEFT, rc, pressed);
}

// Paints every column that has a text and a position below 100 onto `hdc`, whose text colour,
// background colour and font are the header's.
static void SliderPaintColumns(HDC hdc, const HeaderState *state, int width, int height)
{
    HeaderColumn *columns = SliderLockColumns(state);
    if (columns == NULL)
        return;
    int count = LOWORD(state->columnCount);
    for (int i = 0; i < count; i++) {
        if (columns[i].text == NULL || columns[i].position >= 100)
            continue;
        RECT rc;
        SliderColumnRect(columns, count, i, width, height, &rc);
        LPCSTR text = (LPCSTR)LocalLock(columns[i].text);
        int length = lstrlenA(text);
        SIZE extent = { 0, 0 };
        GetTextExtentPointA(hdc, text, length, &extent);
        int offset = SliderTextOffset(rc.right - rc.left, (WORD)extent.cx, columns[i].alignment);
        BOOL pressed = i + 1 == state->pressedColumn;
        DrawColumnFrame(hdc, &rc, pressed);
        InflateRect(&rc, -1, -1);
        int lift = pressed ? 0 : SLIDER_RAISED_LIFT;
        ExtTextOutA(hdc, rc.left + offset - lift, rc.top - lift, ETO_CLIPPED | ETO_OPAQUE, &rc,
                    text, (UINT)length, NULL);
        LocalUnlock(columns[i].text);
    }
    SliderUnlockColumns(state);
}

static void SliderPaint(HWND hwnd, HeaderState *state)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    PAINTSTRUCT ps;
    // The class has CS_OWNDC: this is the DC the state keeps, now clipped to the update region.
    // Refused until now, the own DC is this one, and it gets the header's settings here.
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc != NULL) {
        if (state->hdc == NULL)
            SliderSetUpDC(state, hdc);
        if (state->columnCount > 0)
            SliderPaintColumns(hdc, state, rc.right, rc.bottom);
    }
    EndPaint(hwnd, &ps);
}

// The class brush is shared by every header, so it is changed only while the default erase
// runs, which paints with it.
static LRESULT SliderErase(HWND hwnd, const HeaderState *state, WPARAM wParam)
{
    HBRUSH brush = CreateSolidBrush(state->bkColor);
    LONG oldBrush = (LONG)SetClassLongA(hwnd, GCL_HBRBACKGROUND, (LONG)(UINT_PTR)brush);
    LRESULT result = DefWindowProcA(hwnd, WM_ERASEBKGND, wParam, 0);
    SetClassLongA(hwnd, GCL_HBRBACKGROUND, oldBrush);
    DeleteObject(brush);
    return result;
}

// The drag line: a 2-pixel band over the full height, inverted straight onto the own DC
// outside of painting, so drawing it again removes it. Either place may be -1 for none.
static void InvertDragLines(HWND hwnd, HeaderState *state, LONG oldPlace, LONG newPlace)
{
    HDC hdc = SliderDC(hwnd, state);
    if (hdc == NULL)
        return;
    RECT rc;
    GetClientRect(hwnd, &rc);
    int width = (WORD)rc.right;
    LONG places[2] = { oldPlace, newPlace };
    for (int i = 0; i < 2; i++) {
        if (places[i] == -1)
            continue;
        int x = SliderPixel(width, places[i]);
        RECT line = { x, 0, x + SLIDER_DRAG_LINE_WIDTH, rc.bottom };
        InvertRect(hdc, &line);
    }
}

// ---- Input ----------------------------------------------------------------------------------

static BOOL SliderHasColumns(const HeaderState *state)
{
    return state->columns != NULL && state->columnCount != 0;
}

// The pointer of a mouse message plus 1, as every hit test compares it.
static int SliderPointerX(LPARAM lParam)
{
    return (int)LOWORD(lParam) + 1;
}
static int SliderPointerY(LPARAM lParam)
{
    return (int)HIWORD(lParam) + 1;
}

static void SliderArrow(void)
{
    SetCursor(LoadCursorA(NULL, IDC_ARROW));
}

// Ends a divider drag as the release does: the pointer freed and an arrow again, the line
// removed, the columns repainted at their final places, and the final SLN_DRAGUPDATE sent.
// The capture is left to the caller, which may no longer hold it. Null when the header is gone.
static HeaderState *SliderEndDrag(HWND hwnd, HeaderState *state)
{
    SliderArrow();
    ClipCursor(NULL);
    state->dragging = 0;
    HeaderColumn *columns = SliderLockColumns(state);
    if (columns != NULL && state->dragDivider < LOWORD(state->columnCount))
        InvertDragLines(hwnd, state, columns[state->dragDivider].position, -1);
    SliderUnlockColumns(state);
    InvalidateRect(hwnd, NULL, FALSE);
    UpdateWindow(hwnd);
    return SliderNotify(hwnd, state, SLN_DRAGUPDATE, (WPARAM)hwnd, 0);
}

static void SliderMouseMove(HWND hwnd, HeaderState *state, LPARAM lParam)
{
    int width = SliderClientWidth(hwnd);
    int count = LOWORD(state->columnCount);
    HeaderColumn *columns = SliderLockColumns(state);
    if (!state->dragging) {
        int divider =
            SliderDividerAt(columns, count, width, SliderPointerX(lParam), SLIDER_FROM_LEFT);
        SliderUnlockColumns(state);
        if (divider != 0)
            SetCursor(state->dividerCursor);
        else
            SliderArrow();
        return;
    }
    int d = state->dragDivider;
    if (d >= 1 && d < count) {
        LONG old = columns[d].position;
        // With no width there is nowhere to drag to: the divider stays where it is.
        int target = width == 0 ? (int)old : SliderPositionAt(width, SliderPointerX(lParam));
        if (SliderDragStep(columns, count, d, target, state->singleDivider))
            InvertDragLines(hwnd, state, old, columns[d].position);
    }
    SliderUnlockColumns(state);
    if (state->notifyWindow != NULL) {
        PostMessageA(state->notifyWindow, SLN_DRAGUPDATE, (WPARAM)hwnd, 0);
        InvalidateRect(hwnd, NULL, FALSE);
    }
}

static HeaderState *SliderBeginDrag(HWND hwnd, HeaderState *state, int divider, WPARAM keys)
{
    state->dragging = 1;
    state->singleDivider = (keys & MK_SHIFT) ? 1 : 0;
    state->dragDivider = divider;
    SetCursor(state->dividerCursor);

    RECT rc;
    GetClientRect(hwnd, &rc);
    POINT corners[2] = { { rc.left, rc.top }, { rc.right, rc.bottom } };
    ClientToScreen(hwnd, &corners[0]);
    ClientToScreen(hwnd, &corners[1]);
    RECT confine = { corners[0].x, corners[0].y, corners[1].x, corners[1].y };
    ClipCursor(&confine);

    HeaderColumn *columns = SliderLockColumns(state);
    InvertDragLines(hwnd, state, -1, columns[divider].position);
    SliderUnlockColumns(state);
    return SliderNotify(hwnd, state, SLN_BEGINDRAG, (WPARAM)hwnd, 0);
}

// The capture is already taken: a press on a divider starts a drag, one on a column pushes it.
// Null when the header is gone.
static HeaderState *SliderPress(HWND hwnd, HeaderState *state, WPARAM wParam, LPARAM lParam)
{
    int width = SliderClientWidth(hwnd);
    int count = LOWORD(state->columnCount);
    int x = SliderPointerX(lParam);
    HeaderColumn *columns = SliderLockColumns(state);
    int divider = SliderDividerAt(columns, count, width, x, SLIDER_FROM_RIGHT);
    int column = divider == 0 ? SliderColumnAt(columns, count, width, x) : 0;
    SliderUnlockColumns(state);
    if (divider != 0)
        return SliderBeginDrag(hwnd, state, divider, wParam);
    state->dragging = 0;
    if (column != 0) {
        state->pressedColumn = column;
        InvalidateRect(hwnd, NULL, TRUE);
    }
    return state;
}

// The end of a drag or of a press; the caller releases the capture afterwards. Null when the
// header is gone.
static HeaderState *SliderRelease(HWND hwnd, HeaderState *state, LPARAM lParam)
{
    if (state->dragging)
        return SliderEndDrag(hwnd, state);
    RECT rc;
    GetClientRect(hwnd, &rc);
    int y = SliderPointerY(lParam);
    int column = 0;
    // Above, below or on the bottom pixel row of the header the release matches no column.
    if (0 < y && y < rc.bottom) {
        HeaderColumn *columns = SliderLockColumns(state);
        column =
            SliderColumnAt(columns, LOWORD(state->columnCount), rc.right, SliderPointerX(lParam));
        SliderUnlockColumns(state);
    }
    // The click goes out while the column still looks pushed in.
    if (column != 0 && column == state->pressedColumn) {
        state = SliderNotify(hwnd, state, SLN_COLUMNCLICK, (WPARAM)(column - 1), (LPARAM)hwnd);
        if (state == NULL)
            return NULL;
    }
    state->pressedColumn = 0;
    InvalidateRect(hwnd, NULL, TRUE);
    return state;
}

// The header no longer gets the mouse: a drag ends as a release would end it, so that the
// pointer is not left confined to a window that no longer drags. Null when the header is gone.
static HeaderState *SliderCaptureLost(HWND hwnd, HeaderState *state, LPARAM newCapture)
{
    if (state->dragging && (HWND)newCapture != hwnd)
        return SliderEndDrag(hwnd, state);
    return state;
}

// ---- Messages ---------------------------------------------------------------------------------

static void SliderFreeColumns(HeaderState *state)
{
    HeaderColumn *columns = SliderLockColumns(state);
    if (columns != NULL) {
        for (int i = 0; i < LOWORD(state->columnCount); i++)
            if (columns[i].text != NULL)
                LocalFree(columns[i].text);
        LocalUnlock(state->columns);
        LocalFree(state->columns);
    }
    state->columns = NULL;
    state->columnCount = 0;
}

// *pstate becomes null when the notify window destroyed the header as the drag ended.
static LRESULT SliderSetColumnCount(HWND hwnd, HeaderState **pstate, WPARAM wParam)
{
    HeaderState *state = *pstate;
    // A drag must not outlive the columns it names.
    if (state->dragging) {
        *pstate = state = SliderEndDrag(hwnd, state);
        if (state == NULL)
            return 0;
        ReleaseCapture();
    }
    SliderFreeColumns(state);
    int count = LOWORD(wParam);
    LRESULT result = 1;
    if (count != 0) {
        HLOCAL array =
            LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, (UINT)count * sizeof(HeaderColumn));
        if (array == NULL) {
            result = 0;
        } else {
            HeaderColumn *columns = (HeaderColumn *)LocalLock(array);
            for (int i = 0; i < count; i++) {
                columns[i].position = i * 100 / count;
                columns[i].alignment = SLA_LEFT;
            }
            LocalUnlock(array);
            state->columns = array;
            state->columnCount = count;
        }
    }
    InvalidateRect(hwnd, NULL, TRUE);
    UpdateWindow(hwnd);
    return result;
}

static LRESULT SliderSetColumnText(HWND hwnd, HeaderState *state, WPARAM wParam, LPCSTR text)
{
    int index = SliderColumnIndex(state, wParam);
    if (index < 0 || text == NULL)
        return 0;
    HeaderColumn *columns = SliderLockColumns(state);
    HeaderColumn *column = &columns[index];
    if (column->text != NULL)
        LocalFree(column->text);
    column->text = NULL;
    HLOCAL copy = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, (UINT)lstrlenA(text) + 1);
    if (copy != NULL) {
        lstrcpyA((LPSTR)LocalLock(copy), text);
        LocalUnlock(copy);
        column->text = copy;
    }
    SliderUnlockColumns(state);
    if (copy == NULL)
        return 0;
    InvalidateRect(hwnd, NULL, FALSE);
    return 1;
}

// Alignment and position: one 16-bit value stored into a column.
static LRESULT SliderSetColumnValue(HWND hwnd, HeaderState *state, UINT msg, WPARAM wParam,
                                    LPARAM lParam)
{
    int index = SliderColumnIndex(state, wParam);
    if (index < 0)
        return 0;
    HeaderColumn *columns = SliderLockColumns(state);
    if (msg == SLM_SETCOLUMNALIGN) {
        columns[index].alignment = LOWORD(lParam);
    } else {
        LONG old = columns[index].position;
        columns[index].position = LOWORD(lParam);
        // The divider being dragged takes its line along; left behind, the line would be
        // inverted back at the new place only, leaving a band at the old one.
        if (state->dragging && index == state->dragDivider)
            InvertDragLines(hwnd, state, old, columns[index].position);
    }
    SliderUnlockColumns(state);
    InvalidateRect(hwnd, NULL, FALSE);
    return 1;
}

static LRESULT SliderGetColumnValue(HeaderState *state, UINT msg, WPARAM wParam)
{
    int index = SliderColumnIndex(state, wParam);
    if (index < 0)
        return msg == SLM_GETCOLUMNALIGN ? (LRESULT)-1 : (LRESULT)0xFFFF;
    HeaderColumn *columns = SliderLockColumns(state);
    LRESULT result =
        msg == SLM_GETCOLUMNALIGN ? columns[index].alignment : LOWORD(columns[index].position);
    SliderUnlockColumns(state);
    return result;
}

// A colour set while no DC can be had goes onto the DC when it is taken.
static LRESULT SliderSetColor(HWND hwnd, HeaderState *state, UINT msg, COLORREF color)
{
    HDC hdc = SliderDC(hwnd, state);
    if (msg == SLM_SETTEXTCOLOR) {
        state->textColor = color;
        if (hdc != NULL)
            SetTextColor(hdc, color);
    } else {
        state->bkColor = color;
        if (hdc != NULL)
            SetBkColor(hdc, color);
    }
    InvalidateRect(hwnd, NULL, msg == SLM_SETBKCOLOR);
    return 1;
}

// The font stays selected in the own DC for every later measuring and painting; it belongs to
// the sender, which deletes it. Without a DC there is nowhere to keep it.
static LRESULT SliderSetFont(HWND hwnd, HeaderState *state, HFONT font, LPARAM redraw)
{
    HDC hdc = SliderDC(hwnd, state);
    if (hdc != NULL)
        SelectObject(hdc, font);
    if ((LONG)redraw > 0) {
        InvalidateRect(hwnd, NULL, TRUE);
        UpdateWindow(hwnd);
    }
    return 1;
}

// ---- Lifecycle ------------------------------------------------------------------------------

static LRESULT SliderCreate(HWND hwnd, const CREATESTRUCTA *cs)
{
    HLOCAL handle = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, sizeof(HeaderState));
    if (handle == NULL) {
        HV_TRACE("HVPSS_SLIDER %08X: no state block; creation refused", (UINT)(UINT_PTR)hwnd);
        return -1;
    }
    HeaderState *state = (HeaderState *)LocalLock(handle);
    state->dividerCursor = LoadCursorA(g_hHeaderInstance, "MOVING");
    state->textColor = GetSysColor(COLOR_BTNTEXT);
    state->bkColor = GetSysColor(COLOR_BTNFACE);
    state->pressedColumn = 0;
    SliderDC(hwnd, state);
    LocalUnlock(handle);
    SetWindowLongA(hwnd, 0, (LONG)(UINT_PTR)handle);
    // Two pixels higher and taller, so the bottom stays where the creator put it.
    MoveWindow(hwnd, cs->x, cs->y - 2, cs->cx + 1, cs->cy + 2, FALSE);
    return 0;
}

static LRESULT SliderDestroy(HWND hwnd)
{
    HLOCAL handle = SliderStateHandle(hwnd);
    if (handle == NULL)
        return 1;
    HeaderState *state = (HeaderState *)LocalLock(handle);
    // Destroyed during a drag, with no WM_CAPTURECHANGED before (the system gives the capture
    // back without one): the drag ends as a release would end it.
    if (state->dragging) {
        state = SliderEndDrag(hwnd, state);
        if (state == NULL)
            return 1;
        if (GetCapture() == hwnd)
            ReleaseCapture();
    }
    if (state->hdc != NULL)
        ReleaseDC(hwnd, state->hdc);
    SliderFreeColumns(state);
    LocalUnlock(handle);
    LocalFree(handle);
    SetWindowLongA(hwnd, 0, 0);
    return 1;
}

// ---- Window procedure -------------------------------------------------------------------------

// What a message answers when the window has no state (before WM_CREATE or after WM_DESTROY).
static LRESULT SliderStateless(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case SLM_SETCOLUMNCOUNT:
    case SLM_SETCOLUMNTEXT:
    case SLM_SETCOLUMNALIGN:
    case SLM_SETTEXTCOLOR:
    case SLM_SETBKCOLOR:
    case SLM_SETCOLUMNPOS:
    case SLM_SETNOTIFYWND:
    case SLM_GETCOLUMNCOUNT:
    case WM_SETFONT:
        return 0;
    case SLM_GETCOLUMNALIGN:
        return -1;
    case SLM_GETCOLUMNPOS:
        return 0xFFFF;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Mouse messages of a header without columns go to the default processing; the press still
// takes the capture and the release still frees it. *pstate becomes null when the notify
// window destroyed the header.
static LRESULT SliderMouse(HWND hwnd, HeaderState **pstate, UINT msg, WPARAM wParam,
                           LPARAM lParam)
{
    HeaderState *state = *pstate;
    if (msg == WM_LBUTTONDOWN)
        SetCapture(hwnd);
    if (!SliderHasColumns(state)) {
        LRESULT result = DefWindowProcA(hwnd, msg, wParam, lParam);
        if (msg == WM_LBUTTONUP)
            ReleaseCapture();
        return result;
    }
    switch (msg) {
    case WM_MOUSEMOVE:
        SliderMouseMove(hwnd, state, lParam);
        break;
    case WM_LBUTTONDOWN:
        *pstate = SliderPress(hwnd, state, wParam, lParam);
        break;
    case WM_LBUTTONUP:
        // A header that is gone gave up its capture as it went.
        *pstate = SliderRelease(hwnd, state, lParam);
        if (*pstate != NULL)
            ReleaseCapture();
        break;
    case WM_LBUTTONDBLCLK:
        *pstate = SliderNotify(hwnd, state, SLN_DBLCLK, wParam, lParam);
        break;
    case WM_RBUTTONDOWN:
        *pstate = SliderNotify(hwnd, state, SLN_RBUTTONDOWN, wParam, lParam);
        break;
    }
    return 1;
}

// *pstate becomes null when the header was destroyed while it handled the message.
static LRESULT SliderMessage(HWND hwnd, HeaderState **pstate, UINT msg, WPARAM wParam,
                             LPARAM lParam)
{
    HeaderState *state = *pstate;
    switch (msg) {
    case WM_PAINT:
        SliderPaint(hwnd, state);
        return 1;
    case WM_ERASEBKGND:
        return SliderErase(hwnd, state, wParam);
    case WM_SETFONT:
        return SliderSetFont(hwnd, state, (HFONT)wParam, lParam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        return SliderMouse(hwnd, pstate, msg, wParam, lParam);
    case WM_CAPTURECHANGED:
        *pstate = SliderCaptureLost(hwnd, state, lParam);
        return *pstate != NULL ? DefWindowProcA(hwnd, msg, wParam, lParam) : 0;
    case SLM_SETCOLUMNCOUNT:
        return SliderSetColumnCount(hwnd, pstate, wParam);
    case SLM_SETCOLUMNTEXT:
        return SliderSetColumnText(hwnd, state, wParam, (LPCSTR)lParam);
    case SLM_SETCOLUMNALIGN:
    case SLM_SETCOLUMNPOS:
        return SliderSetColumnValue(hwnd, state, msg, wParam, lParam);
    case SLM_SETTEXTCOLOR:
    case SLM_SETBKCOLOR:
        return SliderSetColor(hwnd, state, msg, (COLORREF)lParam);
    case SLM_SETNOTIFYWND:
        state->notifyWindow = (HWND)wParam;
        return 1;
    case SLM_GETCOLUMNCOUNT:
        return LOWORD(state->columnCount);
    case SLM_GETCOLUMNALIGN:
    case SLM_GETCOLUMNPOS:
        return SliderGetColumnValue(state, msg, wParam);
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static LRESULT CALLBACK SliderWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return SliderCreate(hwnd, (const CREATESTRUCTA *)lParam);
    case WM_DESTROY:
        return SliderDestroy(hwnd);
    }
    HLOCAL handle = SliderStateHandle(hwnd);
    HeaderState *state = handle ? (HeaderState *)LocalLock(handle) : NULL;
    if (state == NULL)
        return SliderStateless(hwnd, msg, wParam, lParam);
    LRESULT result = SliderMessage(hwnd, &state, msg, wParam, lParam);
    if (state != NULL)
        LocalUnlock(handle);
    return result;
}

// ---- Registration ---------------------------------------------------------------------------

extern "C" UINT WINAPI RegisterHeader(HINSTANCE hInstance)
{
    g_hHeaderInstance = hInstance;
    return RegisterControlClass(hInstance, CLASS_SLIDER, SliderWndProc);
}
