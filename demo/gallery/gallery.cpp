// The gallery's main window: the scenes laid out in rows under their titles, and a strip at
// the bottom where the host logs the notifications that reach it.
#include <windows.h>
#include <stdio.h>

#include "hvctrl32.h"
#include "gallery.h"
#include "gallery_resources.h"
#include "record.h"

#define GALLERY_CLASS        "HVGalleryMain"
#define GALLERY_MARGIN       12
#define GALLERY_TITLE_HEIGHT 20
// Rows this wide keep the whole window, frame included, on a 1280 x 1024 screen.
#define GALLERY_ROW_WIDTH    1100
#define GALLERY_LOG_HEIGHT   26
// Room for a logged line, however few scenes there are.
#define GALLERY_MIN_WIDTH 420

// The host's own state: one main window, so one block of globals.
static struct {
    RECT sceneAreas[16];
    RECT logStrip;
    SIZE client;
    char log[160];
    GalleryShot shots[GALLERY_MAX_SHOTS];
    int shotCount;
    BOOL (*finishers[GALLERY_MAX_FINISHERS])(HWND hwndMain);
    int finisherCount;
    HWND dialogs[GALLERY_MAX_DIALOGS];
    int dialogCount;
} g_gallery;

void GalleryAddDialog(HWND hwndDialog)
{
    if (g_gallery.dialogCount < GALLERY_MAX_DIALOGS)
        g_gallery.dialogs[g_gallery.dialogCount++] = hwndDialog;
}

BOOL GalleryDialogMessage(MSG *msg)
{
    for (int i = 0; i < g_gallery.dialogCount; i++)
        if (IsWindow(g_gallery.dialogs[i]) && IsDialogMessageA(g_gallery.dialogs[i], msg))
            return TRUE;
    return FALSE;
}

void GalleryAtEnd(BOOL (*finish)(HWND hwndMain))
{
    if (g_gallery.finisherCount < GALLERY_MAX_FINISHERS)
        g_gallery.finishers[g_gallery.finisherCount++] = finish;
}

void GalleryAddShot(LPCSTR name, HWND hwnd)
{
    if (g_gallery.shotCount >= GALLERY_MAX_SHOTS)
        return;
    GalleryShot *shot = &g_gallery.shots[g_gallery.shotCount++];
    lstrcpynA(shot->name, name, sizeof shot->name);
    shot->hwnd = hwnd;
}

int GalleryShotCount(void)
{
    return g_gallery.shotCount;
}
const GalleryShot *GalleryShotAt(int index)
{
    return &g_gallery.shots[index];
}

void GalleryLog(HWND hwndMain, LPCSTR text)
{
    lstrcpynA(g_gallery.log, text, sizeof g_gallery.log);
    InvalidateRect(hwndMain, &g_gallery.logStrip, TRUE);
}

LPCSTR GalleryLastLog(HWND hwndMain)
{
    (void)hwndMain;
    return g_gallery.log;
}

// Flows the scenes into rows no wider than GALLERY_ROW_WIDTH; the log strip goes below.
static void GalleryLayout(void)
{
    int x = GALLERY_MARGIN, y = GALLERY_MARGIN, rowHeight = 0, widest = 0;
    for (int i = 0; i < g_GallerySceneCount && i < 16; i++) {
        const GalleryScene *scene = g_GalleryScenes[i];
        if (x > GALLERY_MARGIN && x + scene->width > GALLERY_ROW_WIDTH) {
            x = GALLERY_MARGIN;
            y += rowHeight + GALLERY_MARGIN;
            rowHeight = 0;
        }
        RECT *area = &g_gallery.sceneAreas[i];
        SetRect(area, x, y + GALLERY_TITLE_HEIGHT, x + scene->width,
                y + GALLERY_TITLE_HEIGHT + scene->height);
        if (GALLERY_TITLE_HEIGHT + scene->height > rowHeight)
            rowHeight = GALLERY_TITLE_HEIGHT + scene->height;
        if (area->right > widest)
            widest = area->right;
        x = area->right + GALLERY_MARGIN;
    }
    y += rowHeight + GALLERY_MARGIN;
    g_gallery.client.cx = widest + GALLERY_MARGIN;
    if (g_gallery.client.cx < GALLERY_MIN_WIDTH)
        g_gallery.client.cx = GALLERY_MIN_WIDTH;
    SetRect(&g_gallery.logStrip, 0, y, g_gallery.client.cx, y + GALLERY_LOG_HEIGHT);
    g_gallery.client.cy = y + GALLERY_LOG_HEIGHT;
}

