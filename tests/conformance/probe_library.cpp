// Library probes: the exports' results and the controls' answers and pictures, on whichever
// platform the program runs.
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "hvctrl32.h"

#include "conform.h"

// Calls the control library's exports and window classes and reports each outcome under a dotted
// id. ProbeLibrary is the way in: plain function probes run first, then InitControls, then the
// probes that create control windows on a popup host. Pictures are read back from windows already
// on screen, so Pump has to run between a change and its picture. The pixel maps share g_map,
// which the next PixelMap call overwrites, so a map must be reported before another is taken.
static char g_map[8192];

// The empty piece between the two commas makes the GetToken answer depend on whether empty fields
// are counted.
static void ProbeStrings(void)
{
    char text[64];
    // trim edits its argument in place, so the sample is copied into a writable array instead of
    // being passed as a literal.
    lstrcpyA(text, "  two \t words\r\n ");
    trim(text);
    Probe("lib.trim", "\"%s\"", text);
    char field[32];
    int got = GetToken("alpha,,gamma", field, 2, ',');
    Probe("lib.GetToken", "%d \"%s\"", got, field);
    Probe("lib.strcmpwild", "%d %d %d", strcmpwild("a*c", "abbc"), strcmpwild("a?c", "ac"),
          strcmpwild("abc", "abd"));
    // The second pair tests case folding beyond ASCII: 0xE9 and 0xC9 are the small and capital
    // form of one letter in code page 1252. A hex escape runs on through following hex digits, so
    // the characters after these two must not be 0-9 or a-f.
    Probe("lib.strcmpiwild", "%d %d", strcmpiwild("A*C", "abbc"), strcmpiwild("\xe9*", "\xc9x"));
}

static void ProbeBitmaps(void)
{
    HDC screen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(screen);
    // The bitmap is made from the screen DC because a new memory DC holds a monochrome bitmap, and
    // a bitmap compatible with that would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 2);
    ReleaseDC(NULL, screen);
    HGDIOBJ old = SelectObject(hdc, bitmap);
    static const COLORREF pixels[] = { RGB(255, 0, 0), RGB(0, 0, 255), RGB(128, 0, 128),
                                       RGB(0, 0, 0) };
    // The second row is the first moved left by one: i = 0..3 gives red, blue, purple, black, and
    // i = 4..7 picks entries 1, 2, 3, 0, so blue, purple, black, red. A flipped or shifted copy
    // therefore shows in the map.
    for (int i = 0; i < 8; i++)
        SetPixel(hdc, i % 4, i / 4, pixels[(i + i / 4) % 4]);
    // A bitmap can be selected into one DC at a time, so it is taken out before each library call
    // and put back just to be read.
    SelectObject(hdc, old);

    HBITMAP copy = CopyBitmap(bitmap);
    BITMAP info;
    memset(&info, 0, sizeof info);
    GetObjectA(copy, sizeof info, &info);
    Probe("lib.CopyBitmap.object", "%ldx%ld planes=%d bits=%d widthbytes=%ld", info.bmWidth,
          info.bmHeight, info.bmPlanes, info.bmBitsPixel, info.bmWidthBytes);
    // The recolouring is done on the copy, which leaves the source as it was for
    // CreateDisabledBitmap. The swap below works on this call's result, which is why it names
    // green, a colour the source never had.
    BOOL changed = ChangeBitmapColor(copy, RGB(255, 0, 0), RGB(0, 255, 0), NULL);
    old = SelectObject(hdc, copy);
    PixelMap(hdc, 0, 0, 4, 2, g_map, sizeof g_map);
    Probe("lib.ChangeBitmapColor", "%d %s", changed ? 1 : 0, g_map);
    SelectObject(hdc, old);
    BOOL swapped = SwapBitmapColors(copy, RGB(0, 255, 0), RGB(0, 0, 255), NULL);
    old = SelectObject(hdc, copy);
    PixelMap(hdc, 0, 0, 4, 2, g_map, sizeof g_map);
    Probe("lib.SwapBitmapColors", "%d %s", swapped ? 1 : 0, g_map);
    SelectObject(hdc, old);
    HBITMAP disabled = CreateDisabledBitmap(bitmap);
    if (disabled != NULL) {
        old = SelectObject(hdc, disabled);
        PixelMap(hdc, 0, 0, 4, 2, g_map, sizeof g_map);
        Probe("lib.CreateDisabledBitmap", "%s", g_map);
        SelectObject(hdc, old);
        DeleteObject(disabled);
    } else {
        Probe("lib.CreateDisabledBitmap", "null");
    }
    // Both bitmaps are out of the DC by now; DeleteObject fails on a bitmap that is still
    // selected.
    DeleteObject(copy);
    DeleteObject(bitmap);
    DeleteDC(hdc);
}

