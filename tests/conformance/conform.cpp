// The conformance program: one plain Win32 source, built against the real API (run under
// Wine) and against the stand-in. It exercises the platform calls the library relies on and
// the library's exports, and prints one line per probe, "probe-id: value", so that the two
// transcripts can be compared line by line (see README in this folder).
//
//   hvconform [PREFIX]    only the probes whose id starts with PREFIX
//
// Nothing here reads the clock: every input is fixed, every wait is a pump of what is queued.
#include <windows.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "hvctrl32.h"

#include "conform.h"

static const char *g_filter = "";
static char g_line[16384];

BOOL ProbeWanted(const char *id)
{
    size_t n = strlen(g_filter), m = strlen(id);
    // A group is wanted when the filter names it or one of its probes.
    return strncmp(id, g_filter, n < m ? n : m) == 0;
}

BOOL ProbeNamed(const char *group)
{
    return strncmp(g_filter, group, strlen(group)) == 0;
}

void Probe(const char *id, const char *format, ...)
{
    if (strncmp(id, g_filter, strlen(g_filter)) != 0)
        return;
    va_list args;
    va_start(args, format);
    vsnprintf(g_line, sizeof g_line, format, args);
    va_end(args);
    printf("%s: %s\n", id, g_line);
    fflush(stdout);
}

void Pump(void)
{
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); guard++) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Waits until the system reports the cursor where the input put it: a system that keeps the
// position with a display server may take a moment. Bounded: a position the cursor cannot take
// (confined elsewhere) ends the wait after a second.
static void WaitForCursor(int x, int y)
{
    RECT clip;
    POINT target = { x, y };
    if (!GetClipCursor(&clip) || !PtInRect(&clip, target))
        return;
    for (int tries = 0; tries < 200; tries++) {
        POINT pt;
        GetCursorPos(&pt);
        if (pt.x == x && pt.y == y)
            return;
        Sleep(5);
    }
}

void MouseAt(int x, int y, DWORD buttons)
{
    // The smallest normalised coordinate whose pixel, n * size / 65536 rounded down, is the
    // one asked.
    int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    DWORD nx = (DWORD)(((x << 16) + cx - 1) / cx), ny = (DWORD)(((y << 16) + cy - 1) / cy);
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons, nx, ny, 0, 0);
    WaitForCursor(x, y);
}

