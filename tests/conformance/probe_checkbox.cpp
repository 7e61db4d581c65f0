// Check box, radio button and push button probes: where the system's BUTTON class puts the box
// (or the circle) and the text, in buttons 10 to 30 rows high: without text, with a line in
// the system font, in a dialog's font and in smaller and larger faces, with two lines, with
// each vertical alignment and with the box on the right; and where a push button (a default
// one too) puts its text. Everything is read back from the screen's pixels.
#include <windows.h>
#include <string.h>

#include "conform.h"

#define CHECK_PARENT_CLASS "HVConformCheckParent"
#define CHECK_BACKGROUND   RGB(255, 0, 255)
#define CHECK_BOX          13  // the box's width
#define CHECK_WIDTH        70
#define CHECK_FIRST        10
#define CHECK_LAST         30
#define CHECK_COUNT        (CHECK_LAST - CHECK_FIRST + 1)
#define CHECK_AREA_WIDTH   160
#define CHECK_AREA_HEIGHT  420

static HBRUSH g_checkBackground;
static char g_checkLine[2048];

static LRESULT CALLBACK CheckParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A background of a colour the button never draws, so that all it draws stands out.
    if (msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLORBTN) {
        SetTextColor((HDC)wParam, RGB(0, 0, 0));
        SetBkColor((HDC)wParam, CHECK_BACKGROUND);
        return (LRESULT)g_checkBackground;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// What was drawn in columns [left, right) of a cx-by-cy area at (x, y): the first and last
// rows and the first column that are not the background (first is -1 when nothing is).
struct Ink {
    int first, last, left;
};

// The ink of a button's pixels that are not `background`, within rows [top, bottom) and
// columns [left, right) of the button at x, y.
static struct Ink FindInkIn(HDC hdc, int x, int y, int top, int bottom, int left, int right,
                            COLORREF background)
{
    struct Ink ink = { -1, -1, -1 };
    for (int row = top; row < bottom; row++)
        for (int col = left; col < right; col++) {
            if (GetPixel(hdc, x + col, y + row) == background)
                continue;
            if (ink.first < 0)
                ink.first = row;
            ink.last = row;
            if (ink.left < 0 || col < ink.left)
                ink.left = col;
        }
    return ink;
}

static struct Ink FindInk(HDC hdc, int x, int y, int cy, int left, int right)
{
    return FindInkIn(hdc, x, y, 0, cy, left, right, CHECK_BACKGROUND);
}

// Where the text lies against the reference line: from its top row when that is below `top`,
// else from its bottom row when that is above `bottom`, else only its left column; "-" when
// there is none. Appended after `prefix`.
static void AppendTextPlace(const char *prefix, struct Ink words, struct Ink reference, int top,
                            int bottom)
{
    if (words.first < 0)
        TextAppend(g_checkLine, sizeof g_checkLine, "%s-", prefix);
    else if (words.first > top)
        TextAppend(g_checkLine, sizeof g_checkLine, "%s%d@%d", prefix,
                   words.first - reference.first, words.left - reference.left);
    else if (words.last < bottom)
        TextAppend(g_checkLine, sizeof g_checkLine, "%s%d@%d", prefix, words.last - reference.last,
                   words.left - reference.left);
    else
        TextAppend(g_checkLine, sizeof g_checkLine, "%s?@%d", prefix, words.left - reference.left);
}

// The buttons of one look, one per height from CHECK_FIRST, in columns down the probe area.
static void MakeButtons(HWND parent, DWORD style, const char *text, HFONT font, BOOL pushed,
                        HWND *buttons)
{
    int x = 0, y = 0;
    for (int i = 0; i < CHECK_COUNT; i++) {
        int h = CHECK_FIRST + i;
        if (y + h > CHECK_AREA_HEIGHT) {
            y = 0;
            x += CHECK_WIDTH + 10;
        }
        buttons[i] =
            CreateWindowExA(0, "Button", text, WS_CHILD | WS_VISIBLE | style, x, y, CHECK_WIDTH, h,
                            parent, (HMENU)(UINT_PTR)(100 + i), GetModuleHandleA(NULL), NULL);
        if (font != NULL)
            SendMessageA(buttons[i], WM_SETFONT, (WPARAM)font, FALSE);
        if (pushed)
            SendMessageA(buttons[i], BM_SETSTATE, TRUE, 0);
        y += h + 4;
    }
    UpdateWindow(parent);
    Pump();
}

// A memory copy of the screen's top-left corner: the screen itself is slow to read pixel by
// pixel, and text drawn there for reference must not show.
static HDC CopyDc(int cx, int cy, BOOL fromScreen, HBITMAP *bitmap)
{
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    *bitmap = CreateCompatibleBitmap(screen, cx, cy);
    SelectObject(dc, *bitmap);
    if (fromScreen)
        BitBlt(dc, 0, 0, cx, cy, screen, 0, 0, SRCCOPY);
    ReleaseDC(NULL, screen);
    return dc;
}

static void FreeCopy(HDC dc, HBITMAP bitmap)
{
    DeleteDC(dc);
    DeleteObject(bitmap);
}

// The ink of the text drawn by DrawTextA with its top-left corner at (0, 0), so that the
// button's text can be told by where its cell lies, whatever the face's glyphs look like.
static struct Ink ReferenceInk(const char *text, HFONT font, BOOL multiline, int *height)
{
    HBITMAP bitmap;
    HDC dc = CopyDc(CHECK_WIDTH, 80, FALSE, &bitmap);
    RECT all = { 0, 0, CHECK_WIDTH, 80 };
    FillRect(dc, &all, g_checkBackground);
    HGDIOBJ old = SelectObject(dc, font != NULL ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    UINT format = multiline ? DT_WORDBREAK : DT_SINGLELINE;
    RECT cell = { 0, 0, CHECK_WIDTH - CHECK_BOX - 4, 0 };
    DrawTextA(dc, text, -1, &cell, format | DT_CALCRECT);
    *height = cell.bottom;
    DrawTextA(dc, text, -1, &all, format);
    struct Ink ink = FindInk(dc, 0, 0, 80, 0, CHECK_WIDTH);
    SelectObject(dc, old);
    FreeCopy(dc, bitmap);
    return ink;
}

// One line per look, "height:box,text" for each height: the rows the box takes, and the
// text's cell as its top row and left column ("?" when the text is cut at both ends, "-" when
// there is none).
static void ProbeLook(HWND parent, const char *id, DWORD style, const char *text, HFONT font)
{
    if (!ProbeWanted(id))
        return;
    int cellHeight = 0;
    struct Ink reference = { -1, -1, -1 };
    if (text[0] != '\0')
        reference = ReferenceInk(text, font, (style & BS_MULTILINE) != 0, &cellHeight);
    HWND buttons[CHECK_COUNT];
    MakeButtons(parent, style, text, font, FALSE, buttons);
    HBITMAP bitmap;
    HDC copy = CopyDc(CHECK_AREA_WIDTH, CHECK_AREA_HEIGHT, TRUE, &bitmap);
    BOOL boxRight = (style & BS_LEFTTEXT) != 0;
    int boxLeft = boxRight ? CHECK_WIDTH - CHECK_BOX : 0;
    g_checkLine[0] = '\0';
    for (int i = 0; i < CHECK_COUNT; i++) {
        int h = CHECK_FIRST + i;
        RECT r;
        GetWindowRect(buttons[i], &r);
        struct Ink box = FindInk(copy, r.left, r.top, h, boxLeft, boxLeft + CHECK_BOX);
        struct Ink words = boxRight ? FindInk(copy, r.left, r.top, h, 0, boxLeft)
                                    : FindInk(copy, r.left, r.top, h, CHECK_BOX + 1, CHECK_WIDTH);
        TextAppend(g_checkLine, sizeof g_checkLine, "%s%d:%d-%d", i ? " " : "", h, box.first,
                   box.last);
        AppendTextPlace(",", words, reference, 0, h - 1);
    }
    FreeCopy(copy, bitmap);
    for (int i = 0; i < CHECK_COUNT; i++)
        DestroyWindow(buttons[i]);
    Probe(id, "%s", g_checkLine);
}

// A push button's text: one line per look, "height:text" for each height, the text's cell as
// its top row and left column, found inside the button's bevel (and a default button's frame).
static void ProbePushLook(HWND parent, const char *id, DWORD style, const char *text, HFONT font,
                          BOOL pushed)
{
    if (!ProbeWanted(id))
        return;
    int cellHeight = 0;
    struct Ink reference = ReferenceInk(text, font, (style & BS_MULTILINE) != 0, &cellHeight);
    HWND buttons[CHECK_COUNT];
    MakeButtons(parent, style, text, font, pushed, buttons);
    HBITMAP bitmap;
    HDC copy = CopyDc(CHECK_AREA_WIDTH, CHECK_AREA_HEIGHT, TRUE, &bitmap);
    g_checkLine[0] = '\0';
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    for (int i = 0; i < CHECK_COUNT; i++) {
        int h = CHECK_FIRST + i;
        RECT r;
        GetWindowRect(buttons[i], &r);
        // The text's ink: what is not the face, three pixels in from the edges.
        struct Ink words = FindInkIn(copy, r.left, r.top, 3, h - 3, 3, CHECK_WIDTH - 3, face);
        TextAppend(g_checkLine, sizeof g_checkLine, "%s%d:", i ? " " : "", h);
        AppendTextPlace("", words, reference, 3, h - 4);
    }
    FreeCopy(copy, bitmap);
    for (int i = 0; i < CHECK_COUNT; i++)
        DestroyWindow(buttons[i]);
    Probe(id, "%s", g_checkLine);
}

// Disabled check boxes, radio buttons, push buttons and group boxes, checked where they can
// be, as pixel maps: the embossed text, the box and the frame.
static void ProbeDisabled(void)
{
    if (!ProbeWanted("user.checkbox.disabled"))
        return;
    HWND parent = CreateWindowExA(0, CONFORM_LOG_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 120,
                                  NULL, NULL, GetModuleHandleA(NULL), NULL);
    static const struct {
        const char *name;
        DWORD style;
        int height;
    } kinds[] = { { "check", BS_AUTOCHECKBOX, 18 },
                  { "radio", BS_AUTORADIOBUTTON, 18 },
                  { "push", BS_PUSHBUTTON, 18 },
                  { "group", BS_GROUPBOX, 24 } };
    static char map[4096];
    for (size_t k = 0; k < sizeof kinds / sizeof kinds[0]; k++) {
        char id[64];
        wsprintfA(id, "user.checkbox.disabled.%s", kinds[k].name);
        if (!ProbeWanted(id))
            continue;
        HWND button = CreateWindowExA(
            0, "Button", "Bold", WS_CHILD | WS_VISIBLE | WS_DISABLED | kinds[k].style, 0, 0, 50,
            kinds[k].height, parent, (HMENU)(UINT_PTR)1, GetModuleHandleA(NULL), NULL);
        SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
        UpdateWindow(parent);
        Pump();
        HDC screen = GetDC(NULL);
        PixelMap(screen, 0, 0, 50, kinds[k].height, map, sizeof map);
        ReleaseDC(NULL, screen);
        Probe(id, "%s", map);
        DestroyWindow(button);
    }
    DestroyWindow(parent);
}

// Text that breaks by itself: a multiline button narrower than its text. One line per look:
// the rows of each line of ink in the button's text area, "top-bottom" (the columns are left
// out: they follow each face's glyphs, which the two draw a pixel apart here and there).
static void ProbeWrap(HWND parent, const char *id, DWORD style, const char *text, HFONT font,
                      int width, int height)
{
    if (!ProbeWanted(id))
        return;
    HWND button = CreateWindowExA(0, "Button", text, WS_CHILD | WS_VISIBLE | style, 0, 0, width,
                                  height, parent, (HMENU)(UINT_PTR)1, GetModuleHandleA(NULL), NULL);
    if (font != NULL)
        SendMessageA(button, WM_SETFONT, (WPARAM)font, FALSE);
    UpdateWindow(parent);
    Pump();
    BOOL push = (style & 0x0F) <= BS_DEFPUSHBUTTON;
    BOOL boxRight = (style & BS_LEFTTEXT) != 0;
    int left = push ? 3 : boxRight ? 0 : CHECK_BOX + 1;
    int right = push ? width - 3 : boxRight ? width - CHECK_BOX : width;
    int top = push ? 3 : 0, bottom = push ? height - 3 : height;
    COLORREF ground = push ? GetSysColor(COLOR_BTNFACE) : CHECK_BACKGROUND;
    HBITMAP bitmap;
    HDC copy = CopyDc(width, height, TRUE, &bitmap);
    g_checkLine[0] = '\0';
    int lineTop = -1;
    for (int y = top; y <= bottom; y++) {
        BOOL inked = FALSE;
        for (int x = left; y < bottom && x < right && !inked; x++)
            inked = GetPixel(copy, x, y) != ground;
        if (inked && lineTop < 0) {
            lineTop = y;
        } else if (!inked && lineTop >= 0) {
            TextAppend(g_checkLine, sizeof g_checkLine, "%s%d-%d", g_checkLine[0] ? " " : "",
                       lineTop, y - 1);
            lineTop = -1;
        }
    }
    FreeCopy(copy, bitmap);
    DestroyWindow(button);
    Probe(id, "%s", g_checkLine[0] ? g_checkLine : "-");
}

// Group boxes in each face, one without a caption: the frame's top row (down its left edge)
// and the rows and columns of the face-coloured ground behind the caption.
static void ProbeGroupBoxes(HFONT const *fonts, const char *const *names, int count)
{
    HWND parent = CreateWindowExA(0, CONFORM_LOG_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 120,
                                  NULL, NULL, GetModuleHandleA(NULL), NULL);
    char id[64];
    for (int f = 0; f <= count; f++) {
        const char *text = f < count ? "Bold" : "";
        HFONT font = f < count ? fonts[f] : NULL;
        wsprintfA(id, "user.checkbox.group.%s", f < count ? names[f] : "none");
        if (!ProbeWanted(id))
            continue;
        HWND group =
            CreateWindowExA(0, "Button", text, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 0, 70, 40,
                            parent, (HMENU)(UINT_PTR)1, GetModuleHandleA(NULL), NULL);
        if (font != NULL)
            SendMessageA(group, WM_SETFONT, (WPARAM)font, FALSE);
        UpdateWindow(parent);
        Pump();
        HBITMAP bitmap;
        HDC copy = CopyDc(70, 40, TRUE, &bitmap);
        int frame = -1;
        struct Ink ground = { -1, -1, -1 };
        int groundRight = -1;
        for (int y = 0; y < 40; y++) {
            if (frame < 0 && GetPixel(copy, 0, y) == GetSysColor(COLOR_BTNSHADOW))
                frame = y;
            for (int x = 0; x < 70; x++) {
                if (GetPixel(copy, x, y) != GetSysColor(COLOR_BTNFACE))
                    continue;
                if (ground.first < 0)
                    ground.first = y;
                ground.last = y;
                if (ground.left < 0 || x < ground.left)
                    ground.left = x;
                if (x > groundRight)
                    groundRight = x;
            }
        }
        FreeCopy(copy, bitmap);
        Probe(id, "frame=%d ground=%d-%d,%d-%d", frame, ground.first, ground.last, ground.left,
              groundRight);
        DestroyWindow(group);
    }
    DestroyWindow(parent);
}

void ProbeCheckBoxes(void)
{
    if (!ProbeWanted("user.checkbox"))
        return;
    ProbeDisabled();
    g_checkBackground = CreateSolidBrush(CHECK_BACKGROUND);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = CheckParentProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = g_checkBackground;
    wc.lpszClassName = CHECK_PARENT_CLASS;
    RegisterClassA(&wc);
    HWND parent =
        CreateWindowExA(0, CHECK_PARENT_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, CHECK_AREA_WIDTH,
                        CHECK_AREA_HEIGHT, NULL, NULL, GetModuleHandleA(NULL), NULL);

    // "dlg" is the font of a dialog template's "Arial" 8 at 96 dpi; the others give text
    // lower and taller than the box, of odd and even heights, and wider digits.
    static const struct {
        const char *name;
        int height;  // 0: the system font
    } faces[] = { { "sys", 0 },   { "dlg", -11 },  { "small", -8 },
                  { "big", -16 }, { "huge", -24 }, { "xl", -40 } };
    enum { SYS, DLG, SMALL, BIG, HUGE_, XL, FACES };
    HFONT fonts[FACES] = {};
    char id[64];
    for (int f = 0; f < FACES; f++) {
        if (faces[f].height != 0)
            fonts[f] = CreateFontA(faces[f].height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
        int cell = 0;
        ReferenceInk("Bold", fonts[f], FALSE, &cell);
        wsprintfA(id, "user.checkbox.font.%s", faces[f].name);
        // The gap between the box and the text follows the width of a digit.
        HDC screen = GetDC(NULL);
        HGDIOBJ old = SelectObject(screen, fonts[f] != NULL ? (HGDIOBJ)fonts[f]
                                                            : GetStockObject(SYSTEM_FONT));
        SIZE digit;
        GetTextExtentPoint32A(screen, "0", 1, &digit);
        SelectObject(screen, old);
        ReleaseDC(NULL, screen);
        Probe(id, "cell-height=%d digit=%ld", cell, (long)digit.cx);
    }

    static const struct {
        const char *name;
        DWORD style;
        const char *text;
        int face;  // -1: every face
    } looks[] = {
        { "check.none", BS_AUTOCHECKBOX, "", SYS },
        { "check", BS_AUTOCHECKBOX, "Bold", -1 },
        { "plain", BS_CHECKBOX, "Bold", SYS },
        { "radio.none", BS_AUTORADIOBUTTON, "", SYS },
        { "radio", BS_AUTORADIOBUTTON, "Bold", DLG },
        { "radio", BS_AUTORADIOBUTTON, "Bold", SMALL },
        { "top.none", BS_AUTOCHECKBOX | BS_TOP, "", SYS },
        { "top", BS_AUTOCHECKBOX | BS_TOP, "Bold", SYS },
        { "top", BS_AUTOCHECKBOX | BS_TOP, "Bold", DLG },
        { "bottom.none", BS_AUTOCHECKBOX | BS_BOTTOM, "", SYS },
        { "bottom", BS_AUTOCHECKBOX | BS_BOTTOM, "Bold", SYS },
        { "bottom", BS_AUTOCHECKBOX | BS_BOTTOM, "Bold", DLG },
        { "vcenter", BS_AUTOCHECKBOX | BS_VCENTER, "Bold", DLG },
        { "multi", BS_AUTOCHECKBOX | BS_MULTILINE, "Bold\nItalic", SYS },
        { "multi", BS_AUTOCHECKBOX | BS_MULTILINE, "Bold\nItalic", DLG },
        { "multi-one", BS_AUTOCHECKBOX | BS_MULTILINE, "Bold", SYS },
        { "multi-one", BS_AUTOCHECKBOX | BS_MULTILINE, "Bold", DLG },
        { "multi-top", BS_AUTOCHECKBOX | BS_MULTILINE | BS_TOP, "Bold\nItalic", DLG },
        { "multi-bottom", BS_AUTOCHECKBOX | BS_MULTILINE | BS_BOTTOM, "Bold\nItalic", SYS },
        { "left", BS_AUTOCHECKBOX | BS_LEFTTEXT, "Bold", DLG },
        { "left", BS_AUTOCHECKBOX | BS_LEFTTEXT, "Bold", SMALL },
        { "left", BS_AUTOCHECKBOX | BS_LEFTTEXT, "Bold", XL },
        { "radio-left", BS_AUTORADIOBUTTON | BS_LEFTTEXT, "Bold", SYS },
        { "left-long", BS_AUTOCHECKBOX | BS_LEFTTEXT, "Bold Italic xx", DLG },
        { "long", BS_AUTOCHECKBOX, "Bold Italic xxx", DLG },
        { "radio-top", BS_AUTORADIOBUTTON | BS_TOP, "Bold", SYS },
        { "radio-multi", BS_AUTORADIOBUTTON | BS_MULTILINE, "Bold\nItalic", DLG },
    };
    for (size_t l = 0; l < sizeof looks / sizeof looks[0]; l++)
        for (int f = 0; f < FACES; f++) {
            if (looks[l].face >= 0 && looks[l].face != f)
                continue;
            if (looks[l].text[0] == '\0')
                wsprintfA(id, "user.checkbox.%s", looks[l].name);
            else
                wsprintfA(id, "user.checkbox.%s.%s", looks[l].name, faces[f].name);
            ProbeLook(parent, id, looks[l].style, looks[l].text, fonts[f]);
        }
    // Text too long for the button breaks between words, in check boxes with the box on
    // either side and in push buttons (the last on a parent of the system's colours, below).
    static const struct {
        const char *name;
        DWORD style;
        int width;
    } wraps[] = {
        { "check", BS_AUTOCHECKBOX | BS_MULTILINE, 50 },
        { "check", BS_AUTOCHECKBOX | BS_MULTILINE, 70 },
        { "check", BS_AUTOCHECKBOX | BS_MULTILINE, 100 },
        { "left", BS_AUTOCHECKBOX | BS_MULTILINE | BS_LEFTTEXT, 70 },
        { "top", BS_AUTOCHECKBOX | BS_MULTILINE | BS_TOP, 70 },
        { "bottom", BS_AUTOCHECKBOX | BS_MULTILINE | BS_BOTTOM, 70 },
        { "single", BS_AUTOCHECKBOX, 70 },
    };
    for (size_t l = 0; l < sizeof wraps / sizeof wraps[0]; l++)
        for (int f = SYS; f <= DLG; f++) {
            wsprintfA(id, "user.checkbox.wrap.%s.%d.%s", wraps[l].name, wraps[l].width,
                      faces[f].name);
            ProbeWrap(parent, id, wraps[l].style, "Bold Italic Underline", fonts[f], wraps[l].width,
                      52);
        }
    DestroyWindow(parent);

    const char *names[FACES];
    for (int f = 0; f < FACES; f++)
        names[f] = faces[f].name;
    ProbeGroupBoxes(fonts, names, HUGE_ + 1);

    // Push buttons on a window of the logging class, whose colours are the system's.
    parent =
        CreateWindowExA(0, CONFORM_LOG_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, CHECK_AREA_WIDTH,
                        CHECK_AREA_HEIGHT, NULL, NULL, GetModuleHandleA(NULL), NULL);
    static const struct {
        const char *name;
        DWORD style;
        const char *text;
        BOOL pushed;
    } pushes[] = {
        { "push", BS_PUSHBUTTON, "Bold", FALSE },
        { "push-top", BS_PUSHBUTTON | BS_TOP, "Bold", FALSE },
        { "push-bottom", BS_PUSHBUTTON | BS_BOTTOM, "Bold", FALSE },
        { "push-vcenter", BS_PUSHBUTTON | BS_VCENTER, "Bold", FALSE },
        { "push-multi", BS_PUSHBUTTON | BS_MULTILINE, "Bold\nItalic", FALSE },
        { "push-multi-one", BS_PUSHBUTTON | BS_MULTILINE, "Bold", FALSE },
        { "push-multi-top", BS_PUSHBUTTON | BS_MULTILINE | BS_TOP, "Bold\nItalic", FALSE },
        { "push-multi-bottom", BS_PUSHBUTTON | BS_MULTILINE | BS_BOTTOM, "Bold\nItalic", FALSE },
        { "default", BS_DEFPUSHBUTTON, "Bold", FALSE },
        { "default-top", BS_DEFPUSHBUTTON | BS_TOP, "Bold", FALSE },
        { "pushed", BS_PUSHBUTTON, "Bold", TRUE },
        { "pushed-default", BS_DEFPUSHBUTTON, "Bold", TRUE },
    };
    for (size_t l = 0; l < sizeof pushes / sizeof pushes[0]; l++)
        for (int f = SYS; f <= DLG; f++) {
            wsprintfA(id, "user.checkbox.%s.%s", pushes[l].name, faces[f].name);
            ProbePushLook(parent, id, pushes[l].style, pushes[l].text, fonts[f], pushes[l].pushed);
        }
    for (int width = 50; width <= 90; width += 40)
        for (int f = SYS; f <= DLG; f++) {
            wsprintfA(id, "user.checkbox.wrap.push.%d.%s", width, faces[f].name);
            ProbeWrap(parent, id, BS_PUSHBUTTON | BS_MULTILINE, "Bold Italic Underline", fonts[f],
                      width, 52);
        }
    // Exactly as wide as the text, bevel and all (a default button's frame besides), and a
    // pixel narrower: the line fits, then breaks.
    for (int f = SYS; f <= DLG; f++) {
        HDC screen = GetDC(NULL);
        HGDIOBJ old = SelectObject(screen, fonts[f] != NULL ? (HGDIOBJ)fonts[f]
                                                            : GetStockObject(SYSTEM_FONT));
        SIZE extent;
        GetTextExtentPoint32A(screen, "Bold Italic", 11, &extent);
        SelectObject(screen, old);
        ReleaseDC(NULL, screen);
        static const struct {
            const char *name;
            DWORD style;
            int more;
        } fits[] = { { "fit", BS_PUSHBUTTON, 0 },
                     { "fit-less", BS_PUSHBUTTON, -1 },
                     { "fit-default", BS_DEFPUSHBUTTON, 2 },
                     { "fit-default-less", BS_DEFPUSHBUTTON, 1 } };
        for (size_t k = 0; k < sizeof fits / sizeof fits[0]; k++) {
            wsprintfA(id, "user.checkbox.wrap.push-%s.%s", fits[k].name, faces[f].name);
            ProbeWrap(parent, id, fits[k].style | BS_MULTILINE, "Bold Italic", fonts[f],
                      (int)extent.cx + fits[k].more, 52);
        }
    }
    DestroyWindow(parent);
    for (int f = 0; f < FACES; f++)
        if (fonts[f] != NULL)
            DeleteObject(fonts[f]);
    DeleteObject(g_checkBackground);
}
