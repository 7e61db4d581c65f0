// HVGasGauge: blocks in a sunken outline, filled in proportion to a position within a range,
// and the percentage as text at the right end.
//
// A gauge has no state block: its values live in its 26 window extra bytes (GasGaugeExtra in
// hvctrl32.h), set at WM_CREATE, where hosts may read them too. The one library-wide value is
// the font of the percentage text, shared by every gauge and remade whenever any gauge is
// created or resized; the destruction of any gauge deletes it.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "frame/trace.h"
#include "controls/gauge/gauge.h"

#define GAUGE_TEXT_FORMAT (DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX)

static_assert(GAUGE_TEXT_FORMAT == 0x826, "the percentage's DrawTextA format");

// The percentage font of every gauge; null draws the text in the DC's own font.
static HFONT g_hGaugeFont = NULL;

// ---- Values --------------------------------------------------------------------------------

static DWORD GaugeRange(HWND hwnd)
{
    return (DWORD)GetWindowLongA(hwnd, GGW_RANGE);
}
static DWORD GaugePosition(HWND hwnd)
{
    return (DWORD)GetWindowLongA(hwnd, GGW_POSITION);
}

// Every change of range or position ends here, so the position never exceeds the range.
static void GaugeSetValues(HWND hwnd, DWORD range, DWORD position)
{
    SetWindowLongA(hwnd, GGW_RANGE, (LONG)range);
    SetWindowLongA(hwnd, GGW_POSITION, (LONG)(position > range ? range : position));
    InvalidateRect(hwnd, NULL, FALSE);
}

// The product is taken in 64 bits: in 32 it would wrap for positions above 42,949,672 and show
// a full gauge as a small percentage. A position above the range (only a host writing the
// extra bytes makes one) shows as full.
static int GaugePercent(DWORD range, DWORD position)
{
    ULONGLONG scaled = (ULONGLONG)position * 100;
    ULONGLONG percent = range != 0 ? scaled / range : scaled;
    return percent > 100 ? 100 : (int)percent;
}

// ---- Font ----------------------------------------------------------------------------------

// The parent's face, weight and style at the given height; a light sans-serif face when the
// parent has no font, or one whose description cannot be read.
static HFONT CreateGaugeFont(HWND hwndParent, int height)
{
    if (hwndParent == NULL)
        return NULL;
    LOGFONTA lf;
    HFONT parentFont = (HFONT)SendMessageA(hwndParent, WM_GETFONT, 0, 0);
    if (parentFont == NULL || GetObjectA(parentFont, sizeof lf, &lf) != (int)sizeof lf) {
        ZeroMemory(&lf, sizeof lf);
        lf.lfWeight = FW_EXTRALIGHT;
        lf.lfCharSet = ANSI_CHARSET;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    }
    // The height goes in as an unsigned 16-bit number, as the window words hold it.
    lf.lfHeight = (WORD)height;
    lf.lfWidth = 0;
    HFONT font = CreateFontIndirectA(&lf);
    if (font == NULL)
        HV_TRACE("HVGasGauge: no %d-pixel font; the percentage is drawn in the DC's font", height);
    return font;
}

// The text is three quarters of the gauge's height, whichever gauge was created or resized
// last. The parent may destroy the gauge as it answers WM_GETFONT; that destruction deletes
// the shared font, so none is made for a gauge that is gone.
static void ReplaceGaugeFont(HWND hwnd, int height)
{
    if (g_hGaugeFont != NULL) {
        DeleteObject(g_hGaugeFont);
        g_hGaugeFont = NULL;
    }
    HFONT font = CreateGaugeFont(GetParent(hwnd), height * 3 / 4);
    if (font != NULL && !IsWindow(hwnd)) {
        DeleteObject(font);
        font = NULL;
    }
    g_hGaugeFont = font;
}

// ---- Painting ------------------------------------------------------------------------------

