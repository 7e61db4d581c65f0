// System probes: metrics, colours and device capabilities; and the wsprintfA / wvsprintfA
// formatters on every conversion and flag and at their length limit.
#include <windows.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "conform.h"

// Reads what the running system answers and hands each answer to Probe as one line of text under a
// dotted id. Two entry points work independently: ProbeSystem reads metrics, colours, screen
// capabilities and a few single values, while ProbeFormat feeds conversions to the wsprintfA
// family and then pushes it past its length limit. Both walk static tables whose name column
// becomes the end of the id, so renaming a row changes the id its result is reported under. Each
// returns at once when ProbeWanted turns down its group.
#define METRIC(name)                                                                               \
    {                                                                                              \
        name, #name                                                                                \
    }
// A new metric needs just one more METRIC row, as the loop in ProbeSystem takes its bound from the
// size of the array.
static const struct {
    int index;
    // Made by stringizing the macro's argument before it is expanded, so the id ends in
    // SM_CXSCREEN and not in the number that constant stands for.
    const char *name;
} g_metrics[] = {
    METRIC(SM_CXSCREEN),
    METRIC(SM_CYSCREEN),
    METRIC(SM_CXVSCROLL),
    METRIC(SM_CYHSCROLL),
    METRIC(SM_CYCAPTION),
    METRIC(SM_CXBORDER),
    METRIC(SM_CYBORDER),
    METRIC(SM_CXDLGFRAME),
    METRIC(SM_CYDLGFRAME),
    METRIC(SM_CYVTHUMB),
    METRIC(SM_CXHTHUMB),
    METRIC(SM_CXICON),
    METRIC(SM_CYICON),
    METRIC(SM_CXCURSOR),
    METRIC(SM_CYCURSOR),
    METRIC(SM_CYMENU),
    METRIC(SM_CXFULLSCREEN),
    METRIC(SM_CYFULLSCREEN),
    METRIC(SM_CYVSCROLL),
    METRIC(SM_CXHSCROLL),
    METRIC(SM_MOUSEPRESENT),
    METRIC(SM_SWAPBUTTON),
    METRIC(SM_CXMIN),
    METRIC(SM_CYMIN),
    METRIC(SM_CXSIZE),
    METRIC(SM_CYSIZE),
    METRIC(SM_CXFRAME),
    METRIC(SM_CYFRAME),
    METRIC(SM_CXMINTRACK),
    METRIC(SM_CYMINTRACK),
    METRIC(SM_CXDOUBLECLK),
    METRIC(SM_CYDOUBLECLK),
    METRIC(SM_CXICONSPACING),
    METRIC(SM_CYICONSPACING),
    METRIC(SM_MENUDROPALIGNMENT),
    METRIC(SM_CMOUSEBUTTONS),
    METRIC(SM_CXEDGE),
    METRIC(SM_CYEDGE),
    METRIC(SM_CXMINSPACING),
    METRIC(SM_CYMINSPACING),
    METRIC(SM_CXSMICON),
    METRIC(SM_CYSMICON),
    METRIC(SM_CYSMCAPTION),
    METRIC(SM_CXSMSIZE),
    METRIC(SM_CYSMSIZE),
    METRIC(SM_CXMENUSIZE),
    METRIC(SM_CYMENUSIZE),
    METRIC(SM_ARRANGE),
    METRIC(SM_CXMINIMIZED),
    METRIC(SM_CYMINIMIZED),
    METRIC(SM_CXMAXTRACK),
    METRIC(SM_CYMAXTRACK),
    METRIC(SM_CXMAXIMIZED),
    METRIC(SM_CYMAXIMIZED),
    METRIC(SM_CXDRAG),
    METRIC(SM_CYDRAG),
    METRIC(SM_CXMENUCHECK),
    METRIC(SM_CYMENUCHECK),
    METRIC(SM_MOUSEWHEELPRESENT),
    METRIC(SM_CXVIRTUALSCREEN),
    METRIC(SM_CYVIRTUALSCREEN),
    METRIC(SM_CMONITORS),
    METRIC(SM_SAMEDISPLAYFORMAT),
};