void ClickAt(int x, int y, BOOL right)
{
    MouseAt(x, y, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
    MouseAt(x, y, right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
}

void TextAppend(char *text, size_t size, const char *format, ...)
{
    size_t used = strlen(text);
    if (used + 1 >= size)
        return;
    va_list args;
    va_start(args, format);
    vsnprintf(text + used, size - used, format, args);
    va_end(args);
}

// ---- Pixel maps --------------------------------------------------------------------------

// The fixed letters of a map; other colours get digits in the order they appear, listed after
// the map.
static const struct {
    COLORREF color;
    char letter;
} g_fixedColors[] = {
    { RGB(255, 255, 255), '.' }, { RGB(0, 0, 0), '#' },     { RGB(255, 0, 0), 'R' },
    { RGB(0, 255, 0), 'G' },     { RGB(0, 0, 255), 'B' },   { RGB(192, 192, 192), 'F' },
    { RGB(128, 128, 128), 'S' }, { RGB(255, 255, 0), 'Y' },
};

void PixelMap(HDC hdc, int x, int y, int cx, int cy, char *out, size_t size)
{
    COLORREF others[16];
    int otherCount = 0;
    out[0] = '\0';
    for (int row = 0; row < cy; row++) {
        if (row > 0)
            TextAppend(out, size, "|");
        for (int col = 0; col < cx; col++) {
            COLORREF c = GetPixel(hdc, x + col, y + row);
            char letter = '?';
            if (c == CLR_INVALID) {
                letter = '~';
            } else {
                for (size_t i = 0; i < sizeof g_fixedColors / sizeof g_fixedColors[0]; i++)
                    if (g_fixedColors[i].color == c)
                        letter = g_fixedColors[i].letter;
                if (letter == '?') {
                    int k = 0;
                    while (k < otherCount && others[k] != c)
                        k++;
                    if (k == otherCount && otherCount < 16)
                        others[otherCount++] = c;
                    if (k < 16)
                        letter = "0123456789abcdef"[k];
                }
            }
            TextAppend(out, size, "%c", letter);
        }
    }
    for (int k = 0; k < otherCount; k++)
        TextAppend(out, size, " %c=%06lx", "0123456789abcdef"[k], (unsigned long)others[k]);
}

// ---- Message log -------------------------------------------------------------------------

static const struct {
    UINT msg;
    const char *name;
} g_messageNames[] = {
    { WM_CREATE, "CREATE" },
    { WM_DESTROY, "DESTROY" },
    { WM_MOVE, "MOVE" },
    { WM_SIZE, "SIZE" },
    { WM_ACTIVATE, "ACTIVATE" },
    { WM_SETFOCUS, "SETFOCUS" },
    { WM_KILLFOCUS, "KILLFOCUS" },
    { WM_ENABLE, "ENABLE" },
    { WM_PAINT, "PAINT" },
    { WM_CLOSE, "CLOSE" },
    { WM_ERASEBKGND, "ERASEBKGND" },
    { WM_SHOWWINDOW, "SHOWWINDOW" },
    { WM_ACTIVATEAPP, "ACTIVATEAPP" },
    { WM_SETCURSOR, "SETCURSOR" },
    { WM_MOUSEACTIVATE, "MOUSEACTIVATE" },
    { WM_CHILDACTIVATE, "CHILDACTIVATE" },
    { WM_GETMINMAXINFO, "GETMINMAXINFO" },
    { WM_WINDOWPOSCHANGING, "POSCHANGING" },
    { WM_WINDOWPOSCHANGED, "POSCHANGED" },
    { WM_NCCREATE, "NCCREATE" },
    { WM_NCDESTROY, "NCDESTROY" },
    { WM_NCCALCSIZE, "NCCALCSIZE" },
    { WM_NCPAINT, "NCPAINT" },
    { WM_NCACTIVATE, "NCACTIVATE" },
    { WM_NCLBUTTONDOWN, "NCLBUTTONDOWN" },
    { WM_LBUTTONDOWN, "LBUTTONDOWN" },
    { WM_LBUTTONUP, "LBUTTONUP" },
    { WM_LBUTTONDBLCLK, "LBUTTONDBLCLK" },
    { WM_RBUTTONDOWN, "RBUTTONDOWN" },
    { WM_RBUTTONUP, "RBUTTONUP" },
    { WM_PARENTNOTIFY, "PARENTNOTIFY" },
    { WM_CAPTURECHANGED, "CAPTURECHANGED" },
    { WM_COMMAND, "COMMAND" },
};

// Messages the lifecycle and queue probes log besides, left out of every other log.
static const struct {
    UINT msg;
    const char *name;
} g_extraMessageNames[] = {
    { WM_TIMER, "TIMER" },
    { WM_SETTEXT, "SETTEXT" },
    { WM_STYLECHANGING, "STYLECHANGING" },
    { WM_STYLECHANGED, "STYLECHANGED" },
    { WM_CANCELMODE, "CANCELMODE" },
    { WM_USER + 1, "USER+1" },
    { WM_USER + 2, "USER+2" },
    { WM_USER + 3, "USER+3" },
    { WM_USER + 4, "USER+4" },
};
static BOOL g_logExtra;

void LogExtraMessages(BOOL on)
{
    g_logExtra = on;
}

static char g_log[8192];
static BOOL g_logging;
static const char *g_pendingTag;
static struct {
    HWND hwnd;
    char tag[8];
} g_tags[16];

void LogStart(void)
{
    g_log[0] = '\0';
    g_logging = TRUE;
}

const char *LogStop(void)
{
    g_logging = FALSE;
    return g_log[0] ? g_log : "(none)";
}

void TagWindow(HWND hwnd, const char *tag)
{
    for (int i = 0; i < 16; i++)
        if (g_tags[i].hwnd == NULL || g_tags[i].hwnd == hwnd) {
            g_tags[i].hwnd = hwnd;
            lstrcpynA(g_tags[i].tag, tag, sizeof g_tags[i].tag);
            return;
        }
}

const char *TagOf(HWND hwnd)
{
    if (hwnd == NULL)
        return "0";
    for (int i = 0; i < 16; i++)
        if (g_tags[i].hwnd == hwnd)
            return g_tags[i].tag;
    return "?";
}

static void LogMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const char *name = NULL;
    for (size_t i = 0; i < sizeof g_messageNames / sizeof g_messageNames[0]; i++)
        if (g_messageNames[i].msg == msg)
            name = g_messageNames[i].name;
    for (size_t i = 0; g_logExtra && i < sizeof g_extraMessageNames / sizeof g_extraMessageNames[0];
         i++)
        if (g_extraMessageNames[i].msg == msg)
            name = g_extraMessageNames[i].name;
    if (name == NULL || !g_logging || (msg == WM_SETCURSOR && HIWORD(lParam) == WM_MOUSEMOVE))
        return;
    char item[96];
    switch (msg) {
    case WM_SIZE:
        snprintf(item, sizeof item, "%s:%s(%u,%dx%d)", name, TagOf(hwnd), (unsigned)wParam,
                 (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam));
        break;
    case WM_MOVE:
        snprintf(item, sizeof item, "%s:%s(%d,%d)", name, TagOf(hwnd), (int)(short)LOWORD(lParam),
                 (int)(short)HIWORD(lParam));
        break;
    case WM_ACTIVATE:
        snprintf(item, sizeof item, "%s:%s(%u,%s)", name, TagOf(hwnd), (unsigned)LOWORD(wParam),
                 TagOf((HWND)lParam));
        break;
    case WM_NCACTIVATE:
    case WM_SHOWWINDOW:
    case WM_ACTIVATEAPP:
    case WM_ENABLE:
        snprintf(item, sizeof item, "%s:%s(%u)", name, TagOf(hwnd), wParam ? 1u : 0u);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focus as GetFocus names it while the message is handled.
        snprintf(item, sizeof item, "%s:%s(%s,%s)", name, TagOf(hwnd), TagOf((HWND)wParam),
                 TagOf(GetFocus()));
        break;
    case WM_SETCURSOR:
        snprintf(item, sizeof item, "%s:%s(%s,%d,%04x)", name, TagOf(hwnd), TagOf((HWND)wParam),
                 (int)(short)LOWORD(lParam), (unsigned)HIWORD(lParam));
        break;
    case WM_MOUSEACTIVATE:
        snprintf(item, sizeof item, "%s:%s(%s,%d,%04x)", name, TagOf(hwnd), TagOf((HWND)wParam),
                 (int)(short)LOWORD(lParam), (unsigned)HIWORD(lParam));
        break;
    case WM_PARENTNOTIFY:
        snprintf(item, sizeof item, "%s:%s(%04x)", name, TagOf(hwnd), (unsigned)LOWORD(wParam));
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        snprintf(item, sizeof item, "%s:%s(%d,%d)", name, TagOf(hwnd), (int)(short)LOWORD(lParam),
                 (int)(short)HIWORD(lParam));
        break;
    case WM_TIMER:
        snprintf(item, sizeof item, "%s:%s(%u)", name, TagOf(hwnd), (unsigned)wParam);
        break;
    case WM_STYLECHANGING:
    case WM_STYLECHANGED:
        snprintf(item, sizeof item, "%s:%s(%d)", name, TagOf(hwnd), (int)wParam);
        break;
    case WM_SETTEXT:
        snprintf(item, sizeof item, "%s:%s(%.16s)", name, TagOf(hwnd),
                 lParam ? (const char *)lParam : "");
        break;
    default:
        snprintf(item, sizeof item, "%s:%s", name, TagOf(hwnd));
        break;
    }
    TextAppend(g_log, sizeof g_log, "%s%s", g_log[0] ? " " : "", item);
}

// Every probe window: logs what it receives, then leaves it to the default processing.
static LRESULT CALLBACK LogWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A window being made gets its tag from its first message on.
    if (g_pendingTag != NULL && TagOf(hwnd)[0] == '?') {
        TagWindow(hwnd, g_pendingTag);
        g_pendingTag = NULL;
    }
    LogMessage(hwnd, msg, wParam, lParam);
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        if (g_logging)
            TextAppend(g_log, sizeof g_log, "(%d)", ps.fErase ? 1 : 0);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

HWND MakeWindowEx(DWORD exStyle, const char *tag, DWORD style, int x, int y, int cx, int cy,
                  HWND parent)
{
    g_pendingTag = tag;
    HWND hwnd = CreateWindowExA(exStyle, CONFORM_LOG_CLASS, tag, style, x, y, cx, cy, parent,
                                (style & WS_CHILD) ? (HMENU)(UINT_PTR)(tag[0]) : NULL,
                                GetModuleHandleA(NULL), NULL);
    g_pendingTag = NULL;
    TagWindow(hwnd, tag);
    return hwnd;
}

void ProbeZOrder(const char *id)
{
    char order[96] = "";
    for (HWND w = GetTopWindow(NULL); w != NULL; w = GetWindow(w, GW_HWNDNEXT))
        if (TagOf(w)[0] != '?')
            TextAppend(order, sizeof order, "%s%s", order[0] ? " " : "", TagOf(w));
    Probe(id, "%s", order);
}

HWND MakeWindow(const char *tag, DWORD style, int x, int y, int cx, int cy, HWND parent)
{
    return MakeWindowEx(0, tag, style, x, y, cx, cy, parent);
}

static BOOL RegisterLogClass(void)
{
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    // No CS_DBLCLKS: whether two clicks make a double click depends on the time between them.
    wc.lpfnWndProc = LogWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(UINT_PTR)(COLOR_WINDOW + 1);
    wc.lpszClassName = CONFORM_LOG_CLASS;
    return RegisterClassA(&wc) != 0;
}

int main(int argc, char **argv)
{
    if (argc > 1)
        g_filter = argv[1];
    if (!RegisterLogClass()) {
        fprintf(stderr, "conform: the probe window class cannot be registered\n");
        return 1;
    }
    HINSTANCE library = LoadLibraryA("HVCTRL32.dll");
    if (library == NULL) {
        fprintf(stderr, "conform: HVCTRL32.dll cannot be loaded\n");
        return 1;
    }
    // The window probes first: they need the desktop as a fresh process finds it.
    ProbeWindows();
    ProbeInput();
    ProbePointer();
    ProbePainting();
    ProbeWindowData();
    ProbeLifecycle();
    ProbeRegistry();
    ProbeSystem();
    ProbeFormat();
    ProbeGdi();
    ProbeText();
    ProbeIcons();
    ProbeLibrary(library);
    ProbeDialogs(library);
    ProbeCheckBoxes();
    return 0;
}