// A sunken outline: shadow on the left and top sides, highlight on the bottom and right. A pen
// that cannot be made loses only its own sides.
static void DrawGaugeFrame(HDC hdc, int x0, int y0, int x1, int y1)
{
    // The face pen is made with the others and never drawn with.
    BevelPens pens;
    MakeBevelPens(hdc, BEVEL_PENS_HIGHLIGHT_FACE_SHADOW, &pens);

    if (UsePen(hdc, pens.shadow)) {
        MoveToEx(hdc, x0, y1 - 1, NULL);
        LineTo(hdc, x0, y0);
        LineTo(hdc, x1, y0);
    }
    if (UsePen(hdc, pens.highlight)) {
        MoveToEx(hdc, x0, y1 - 1, NULL);
        LineTo(hdc, x1 - 1, y1 - 1);
        LineTo(hdc, x1 - 1, y0);
    }

    ReleaseBevelPens(hdc, &pens);
}

static void FillGaugeBlock(HDC hdc, const RECT* block, BOOL filled)
{
    COLORREF oldBk = SetBkColor(hdc, GetSysColor(filled ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    ExtTextOutA(hdc, block->left, block->top, ETO_OPAQUE, block, NULL, 0, NULL);
    SetBkColor(hdc, oldBk);
}

// The gaps between the blocks are never painted and show the erased background; a block left
// by a falling position is painted empty.
static void DrawGaugeBlocks(HDC hdc, const GaugeLayout* layout)
{
    for (int i = 0; i < layout->blockCount; i++) {
        RECT block;
        GaugeBlockRect(layout, i, &block);
        FillGaugeBlock(hdc, &block, i < layout->filledCount);
    }
}

// The width of the percentage text in the gauge font.
static int GaugeTextWidth(HDC hdc, HFONT font, LPCSTR text)
{
    HGDIOBJ oldFont = font != NULL ? SelectObject(hdc, font) : NULL;
    SIZE size = { 0, 0 };
    GetTextExtentPoint32A(hdc, text, lstrlenA(text), &size);
    if (oldFont != NULL)
        SelectObject(hdc, oldFont);
    return size.cx;
}

// The percentage in its rectangle, right-aligned, on button face. Only the character cells are
// painted: a shorter text leaves the rest of the rectangle as it was.
static void DrawGaugeText(HDC hdc, HFONT font, const GaugeLayout* layout, LPCSTR text)
{
    HGDIOBJ oldFont = font != NULL ? SelectObject(hdc, font) : NULL;
    RECT rc = layout->text;
    UINT format = layout->textCut ? (GAUGE_TEXT_FORMAT & ~DT_RIGHT) | DT_LEFT : GAUGE_TEXT_FORMAT;
    DrawTextA(hdc, text, -1, &rc, format);
    if (oldFont != NULL)
        SelectObject(hdc, oldFont);
}

// What a painting draws, as the window's extra bytes and the shared font hold it.
typedef struct GaugeView {
    int outlineBottom;  // the height word
    DWORD flags;        // GGF_*
    int percent;
    HFONT font;  // the percentage's; null draws it in the DC's own font
} GaugeView;

static void GaugePaint(HDC hdc, const RECT* client, const GaugeView* view)
{
    char text[16];
    wsprintfA(text, "%d%%", view->percent);
    BOOL showPercent = (view->flags & GGF_SHOWPERCENT) != 0;
    int textWidth = showPercent ? GaugeTextWidth(hdc, view->font, text) : 0;
    GaugeLayout layout;
    GaugeLayoutFor(client->right, client->bottom, view->outlineBottom, showPercent, textWidth,
                   view->percent, &layout);

    COLORREF oldBk = SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
    if (layout.showPercent)
        ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &layout.clear, NULL, 0, NULL);
    DrawGaugeFrame(hdc, layout.frame.left, layout.frame.top, layout.frame.right,
                   layout.frame.bottom);
    if (layout.showPercent)
        DrawGaugeText(hdc, view->font, &layout, text);
    SetBkColor(hdc, oldBk);
    DrawGaugeBlocks(hdc, &layout);
}

// ---- Messages ------------------------------------------------------------------------------

static void GaugeCreate(HWND hwnd, const CREATESTRUCTA* cs)
{
    SetWindowLongA(hwnd, GGW_RANGE, 100);
    SetWindowLongA(hwnd, GGW_POSITION, 0);
    SetWindowWord(hwnd, GGW_WIDTH, (WORD)cs->cx);
    SetWindowWord(hwnd, GGW_HEIGHT, (WORD)cs->cy);
    SetWindowLongA(hwnd, GGW_BKCOLOR, (LONG)GetSysColor(COLOR_WINDOW));
    SetWindowLongA(hwnd, GGW_BARCOLOR, (LONG)GetSysColor(COLOR_HIGHLIGHT));
    SetWindowLongA(hwnd, GGW_FLAGS, 3);
    ReplaceGaugeFont(hwnd, cs->cy);
}

static void GaugeSize(HWND hwnd, LPARAM lParam)
{
    SetWindowWord(hwnd, GGW_WIDTH, LOWORD(lParam));
    SetWindowWord(hwnd, GGW_HEIGHT, HIWORD(lParam));
    ReplaceGaugeFont(hwnd, HIWORD(lParam));
}

static void GaugeStoreColor(HWND hwnd, int offset, COLORREF color)
{
    SetWindowLongA(hwnd, offset, (LONG)color);
    InvalidateRect(hwnd, NULL, FALSE);
}

// The command codes of WM_COMMAND mirror the messages; an unknown code is ignored.
static void GaugeCommand(HWND hwnd, WORD code, LPARAM lParam)
{
    switch (code) {
    case GGC_SETBARCOLOR:
        GaugeStoreColor(hwnd, GGW_BARCOLOR, (COLORREF)lParam);
        break;
    case GGC_SETBKCOLOR:
        GaugeStoreColor(hwnd, GGW_BKCOLOR, (COLORREF)lParam);
        break;
    case GGC_SETRANGE:
        GaugeSetValues(hwnd, (DWORD)lParam, GaugePosition(hwnd));
        break;
    case GGC_SETPOS:
        GaugeSetValues(hwnd, GaugeRange(hwnd), (DWORD)lParam);
        break;
    case GGC_SETFLAGS:
        SetWindowLongA(hwnd, GGW_FLAGS, (LONG)lParam);
        break;
    }
}

static void GaugeOnPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc != NULL) {
        RECT client;
        GetClientRect(hwnd, &client);
        GaugeView view;
        view.outlineBottom = GetWindowWord(hwnd, GGW_HEIGHT);
        view.flags = (DWORD)GetWindowLongA(hwnd, GGW_FLAGS);
        view.percent = GaugePercent(GaugeRange(hwnd), GaugePosition(hwnd));
        view.font = g_hGaugeFont;
        GaugePaint(hdc, &client, &view);
    }
    EndPaint(hwnd, &ps);
}