static void GalleryPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HGDIOBJ oldFont = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    for (int i = 0; i < g_GallerySceneCount && i < 16; i++) {
        const RECT *area = &g_gallery.sceneAreas[i];
        RECT title = { area->left, area->top - GALLERY_TITLE_HEIGHT, area->right, area->top };
        DrawTextA(hdc, g_GalleryScenes[i]->title, -1, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    // The strip is the window colour, so a notification that arrived stands out.
    RECT strip = g_gallery.logStrip;
    FillRect(hdc, &strip, (HBRUSH)(UINT_PTR)(COLOR_WINDOW + 1));
    MoveToEx(hdc, strip.left, strip.top, NULL);
    LineTo(hdc, strip.right, strip.top);
    InflateRect(&strip, -GALLERY_MARGIN, 0);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    DrawTextA(hdc, g_gallery.log[0] ? g_gallery.log : "No command yet.", -1, &strip,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    SelectObject(hdc, oldFont);
    EndPaint(hwnd, &ps);
}

// A child of a panel notifies the panel, which passes the command on to us unchanged.
static void GalleryCommand(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    // A calendar's notification carries the address of its date record, not a window.
    if (wParam == CLN_DATECHANGED) {
        const CalendarDate *date = (const CalendarDate *)lParam;
        char dateLine[80];
        wsprintfA(dateLine, "CLN_DATECHANGED %d.%d.%d", date->cdDay, date->cdMonth, date->cdYear);
        GalleryLog(hwnd, dateLine);
        return;
    }
    // A bitmap button names itself by its identifier alone: lParam is 0, not its window.
    if (lParam == 0) {
        char line[80];
        wsprintfA(line, "Command %u, code %u, no window", (UINT)LOWORD(wParam),
                  (UINT)HIWORD(wParam));
        GalleryLog(hwnd, line);
        return;
    }
    char text[80] = "";
    char via[40] = "";
    HWND from = (HWND)lParam;
    if (from != NULL) {
        GetWindowTextA(from, text, sizeof text);
        GetClassNameA(GetParent(from), via, sizeof via);
    }
    char line[160];
    wsprintfA(line, "Command %u, code %u, from \"%s\" in %s", (UINT)LOWORD(wParam),
              (UINT)HIWORD(wParam), text, via);
    GalleryLog(hwnd, line);
}

static LRESULT CALLBACK GalleryWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        GalleryPaint(hwnd);
        return 0;
    case WM_COMMAND:
        GalleryCommand(hwnd, wParam, lParam);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

BOOL GalleryFitsScreen(HWND hwndMain)
{
    // The frame the layout asks for, not the window's rectangle: a system may have cut the
    // window to the screen.
    RECT frame = { 0, 0, g_gallery.client.cx, g_gallery.client.cy };
    AdjustWindowRect(&frame, (DWORD)GetWindowLongA(hwndMain, GWL_STYLE), FALSE);
    long width = frame.right - frame.left, height = frame.bottom - frame.top;
    int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    if (width <= cx && height <= cy)
        return TRUE;
    fprintf(stderr, "gallery: the window (%ld x %ld) is larger than the screen (%d x %d)\n", width,
            height, cx, cy);
    return FALSE;
}

HWND GalleryCreate(HINSTANCE hInstance)
{
    // The library's own module carries its resources (the "MOVING" cursor), so it is the
    // module the classes are registered for.
    HINSTANCE hLibrary = LoadLibraryA("HVCTRL32.dll");
    if (hLibrary == NULL) {
        fprintf(stderr, "gallery: HVCTRL32.dll cannot be loaded\n");
        return NULL;
    }
    if (InitControls(hLibrary) == 0) {
        fprintf(stderr, "gallery: InitControls failed\n");
        return NULL;
    }

    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = GalleryWndProc;
    wc.hInstance = hInstance;
    // No small icon: the caption picks the icon resource's 16 x 16 image.
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_GALLERY));
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(UINT_PTR)(COLOR_BTNFACE + 1);
    wc.lpszClassName = GALLERY_CLASS;
    if (!RegisterClassA(&wc)) {
        fprintf(stderr, "gallery: the main window class cannot be registered\n");
        return NULL;
    }

    GalleryLayout();
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame = { 0, 0, g_gallery.client.cx, g_gallery.client.cy };
    AdjustWindowRect(&frame, style, FALSE);
    HWND hwnd =
        CreateWindowExA(0, GALLERY_CLASS, "HVCTRL32 gallery", style, 0, 0, frame.right - frame.left,
                        frame.bottom - frame.top, NULL, NULL, hInstance, NULL);
    if (hwnd == NULL) {
        fprintf(stderr, "gallery: the main window cannot be created\n");
        return NULL;
    }
    winCenter(hwnd);

    for (int i = 0; i < g_GallerySceneCount && i < 16; i++) {
        if (!g_GalleryScenes[i]->create(hwnd, hLibrary, &g_gallery.sceneAreas[i])) {
            fprintf(stderr, "gallery: scene %s cannot be created\n", g_GalleryScenes[i]->name);
            DestroyWindow(hwnd);
            return NULL;
        }
    }
    GalleryAddShot("gallery", hwnd);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    return hwnd;
}