void ProbeSystem(void)
{
    if (!ProbeWanted("sys"))
        return;
    char id[64];
    for (size_t i = 0; i < sizeof g_metrics / sizeof g_metrics[0]; i++) {
        snprintf(id, sizeof id, "sys.metric.%s", g_metrics[i].name);
        Probe(id, "%d", GetSystemMetrics(g_metrics[i].index));
    }
    // The bound is inclusive, so COLOR_MENUBAR itself is reported. Colours go by index, not by
    // name.
    for (int i = 0; i <= COLOR_MENUBAR; i++) {
        snprintf(id, sizeof id, "sys.color.%d", i);
        // A COLORREF holds red in its lowest byte, so the six digits read blue, green, red: pure
        // red comes out as 0000ff.
        Probe(id, "%06lx", (unsigned long)GetSysColor(i));
    }
    // A DC for the whole screen, held across the capability loop and released once the last
    // capability is read.
    HDC screen = GetDC(NULL);
    static const struct {
        int index;
        const char *name;
    } caps[] = {
        { HORZRES, "HORZRES" },       { VERTRES, "VERTRES" },       { BITSPIXEL, "BITSPIXEL" },
        { PLANES, "PLANES" },         { LOGPIXELSX, "LOGPIXELSX" }, { LOGPIXELSY, "LOGPIXELSY" },
        { RASTERCAPS, "RASTERCAPS" }, { NUMCOLORS, "NUMCOLORS" },   { SIZEPALETTE, "SIZEPALETTE" },
    };
    for (size_t i = 0; i < sizeof caps / sizeof caps[0]; i++) {
        snprintf(id, sizeof id, "sys.caps.%s", caps[i].name);
        Probe(id, "%d", GetDeviceCaps(screen, caps[i].index));
    }
    ReleaseDC(NULL, screen);
    DWORD version = GetVersion();
    // Only the top bit is reported, not the version number, so the result is the same on all
    // NT-based systems, where that bit is clear.
    Probe("sys.version.high-bit", "%d", (version & 0x80000000u) ? 1 : 0);
    Probe("sys.double-click-time", "%u", GetDoubleClickTime());
}

// ---- wsprintfA ---------------------------------------------------------------------------

enum { ARG_NONE, ARG_INT, ARG_STR, ARG_CHAR };