// Each value is written before it is read, and the defaults differ from what was written, so a
// read that finds nothing shows up, as 9 instead of -5 for the number.
static void ProbeProfile(void)
{
    const char *section = "Software\\HVCTRL32 conformance";
    int wrote = HvWritePrivateProfileString(section, "Text", "value", NULL);
    char text[32] = "";
    HvGetPrivateProfileString(section, "Text", "default", text, sizeof text, NULL);
    Probe("lib.profile.string", "%d \"%s\"", wrote, text);
    wrote = HvWritePrivateProfileInt(section, "Number", -5, NULL);
    Probe("lib.profile.int", "%d %d", wrote, HvGetPrivateProfileInt(section, "Number", 9, NULL));
    // The item is built from a format and its arguments, here "7-x". The same entry is then read
    // as a boolean to record what text that is no plain yes or no gives.
    wrote = HvWritePrivateProfileItem(section, "Item", NULL, "%d-%s", 7, "x");
    HvGetPrivateProfileString(section, "Item", "", text, sizeof text, NULL);
    Probe("lib.profile.item", "%d \"%s\" bool=%d", wrote, text,
          HvGetPrivateProfileBool(section, "Item", FALSE, NULL));
}

// A host window at a fixed place, erased in the window colour, holding the controls.
static HWND MakeHost(void)
{
    // A popup without a border has a client area equal to its window, so the controls have the
    // full 420 x 220 to be placed in.
    HWND host = CreateWindowExA(0, CONFORM_LOG_CLASS, "host", WS_POPUP | WS_VISIBLE, 50, 50, 420,
                                220, NULL, NULL, GetModuleHandleA(NULL), NULL);
    TagWindow(host, "H");
    return host;
}

// Maps the whole client area. The pixels come from the window on screen, so it must be painted and
// uncovered when this is called.
static void ProbeWindowPicture(const char *id, HWND hwnd)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    HDC hdc = GetDC(hwnd);
    PixelMap(hdc, 0, 0, rc.right, rc.bottom, g_map, sizeof g_map);
    ReleaseDC(hwnd, hdc);
    Probe(id, "%s", g_map);
}

// A part of a window's client area as a pixel map.
static void ProbeWindowArea(const char *id, HWND hwnd, int x, int y, int cx, int cy)
{
    HDC hdc = GetDC(hwnd);
    PixelMap(hdc, x, y, cx, cy, g_map, sizeof g_map);
    ReleaseDC(hwnd, hdc);
    Probe(id, "%s", g_map);
}

// The gauge's values in its extra bytes, and its outline and blocks left of the percentage
// (the text itself is in whatever face the system gives); a gauge too low for blocks; and the
// gauge without its percentage, repainted.
static void ProbeGauge(HWND host, HINSTANCE library)
{
    HWND gauge = CreateWindowExA(0, HV_GASGAUGE_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 50, 100, 12,
                                 host, (HMENU)4, library, NULL);
    HWND tiny = CreateWindowExA(0, HV_GASGAUGE_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 70, 100, 3,
                                host, (HMENU)5, library, NULL);
    // From 50 a step of -60 would land at -10, which tests the lower limit. The command then asks
    // for 50 again, so that the pictures do not hang on how the limit was handled.
    LRESULT set = SendMessageA(gauge, GGM_SETPOS, 0, 50);
    LRESULT delta = SendMessageA(gauge, GGM_DELTAPOS, 0, -60);
    LRESULT command = SendMessageA(gauge, WM_COMMAND, MAKEWPARAM(GGC_SETPOS, 1), 50);
    SendMessageA(tiny, GGM_SETPOS, 0, 100);
    Probe("lib.gauge.extra",
          "range=%lu pos=%lu width=%u height=%u flags=%lu unused=%u "
          "results=%ld,%ld,%ld dlgcode=%ld",
          (unsigned long)GetWindowLongA(gauge, GGW_RANGE),
          (unsigned long)GetWindowLongA(gauge, GGW_POSITION), GetWindowWord(gauge, GGW_WIDTH),
          GetWindowWord(gauge, GGW_HEIGHT), (unsigned long)GetWindowLongA(gauge, GGW_FLAGS),
          GetWindowWord(gauge, 24), (long)set, (long)delta, (long)command,
          (long)SendMessageA(gauge, WM_GETDLGCODE, 0, 0));
    Pump();
    ProbeWindowArea("lib.gauge.picture", gauge, 0, 0, 72, 12);
    ProbeWindowArea("lib.gauge.tiny-picture", tiny, 0, 0, 72, 3);
    // With the flags cleared no percentage is wanted, so all 100 columns can be mapped instead of
    // the left 72. Invalidating with erase removes the text drawn earlier.
    SendMessageA(gauge, WM_COMMAND, GGC_SETFLAGS, 0);
    InvalidateRect(gauge, NULL, TRUE);
    Pump();
    ProbeWindowArea("lib.gauge.no-percent-picture", gauge, 0, 0, 100, 12);
    DestroyWindow(tiny);
    DestroyWindow(gauge);
}

