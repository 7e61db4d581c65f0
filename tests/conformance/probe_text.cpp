// Text probes: the stock fonts' LOGFONTs and metrics, faces and extents of the fonts the
// library makes and asks for, and ExtTextOutA's opaque rectangle.
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "hvctrl32.h"

#include "conform.h"

static const char g_sample[] = "January 2000";

static void ProbeLogFont(const char *id, HFONT font)
{
    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    int size = GetObjectA(font, sizeof lf, &lf);
    Probe(id,
          "size=%d height=%ld width=%ld esc=%ld weight=%ld italic=%d charset=%d out=%d "
          "clip=%d quality=%d pitch-family=%02x face=\"%.32s\"",
          size, lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfWeight, lf.lfItalic, lf.lfCharSet,
          lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality, lf.lfPitchAndFamily, lf.lfFaceName);
}

// The font's metrics, face and the extents of a sample, as a DC with it selected reports them.
static void ProbeFontInUse(const char *group, HDC hdc, HFONT font)
{
    char id[96];
    HGDIOBJ old = SelectObject(hdc, font);
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    snprintf(id, sizeof id, "%s.metrics", group);
    Probe(id,
          "height=%ld ascent=%ld descent=%ld internal=%ld external=%ld ave=%ld max=%ld "
          "weight=%ld overhang=%ld italic=%d first=%d last=%d default=%d break=%d "
          "pitch-family=%02x charset=%d",
          tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading, tm.tmExternalLeading,
          tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmWeight, tm.tmOverhang, tm.tmItalic,
          tm.tmFirstChar, tm.tmLastChar, tm.tmDefaultChar, tm.tmBreakChar, tm.tmPitchAndFamily,
          tm.tmCharSet);
    char face[64] = "";
    int n = GetTextFaceA(hdc, sizeof face, face);
    snprintf(id, sizeof id, "%s.face", group);
    Probe(id, "%d \"%s\"", n, face);
    SIZE extent;
    GetTextExtentPoint32A(hdc, g_sample, (int)strlen(g_sample), &extent);
    snprintf(id, sizeof id, "%s.extent", group);
    Probe(id, "%ldx%ld", extent.cx, extent.cy);
    INT widths[4];
    GetCharWidth32A(hdc, 'W', 'Z', widths);
    snprintf(id, sizeof id, "%s.char-widths", group);
    Probe(id, "W=%d X=%d Y=%d Z=%d", widths[0], widths[1], widths[2], widths[3]);
    SelectObject(hdc, old);
}

static HFONT MakeFont(int height, int width, int weight, BYTE pitchFamily, const char *face)
{
    return CreateFontA(height, width, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, pitchFamily, face);
}

// The smallest rectangle of pixels of `color` in the canvas, or an empty one at 0, 0.
static RECT BoundsOf(HDC canvas, int cx, int cy, COLORREF color)
{
    RECT r = { cx, cy, 0, 0 };
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            if (GetPixel(canvas, x, y) == color) {
                if (x < r.left)
                    r.left = x;
                if (y < r.top)
                    r.top = y;
                if (x + 1 > r.right)
                    r.right = x + 1;
                if (y + 1 > r.bottom)
                    r.bottom = y + 1;
            }
    if (r.right == 0)
        SetRect(&r, 0, 0, 0, 0);
    return r;
}

// Where text cells land, told against what the DC measures for the same text (its extent and
// the cell height), so that the probe holds for any font: "0 0 0 0" is exactly there. The
// cells are red on white, glyphs included, so their bounds are the cells' (clipped) bounds.
static void ProbeCellsAgainst(const char *id, HDC canvas, RECT expected, RECT clip, int result)
{
    IntersectRect(&expected, &expected, &clip);
    RECT got = BoundsOf(canvas, 64, 32, RGB(255, 0, 0));
    Probe(id, "%ld %ld %ld %ld result=%d", got.left - expected.left, got.top - expected.top,
          got.right - expected.right, got.bottom - expected.bottom, result);
}

