// Icon probes: icons made from bitmaps and drawn with their masks (colour and monochrome, at
// their own size, the system's icon size and with a background brush), what GetIconInfo gives
// back, the system's shared icons, and the icon a caption shows: the class's, shrunk from a
// large one, or the one WM_SETICON gives.
#include <windows.h>
#include <string.h>

#include "conform.h"

#define ICON_FRAME_CLASS "HVConformIconFrame"

static char g_iconMap[8192];

// A colour bitmap of the screen's format, painted by `paint` through a memory DC.
static HBITMAP IconBitmap(int cx, int cy, COLORREF (*color)(int x, int y))
{
    HDC screen = GetDC(NULL);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, cx, cy);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            SetPixelV(dc, x, y, color(x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    return bitmap;
}

// A 1-bpp mask: `opaque` says which pixels the icon covers (AND bit 0).
static HBITMAP IconMask(int cx, int cy, BOOL (*opaque)(int x, int y))
{
    BYTE bits[64 * 16] = {};
    int stride = ((cx + 15) / 16) * 2;
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            if (!opaque(x, y))
                bits[y * stride + x / 8] |= (BYTE)(0x80 >> (x % 8));
    return CreateBitmap(cx, cy, 1, 1, bits);
}

// 8 x 8: the left six columns opaque, red above blue; the right two transparent, black but for
// one white pixel, which inverts what lies beneath.
static COLORREF SmallColor(int x, int y)
{
    if (x >= 6)
        return (x == 7 && y == 3) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    return y < 4 ? RGB(255, 0, 0) : RGB(0, 0, 255);
}
static BOOL SmallOpaque(int x, int y)
{
    (void)y;
    return x < 6;
}

// 16 x 16 for a caption: green with a black border, its corners transparent.
static COLORREF CaptionColor(int x, int y)
{
    if ((x == 0 || x == 15) && (y == 0 || y == 15))
        return RGB(0, 0, 0);
    return (x == 0 || y == 0 || x == 15 || y == 15) ? RGB(0, 0, 0) : RGB(0, 255, 0);
}
static BOOL CaptionOpaque(int x, int y)
{
    return !((x == 0 || x == 15) && (y == 0 || y == 15));
}

// 32 x 32 of 2 x 2 blocks, so that shrinking it by half keeps one colour a block whichever
// pixel of the block is kept: a red frame two blocks wide around white, transparent corners.
static COLORREF LargeColor(int x, int y)
{
    int bx = x / 2, by = y / 2;
    if ((bx == 0 || bx == 15) && (by == 0 || by == 15))
        return RGB(0, 0, 0);
    return (bx < 2 || by < 2 || bx > 13 || by > 13) ? RGB(255, 0, 0) : RGB(255, 255, 255);
}
static BOOL LargeOpaque(int x, int y)
{
    int bx = x / 2, by = y / 2;
    return !((bx == 0 || bx == 15) && (by == 0 || by == 15));
}

static HICON MakeIcon(int cx, int cy, COLORREF (*color)(int, int), BOOL (*opaque)(int, int))
{
    ICONINFO info = {};
    info.fIcon = TRUE;
    info.hbmMask = IconMask(cx, cy, opaque);
    info.hbmColor = IconBitmap(cx, cy, color);
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return icon;
}

// A grey memory canvas the icon is drawn on, then mapped.
static void DrawProbe(const char *id, HICON icon, int cx, int cy, UINT flags, HBRUSH brush,
                      int size)
{
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(dc, canvas);
    PatBlt(dc, 0, 0, size, size, BLACKNESS);
    RECT r = { 0, 0, size, size };
    HBRUSH grey = CreateSolidBrush(RGB(192, 192, 192));
    FillRect(dc, &r, grey);
    DeleteObject(grey);
    BOOL ok = DrawIconEx(dc, 1, 1, icon, cx, cy, 0, brush, flags);
    PixelMap(dc, 0, 0, size, size, g_iconMap, sizeof g_iconMap);
    Probe(id, "%d %s", ok, g_iconMap);
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
}

static void InfoProbe(const char *id, HICON icon)
{
    ICONINFO info = {};
    if (!GetIconInfo(icon, &info)) {
        Probe(id, "failed");
        return;
    }
    BITMAP mask = {}, color = {};
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    if (info.hbmColor)
        GetObjectA(info.hbmColor, sizeof color, &color);
    Probe(id, "fIcon=%d hot=%lu,%lu mask=%ldx%ld/%d color=%s%ldx%ld", info.fIcon, info.xHotspot,
          info.yHotspot, mask.bmWidth, mask.bmHeight, mask.bmBitsPixel,
          info.hbmColor ? "" : "none ", color.bmWidth, color.bmHeight);
    DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
}

static void ProbeIconDrawing(void)
{
    HICON icon = MakeIcon(8, 8, SmallColor, SmallOpaque);
    Probe("user.icon.create", "%s", icon ? "made" : "null");
    DrawProbe("user.icon.draw.normal", icon, 0, 0, DI_NORMAL, NULL, 10);
    DrawProbe("user.icon.draw.mask", icon, 0, 0, DI_MASK, NULL, 10);
    DrawProbe("user.icon.draw.image", icon, 0, 0, DI_IMAGE, NULL, 10);
    DrawProbe("user.icon.draw.doubled", icon, 16, 16, DI_NORMAL, NULL, 18);
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    DrawProbe("user.icon.draw.brush", icon, 0, 0, DI_NORMAL, yellow, 10);
    DeleteObject(yellow);
    InfoProbe("user.icon.info", icon);

    // DrawIcon draws at the system's icon size.
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 34, 34);
    HGDIOBJ old = SelectObject(dc, canvas);
    PatBlt(dc, 0, 0, 34, 34, WHITENESS);
    BOOL ok = DrawIcon(dc, 1, 1, icon);
    PixelMap(dc, 0, 0, 34, 34, g_iconMap, sizeof g_iconMap);
    Probe("user.icon.drawicon", "%d %s", ok, g_iconMap);
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    Probe("user.icon.destroy", "%d", DestroyIcon(icon));

    // Monochrome: the AND mask above the XOR mask in one bitmap; a white XOR pixel over an
    // opaque one is white, over a transparent one inverts.
    BYTE bits[16 * 2] = {};
    for (int y = 0; y < 8; y++) {
        bits[y * 2] = 0x0F;                            // AND: right half transparent
        bits[(8 + y) * 2] = (BYTE)(y < 4 ? 0xC3 : 0);  // XOR
    }
    ICONINFO mono = {};
    mono.fIcon = TRUE;
    mono.hbmMask = CreateBitmap(8, 16, 1, 1, bits);
    HICON monoIcon = CreateIconIndirect(&mono);
    DeleteObject(mono.hbmMask);
    DrawProbe("user.icon.mono.draw", monoIcon, 0, 0, DI_NORMAL, NULL, 10);
    InfoProbe("user.icon.mono.info", monoIcon);
    DestroyIcon(monoIcon);

    ICONINFO none = {};
    none.fIcon = TRUE;
    SetLastError(0);
    Probe("user.icon.create.no-mask", "%s", CreateIconIndirect(&none) ? "made" : "null");
}