// The time display's corners (its texts depend on the clock and the faces), and its answers.
static void ProbeTimeDisplay(HWND host, HINSTANCE library)
{
    // The size fixes the corner positions below: 300 - 3 = 297 and 40 - 3 = 37. Change both
    // together.
    HWND display = CreateWindowExA(0, HV_TIMEDISPLAY_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 175, 300,
                                   40, host, (HMENU)6, library, NULL);
    Pump();
    ProbeWindowArea("lib.timedisplay.top-left", display, 0, 0, 3, 3);
    ProbeWindowArea("lib.timedisplay.top-right", display, 297, 0, 3, 3);
    ProbeWindowArea("lib.timedisplay.bottom-left", display, 0, 37, 3, 3);
    ProbeWindowArea("lib.timedisplay.bottom-right", display, 297, 37, 3, 3);
    // The window's first extra value is reduced to zero or not, which keeps a number that may vary
    // between runs out of the report.
    Probe("lib.timedisplay.messages", "block=%d erase=%ld command=%ld",
          GetWindowLongA(display, 0) != 0 ? 1 : 0, (long)SendMessageA(display, WM_ERASEBKGND, 0, 0),
          (long)SendMessageA(display, WM_COMMAND, 0, 0));
    DestroyWindow(display);
}

// Needs the classes InitControls registers. The gauge and time display probes borrow this host and
// destroy their own windows; the other controls go with the host.
static void ProbeControls(HINSTANCE library)
{
    HWND host = MakeHost();
    HWND bumps = CreateWindowExA(0, HV_BUMPS_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 10, 30, 12, host,
                                 (HMENU)1, library, NULL);
    HWND dips = CreateWindowExA(0, HV_DIPS_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 30, 20, 8, host,
                                (HMENU)2, library, NULL);
    Pump();
    ProbeWindowPicture("lib.bumps.picture", bumps);
    ProbeWindowPicture("lib.dips.picture", dips);
    Probe("lib.bumps.messages", "create-class-style=%08lx erase=%ld",
          (unsigned long)GetClassLongA(bumps, GCL_STYLE),
          (long)SendMessageA(bumps, WM_ERASEBKGND, 0, 0));

    HWND calendar = CreateWindowExA(0, HVCALENDAR_CLASS, NULL, WS_CHILD | WS_VISIBLE, 200, 10, 200,
                                    160, host, (HMENU)3, library, NULL);
    CalendarDate date;
    memset(&date, 0, sizeof date);
    // Day 31 is chosen because a shorter month cannot keep it. 2000 is a leap year, so a cut in
    // February gives 29, not 28.
    date.cdDay = 31;
    date.cdMonth = 1;
    date.cdYear = 2000;
    LRESULT set = SendMessageA(calendar, CLM_SETDATE, 0, (LPARAM)&date);
    LRESULT month = SendMessageA(calendar, CLM_SETMONTH, 1, 0);
    // Cleared so that the date just sent cannot pass for an answer if the calendar fills in
    // nothing.
    memset(&date, 0, sizeof date);
    LRESULT day = SendMessageA(calendar, CLM_GETDATE, 0, (LPARAM)&date);
    Probe("lib.calendar.set-month-cuts-day", "set=%ld month=%ld day=%ld date=%d.%d.%d", (long)set,
          (long)month, (long)day, date.cdDay, date.cdMonth, date.cdYear);
    HWND changer = GetWindow(calendar, GW_CHILD);
    RECT rc;
    GetWindowRect(changer, &rc);
    // GetWindowRect gives screen coordinates; treating the rectangle as two points turns both
    // corners into the calendar's client coordinates.
    MapWindowPoints(NULL, calendar, (POINT *)&rc, 2);
    Probe("lib.calendar.changer-rect", "%ld,%ld,%ld,%ld", rc.left, rc.top, rc.right, rc.bottom);
    Pump();

    // The next-month arrow, clicked through input as a user would.
    RECT cr;
    GetClientRect(changer, &cr);
    // Ten pixels in from the right edge at half height, then converted, since the click is made at
    // a screen position.
    POINT arrow = { cr.right - 10, cr.bottom / 2 };
    ClientToScreen(changer, &arrow);
    ClickAt(arrow.x, arrow.y, FALSE);
    // The click arrives as queued input, so the date is read after the queue has been emptied.
    Pump();
    memset(&date, 0, sizeof date);
    SendMessageA(calendar, CLM_GETDATE, 0, (LPARAM)&date);
    Probe("lib.calendar.click-next-month", "%d.%d.%d", date.cdDay, date.cdMonth, date.cdYear);

    ProbeGauge(host, library);
    ProbeTimeDisplay(host, library);
    DestroyWindow(host);
    Pump();
}