BOOL GalleryRunScripts(HWND hwndMain)
{
    BOOL ok = TRUE;
    for (int i = 0; i < g_GallerySceneCount && i < 16; i++) {
        const GalleryScene *scene = g_GalleryScenes[i];
        if (scene->script != NULL && !scene->script(hwndMain, &g_gallery.sceneAreas[i])) {
            fprintf(stderr, "gallery: the script of scene %s failed\n", scene->name);
            ok = FALSE;
        }
    }
    for (int i = 0; i < g_gallery.finisherCount; i++) {
        if (!g_gallery.finishers[i](hwndMain)) {
            fprintf(stderr, "gallery: a scene cannot show its last look\n");
            ok = FALSE;
        }
    }
    return ok;
}

void GalleryPump(void)
{
    RecordPump();
}

void GalleryMouseAt(int x, int y, DWORD buttons)
{
    // The smallest normalised coordinate whose pixel, n * size / 65536 rounded down, is the
    // one asked.
    int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    DWORD nx = (DWORD)(((x << 16) + cx - 1) / cx), ny = (DWORD)(((y << 16) + cy - 1) / cy);
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons, nx, ny, 0, 0);
    // A system that keeps the position with a display server may report it a moment later;
    // bounded, for a cursor confined elsewhere.
    RECT clip;
    POINT target = { x, y };
    if (!GetClipCursor(&clip) || !PtInRect(&clip, target))
        return;
    for (int tries = 0; tries < 200; tries++) {
        POINT pt;
        GetCursorPos(&pt);
        if (pt.x == x && pt.y == y)
            break;
        Sleep(5);
    }
}

void GalleryClick(HWND hwnd, int x, int y)
{
    POINT pt = { x, y };
    ClientToScreen(hwnd, &pt);
    GalleryMouseAt(pt.x, pt.y, MOUSEEVENTF_LEFTDOWN);
    GalleryMouseAt(pt.x, pt.y, MOUSEEVENTF_LEFTUP);
    GalleryPump();
}