static void GaugeDestroy(void)
{
    if (g_hGaugeFont != NULL) {
        DeleteObject(g_hGaugeFont);
        g_hGaugeFont = NULL;
    }
}

// ---- Window procedure ----------------------------------------------------------------------

static LRESULT CALLBACK GaugeWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    DWORD value = (DWORD)lParam;
    switch (msg) {
    case WM_CREATE:
        GaugeCreate(hwnd, (const CREATESTRUCTA*)lParam);
        return 1;
    case WM_SIZE:
        GaugeSize(hwnd, lParam);
        return 1;
    case WM_PAINT:
        GaugeOnPaint(hwnd);
        return 1;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_COMMAND:
        GaugeCommand(hwnd, LOWORD(wParam), lParam);
        return 1;
    case GGM_SETPOS:
        GaugeSetValues(hwnd, GaugeRange(hwnd), value);
        return 1;
    case GGM_SETRANGE:
        GaugeSetValues(hwnd, value, GaugePosition(hwnd));
        return 1;
    case GGM_DELTAPOS:
        GaugeSetValues(hwnd, GaugeRange(hwnd), GaugePosition(hwnd) + value);
        return 1;
    case GGM_NOP:
        return 1;
    case GGM_ADDRANGE:
        GaugeSetValues(hwnd, GaugeRange(hwnd) + value, GaugePosition(hwnd));
        return 1;
    // Erasing is left to the default processing, in the class background (button face).
    case WM_DESTROY:
        GaugeDestroy();
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// ---- Registration --------------------------------------------------------------------------

extern "C" ATOM WINAPI RegisterGasGauge(HINSTANCE hInstance)
{
    return RegisterControlClass(hInstance, CLASS_GASGAUGE, GaugeWndProc);
}