static void ProbeSystemIcons(void)
{
    HICON app = LoadIconA(NULL, IDI_APPLICATION);
    Probe("user.icon.system.application", "%s same=%d", app ? "loaded" : "null",
          LoadIconA(NULL, IDI_APPLICATION) == app);
    InfoProbe("user.icon.system.application.info", app);
    Probe("user.icon.system.destroy-shared", "%d still=%d", DestroyIcon(app),
          LoadIconA(NULL, IDI_APPLICATION) == app);
    LPCSTR others[] = { IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK, IDI_WINLOGO };
    char loaded[64] = "";
    for (int i = 0; i < 5; i++)
        TextAppend(loaded, sizeof loaded, "%s", LoadIconA(NULL, others[i]) ? "y" : "n");
    Probe("user.icon.system.others", "%s", loaded);
    SetLastError(0);
    HICON missing = LoadIconA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(999));
    Probe("user.icon.resource.missing", "%s %lu", missing ? "loaded" : "null", GetLastError());
}

static LRESULT CALLBACK IconFrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static HWND IconFrameEx(DWORD exStyle, const char *className, HICON icon, HICON smallIcon)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = IconFrameProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(UINT_PTR)(COLOR_WINDOW + 1);
    wc.hIcon = icon;
    wc.hIconSm = smallIcon;
    wc.lpszClassName = className;
    RegisterClassExA(&wc);
    // A class registered already (the same name again) keeps its icons.
    HWND hwnd = CreateWindowExA(exStyle, className, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40,
                                200, 80, NULL, NULL, GetModuleHandleA(NULL), NULL);
    SetActiveWindow(hwnd);
    Pump();
    return hwnd;
}