// One row per wsprintfA call. The kind decides which of the last two fields is passed, and the
// other is ignored.
static const struct {
    // Spelled out where the format has signs or where one format appears twice: "[%#x]" is both
    // hash-x and hash-x-zero, and the ids must differ.
    const char *name;
    // The brackets make padding visible: 42 through "[%5d]" gives "[   42]", and through "[%-5d]"
    // gives "[42   ]".
    const char *format;
    int kind;
    // Values are chosen to tell behaviours apart: 0x12345 does not fit in 16 bits, so "%hx" prints
    // 2345 if the h cuts it and 12345 if the h is ignored.
    long value;
    // Used by ARG_STR rows only; NULL in the s-null row is itself the case being probed.
    const char *text;
} g_formats[] = {
    { "d", "[%d]", ARG_INT, -42, NULL },
    { "i", "[%i]", ARG_INT, 42, NULL },
    { "u", "[%u]", ARG_INT, -1, NULL },
    { "x", "[%x]", ARG_INT, 0xBEEF, NULL },
    { "X", "[%X]", ARG_INT, 0xBEEF, NULL },
    { "o", "[%o]", ARG_INT, 8, NULL },
    { "c", "[%c]", ARG_CHAR, 'Q', NULL },
    { "C", "[%C]", ARG_CHAR, 'Q', NULL },
    { "s", "[%s]", ARG_STR, 0, "text" },
    { "s-null", "[%s]", ARG_STR, 0, NULL },
    { "hs", "[%hs]", ARG_STR, 0, "text" },
    { "ld", "[%ld]", ARG_INT, -7, NULL },
    { "lu", "[%lu]", ARG_INT, 7, NULL },
    { "lx", "[%lx]", ARG_INT, 0x12345678, NULL },
    { "hd", "[%hd]", ARG_INT, 0x12345, NULL },
    { "hu", "[%hu]", ARG_INT, 0x12345, NULL },
    { "hx", "[%hx]", ARG_INT, 0x12345, NULL },
    { "5d", "[%5d]", ARG_INT, 42, NULL },
    { "-5d", "[%-5d]", ARG_INT, 42, NULL },
    { "05d", "[%05d]", ARG_INT, -42, NULL },
    { "-05d", "[%-05d]", ARG_INT, 42, NULL },
    { "+d", "[%+d]", ARG_INT, 42, NULL },
    { "space-d", "[% d]", ARG_INT, 42, NULL },
    { "hash-x", "[%#x]", ARG_INT, 255, NULL },
    { "hash-X", "[%#X]", ARG_INT, 255, NULL },
    { "hash-o", "[%#o]", ARG_INT, 8, NULL },
    { "hash-x-zero", "[%#x]", ARG_INT, 0, NULL },
    { ".3d", "[%.3d]", ARG_INT, 7, NULL },
    { "8.3d", "[%8.3d]", ARG_INT, -7, NULL },
    { ".0d-zero", "[%.0d]", ARG_INT, 0, NULL },
    { ".2s", "[%.2s]", ARG_STR, 0, "text" },
    { "6s", "[%6s]", ARG_STR, 0, "ab" },
    { "-6s", "[%-6s]", ARG_STR, 0, "ab" },
    { "06s", "[%06s]", ARG_STR, 0, "ab" },
    { "3c", "[%3c]", ARG_CHAR, 'z', NULL },
    { "percent", "[%%]", ARG_NONE, 0, NULL },
    { "5percent", "[%5%]", ARG_NONE, 0, NULL },
    { "unknown-y", "[%y]", ARG_NONE, 0, NULL },
    { "unknown-5y", "[%5y]", ARG_NONE, 0, NULL },
    { "unknown-.2y", "[%.2y]", ARG_NONE, 0, NULL },
    { "unknown--3y", "[%-3y]", ARG_NONE, 0, NULL },
    { "unknown-03y", "[%03y]", ARG_NONE, 0, NULL },
    { "unknown-#y", "[%#y]", ARG_NONE, 0, NULL },
    { "-3percent", "[%-3%]", ARG_NONE, 0, NULL },
    { "05percent", "[%05%]", ARG_NONE, 0, NULL },
    { "percent-then-d", "[%%d]", ARG_NONE, 0, NULL },
    { "hc", "[%hc]", ARG_CHAR, 'q', NULL },
    { "lc", "[%lc]", ARG_CHAR, 'q', NULL },
    { "hh-d", "[%hhd]", ARG_INT, 0x1234567, NULL },
    { "l-unknown", "[%ly]", ARG_NONE, 0, NULL },
    { "hash-d", "[%#d]", ARG_INT, 42, NULL },
    { "hash-lx", "[%#lx]", ARG_INT, 0xab, NULL },
    { "5.3s", "[%5.3s]", ARG_STR, 0, "abcdef" },
    { "-05x", "[%-05x]", ARG_INT, 0xab, NULL },
    { "05x", "[%05x]", ARG_INT, 0xab, NULL },
    { "hash-08x", "[%#08x]", ARG_INT, 0xab, NULL },
    { "05c", "[%05c]", ARG_CHAR, 'z', NULL },
    { ".5u", "[%.5u]", ARG_INT, 42, NULL },
    { "unknown-f", "[%f]", ARG_INT, 1, NULL },
    { "unknown-p", "[%p]", ARG_INT, 0x1234, NULL },
    { "star", "[%*d]", ARG_INT, 5, NULL },
    { "trailing-percent", "[%", ARG_NONE, 0, NULL },
    { "int-min", "[%d]", ARG_INT, (long)0x80000000u, NULL },
    { "lX-neg", "[%lX]", ARG_INT, -1, NULL },
};

// Turns a variable argument list into the va_list that wvsprintfA takes, and returns its count.
// The caller's buffer must hold the formatter's full 1024 bytes, since no size is passed on.
static int FormatV(char *out, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int n = wvsprintfA(out, format, args);
    va_end(args);
    return n;
}