static void ProbePlacement(HDC canvas)
{
    HFONT font = MakeFont(-11, 0, FW_NORMAL, DEFAULT_PITCH, "Arial");
    HGDIOBJ oldFont = SelectObject(canvas, font);
    SetBkMode(canvas, OPAQUE);
    SetBkColor(canvas, RGB(255, 0, 0));
    SetTextColor(canvas, RGB(255, 0, 0));
    TEXTMETRICA tm;
    GetTextMetricsA(canvas, &tm);
    char id[96];

    // DrawTextA, right-aligned and centred on one line: the gauge's percentage. The result is
    // told against the bottom of the centred cells, below the rectangle's top.
    static const struct {
        const char *name;
        const char *text;
        RECT box;
    } right[] = {
        { "fits", "42%", { 4, 4, 60, 28 } },
        { "wider", "100%", { 30, 8, 40, 20 } },
    };
    for (size_t i = 0; i < sizeof right / sizeof right[0]; i++) {
        PatBlt(canvas, 0, 0, 64, 32, WHITENESS);
        SIZE extent;
        int length = (int)strlen(right[i].text);
        GetTextExtentPoint32A(canvas, right[i].text, length, &extent);
        RECT box = right[i].box;
        int result = DrawTextA(canvas, right[i].text, -1, &box,
                               DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        int top = box.top + (box.bottom - box.top - (int)tm.tmHeight) / 2;
        RECT expected = { box.right - extent.cx, top, box.right, top + (int)tm.tmHeight };
        snprintf(id, sizeof id, "text.drawtext.right-vcenter.%s", right[i].name);
        ProbeCellsAgainst(id, canvas, expected, box, result - (top - box.top + (int)tm.tmHeight));
    }

    // The centring itself, with DT_NOCLIP so that a text taller than its rectangle shows where
    // it starts: d is the rectangle's height less the cell height, top where the cells begin
    // below the rectangle's top, and the result told against the cell height.
    for (int height = 2; height <= 16; height += 1) {
        PatBlt(canvas, 0, 0, 64, 32, WHITENESS);
        RECT box = { 4, 8, 60, 8 + height };
        int result = DrawTextA(canvas, "7%", -1, &box,
                               DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
        RECT got = BoundsOf(canvas, 64, 32, RGB(255, 0, 0));
        snprintf(id, sizeof id, "text.drawtext.vcenter.%d", height);
        Probe(id, "d=%d top=%ld result=%d", height - (int)tm.tmHeight, got.top - box.top,
              result - (int)tm.tmHeight);
    }

    // The centring of a line of an odd height (Arial at -8), which leaves the odd pixel of the
    // room above or below it.
    HFONT odd = MakeFont(-8, 0, FW_NORMAL, DEFAULT_PITCH, "Arial");
    SelectObject(canvas, odd);
    TEXTMETRICA oddTm;
    GetTextMetricsA(canvas, &oddTm);
    for (int height = 6; height <= 18; height += 1) {
        PatBlt(canvas, 0, 0, 64, 32, WHITENESS);
        RECT box = { 4, 8, 60, 8 + height };
        DrawTextA(canvas, "7%", -1, &box,
                  DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
        RECT got = BoundsOf(canvas, 64, 32, RGB(255, 0, 0));
        snprintf(id, sizeof id, "text.drawtext.vcenter-odd.%d", height);
        Probe(id, "d=%d top=%ld", height - (int)oddTm.tmHeight, got.top - box.top);
    }
    SelectObject(canvas, font);
    DeleteObject(odd);

    // The same across: d is the rectangle's width less the text's extent, left where the
    // cells begin right of the rectangle's left.
    SIZE sevenPercent;
    GetTextExtentPoint32A(canvas, "7%", 2, &sevenPercent);
    for (int width = 2; width <= 16; width += 1) {
        PatBlt(canvas, 0, 0, 64, 32, WHITENESS);
        RECT box = { 24, 4, 24 + width, 28 };
        DrawTextA(canvas, "7%", -1, &box,
                  DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
        RECT got = BoundsOf(canvas, 64, 32, RGB(255, 0, 0));
        snprintf(id, sizeof id, "text.drawtext.hcenter.%d", width);
        Probe(id, "d=%d left=%ld", width - (int)sevenPercent.cx, got.left - box.left);
    }

    // ExtTextOutA clipped to a rectangle narrower than the text, at a negative x: the time
    // display's centred time in a narrow window.
    PatBlt(canvas, 0, 0, 64, 32, WHITENESS);
    static const char wide[] = "12:30pm";
    SIZE extent;
    GetTextExtentPoint32A(canvas, wide, (int)strlen(wide), &extent);
    RECT clip = { 0, 0, 20, 12 };
    int x = (20 - extent.cx) / 2;
    BOOL ok = ExtTextOutA(canvas, x, 3, ETO_CLIPPED, &clip, wide, (UINT)strlen(wide), NULL);
    RECT expected = { x, 3, x + extent.cx, 3 + (int)tm.tmHeight };
    ProbeCellsAgainst("text.exttextout.clipped-negative-x", canvas, expected, clip, ok ? 1 : 0);

    SelectObject(canvas, oldFont);
    DeleteObject(font);
}

// A line of text drawn at x = 0 against what the DC measures for it: the extent, the sum of
// the characters' widths and the columns the glyphs' pixels reach.
static void ProbeInk(const char *id, HFONT font, const char *text)
{
    HDC screen = GetDC(NULL);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 24);
    ReleaseDC(NULL, screen);
    HGDIOBJ oldBitmap = SelectObject(canvas, bitmap);
    HGDIOBJ oldFont = SelectObject(canvas, font);
    PatBlt(canvas, 0, 0, 400, 24, WHITENESS);
    SetBkMode(canvas, TRANSPARENT);
    SetTextColor(canvas, RGB(0, 0, 0));
    int length = (int)strlen(text);
    TextOutA(canvas, 0, 0, text, length);
    SIZE extent;
    GetTextExtentPoint32A(canvas, text, length, &extent);
    int sum = 0;
    for (int i = 0; i < length; i++) {
        INT w = 0;
        GetCharWidth32A(canvas, (BYTE)text[i], (BYTE)text[i], &w);
        sum += w;
    }
    RECT ink = BoundsOf(canvas, 400, 24, RGB(0, 0, 0));
    Probe(id, "extent=%ld widths=%d ink=%ld..%ld", extent.cx, sum, ink.left, ink.right);
    SelectObject(canvas, oldFont);
    SelectObject(canvas, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(canvas);
}

// DrawTextA's layout in numbers: what it returns and the rectangle DT_CALCRECT gives for
// texts with words of several lengths, runs of spaces, line ends, a tab and prefixes, at
// widths from far too narrow to wide enough, in the system font and a dialog's. Each line:
// "width:height,right,bottom" for every width. The characters each line holds, read from
// underlined text, only when asked for by name (text.layout.survey): a survey, slow to read.
static void ProbeLayout(HDC hdc)
{
    static const struct {
        const char *name;
        const char *text;
    } texts[] = {
        { "words", "Bold Italic Underline" },
        { "lengths", "a bb ccc dddd eeeee ffffff" },
        { "long-word", "Supercalifragilistic word" },
        { "spaces", "two  spaces   three" },
        { "newline", "line one\nline two" },
        { "crlf", "line one\r\nline two\r\n" },
        { "tab", "tab\tstop here" },
        { "prefix", "&File &&Open &x" },
        { "trailing", "trailing space " },
        { "leading", "  leading" },
        { "empty-lines", "a\n\nb" },
    };
    static const struct {
        const char *name;
        UINT format;
    } formats[] = {
        { "wordbreak", DT_WORDBREAK },
        { "wordbreak-noprefix", DT_WORDBREAK | DT_NOPREFIX },
        { "wordbreak-tabs", DT_WORDBREAK | DT_EXPANDTABS },
        { "wordbreak-center", DT_WORDBREAK | DT_CENTER },
        { "wordbreak-right", DT_WORDBREAK | DT_RIGHT },
        { "single", DT_SINGLELINE },
        { "single-noprefix", DT_SINGLELINE | DT_NOPREFIX },
        { "single-tabs", DT_SINGLELINE | DT_EXPANDTABS },
        { "lines", 0 },
    };
    HFONT dialog = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                               0, 0, "Arial");
    static char line[4096];
    char id[128];
    for (int f = 0; f < 2; f++) {
        HGDIOBJ old = SelectObject(hdc, f ? (HGDIOBJ)dialog : GetStockObject(SYSTEM_FONT));
        {
            INT widths[95];
            GetCharWidth32A(hdc, 32, 126, widths);
            line[0] = '\0';
            for (int c = 0; c < 95; c++)
                TextAppend(line, sizeof line, "%s%d", c ? " " : "", widths[c]);
            snprintf(id, sizeof id, "text.layout.%s.advances", f ? "dlg" : "sys");
            Probe(id, "%s", line);
            INT controls[14];
            GetCharWidth32A(hdc, 0, 13, controls);
            SIZE tab, lf, cr;
            GetTextExtentPoint32A(hdc, "\t", 1, &tab);
            GetTextExtentPoint32A(hdc, "\n", 1, &lf);
            GetTextExtentPoint32A(hdc, "\r", 1, &cr);
            snprintf(id, sizeof id, "text.layout.%s.controls", f ? "dlg" : "sys");
            Probe(id, "widths 9=%d 10=%d 13=%d 0=%d extents tab=%ld lf=%ld cr=%ld", controls[9],
                  controls[10], controls[13], controls[0], tab.cx, lf.cx, cr.cx);
        }
        for (size_t t = 0; t < sizeof texts / sizeof texts[0]; t++)
            for (size_t k = 0; k < sizeof formats / sizeof formats[0]; k++) {
                line[0] = '\0';
                for (int width = 4; width <= 160; width += 6) {
                    RECT r = { 10, 20, 10 + width, 20 };
                    int height =
                        DrawTextA(hdc, texts[t].text, -1, &r, formats[k].format | DT_CALCRECT);
                    TextAppend(line, sizeof line, "%s%d:%d,%ld,%ld", width > 4 ? " " : "", width,
                               height, r.right - 10, r.bottom - 20);
                }
                snprintf(id, sizeof id, "text.layout.%s.%s.%s", f ? "dlg" : "sys", texts[t].name,
                         formats[k].name);
                Probe(id, "%s", line);
            }
        SelectObject(hdc, old);
    }
    DeleteObject(dialog);

    // Which characters each line holds, spaces among them: drawn in an underlined face, whose
    // underline runs under every character's advance. Per width: "|"-separated lines, each the
    // columns its underline takes ("-" for a line without one).
    if (!ProbeNamed("text.layout.survey"))
        return;
    HFONT underlined = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, TRUE, FALSE, DEFAULT_CHARSET, 0,
                                   0, 0, 0, "Arial");
    HDC screen = GetDC(NULL);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 200);
    ReleaseDC(NULL, screen);
    HGDIOBJ oldBitmap = SelectObject(canvas, bitmap);
    HGDIOBJ oldFont = SelectObject(canvas, underlined);
    TEXTMETRICA tm;
    GetTextMetricsA(canvas, &tm);
    for (size_t t = 0; t < sizeof texts / sizeof texts[0]; t++) {
        line[0] = '\0';
        for (int width = 4; width <= 160; width += 6) {
            PatBlt(canvas, 0, 0, 200, 200, WHITENESS);
            RECT r = { 0, 0, width, 200 };
            DrawTextA(canvas, texts[t].text, -1, &r, DT_WORDBREAK | DT_NOPREFIX | DT_NOCLIP);
            TextAppend(line, sizeof line, "%s%d:", width > 4 ? " " : "", width);
            for (int row = 0; row < 8; row++) {
                int best = -1, bestLeft = 0, bestRight = -1;
                for (int y = row * tm.tmHeight; y < (row + 1) * tm.tmHeight; y++) {
                    int left = -1, right = -1, run = 0, longest = 0;
                    for (int x = 0; x < 200; x++) {
                        if (GetPixel(canvas, x, y) != RGB(255, 255, 255)) {
                            if (left < 0)
                                left = x;
                            right = x;
                            run++;
                            if (run > longest)
                                longest = run;
                        } else {
                            run = 0;
                        }
                    }
                    if (left >= 0 && longest == right - left + 1 && longest > best) {
                        best = longest;
                        bestLeft = left;
                        bestRight = right;
                    }
                }
                if (best < 0) {
                    // No unbroken run: an empty line, or nothing below.
                    TextAppend(line, sizeof line, "%s-", row ? "|" : "");
                } else {
                    TextAppend(line, sizeof line, "%s%d-%d", row ? "|" : "", bestLeft, bestRight);
                }
            }
        }
        snprintf(id, sizeof id, "text.layout.survey.lines.%s", texts[t].name);
        Probe(id, "%s", line);
    }
    SelectObject(canvas, oldFont);
    SelectObject(canvas, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    DeleteObject(underlined);
}

// Whether DrawTextA keeps to its rectangle: a line wider than it, drawn with and without
// DT_NOCLIP, and the columns its ink takes.
static void ProbeDrawTextClip(HDC hdc)
{
    HBITMAP bitmap = CreateCompatibleBitmap(hdc, 120, 20);
    HDC canvas = CreateCompatibleDC(hdc);
    HGDIOBJ oldBitmap = SelectObject(canvas, bitmap);
    HGDIOBJ oldFont = SelectObject(canvas, GetStockObject(SYSTEM_FONT));
    static const struct {
        const char *name;
        UINT format;
        int width;
    } cases[] = {
        { "single", DT_SINGLELINE, 30 },
        { "single-noclip", DT_SINGLELINE | DT_NOCLIP, 30 },
        { "wordbreak", DT_WORDBREAK, 30 },
        { "wordbreak-noprefix", DT_WORDBREAK | DT_NOPREFIX, 30 },
        { "lines", 0, 30 },
        { "single-narrow", DT_SINGLELINE, 4 },
        { "wordbreak-narrow", DT_WORDBREAK, 4 },
        { "lines-narrow", 0, 4 },
    };
    for (size_t k = 0; k < sizeof cases / sizeof cases[0]; k++) {
        PatBlt(canvas, 0, 0, 120, 20, WHITENESS);
        RECT r = { 10, 2, 10 + cases[k].width, 18 };
        int height = DrawTextA(canvas, "Supercali", -1, &r, cases[k].format);
        int inside = 0, past = 0;
        for (int x = 0; x < 120; x++)
            for (int y = 0; y < 20; y++)
                if (GetPixel(canvas, x, y) != RGB(255, 255, 255)) {
                    if (x < 10 + cases[k].width)
                        inside = 1;
                    else
                        past = 1;
                    break;
                }
        char id[64];
        snprintf(id, sizeof id, "text.drawtext.clip.%s", cases[k].name);
        Probe(id, "height=%d ink inside=%d past=%d", height, inside, past);
    }
    SelectObject(canvas, oldFont);
    SelectObject(canvas, oldBitmap);
    DeleteDC(canvas);
    DeleteObject(bitmap);
}

// TextOutA's reference point: the cell an opaque background paints for "Ag" drawn at (50, 25)
// with each horizontal and vertical alignment, with and without TA_UPDATECP, and where the
// current position is left; in the system font, a dialog's and DEFAULT_GUI_FONT.
static void ProbeTextAlign(void)
{
    HDC screen = GetDC(NULL);
    HDC canvas = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 100, 50);
    ReleaseDC(NULL, screen);
    HGDIOBJ oldBitmap = SelectObject(canvas, bitmap);
    HFONT dialog = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0,
                               0, 0, "Arial");
    static const struct {
        const char *name;
        UINT align;
    } horizontal[] = { { "left", TA_LEFT }, { "center", TA_CENTER }, { "right", TA_RIGHT } },
      vertical[] = { { "top", TA_TOP }, { "baseline", TA_BASELINE }, { "bottom", TA_BOTTOM } };
    const struct {
        const char *name;
        HGDIOBJ font;
    } fonts[] = { { "sys", GetStockObject(SYSTEM_FONT) },
                  { "dlg", dialog },
                  { "gui", GetStockObject(DEFAULT_GUI_FONT) } };
    for (size_t f = 0; f < sizeof fonts / sizeof fonts[0]; f++) {
        HGDIOBJ oldFont = SelectObject(canvas, fonts[f].font);
        SetBkMode(canvas, OPAQUE);
        SetBkColor(canvas, RGB(0, 255, 0));
        for (size_t h = 0; h < 3; h++)
            for (size_t v = 0; v < 3; v++)
                for (int cp = 0; cp <= 1; cp++) {
                    PatBlt(canvas, 0, 0, 100, 50, WHITENESS);
                    SetTextAlign(canvas, horizontal[h].align | vertical[v].align |
                                             (cp ? TA_UPDATECP : TA_NOUPDATECP));
                    MoveToEx(canvas, 50, 25, NULL);
                    TextOutA(canvas, cp ? 0 : 50, cp ? 0 : 25, "Ag", 2);
                    POINT at;
                    GetCurrentPositionEx(canvas, &at);
                    int left = -1, top = -1, right = -1, bottom = -1;
                    for (int y = 0; y < 50; y++)
                        for (int x = 0; x < 100; x++)
                            if (GetPixel(canvas, x, y) == RGB(0, 255, 0)) {
                                if (left < 0 || x < left)
                                    left = x;
                                if (top < 0)
                                    top = y;
                                if (x > right)
                                    right = x;
                                bottom = y;
                            }
                    char id[96];
                    snprintf(id, sizeof id, "text.align.%s.%s.%s%s", fonts[f].name,
                             horizontal[h].name, vertical[v].name, cp ? ".updatecp" : "");
                    Probe(id, "cell=%d,%d-%d,%d position=%ld,%ld", left, top, right, bottom, at.x,
                          at.y);
                }
        SelectObject(canvas, oldFont);
    }
    SetTextAlign(canvas, TA_LEFT | TA_TOP);
    SelectObject(canvas, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    DeleteObject(dialog);
}

void ProbeText(void)
{
    if (!ProbeWanted("text"))
        return;
    HDC screen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(screen);
    ReleaseDC(NULL, screen);
    char id[96];
    ProbeLayout(hdc);
    ProbeDrawTextClip(hdc);
    ProbeTextAlign();

    static const struct {
        int index;
        const char *name;
    } stock[] = {
        { SYSTEM_FONT, "SYSTEM_FONT" },           { SYSTEM_FIXED_FONT, "SYSTEM_FIXED_FONT" },
        { ANSI_VAR_FONT, "ANSI_VAR_FONT" },       { ANSI_FIXED_FONT, "ANSI_FIXED_FONT" },
        { OEM_FIXED_FONT, "OEM_FIXED_FONT" },     { DEVICE_DEFAULT_FONT, "DEVICE_DEFAULT_FONT" },
        { DEFAULT_GUI_FONT, "DEFAULT_GUI_FONT" },
    };
    for (size_t i = 0; i < sizeof stock / sizeof stock[0]; i++) {
        HFONT font = (HFONT)GetStockObject(stock[i].index);
        snprintf(id, sizeof id, "text.stock.%s.logfont", stock[i].name);
        ProbeLogFont(id, font);
        snprintf(id, sizeof id, "text.stock.%s", stock[i].name);
        ProbeFontInUse(id, hdc, font);
    }

    // The fonts the library makes or asks the mapper for.
    HFONT small = GetSmallFont();
    ProbeLogFont("text.lib.GetSmallFont.logfont", small);
    ProbeFontInUse("text.lib.GetSmallFont", hdc, small);
    DeleteObject(small);
    static const struct {
        const char *name;
        int height, width, weight;
        BYTE pitchFamily;
        const char *face;
    } fonts[] = {
        { "helv-8", 8, 0, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "Helv" },
        { "helv-13-bold", -13, 0, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "Helv" },
        { "arial-12", 12, 0, FW_NORMAL, DEFAULT_PITCH, "Arial" },
        { "arial-16-600", 16, 0, 600, DEFAULT_PITCH, "Arial" },
        { "arial-15-width-6", 15, 6, FW_NORMAL, DEFAULT_PITCH, "Arial" },
        { "arial-20-width-12", 20, 12, FW_NORMAL, DEFAULT_PITCH, "Arial" },
        { "ms-sans-serif-8", -11, 0, FW_NORMAL, DEFAULT_PITCH, "MS Sans Serif" },
        { "times-14", 14, 0, FW_NORMAL, DEFAULT_PITCH, "Times New Roman" },
        { "courier-13", 13, 0, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier New" },
        { "no-face-swiss", 14, 0, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "" },
    };
    for (size_t i = 0; i < sizeof fonts / sizeof fonts[0]; i++) {
        HFONT font = MakeFont(fonts[i].height, fonts[i].width, fonts[i].weight,
                              fonts[i].pitchFamily, fonts[i].face);
        snprintf(id, sizeof id, "text.font.%s", fonts[i].name);
        ProbeFontInUse(id, hdc, font);
        DeleteObject(font);
    }

    HFONT gui = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    ProbeInk("text.ink.gui.status-title", gui,
             "Status bar (HVStatusClass) at the foot of a window, after a copy");
    ProbeInk("text.ink.gui.alphabet", gui, "abcdefghijklmnopqrstuvwxyz");
    ProbeInk("text.ink.gui.capitals", gui, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    ProbeInk("text.ink.gui.digits", gui, "0123456789 ()[],.;:");
    ProbeInk("text.ink.gui.y", gui, "y");

    // ExtTextOutA's opaque rectangle, the right way round and inverted.
    HDC canvas = CreateCompatibleDC(NULL);
    HDC screen2 = GetDC(NULL);
    HBITMAP colour = CreateCompatibleBitmap(screen2, 8, 6);
    ReleaseDC(NULL, screen2);
    HGDIOBJ oldBitmap = SelectObject(canvas, colour);
    static const struct {
        const char *name;
        RECT rect;
    } opaque[] = {
        { "normal", { 1, 1, 6, 4 } },
        { "right-left", { 6, 1, 1, 4 } },
        { "bottom-top", { 1, 4, 6, 1 } },
        { "empty", { 3, 1, 3, 4 } },
    };
    char map[512];
    for (size_t i = 0; i < sizeof opaque / sizeof opaque[0]; i++) {
        PatBlt(canvas, 0, 0, 8, 6, WHITENESS);
        SetBkColor(canvas, RGB(255, 0, 0));
        BOOL ok = ExtTextOutA(canvas, 0, 0, ETO_OPAQUE, &opaque[i].rect, "", 0, NULL);
        PixelMap(canvas, 0, 0, 8, 6, map, sizeof map);
        snprintf(id, sizeof id, "text.exttextout.opaque-%s", opaque[i].name);
        Probe(id, "%d %s", ok ? 1 : 0, map);
    }
    // A 64 x 32 canvas in the screen's format for the placement probes.
    HDC screen3 = GetDC(NULL);
    HBITMAP placement = CreateCompatibleBitmap(screen3, 64, 32);
    ReleaseDC(NULL, screen3);
    SelectObject(canvas, placement);
    ProbePlacement(canvas);
    SelectObject(canvas, colour);
    DeleteObject(placement);
    SelectObject(canvas, oldBitmap);
    DeleteObject(colour);
    DeleteDC(canvas);
    DeleteDC(hdc);
}