static HWND IconFrame(const char *className, HICON icon, HICON smallIcon)
{
    return IconFrameEx(0, className, icon, smallIcon);
}

// The caption's left end: the frame, the icon's place and a little of the band beyond.
static void CaptionProbe(const char *id, HWND hwnd)
{
    RECT r;
    GetWindowRect(hwnd, &r);
    HDC screen = GetDC(NULL);
    PixelMap(screen, r.left, r.top, 26, 24, g_iconMap, sizeof g_iconMap);
    ReleaseDC(NULL, screen);
    Probe(id, "%s", g_iconMap);
}

static void ProbeCaptionIcons(void)
{
    HICON small = MakeIcon(16, 16, CaptionColor, CaptionOpaque);
    HICON large = MakeIcon(32, 32, LargeColor, LargeOpaque);

    HWND hwnd = IconFrame(ICON_FRAME_CLASS "Small", large, small);
    CaptionProbe("user.icon.caption.class-small", hwnd);
    Probe("user.icon.caption.geticon-none", "%d %d",
          SendMessageA(hwnd, WM_GETICON, ICON_SMALL, 0) != 0,
          SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0) != 0);
    DestroyWindow(hwnd);

    hwnd = IconFrame(ICON_FRAME_CLASS "Large", large, NULL);
    CaptionProbe("user.icon.caption.class-large", hwnd);
    LRESULT previous = SendMessageA(hwnd, WM_SETICON, ICON_SMALL, (LPARAM)small);
    LRESULT got = SendMessageA(hwnd, WM_GETICON, ICON_SMALL, 0);
    Pump();
    Probe("user.icon.caption.seticon", "previous=%d got=%d big=%d", previous != 0,
          got == (LRESULT)small, SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0) != 0);
    CaptionProbe("user.icon.caption.seticon-small", hwnd);
    previous = SendMessageA(hwnd, WM_SETICON, ICON_SMALL, 0);
    Pump();
    Probe("user.icon.caption.seticon-cleared", "previous=%d", previous == (LRESULT)small);
    CaptionProbe("user.icon.caption.seticon-cleared", hwnd);
    previous = SendMessageA(hwnd, WM_SETICON, ICON_BIG, (LPARAM)small);
    Pump();
    Probe("user.icon.caption.seticon-big", "previous=%d got=%d", previous != 0,
          SendMessageA(hwnd, WM_GETICON, ICON_BIG, 0) == (LRESULT)small);
    CaptionProbe("user.icon.caption.seticon-big", hwnd);
    DestroyWindow(hwnd);

    // A dialog frame shows no icon of its class, only one given to the window; nor does a
    // tool window's caption.
    hwnd = IconFrameEx(WS_EX_DLGMODALFRAME, ICON_FRAME_CLASS "Small", large, small);
    CaptionProbe("user.icon.caption.dialog-frame", hwnd);
    SendMessageA(hwnd, WM_SETICON, ICON_SMALL, (LPARAM)small);
    Pump();
    CaptionProbe("user.icon.caption.dialog-frame-seticon", hwnd);
    DestroyWindow(hwnd);
    hwnd = IconFrameEx(WS_EX_TOOLWINDOW, ICON_FRAME_CLASS "Small", large, small);
    CaptionProbe("user.icon.caption.tool-window", hwnd);
    DestroyWindow(hwnd);

    DestroyIcon(small);
    DestroyIcon(large);
    UnregisterClassA(ICON_FRAME_CLASS "Small", GetModuleHandleA(NULL));
    UnregisterClassA(ICON_FRAME_CLASS "Large", GetModuleHandleA(NULL));
}

void ProbeIcons(void)
{
    if (!ProbeWanted("user.icon"))
        return;
    ProbeIconDrawing();
    ProbeSystemIcons();
    ProbeCaptionIcons();
}