void ProbeFormat(void)
{
    if (!ProbeWanted("kernel.wsprintf"))
        return;
    // Larger than the 1024 bytes wsprintfA may fill, so the limit probes below have spare bytes in
    // which a longer write would show.
    char id[64], out[1100];
    for (size_t i = 0; i < sizeof g_formats / sizeof g_formats[0]; i++) {
        // Zeroed for each row, so nothing of the previous result can appear in this one.
        memset(out, 0, sizeof out);
        int n = 0;
        switch (g_formats[i].kind) {
        case ARG_NONE:
            n = wsprintfA(out, g_formats[i].format);
            break;
        case ARG_INT:
            // The extra 3 is for the "%*d" row: a formatter that honours the star takes 5 as the
            // width and 3 as the number. The other rows leave it unread, which is harmless because
            // wsprintfA is cdecl and the caller clears the stack.
            n = wsprintfA(out, g_formats[i].format, (int)g_formats[i].value, 3);
            break;
        case ARG_CHAR:
            n = wsprintfA(out, g_formats[i].format, (int)g_formats[i].value);
            break;
        case ARG_STR:
            n = wsprintfA(out, g_formats[i].format, g_formats[i].text);
            break;
        }
        snprintf(id, sizeof id, "kernel.wsprintf.%s", g_formats[i].name);
        Probe(id, "%d \"%s\"", n, out);
    }
    memset(out, 0, sizeof out);
    // The arguments differ in type, so a slip in walking the list would show; the expected text is
    // "v-12-x", 6 characters.
    int n = FormatV(out, "%s-%d-%c", "v", 12, 'x');
    Probe("kernel.wvsprintf.mixed", "%d \"%s\"", n, out);

    // The limit: text longer than the buffer the formatter promises to respect.
    static char longText[1500];
    // The last byte stays zero, so the text is terminated even before it is cut to a length.
    memset(longText, 'a', sizeof longText - 1);
    static const int lengths[] = { 1022, 1023, 1024, 1025, 1400 };
    for (size_t i = 0; i < sizeof lengths / sizeof lengths[0]; i++) {
        // Cuts the text to the wanted length in place.
        longText[lengths[i]] = '\0';
        // 0x55 is neither the letter 'a' nor a terminator, so the first one left in the buffer
        // marks where writing stopped. A text of 1022 letters written whole touches 1023 bytes,
        // terminator included.
        memset(out, 0x55, sizeof out);
        n = wsprintfA(out, "%s", longText);
        int written = 0;
        while (written < (int)sizeof out && out[written] != 0x55)
            written++;
        snprintf(id, sizeof id, "kernel.wsprintf.limit-%d", lengths[i]);
        // The returned count, the string length and the bytes touched are told separately because
        // they need not agree once the text is too long. strnlen stays within the buffer even if
        // no terminator was written.
        Probe(id, "returned=%d length=%d bytes-touched=%d", n, (int)strnlen(out, sizeof out),
              written);
        // Puts the letter back; otherwise the next, longer text would still end at this cut.
        longText[lengths[i]] = 'a';
    }
    memset(out, 0x55, sizeof out);
    memset(longText, 'b', 1030);
    longText[1030] = '\0';
    // Here the long text is the format itself, so the limit is met by literal characters and not
    // by a string argument. It holds only the letter b, with no percent sign to start a
    // conversion.
    n = wsprintfA(out, longText);
    Probe("kernel.wsprintf.limit-format-only", "returned=%d length=%d", n,
          (int)strnlen(out, sizeof out));
    memset(out, 0x55, sizeof out);
    longText[1020] = '\0';
    // 1020 letters and 6 digits make 1026 characters, so the limit falls inside the number. The
    // tail from offset 1015 shows the last 5 letters and then whichever digits were kept.
    n = wsprintfA(out, "%s%d", longText, 123456);
    Probe("kernel.wsprintf.limit-number-across", "returned=%d tail=\"%s\"", n, out + 1015);
}
