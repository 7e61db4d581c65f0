// Ellipse shapes box size by box size: each probe is one ellipse drawn with a red brush, with
// the black pen or no pen, its box `at` pixels in from the top left of a white canvas that
// reaches two pixels past the box on the right and below (so a pixel painted outside the box
// shows), printed row by row as runs: a pixel letter of the maps (see conform.h) followed by
// its count when it repeats.
#include <windows.h>
#include <stdio.h>

#include "conform.h"

static void RunsOfRow(HDC hdc, int y, int cx, char *out, size_t size)
{
    int x = 0;
    while (x < cx) {
        COLORREF c = GetPixel(hdc, x, y);
        int n = 1;
        while (x + n < cx && GetPixel(hdc, x + n, y) == c)
            n++;
        char letter = c == RGB(255, 255, 255) ? '.'
                      : c == RGB(0, 0, 0)     ? '#'
                      : c == RGB(255, 0, 0)   ? 'R'
                                              : '?';
        if (n > 1)
            TextAppend(out, size, "%c%d", letter, n);
        else
            TextAppend(out, size, "%c", letter);
        x += n;
    }
}

static void ProbeEllipseShape(const char *group, BOOL nullPen, int at, int w, int h)
{
    char id[80];
    if (at == 2)
        snprintf(id, sizeof id, "%s.%s.%dx%d", group, nullPen ? "nullpen" : "pen", w, h);
    else
        snprintf(id, sizeof id, "%s.%s.%dx%d.at%d", group, nullPen ? "nullpen" : "pen", w, h, at);
    if (!ProbeWanted(id))
        return;
    const int cx = at + w + 2, cy = at + h + 2;
    HDC screen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, cx, cy);
    ReleaseDC(NULL, screen);
    HGDIOBJ oldBitmap = SelectObject(hdc, bitmap);
    PatBlt(hdc, 0, 0, cx, cy, WHITENESS);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ oldBrush = SelectObject(hdc, red);
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(nullPen ? NULL_PEN : BLACK_PEN));
    Ellipse(hdc, at, at, at + w, at + h);
    static char rows[16384];
    rows[0] = '\0';
    for (int y = 0; y < cy; y++) {
        if (y > 0)
            TextAppend(rows, sizeof rows, "|");
        RunsOfRow(hdc, y, cx, rows, sizeof rows);
    }
    Probe(id, "%s", rows);
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldBitmap);
    DeleteObject(red);
    DeleteObject(bitmap);
    DeleteDC(hdc);
}

void ProbeEllipseShapes(void)
{
    // Boxes one and two pixels across, small and flat and tall ones, a few large ones, and a
    // narrow tall box away from the canvas's corner.
    static const struct {
        int at, w, h;
    } boxes[] = {
        { 2, 1, 1 },  { 2, 1, 2 },  { 2, 1, 5 },   { 2, 2, 1 },   { 2, 2, 2 },   { 2, 2, 7 },
        { 2, 3, 2 },  { 2, 7, 2 },  { 2, 6, 1 },   { 2, 20, 1 },  { 2, 20, 2 },  { 2, 2, 16 },
        { 2, 3, 3 },  { 2, 3, 4 },  { 2, 4, 3 },   { 2, 3, 7 },   { 2, 5, 7 },   { 2, 6, 6 },
        { 2, 7, 7 },  { 2, 12, 4 }, { 2, 10, 10 }, { 2, 16, 12 }, { 2, 20, 16 }, { 2, 8, 4 },
        { 2, 9, 8 },  { 2, 13, 7 }, { 2, 14, 7 },  { 2, 20, 6 },  { 2, 19, 14 }, { 2, 3, 8 },
        { 2, 4, 13 }, { 5, 3, 8 },  { 2, 32, 22 }, { 2, 40, 40 }, { 2, 41, 41 }, { 2, 61, 21 },
    };
    for (size_t i = 0; i < sizeof boxes / sizeof boxes[0]; i++) {
        ProbeEllipseShape("gdi.ellipse.shape", FALSE, boxes[i].at, boxes[i].w, boxes[i].h);
        ProbeEllipseShape("gdi.ellipse.shape", TRUE, boxes[i].at, boxes[i].w, boxes[i].h);
    }
    // Every box of 1..20 x 1..16, only when asked for by name: a survey, too long for the
    // transcript of every run.
    if (ProbeNamed("gdi.ellipse.grid"))
        for (int w = 1; w <= 20; w++)
            for (int h = 1; h <= 16; h++) {
                ProbeEllipseShape("gdi.ellipse.grid", FALSE, 2, w, h);
                ProbeEllipseShape("gdi.ellipse.grid", TRUE, 2, w, h);
            }
}