// The status text is formatted with the printf rules of the C runtime the library carries (the
// full C99 conversions, whatever the system's own runtime knows): the same text on every
// platform. It is read back from the status field, the bar's child with identifier 1.
static void ProbeStatusFormatting(HINSTANCE library)
{
    HWND host = MakeHost();
    HWND bar = CreateWindowExA(0, HV_STATUS_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 100, 400,
                               statusGetHeight(), host, (HMENU)4, library, NULL);
    HWND field = NULL;
    // If no child has identifier 1, field stays NULL and the probes below report empty texts.
    for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowLongA(child, GWL_ID) == 1)
            field = child;
    char text[300];
    // 290 characters, which fit the 300-byte buffer with their terminator, so a shorter result was
    // cut by the status bar and not by the reading.
    static const char *const kLong =
        "0123456789012345678901234567890123456789012345678901234567890123456789"
        "0123456789012345678901234567890123456789012345678901234567890123456789"
        "0123456789012345678901234567890123456789012345678901234567890123456789"
        "0123456789012345678901234567890123456789012345678901234567890123456789"
        "0123456789";
// The id must be a string literal, as it is joined to the prefix at compile time. Emptying text
// first keeps a failed read from repeating the previous result.
#define STATUS_FORMAT_PROBE(id, ...)                                                               \
    do {                                                                                           \
        statusUpdateStatus(bar, __VA_ARGS__);                                                      \
        text[0] = '\0';                                                                            \
        GetWindowTextA(field, text, sizeof text);                                                  \
        Probe("lib.status.format." id, "%d \"%s\"", lstrlenA(text), text);                         \
    } while (0)
    // By the C rules -42 in %05d gives -0042, the sign counting towards the width, and the # forms
    // give 010 for 8 and 0xff for 255.
    STATUS_FORMAT_PROBE("integers", "%d %+d % d %05d %-5d| %u %x %X %#o %#x", -42, 7, 7, -42, 42,
                        4000000000u, 0xbeefu, 0xbeefu, 8u, 255u);
    // The first two arguments are too big for their types and must wrap: 70000 - 65536 = 4464 and
    // 300 - 256 = 44.
    STATUS_FORMAT_PROBE("sizes", "%hd %hhu %ld %lld %llu %zu", 70000, 300, -5L, -9000000000LL,
                        18446744073709551615ULL, (size_t)12);
    // -0.125 is exact in binary, so two decimals is a true tie and shows the rounding rule: -0.12
    // to even, -0.13 away from zero. The exponents show their digit count, e+05 under C99 where
    // some runtimes write e+005.
    STATUS_FORMAT_PROBE("floats", "%f %.2f %e %E %g %G %10.3f|%-10.1e|", 3.5, -0.125, 123456.0,
                        0.000125, 1e-5, 1e20, 2.0 / 3.0, 6.02e23);
    STATUS_FORMAT_PROBE("texts", "%s|%10s|%-10s|%.3s|%c%c|%%", "abc", "right", "left", "truncated",
                        'o', 'k');
    STATUS_FORMAT_PROBE("long", "%s", kLong);
#undef STATUS_FORMAT_PROBE
    DestroyWindow(host);
    Pump();
}

void ProbeLibrary(HINSTANCE library)
{
    if (!ProbeWanted("lib"))
        return;
    ProbeStrings();
    ProbeBitmaps();
    ProbeProfile();
    // The probes above need no window class and so run even when this fails. Without the classes
    // no control could be created, so a zero is reported and the rest is skipped.
    if (InitControls(library) == 0) {
        Probe("lib.InitControls", "0");
        return;
    }
    ProbeControls(library);
    ProbeStatusFormatting(library);
    ProbeSlider(library);
    ProbeButton(library);
}
