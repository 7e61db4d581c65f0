// Drawing probes, each on a small canvas of a memory context read back as a pixel map: block
// transfers with mono and colour bitmaps, negative extents and uneven stretches; ellipses,
// rectangles, polygons and polygon regions with and without pens; clipping and GetPixel.
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "conform.h"

// Draws known figures with GDI, reads the pixels back as text and reports each picture through
// Probe under a dotted id. The usual path is CanvasOpen, select the tools, draw, CanvasProbe,
// deselect the tools and CanvasClose; tools must leave the DC before they are deleted. ProbeGdi
// runs the groups in turn, and since each makes and frees its own objects, none depends on
// another's drawing. The long surveys run only when ProbeNamed says their id was asked for. This
// buffer is shared by the maps, so a map must be reported before the next one is read.
static char g_map[4096];

// A canvas of the screen's format, white, with a black pen and a white brush selected.
typedef struct Canvas {
    HDC hdc;
    HBITMAP bitmap;
    // The bitmap the DC was born with. It goes back in before deletion, because a bitmap still
    // selected in a DC cannot be deleted.
    HGDIOBJ oldBitmap;
    // Kept so that CanvasProbe can read the whole canvas, including pixels painted outside the
    // intended figure.
    int cx, cy;
} Canvas;

// Fills a Canvas that may hold anything beforehand. The caller must later use CanvasClose or free
// the DC and bitmap itself, as ColorBitmap does.
static void CanvasOpen(Canvas *canvas, int cx, int cy)
{
    HDC screen = GetDC(NULL);
    canvas->hdc = CreateCompatibleDC(screen);
    // Made to match the screen, not the new memory DC: that one still holds a monochrome bitmap,
    // and a bitmap compatible with it would be monochrome too.
    canvas->bitmap = CreateCompatibleBitmap(screen, cx, cy);
    ReleaseDC(NULL, screen);
    canvas->oldBitmap = SelectObject(canvas->hdc, canvas->bitmap);
    canvas->cx = cx;
    canvas->cy = cy;
    // A new bitmap's pixels are undefined, so the canvas is whitened before use.
    PatBlt(canvas->hdc, 0, 0, cx, cy, WHITENESS);
}

static void CanvasProbe(Canvas *canvas, const char *id)
{
    PixelMap(canvas->hdc, 0, 0, canvas->cx, canvas->cy, g_map, sizeof g_map);
    Probe(id, "%s", g_map);
}

// Pens and brushes of the caller must already be out of the DC; this frees the canvas's own two
// objects and nothing else.
static void CanvasClose(Canvas *canvas)
{
    SelectObject(canvas->hdc, canvas->oldBitmap);
    DeleteObject(canvas->bitmap);
    DeleteDC(canvas->hdc);
}

// A 1-bpp bitmap of w x h from rows of '#' (1) and '.' (0).
static HBITMAP MonoBitmap(int w, int h, const char *rows)
{
    // Limits stride times height to 64 bytes; the 4 x 3 bitmap made below takes 6.
    BYTE bits[64];
    memset(bits, 0, sizeof bits);
    // CreateBitmap expects rows padded to whole 16-bit words: a width of 4 gives 2 bytes, a width
    // of 17 gives 4.
    int stride = ((w + 15) / 16) * 2;
    // The leftmost pixel is the top bit of its byte, so "#..#" sets 0x80 and 0x10 and the byte
    // becomes 0x90.
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (rows[y * w + x] == '#')
                bits[y * stride + x / 8] |= (BYTE)(0x80 >> (x % 8));
    return CreateBitmap(w, h, 1, 1, bits);
}

// A colour bitmap of w x h: red, green, blue and black columns repeating.
static HBITMAP ColorBitmap(int w, int h)
{
    Canvas c;
    CanvasOpen(&c, w, h);
    static const COLORREF colors[] = { RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                       RGB(0, 0, 0) };
    // Odd rows are shifted by one colour: row 0 runs red, green, blue, black and row 1 green,
    // blue, black, red. A row mix-up therefore shows in the result.
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
            SetPixel(c.hdc, x, y, y % 2 ? colors[(x + 1) % 4] : colors[x % 4]);
    // CanvasClose would delete the bitmap too. Here only the DC goes, and the caller takes over
    // the bitmap and must delete it.
    SelectObject(c.hdc, c.oldBitmap);
    DeleteDC(c.hdc);
    return c.bitmap;
}

// Which source columns a COLORONCOLOR shrink keeps: every width from 2 to 9 shrunk to every
// narrower width, each destination pixel naming its source column.
static void ProbeShrinkColumns(void)
{
    Canvas src;
    CanvasOpen(&src, 9, 1);
    // The column number is coded in the red channel in steps of 20, so column 7 is 140 and
    // dividing by 20 gives 7 back.
    for (int x = 0; x < 9; x++)
        SetPixel(src.hdc, x, 0, RGB(x * 20, 0, 0));
    char line[64], id[48];
    // Runs through 36 pairs, from 2 to 1 up to 9 to 8.
    for (int sw = 2; sw <= 9; sw++)
        for (int dw = 1; dw < sw; dw++) {
            Canvas c;
            CanvasOpen(&c, 9, 1);
            SetStretchBltMode(c.hdc, COLORONCOLOR);
            // Takes just the first sw columns, so one nine-pixel source serves all the widths.
            StretchBlt(c.hdc, 0, 0, dw, 1, src.hdc, 0, 0, sw, 1, SRCCOPY);
            // Column numbers go no higher than 8, so the digits can be joined without separators.
            line[0] = '\0';
            for (int x = 0; x < dw; x++)
                TextAppend(line, sizeof line, "%d", (int)(GetRValue(GetPixel(c.hdc, x, 0)) / 20));
            snprintf(id, sizeof id, "gdi.stretch.columns.%dto%d", sw, dw);
            Probe(id, "%s", line);
            CanvasClose(&c);
        }
    // The same variable is then reused for a vertical strip, so the first canvas must be closed
    // before the second is opened.
    CanvasClose(&src);
    CanvasOpen(&src, 1, 9);
    for (int y = 0; y < 9; y++)
        SetPixel(src.hdc, 0, y, RGB(y * 20, 0, 0));
    // The same test turned by 90 degrees, since columns and rows need not be dropped by the same
    // rule.
    for (int sh = 2; sh <= 9; sh++)
        for (int dh = 1; dh < sh; dh++) {
            Canvas c;
            CanvasOpen(&c, 1, 9);
            SetStretchBltMode(c.hdc, COLORONCOLOR);
            StretchBlt(c.hdc, 0, 0, 1, dh, src.hdc, 0, 0, 1, sh, SRCCOPY);
            line[0] = '\0';
            for (int y = 0; y < dh; y++)
                TextAppend(line, sizeof line, "%d", (int)(GetRValue(GetPixel(c.hdc, 0, y)) / 20));
            snprintf(id, sizeof id, "gdi.stretch.rows.%dto%d", sh, dh);
            Probe(id, "%s", line);
            CanvasClose(&c);
        }
    CanvasClose(&src);
}

// Runs the block transfers from one source DC, into which the monochrome and the colour bitmap are
// selected in turn. Each transfer gets a fresh or newly whitened target.
static void ProbeBlits(void)
{
    Canvas c, src;
    HBITMAP mono = MonoBitmap(4, 3,
                              "#..#"
                              ".##."
                              "#.#.");
    HBITMAP color = ColorBitmap(4, 3);
    CanvasOpen(&src, 4, 3);
    // Pushes out the source canvas's own bitmap, which stays alive but unselected. That is why the
    // source is taken apart by hand at the end instead of with CanvasClose.
    SelectObject(src.hdc, mono);

    // Mono to colour: 1 takes the destination's background colour, 0 its text colour.
    CanvasOpen(&c, 6, 5);
    SetTextColor(c.hdc, RGB(255, 0, 0));
    SetBkColor(c.hdc, RGB(0, 0, 255));
    // Placed at 1,1 on a 6 x 5 canvas, so a one-pixel white margin shows any overrun.
    BitBlt(c.hdc, 1, 1, 4, 3, src.hdc, 0, 0, SRCCOPY);
    CanvasProbe(&c, "gdi.bitblt.mono-to-color");
    CanvasClose(&c);

    // Colour to mono: the source's background colour becomes 1, the rest 0.
    HDC monoDc = CreateCompatibleDC(NULL);
    // Created without initial bits; the transfer covers the whole bitmap, so the undefined
    // contents never show.
    HBITMAP monoTarget = CreateBitmap(4, 3, 1, 1, NULL);
    HGDIOBJ oldMono = SelectObject(monoDc, monoTarget);
    SelectObject(src.hdc, color);
    // The background colour is set on the source DC, because it decides this conversion. With
    // green, the first source row (red, green, blue, black) should become 0, 1, 0, 0.
    SetBkColor(src.hdc, RGB(0, 255, 0));
    BitBlt(monoDc, 0, 0, 4, 3, src.hdc, 0, 0, SRCCOPY);
    PixelMap(monoDc, 0, 0, 4, 3, g_map, sizeof g_map);
    Probe("gdi.bitblt.color-to-mono", "%s", g_map);
    SelectObject(monoDc, oldMono);
    DeleteObject(monoTarget);
    DeleteDC(monoDc);

    static const struct {
        const char *id;
        DWORD rop;
    } rops[] = {
        { "gdi.bitblt.srcand", SRCAND },
        { "gdi.bitblt.srcinvert", SRCINVERT },
        { "gdi.bitblt.notsrccopy", NOTSRCCOPY },
        { "gdi.bitblt.mergepaint", MERGEPAINT },
    };
    for (size_t i = 0; i < sizeof rops / sizeof rops[0]; i++) {
        CanvasOpen(&c, 4, 3);
        // Blackens the left half and leaves the right half white, so each operation meets both
        // destination values.
        PatBlt(c.hdc, 0, 0, 2, 3, BLACKNESS);
        BitBlt(c.hdc, 0, 0, 4, 3, src.hdc, 0, 0, rops[i].rop);
        CanvasProbe(&c, rops[i].id);
        CanvasClose(&c);
    }

    CanvasOpen(&c, 6, 5);
    // BitBlt has one pair of extents for both rectangles, so the negative sizes apply to the
    // source at 0,0 as well.
    BitBlt(c.hdc, 5, 4, -4, -3, src.hdc, 0, 0, SRCCOPY);
    CanvasProbe(&c, "gdi.bitblt.negative-extent");
    CanvasClose(&c);

    // PatBlt with the brush, then with negative extents.
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    CanvasOpen(&c, 6, 5);
    HGDIOBJ oldBrush = SelectObject(c.hdc, red);
    PatBlt(c.hdc, 1, 1, 3, 2, PATCOPY);
    CanvasProbe(&c, "gdi.patblt.patcopy");
    // WHITENESS ignores the brush, so the red one can stay selected while the canvas is reused.
    PatBlt(c.hdc, 0, 0, 6, 5, WHITENESS);
    // Names the box of the first fill from its opposite corner: 4 - 3 and 3 - 2 lead back to 1,1.
    PatBlt(c.hdc, 4, 3, -3, -2, PATCOPY);
    CanvasProbe(&c, "gdi.patblt.negative-extent");
    PatBlt(c.hdc, 0, 0, 6, 5, WHITENESS);
    // Only the width is negative here, so the two axes can be told apart if they are treated
    // differently.
    PatBlt(c.hdc, 4, 1, -3, 2, PATCOPY);
    CanvasProbe(&c, "gdi.patblt.negative-width");
    PatBlt(c.hdc, 0, 0, 6, 5, WHITENESS);
    PatBlt(c.hdc, 1, 1, 3, 2, DSTINVERT);
    CanvasProbe(&c, "gdi.patblt.dstinvert");
    // The brush must leave the DC before it is deleted below.
    SelectObject(c.hdc, oldBrush);
    CanvasClose(&c);
    DeleteObject(red);

    // Stretches that divide and that do not, both ways, in each mode.
    SelectObject(src.hdc, color);
    // Source size, destination size and mode. The 8 x 6 canvas fits the largest destination, and
    // smaller ones leave white around them.
    static const struct {
        const char *id;
        int sw, sh, dw, dh, mode;
    } stretches[] = {
        { "gdi.stretch.2x", 4, 3, 8, 6, COLORONCOLOR },
        { "gdi.stretch.3to7", 3, 1, 7, 1, COLORONCOLOR },
        { "gdi.stretch.3to5", 3, 3, 5, 5, COLORONCOLOR },
        { "gdi.stretch.4to3", 4, 3, 3, 2, COLORONCOLOR },
        { "gdi.stretch.4to3-blackonwhite", 4, 3, 3, 2, BLACKONWHITE },
        { "gdi.stretch.4to3-whiteonblack", 4, 3, 3, 2, WHITEONBLACK },
        { "gdi.stretch.4to1", 4, 3, 1, 1, COLORONCOLOR },
    };
    for (size_t i = 0; i < sizeof stretches / sizeof stretches[0]; i++) {
        CanvasOpen(&c, 8, 6);
        // The mode belongs to the destination DC. It matters when pixels are lost: COLORONCOLOR
        // drops them, BLACKONWHITE combines them with AND, WHITEONBLACK with OR.
        SetStretchBltMode(c.hdc, stretches[i].mode);
        StretchBlt(c.hdc, 0, 0, stretches[i].dw, stretches[i].dh, src.hdc, 0, 0, stretches[i].sw,
                   stretches[i].sh, SRCCOPY);
        CanvasProbe(&c, stretches[i].id);
        CanvasClose(&c);
    }
    CanvasOpen(&c, 8, 6);
    // The destination's width is negative and the source's positive. Opposite signs mirror the
    // picture, so the first source column belongs at the right.
    StretchBlt(c.hdc, 7, 0, -7, 1, src.hdc, 0, 0, 3, 1, SRCCOPY);
    CanvasProbe(&c, "gdi.stretch.mirrored");
    CanvasClose(&c);
    SelectObject(src.hdc, mono);
    CanvasOpen(&c, 8, 6);
    // Monochrome source again, so the two colours of the destination DC give the result its blue
    // and red.
    SetTextColor(c.hdc, RGB(255, 0, 0));
    SetBkColor(c.hdc, RGB(0, 0, 255));
    StretchBlt(c.hdc, 0, 0, 7, 5, src.hdc, 0, 0, 4, 3, SRCCOPY);
    CanvasProbe(&c, "gdi.stretch.mono-4x3-to-7x5");
    CanvasClose(&c);

    // Releases the monochrome bitmap, so that it can be deleted below together with the source's
    // own bitmap, unselected since the start.
    SelectObject(src.hdc, src.oldBitmap);
    DeleteDC(src.hdc);
    DeleteObject(src.bitmap);
    DeleteObject(mono);
    DeleteObject(color);
}

// The values index penNames in ProbeShapes and are looped over from PEN_BLACK to PEN_WIDE, so the
// order must match that table.
typedef enum { PEN_BLACK, PEN_NULL, PEN_WIDE } PenKind;

// Hands back through `made` just the pen it created, or NULL for a stock pen. The caller must take
// that pen out of the DC and delete it; the previous pen is not returned.
static void SelectTools(HDC hdc, PenKind pen, HPEN *made)
{
    *made = NULL;
    if (pen == PEN_NULL)
        SelectObject(hdc, GetStockObject(NULL_PEN));
    else if (pen == PEN_WIDE)
        SelectObject(hdc, *made = CreatePen(PS_SOLID, 3, RGB(0, 0, 255)));
    else
        SelectObject(hdc, GetStockObject(BLACK_PEN));
}

// Goes through the three pens, drawing boxes first and polygons second, then the survey if it was
// asked for, then regions, lines and pixel reads, for which the pen loop is not needed.
static void ProbeShapes(void)
{
    static const char *penNames[] = { "pen", "nullpen", "widepen" };
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    static const POINT triangle[] = { { 1, 1 }, { 9, 2 }, { 4, 8 } };
    // The corners are visited so that the sides cross. WINDING fills the middle of such a star and
    // ALTERNATE leaves it empty.
    static const POINT star[] = { { 5, 0 }, { 7, 9 }, { 0, 3 }, { 10, 3 }, { 3, 9 } };
    char id[64];
    for (int pen = PEN_BLACK; pen <= PEN_WIDE; pen++) {
        // The last box has its right and bottom edges before its left and top, to show how swapped
        // corners are treated.
        static const struct {
            const char *name;
            int left, top, right, bottom;
        } boxes[] = {
            { "3x3", 1, 1, 4, 4 }, { "4x4", 1, 1, 5, 5 },  { "5x5", 1, 1, 6, 6 },
            { "6x4", 1, 1, 7, 5 }, { "9x7", 1, 1, 10, 8 }, { "inverted", 8, 6, 1, 1 },
        };
        for (size_t i = 0; i < sizeof boxes / sizeof boxes[0]; i++) {
            Canvas c;
            HPEN made;
            CanvasOpen(&c, 11, 9);
            SelectTools(c.hdc, (PenKind)pen, &made);
            HGDIOBJ oldBrush = SelectObject(c.hdc, red);
            Ellipse(c.hdc, boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom);
            snprintf(id, sizeof id, "gdi.ellipse.%s.%s", penNames[pen], boxes[i].name);
            CanvasProbe(&c, id);
            // The tools stay selected, so the rectangle is drawn with the same pen and brush as
            // the ellipse.
            PatBlt(c.hdc, 0, 0, 11, 9, WHITENESS);
            Rectangle(c.hdc, boxes[i].left, boxes[i].top, boxes[i].right, boxes[i].bottom);
            snprintf(id, sizeof id, "gdi.rectangle.%s.%s", penNames[pen], boxes[i].name);
            CanvasProbe(&c, id);
            SelectObject(c.hdc, oldBrush);
            // SelectTools did not save the old pen, so the stock black one takes its place. This
            // frees `made` for deletion.
            SelectObject(c.hdc, GetStockObject(BLACK_PEN));
            if (made)
                DeleteObject(made);
            CanvasClose(&c);
        }
        Canvas c;
        HPEN made;
        // One row taller than the box canvas, because the star reaches down to y = 9.
        CanvasOpen(&c, 11, 10);
        SelectTools(c.hdc, (PenKind)pen, &made);
        HGDIOBJ oldBrush = SelectObject(c.hdc, red);
        Polygon(c.hdc, triangle, 3);
        snprintf(id, sizeof id, "gdi.polygon.%s.triangle", penNames[pen]);
        CanvasProbe(&c, id);
        PatBlt(c.hdc, 0, 0, 11, 10, WHITENESS);
        // ALTERNATE is what a new DC starts with; it is set anyway so that the pair of modes can
        // be read here.
        SetPolyFillMode(c.hdc, ALTERNATE);
        Polygon(c.hdc, star, 5);
        snprintf(id, sizeof id, "gdi.polygon.%s.star-alternate", penNames[pen]);
        CanvasProbe(&c, id);
        PatBlt(c.hdc, 0, 0, 11, 10, WHITENESS);
        SetPolyFillMode(c.hdc, WINDING);
        Polygon(c.hdc, star, 5);
        snprintf(id, sizeof id, "gdi.polygon.%s.star-winding", penNames[pen]);
        CanvasProbe(&c, id);
        SelectObject(c.hdc, oldBrush);
        SelectObject(c.hdc, GetStockObject(BLACK_PEN));
        if (made)
            DeleteObject(made);
        CanvasClose(&c);
    }

    // Polygons of 3 to 7 vertices at pseudo-random points of a 20 x 20 canvas (some just
    // outside it), with each pen and fill mode, and as regions; only when asked for by name:
    // a survey, too long for the transcript of every run.
    if (ProbeNamed("gdi.polygon.survey")) {
        // A fixed seed and unsigned arithmetic, which wraps by definition, give the same polygons
        // on every run, so a survey number always names the same figure.
        unsigned int seed = 12345;
        for (int n = 0; n < 200; n++) {
            POINT pts[7];
            seed = seed * 1103515245u + 12345u;
            // The upper bits are used because the low bits of such a generator repeat quickly. The
            // first step gives 54236, whose remainder by 5 is 1, so polygon 0 has 4 vertices.
            int count = 3 + (int)((seed >> 16) % 5);
            for (int k = 0; k < count; k++) {
                seed = seed * 1103515245u + 12345u;
                // Gives -1 to 21, while the canvas has columns 0 to 19, so a vertex can lie off
                // either side.
                pts[k].x = (int)((seed >> 16) % 23) - 1;
                seed = seed * 1103515245u + 12345u;
                pts[k].y = (int)((seed >> 16) % 23) - 1;
            }
            // Both loops step through consecutive constants, which makes six pictures for each
            // polygon.
            for (int pen = PEN_BLACK; pen <= PEN_WIDE; pen++)
                for (int mode = ALTERNATE; mode <= WINDING; mode++) {
                    Canvas c;
                    HPEN made;
                    CanvasOpen(&c, 20, 20);
                    SelectTools(c.hdc, (PenKind)pen, &made);
                    HGDIOBJ oldBrush = SelectObject(c.hdc, red);
                    SetPolyFillMode(c.hdc, mode);
                    Polygon(c.hdc, pts, count);
                    snprintf(id, sizeof id, "gdi.polygon.survey.%d.%s.%s", n, penNames[pen],
                             mode == ALTERNATE ? "alternate" : "winding");
                    CanvasProbe(&c, id);
                    SelectObject(c.hdc, oldBrush);
                    SelectObject(c.hdc, GetStockObject(BLACK_PEN));
                    if (made)
                        DeleteObject(made);
                    // Region fills use no pen, so they are made in one of the three pen passes
                    // instead of being repeated. The polyline needs the black pen that is selected
                    // at this point.
                    if (pen == PEN_BLACK) {
                        PatBlt(c.hdc, 0, 0, 20, 20, WHITENESS);
                        HRGN rgn = CreatePolygonRgn(pts, count, mode);
                        FillRgn(c.hdc, rgn, red);
                        DeleteObject(rgn);
                        snprintf(id, sizeof id, "gdi.polygon.survey.%d.region.%s", n,
                                 mode == ALTERNATE ? "alternate" : "winding");
                        CanvasProbe(&c, id);
                        PatBlt(c.hdc, 0, 0, 20, 20, WHITENESS);
                        // Polyline ignores the fill mode, so the picture named "again" repeats the
                        // one named "thin".
                        Polyline(c.hdc, pts, count);
                        snprintf(id, sizeof id, "gdi.polygon.survey.%d.polyline.%s", n,
                                 mode == ALTERNATE ? "thin" : "again");
                        CanvasProbe(&c, id);
                    }
                    CanvasClose(&c);
                }
        }
    }

    // Regions: filled as they are, no pen involved.
    Canvas c;
    CanvasOpen(&c, 11, 10);
    // The same points as the polygon probes, so the two fills can be compared pixel by pixel.
    HRGN rgn = CreatePolygonRgn(triangle, 3, ALTERNATE);
    FillRgn(c.hdc, rgn, red);
    CanvasProbe(&c, "gdi.region.triangle");
    // Right and bottom are exclusive edges, as elsewhere in GDI.
    RECT box;
    GetRgnBox(rgn, &box);
    Probe("gdi.region.triangle.box", "%ld,%ld,%ld,%ld", box.left, box.top, box.right, box.bottom);
    DeleteObject(rgn);
    // The canvas is shared by the probes down to the pixel reads, so it is whitened after each
    // picture.
    PatBlt(c.hdc, 0, 0, 11, 10, WHITENESS);
    rgn = CreatePolygonRgn(star, 5, WINDING);
    FillRgn(c.hdc, rgn, red);
    CanvasProbe(&c, "gdi.region.star-winding");
    DeleteObject(rgn);
    PatBlt(c.hdc, 0, 0, 11, 10, WHITENESS);
    rgn = CreatePolygonRgn(star, 5, ALTERNATE);
    FillRgn(c.hdc, rgn, red);
    CanvasProbe(&c, "gdi.region.star-alternate");
    DeleteObject(rgn);
    PatBlt(c.hdc, 0, 0, 11, 10, WHITENESS);
    rgn = CreateRectRgn(2, 2, 6, 5);
    // One pixel wide each way and drawn inside the region, so the 4 x 3 rectangle should keep a
    // hollow middle.
    FrameRgn(c.hdc, rgn, (HBRUSH)GetStockObject(BLACK_BRUSH), 1, 1);
    CanvasProbe(&c, "gdi.region.frame");
    DeleteObject(rgn);

    // Lines omit their end point, in every direction.
    PatBlt(c.hdc, 0, 0, 11, 10, WHITENESS);
    // Each line starts where the last one ended, so a corner left out by one is painted by the
    // next: the first omits 8,4 and the second begins there.
    MoveToEx(c.hdc, 1, 1, NULL);
    LineTo(c.hdc, 8, 4);
    LineTo(c.hdc, 3, 8);
    LineTo(c.hdc, 1, 1);
    CanvasProbe(&c, "gdi.lines.triangle");

    // GetPixel outside the clip region and outside the bitmap.
    PatBlt(c.hdc, 0, 0, 11, 10, BLACKNESS);
    IntersectClipRect(c.hdc, 2, 2, 5, 5);
    Probe("gdi.getpixel.outside-clip", "%08lx", (unsigned long)GetPixel(c.hdc, 0, 0));
    Probe("gdi.getpixel.inside-clip", "%08lx", (unsigned long)GetPixel(c.hdc, 3, 3));
    // The clip must go before the next read, so that a failure at column 20 comes from the
    // 11-pixel bitmap and not from the clip region.
    SelectClipRgn(c.hdc, NULL);
    Probe("gdi.getpixel.outside-bitmap", "%08lx", (unsigned long)GetPixel(c.hdc, 20, 3));
    // SetPixel returns the colour really stored, which on some display formats is not the one
    // asked for.
    Probe("gdi.setpixel.result", "%08lx", (unsigned long)SetPixel(c.hdc, 1, 1, RGB(1, 2, 3)));
    Probe("gdi.nearest-color", "%08lx", (unsigned long)GetNearestColor(c.hdc, RGB(1, 2, 3)));
    CanvasClose(&c);
    DeleteObject(red);
}

// Wide pens: CreatePen's PS_SOLID is also PS_ENDCAP_ROUND and PS_JOIN_ROUND, so ends and joins
// are round. Each map is one figure drawn with a blue pen of the width in its id and a red
// brush: dots (a line of no length), lines of several slopes, a polyline's corner, rectangles,
// ellipses, PS_INSIDEFRAME figures, R2_XORPEN (which shows a pixel painted twice) and empty
// boxes.
typedef enum { WIDE_DOT, WIDE_LINE, WIDE_CORNER, WIDE_RECT, WIDE_ELLIPSE } WideFigure;

// The meaning of a to d depends on the figure: the two ends of a line, the opposite ends of a
// corner, or a box. A dot uses a and b alone.
static void ProbeWidePen(const char *id, int cx, int cy, int width, int style, int rop,
                         WideFigure figure, int a, int b, int c, int d)
{
    Canvas canvas;
    CanvasOpen(&canvas, cx, cy);
    HPEN pen = CreatePen(style, width, RGB(0, 0, 255));
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(canvas.hdc, pen);
    HGDIOBJ oldBrush = SelectObject(canvas.hdc, brush);
    // Applies to the pen and also to the brush that fills rectangles and ellipses.
    SetROP2(canvas.hdc, rop);
    if (figure == WIDE_DOT) {
        // A line from a point to itself, so what appears is due to the round ends.
        MoveToEx(canvas.hdc, a, b, NULL);
        LineTo(canvas.hdc, a, b);
    } else if (figure == WIDE_LINE) {
        MoveToEx(canvas.hdc, a, b, NULL);
        LineTo(canvas.hdc, c, d);
    } else if (figure == WIDE_CORNER) {
        // Runs across and then down: 2,2 to 8,8 becomes 2,2, then 8,2, then 8,8, with one join at
        // the top right.
        POINT corner[3] = { { a, b }, { c, b }, { c, d } };
        Polyline(canvas.hdc, corner, 3);
    } else if (figure == WIDE_RECT) {
        Rectangle(canvas.hdc, a, b, c, d);
    } else {
        Ellipse(canvas.hdc, a, b, c, d);
    }
    CanvasProbe(&canvas, id);
    // Both tools must be out of the DC before they are deleted.
    SelectObject(canvas.hdc, oldPen);
    SelectObject(canvas.hdc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    CanvasClose(&canvas);
}

static void ProbeWidePens(void)
{
    // Columns are canvas size, pen width, style, drawing mode, figure and coordinates. The canvas
    // leaves room around the figure, because a wide pen paints on both sides of its path.
    static const struct {
        const char *id;
        int cx, cy, width, style, rop;
        WideFigure figure;
        int a, b, c, d;
    } probes[] = {
        { "gdi.widepen.dot.w2", 10, 10, 2, PS_SOLID, R2_COPYPEN, WIDE_DOT, 5, 5, 0, 0 },
        { "gdi.widepen.dot.w3", 10, 10, 3, PS_SOLID, R2_COPYPEN, WIDE_DOT, 5, 5, 0, 0 },
        { "gdi.widepen.dot.w4", 10, 10, 4, PS_SOLID, R2_COPYPEN, WIDE_DOT, 5, 5, 0, 0 },
        { "gdi.widepen.dot.w5", 10, 10, 5, PS_SOLID, R2_COPYPEN, WIDE_DOT, 5, 5, 0, 0 },
        { "gdi.widepen.dot.w6", 10, 10, 6, PS_SOLID, R2_COPYPEN, WIDE_DOT, 5, 5, 0, 0 },
        { "gdi.widepen.line.horizontal.w2", 12, 9, 2, PS_SOLID, R2_COPYPEN, WIDE_LINE, 2, 4, 9, 4 },
        { "gdi.widepen.line.horizontal.w3", 12, 9, 3, PS_SOLID, R2_COPYPEN, WIDE_LINE, 2, 4, 9, 4 },
        { "gdi.widepen.line.horizontal.w4", 12, 9, 4, PS_SOLID, R2_COPYPEN, WIDE_LINE, 2, 4, 9, 4 },
        { "gdi.widepen.line.vertical.w3", 9, 12, 3, PS_SOLID, R2_COPYPEN, WIDE_LINE, 4, 9, 4, 2 },
        { "gdi.widepen.line.vertical.w4", 9, 12, 4, PS_SOLID, R2_COPYPEN, WIDE_LINE, 4, 9, 4, 2 },
        { "gdi.widepen.line.diagonal.w2", 12, 12, 2, PS_SOLID, R2_COPYPEN, WIDE_LINE, 2, 2, 9, 9 },
        { "gdi.widepen.line.diagonal.w3", 12, 12, 3, PS_SOLID, R2_COPYPEN, WIDE_LINE, 2, 2, 9, 9 },
        { "gdi.widepen.line.diagonal.w4", 12, 12, 4, PS_SOLID, R2_COPYPEN, WIDE_LINE, 2, 2, 9, 9 },
        { "gdi.widepen.line.antidiagonal.w3", 12, 12, 3, PS_SOLID, R2_COPYPEN, WIDE_LINE, 9, 2, 2,
          9 },
        { "gdi.widepen.line.steep.w3", 10, 13, 3, PS_SOLID, R2_COPYPEN, WIDE_LINE, 3, 2, 6, 10 },
        { "gdi.widepen.line.slope-3-4-5.w4", 14, 12, 4, PS_SOLID, R2_COPYPEN, WIDE_LINE, 2, 2, 10,
          8 },
        { "gdi.widepen.line.slope-3-4-5.w5", 14, 12, 5, PS_SOLID, R2_COPYPEN, WIDE_LINE, 2, 2, 10,
          8 },
        { "gdi.widepen.corner.w3", 12, 11, 3, PS_SOLID, R2_COPYPEN, WIDE_CORNER, 2, 2, 8, 8 },
        { "gdi.widepen.corner.w4", 12, 11, 4, PS_SOLID, R2_COPYPEN, WIDE_CORNER, 2, 2, 8, 8 },
        { "gdi.widepen.rectangle.w2", 12, 10, 2, PS_SOLID, R2_COPYPEN, WIDE_RECT, 2, 2, 9, 7 },
        { "gdi.widepen.rectangle.w3", 12, 10, 3, PS_SOLID, R2_COPYPEN, WIDE_RECT, 2, 2, 9, 7 },
        { "gdi.widepen.rectangle.w4", 12, 10, 4, PS_SOLID, R2_COPYPEN, WIDE_RECT, 2, 2, 9, 7 },
        { "gdi.widepen.rectangle.w5", 12, 10, 5, PS_SOLID, R2_COPYPEN, WIDE_RECT, 2, 2, 9, 7 },
        { "gdi.widepen.rectangle.xor.w3", 12, 10, 3, PS_SOLID, R2_XORPEN, WIDE_RECT, 2, 2, 9, 7 },
        { "gdi.widepen.ellipse.w2", 12, 10, 2, PS_SOLID, R2_COPYPEN, WIDE_ELLIPSE, 2, 2, 9, 7 },
        { "gdi.widepen.ellipse.w4", 12, 10, 4, PS_SOLID, R2_COPYPEN, WIDE_ELLIPSE, 2, 2, 9, 7 },
        { "gdi.widepen.ellipse.w5", 12, 10, 5, PS_SOLID, R2_COPYPEN, WIDE_ELLIPSE, 2, 2, 9, 7 },
        { "gdi.widepen.ellipse.xor.w3", 12, 10, 3, PS_SOLID, R2_XORPEN, WIDE_ELLIPSE, 2, 2, 9, 7 },
        { "gdi.widepen.insideframe.rectangle.w3", 12, 10, 3, PS_INSIDEFRAME, R2_COPYPEN, WIDE_RECT,
          1, 1, 9, 8 },
        { "gdi.widepen.insideframe.narrow.w3", 8, 10, 3, PS_INSIDEFRAME, R2_COPYPEN, WIDE_RECT, 3,
          2, 4, 8 },
        { "gdi.widepen.insideframe.ellipse.w3", 12, 10, 3, PS_INSIDEFRAME, R2_COPYPEN, WIDE_ELLIPSE,
          1, 1, 10, 9 },
        { "gdi.widepen.empty.rectangle", 12, 6, 4, PS_SOLID, R2_COPYPEN, WIDE_RECT, 2, 3, 9, 3 },
        { "gdi.widepen.empty.ellipse", 8, 10, 4, PS_SOLID, R2_COPYPEN, WIDE_ELLIPSE, 4, 2, 4, 8 },
    };
    for (size_t i = 0; i < sizeof probes / sizeof probes[0]; i++)
        ProbeWidePen(probes[i].id, probes[i].cx, probes[i].cy, probes[i].width, probes[i].style,
                     probes[i].rop, probes[i].figure, probes[i].a, probes[i].b, probes[i].c,
                     probes[i].d);
    // Ellipses of every box from 3 x 3 to 24 x 20 with pens 2 to 7 wide, only when asked for by
    // name: a survey, too long for the transcript of every run.
    if (ProbeNamed("gdi.widepen.survey"))
        for (int width = 2; width <= 7; width++)
            for (int w = 3; w <= 24; w++)
                for (int h = 3; h <= 20; h++) {
                    // Reached 2376 times: 6 pen widths, 22 box widths and 18 box heights.
                    char id[64];
                    wsprintfA(id, "gdi.widepen.survey.w%d.%dx%d", width, w, h);
                    // A margin of 5 pixels on each side holds the outer half of the widest pen,
                    // which is 7.
                    ProbeWidePen(id, w + 10, h + 10, width, PS_SOLID, R2_COPYPEN, WIDE_ELLIPSE, 5,
                                 5, 5 + w, 5 + h);
                }
}

// Styled drawing: dashed and dotted pens (lines in sixteen directions, each its own LineTo,
// a polyline whose rhythm runs on round its corners, a rectangle and an ellipse), behind them
// an opaque green or a transparent background; hatch brushes at two brush origins; and the
// sixteen ROP2 modes over four colours. Rectangles and ellipses of other sizes only when
// asked for by name (gdi.style.survey): a survey, too long for the transcript of every run.
static void ProbeStyles(void)
{
    // Shared by the parts below, which write it anew before each report.
    char id[80];
    static const struct {
        const char *name;
        int style;
    } pens[] = { { "dash", PS_DASH },
                 { "dot", PS_DOT },
                 { "dashdot", PS_DASHDOT },
                 { "dashdotdot", PS_DASHDOTDOT } };
    for (size_t k = 0; k < sizeof pens / sizeof pens[0]; k++)
        for (int opaque = 0; opaque <= 1; opaque++) {
            const char *mode = opaque ? "opaque" : "transparent";
            // The width must be 1, because CreatePen draws these dash styles solid at larger
            // widths. One pen serves the four figures, so it is deleted after the last canvas has
            // let go of it.
            HPEN pen = CreatePen(pens[k].style, 1, RGB(0, 0, 255));
            for (int figure = 0; figure < 4; figure++) {
                Canvas c;
                CanvasOpen(&c, 26, 26);
                HGDIOBJ oldPen = SelectObject(c.hdc, pen);
                // Nothing is filled, so the maps show the outline and its gaps alone.
                HGDIOBJ oldBrush = SelectObject(c.hdc, GetStockObject(NULL_BRUSH));
                // Decides what happens in a pen's gaps: OPAQUE paints them in the background
                // colour, TRANSPARENT leaves the white canvas.
                SetBkMode(c.hdc, opaque ? OPAQUE : TRANSPARENT);
                SetBkColor(c.hdc, RGB(0, 255, 0));
                static const char *figures[] = { "rays", "polyline", "rectangle", "ellipse" };
                if (figure == 0) {
                    // Going back to the centre starts a new line each time, so the dash pattern
                    // begins afresh in each direction.
                    for (int d = 0; d < 16; d++) {
                        // Goes once round the canvas edge in steps of roughly 22.5 degrees,
                        // starting at the right and turning downward.
                        static const POINT ends[16] = {
                            { 25, 13 }, { 25, 18 }, { 25, 25 }, { 18, 25 }, { 13, 25 }, { 8, 25 },
                            { 0, 25 },  { 0, 18 },  { 0, 13 },  { 0, 8 },   { 0, 0 },   { 8, 0 },
                            { 13, 0 },  { 18, 0 },  { 25, 0 },  { 25, 8 },
                        };
                        MoveToEx(c.hdc, 13, 13, NULL);
                        LineTo(c.hdc, ends[d].x, ends[d].y);
                    }
                } else if (figure == 1) {
                    static const POINT zigzag[] = { { 1, 1 },   { 24, 3 }, { 2, 12 },
                                                    { 23, 22 }, { 4, 24 }, { 12, 6 } };
                    Polyline(c.hdc, zigzag, 6);
                } else if (figure == 2) {
                    Rectangle(c.hdc, 2, 3, 23, 21);
                } else {
                    Ellipse(c.hdc, 1, 2, 25, 23);
                }
                snprintf(id, sizeof id, "gdi.style.pen.%s.%s.%s", pens[k].name, mode,
                         figures[figure]);
                CanvasProbe(&c, id);
                SelectObject(c.hdc, oldPen);
                SelectObject(c.hdc, oldBrush);
                CanvasClose(&c);
            }
            DeleteObject(pen);
        }
    // Boxes of other sizes and parities, filled with a red brush, the gaps opaque.
    static const SIZE sizes[] = { { 5, 4 },  { 6, 7 },   { 9, 9 },  { 10, 3 },
                                  { 13, 8 }, { 16, 16 }, { 3, 12 }, { 20, 5 } };
    // The name test is part of the loop condition, so without the request not even a pen is
    // created.
    for (size_t k = 0; k < sizeof pens / sizeof pens[0] && ProbeNamed("gdi.style.survey"); k++) {
        HPEN pen = CreatePen(pens[k].style, 1, RGB(0, 0, 255));
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        for (size_t z = 0; z < sizeof sizes / sizeof sizes[0]; z++)
            for (int figure = 0; figure < 2; figure++) {
                Canvas c;
                // Leaves two pixels around the figure on each side.
                CanvasOpen(&c, (int)sizes[z].cx + 4, (int)sizes[z].cy + 4);
                HGDIOBJ oldPen = SelectObject(c.hdc, pen);
                HGDIOBJ oldBrush = SelectObject(c.hdc, red);
                // The background mode is not set, because a new DC starts out OPAQUE.
                SetBkColor(c.hdc, RGB(0, 255, 0));
                if (figure)
                    Ellipse(c.hdc, 2, 2, 2 + (int)sizes[z].cx, 2 + (int)sizes[z].cy);
                else
                    Rectangle(c.hdc, 2, 2, 2 + (int)sizes[z].cx, 2 + (int)sizes[z].cy);
                snprintf(id, sizeof id, "gdi.style.survey.size.%s.%s.%ldx%ld", pens[k].name,
                         figure ? "ellipse" : "rectangle", (long)sizes[z].cx, (long)sizes[z].cy);
                CanvasProbe(&c, id);
                SelectObject(c.hdc, oldPen);
                SelectObject(c.hdc, oldBrush);
                CanvasClose(&c);
            }
        DeleteObject(red);
        DeleteObject(pen);
    }
    // Indexed by the HS_ constants, which run from 0 for HS_HORIZONTAL to 5 for HS_DIAGCROSS, so
    // the order must not change.
    static const char *hatches[] = { "horizontal", "vertical", "fdiagonal",
                                     "bdiagonal",  "cross",    "diagcross" };
    for (int h = HS_HORIZONTAL; h <= HS_DIAGCROSS; h++)
        for (int opaque = 0; opaque <= 1; opaque++)
            for (int origin = 0; origin <= 1; origin++) {
                Canvas c;
                CanvasOpen(&c, 19, 13);
                HBRUSH brush = CreateHatchBrush(h, RGB(0, 0, 255));
                SetBkMode(c.hdc, opaque ? OPAQUE : TRANSPARENT);
                SetBkColor(c.hdc, RGB(0, 255, 0));
                // Must precede the fill, because a brush takes its origin when it is next
                // selected. A shift by 3,5 differs on the two axes, so a swap would show.
                if (origin)
                    SetBrushOrgEx(c.hdc, 3, 5, NULL);
                // At 17 x 10 the box is wider and taller than the 8 x 8 hatch pattern, so the
                // repeat shows too.
                RECT r = { 1, 2, 18, 12 };
                FillRect(c.hdc, &r, brush);
                snprintf(id, sizeof id, "gdi.style.hatch.%s.%s.%s", hatches[h],
                         opaque ? "opaque" : "transparent", origin ? "origin-3-5" : "origin-0");
                CanvasProbe(&c, id);
                DeleteObject(brush);
                CanvasClose(&c);
            }
    // The modes are numbered 1 to 16, and that number ends the id.
    for (int rop = R2_BLACK; rop <= R2_WHITE; rop++) {
        Canvas c;
        CanvasOpen(&c, 8, 6);
        static const COLORREF grounds[4] = { RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 0, 0),
                                             RGB(0, 255, 255) };
        // Paints four vertical stripes, each two pixels wide, so that a line across the canvas
        // meets all the grounds.
        for (int g = 0; g < 4; g++) {
            RECT r = { 2 * g, 0, 2 * g + 2, 6 };
            HBRUSH b = CreateSolidBrush(grounds[g]);
            FillRect(c.hdc, &r, b);
            DeleteObject(b);
        }
        // Yellow on row 2 and black on row 4 give two pen colours per mode, with untouched rows
        // between for comparison.
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 0));
        HGDIOBJ oldPen = SelectObject(c.hdc, pen);
        SetROP2(c.hdc, rop);
        MoveToEx(c.hdc, 0, 2, NULL);
        // Ending at 8, one past the last column, makes up for the omitted end point.
        LineTo(c.hdc, 8, 2);
        MoveToEx(c.hdc, 0, 4, NULL);
        // Changing the pen does not move the current position, so the line still starts at 0,4. It
        // also releases the yellow pen; oldPen remains the one from before both.
        SelectObject(c.hdc, GetStockObject(BLACK_PEN));
        LineTo(c.hdc, 8, 4);
        snprintf(id, sizeof id, "gdi.style.rop2.%d", rop);
        CanvasProbe(&c, id);
        SelectObject(c.hdc, oldPen);
        DeleteObject(pen);
        CanvasClose(&c);
    }
}

// Every ternary raster operation: destination, source and an 8 x 8 pattern brush, each black
// and white, laid out so that all eight combinations of their pixels occur in a row of eight.
// Only when asked for by name (gdi.rop.survey).
static void ProbeRopSurvey(void)
{
    if (!ProbeNamed("gdi.rop.survey"))
        return;
    // The source is made once, while each operation gets a new destination, because the transfer
    // overwrites it.
    Canvas src, c;
    CanvasOpen(&src, 8, 2);
    // Source: black in columns 0-3, white in 4-7. Pattern: black in even columns. Destination:
    // black in columns 0-1 and 4-5.
    PatBlt(src.hdc, 0, 0, 4, 2, BLACKNESS);
    // One WORD per row, since monochrome rows are word-aligned. The low byte comes first in memory
    // and holds the eight pixels.
    WORD bits[8];
    for (int i = 0; i < 8; i++)
        bits[i] = 0x55;  // 0: black at even columns (0, 2, 4, 6) -- bit 7 is column 0
    // In a monochrome pattern, 0 bits take the DC's text colour and 1 bits its background colour,
    // by default black and white.
    HBITMAP patternBitmap = CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH pattern = CreatePatternBrush(patternBitmap);
    char id[64];
    // Code 0xCC, for example, becomes 0x00CC0000, the same operation index as in SRCCOPY
    // (0x00CC0020).
    for (int code = 0; code < 256; code++) {
        CanvasOpen(&c, 8, 2);
        // A column's number now spells its inputs, white being 1: bit 2 is the source, bit 1 the
        // destination, bit 0 the pattern. Column 5 has a white source, a black destination and a
        // white pattern.
        PatBlt(c.hdc, 0, 0, 2, 2, BLACKNESS);
        PatBlt(c.hdc, 4, 0, 2, 2, BLACKNESS);
        HGDIOBJ old = SelectObject(c.hdc, pattern);
        // The code's third byte names the operation; the low word is left 0.
        BitBlt(c.hdc, 0, 0, 8, 2, src.hdc, 0, 0, (DWORD)code << 16);
        snprintf(id, sizeof id, "gdi.rop.survey.%02x", code);
        CanvasProbe(&c, id);
        // The canvas closes each round while the brush lives on, so the brush is taken out first.
        SelectObject(c.hdc, old);
        CanvasClose(&c);
    }
    DeleteObject(pattern);
    DeleteObject(patternBitmap);
    CanvasClose(&src);
}

// Regions combined: pseudo-random rectangles (some empty or inside out) combined by each mode,
// with the result's complexity and box, its pixels, and a frame of it 1 to 3 pixels wide.
// Only when asked for by name (gdi.region.survey).
static void ProbeRegionSurvey(void)
{
    if (!ProbeNamed("gdi.region.survey"))
        return;
    // Fixed, so that a survey number names the same rectangles on every run.
    unsigned int seed = 777;
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    char id[64];
    for (int n = 0; n < 80; n++) {
        int v[8];
        for (int k = 0; k < 8; k++) {
            seed = seed * 1103515245u + 12345u;
            // Gives -1 to 20 on a canvas of 22, so edges can start just off the left or top side.
            v[k] = (int)((seed >> 16) % 22) - 1;
        }
        HRGN a = CreateRectRgn(v[0], v[1], v[2], v[3]);
        HRGN b = CreateRectRgn(v[4], v[5], v[6], v[7]);
        // A third piece makes one operand complex now and then.
        if (n % 3 == 0) {
            // A 5 x 3 piece placed from two numbers already drawn, so it uses up no step of the
            // sequence. CombineRgn may write into one of its own operands.
            HRGN extra = CreateRectRgn(v[1], v[4], v[1] + 5, v[4] + 3);
            CombineRgn(a, a, extra, RGN_OR);
            DeleteObject(extra);
        }
        static const struct {
            const char *name;
            int mode;
        } modes[] = { { "and", RGN_AND },
                      { "or", RGN_OR },
                      { "xor", RGN_XOR },
                      { "diff", RGN_DIFF },
                      { "copy", RGN_COPY } };
        for (size_t m = 0; m < sizeof modes / sizeof modes[0]; m++) {
            // CombineRgn needs an existing region to write into, so an empty one is made for the
            // result.
            HRGN out = CreateRectRgn(0, 0, 0, 0);
            int kind = CombineRgn(out, a, b, modes[m].mode);
            RECT box;
            // The complexity is asked for a second time through GetRgnBox, so the two answers can
            // be compared in the report.
            int boxKind = GetRgnBox(out, &box);
            Canvas c;
            CanvasOpen(&c, 22, 22);
            FillRgn(c.hdc, out, red);
            // The frame's width runs 1, 2, 3, 1, 2 over the modes, and its height alternates
            // between 1 and 2 with the mode and the survey number.
            FrameRgn(c.hdc, out, blue, 1 + (int)(m % 3), 1 + (int)((m + n) % 2));
            snprintf(id, sizeof id, "gdi.region.survey.%d.%s", n, modes[m].name);
            // Mapped here instead of through CanvasProbe, because the line also carries the
            // region's numbers.
            PixelMap(c.hdc, 0, 0, 22, 22, g_map, sizeof g_map);
            // "equal" compares with the first operand; RGN_COPY takes that one alone, so 1 is
            // expected there.
            Probe(id, "kind=%d box=%d:%ld,%ld,%ld,%ld pt=%d equal=%d %s", kind, boxKind, box.left,
                  box.top, box.right, box.bottom, PtInRegion(out, 5, 5) ? 1 : 0,
                  EqualRgn(out, a) ? 1 : 0, g_map);
            CanvasClose(&c);
            DeleteObject(out);
        }
        DeleteObject(a);
        DeleteObject(b);
    }
    DeleteObject(red);
    DeleteObject(blue);
}

// GetBitmapBits and SetBitmapBits: how many bytes a monochrome and a screen-compatible bitmap
// take and how their rows are laid out, what a short buffer gets, and the round trip.
static void ProbeBitmapBits(void)
{
    // Monochrome, 13 x 3: rows of two bytes (word-aligned), the first pixel in the top bit.
    static const BYTE monoRows[] = { 0xA5, 0x58, 0xFF, 0xF8, 0x00, 0x08 };
    // Thirteen pixels round up to 16 bits, so the three rows take 6 bytes.
    HBITMAP mono = CreateBitmap(13, 3, 1, 1, monoRows);
    BYTE bits[64];
    // A marker value: bytes that still read ee afterwards were not written by the call.
    memset(bits, 0xEE, sizeof bits);
    LONG got = GetBitmapBits(mono, sizeof bits, bits);
    char line[256] = "";
    // Prints as many bytes as were reported, up to 16, so an unexpectedly large count cannot swamp
    // the line.
    for (LONG i = 0; i < got && i < 16; i++)
        TextAppend(line, sizeof line, "%02x", bits[i]);
    memset(bits, 0xEE, sizeof bits);
    // Asks for 3 of the 6 bytes. The fourth byte is printed too and stays ee if the limit was
    // respected.
    LONG shortGot = GetBitmapBits(mono, 3, bits);
    Probe("gdi.bitmapbits.mono", "got=%ld bits=%s short=%ld %02x%02x%02x%02x", got, line, shortGot,
          bits[0], bits[1], bits[2], bits[3]);
    BITMAP info;
    GetObjectA(mono, sizeof info, &info);
    Probe("gdi.bitmapbits.mono.object", "%ldx%ld widthbytes=%ld planes=%d bpp=%d", info.bmWidth,
          info.bmHeight, info.bmWidthBytes, info.bmPlanes, info.bmBitsPixel);

    // Screen-compatible, 3 x 2 with known pixels, and back through SetBitmapBits.
    HDC screen = GetDC(NULL);
    HBITMAP colour = CreateCompatibleBitmap(screen, 3, 2);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(NULL, screen);
    HGDIOBJ old = SelectObject(dc, colour);
    // Pure colours show the order of the channels in memory, and 1,2,3 in the second row shows row
    // order and channel order together.
    SetPixel(dc, 0, 0, RGB(255, 0, 0));
    SetPixel(dc, 1, 0, RGB(0, 255, 0));
    SetPixel(dc, 2, 0, RGB(0, 0, 255));
    SetPixel(dc, 0, 1, RGB(1, 2, 3));
    SetPixel(dc, 1, 1, RGB(255, 255, 255));
    SetPixel(dc, 2, 1, RGB(0, 0, 0));
    // Done drawing: the bitmap leaves the DC, which is used again for the copy below.
    SelectObject(dc, old);
    GetObjectA(colour, sizeof info, &info);
    // At 32 bits a pixel the bitmap takes 24 bytes, well within the buffer of 64 and the 32 that
    // are printed.
    got = GetBitmapBits(colour, sizeof bits, bits);
    line[0] = '\0';
    for (LONG i = 0; i < got && i < 32; i++)
        TextAppend(line, sizeof line, "%02x", bits[i]);
    Probe("gdi.bitmapbits.colour", "%ldx%ld widthbytes=%ld bpp=%d got=%ld bits=%s", info.bmWidth,
          info.bmHeight, info.bmWidthBytes, info.bmBitsPixel, got, line);
    screen = GetDC(NULL);
    HBITMAP copy = CreateCompatibleBitmap(screen, 3, 2);
    ReleaseDC(NULL, screen);
    // Gives back exactly the bytes received, so the second bitmap must have the same size and
    // format as the first.
    LONG set = SetBitmapBits(copy, (DWORD)got, bits);
    old = SelectObject(dc, copy);
    // Four pixels from both rows are enough to reveal a shifted row or swapped channels.
    Probe("gdi.bitmapbits.colour.round-trip", "set=%ld %06lx %06lx %06lx %06lx", set,
          (unsigned long)GetPixel(dc, 0, 0), (unsigned long)GetPixel(dc, 2, 0),
          (unsigned long)GetPixel(dc, 0, 1), (unsigned long)GetPixel(dc, 1, 1));
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(copy);
    DeleteObject(colour);
    DeleteObject(mono);
}

// DrawFocusRect's dots: where they fall for rectangles at even and odd places and sizes, with
// a moved brush origin or viewport, and in the window DC of a child at an odd screen place.
static void ProbeFocusRect(void)
{
    // The first four are one 7 x 5 box moved by a pixel across, down and both, which shows whether
    // the dots follow the place or the box's corner. The others vary the size.
    static const struct {
        const char *id;
        RECT r;
    } rects[] = {
        { "gdi.focusrect.at-0-0", { 0, 0, 7, 5 } },
        { "gdi.focusrect.at-1-0", { 1, 0, 8, 5 } },
        { "gdi.focusrect.at-0-1", { 0, 1, 7, 6 } },
        { "gdi.focusrect.at-1-1", { 1, 1, 8, 6 } },
        { "gdi.focusrect.even-size", { 1, 1, 9, 7 } },
        { "gdi.focusrect.thin", { 1, 1, 9, 3 } },
        { "gdi.focusrect.8x5", { 1, 1, 9, 6 } },
        { "gdi.focusrect.7x6", { 1, 1, 8, 7 } },
        { "gdi.focusrect.one-row", { 2, 1, 7, 2 } },
        { "gdi.focusrect.one-column", { 2, 1, 3, 7 } },
        { "gdi.focusrect.2x2", { 2, 2, 4, 4 } },
        { "gdi.focusrect.3x3", { 2, 2, 5, 5 } },
    };
    for (size_t i = 0; i < sizeof rects / sizeof rects[0]; i++) {
        Canvas c;
        CanvasOpen(&c, 10, 8);
        DrawFocusRect(c.hdc, &rects[i].r);
        CanvasProbe(&c, rects[i].id);
        CanvasClose(&c);
    }
    RECT r = { 0, 0, 7, 5 };
    Canvas c;
    CanvasOpen(&c, 10, 8);
    // Moves the brush origin alone; it is put back below before the viewport is moved, so the two
    // effects stay apart.
    SetBrushOrgEx(c.hdc, 1, 0, NULL);
    DrawFocusRect(c.hdc, &r);
    CanvasProbe(&c, "gdi.focusrect.brush-origin-1-0");
    SetBrushOrgEx(c.hdc, 0, 0, NULL);
    PatBlt(c.hdc, 0, 0, 10, 8, WHITENESS);
    SetViewportOrgEx(c.hdc, 1, 0, NULL);
    DrawFocusRect(c.hdc, &r);
    // Reset before the map is read, because reading also goes through the viewport and would
    // otherwise be shifted by a column.
    SetViewportOrgEx(c.hdc, 0, 0, NULL);
    CanvasProbe(&c, "gdi.focusrect.viewport-1-0");
    CanvasClose(&c);

    HWND top = MakeWindow("T", WS_POPUP | WS_VISIBLE, 101, 100, 60, 40, NULL);
    HWND child = MakeWindow("c", WS_CHILD | WS_VISIBLE, 11, 10, 10, 8, top);
    // Lets the new windows finish painting first, so that nothing is drawn over the probe
    // afterwards.
    Pump();
    HDC hdc = GetDC(child);
    PatBlt(hdc, 0, 0, 10, 8, WHITENESS);
    DrawFocusRect(hdc, &r);
    // Read while the window's DC is still held and before other messages can repaint the child.
    PixelMap(hdc, 0, 0, 10, 8, g_map, sizeof g_map);
    ReleaseDC(child, hdc);
    Probe("gdi.focusrect.child-window", "%s", g_map);
    // The child goes with its parent.
    DestroyWindow(top);
    Pump();
}

// Flood fills: up to a border colour and over one colour, four-neighbour connectivity (a
// diamond of black pixels touching only at corners), the clip region, the DC's ROP2, a null
// brush, and the calls that fail.
static void ProbeFloodFill(void)
{
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH black = (HBRUSH)GetStockObject(BLACK_BRUSH);
    Canvas c;
    CanvasOpen(&c, 11, 9);
    HGDIOBJ oldBrush = SelectObject(c.hdc, red);
    // FrameRect draws inside the box, so the border lies in columns 1 and 7 and rows 1 and 6, and
    // 2,2 is the first inner pixel.
    RECT frame = { 1, 1, 8, 7 };
    FrameRect(c.hdc, &frame, black);
    // A black pixel inside the frame, which the fill has to go round.
    SetPixel(c.hdc, 4, 4, RGB(0, 0, 0));
    BOOL ok = FloodFill(c.hdc, 2, 2, RGB(0, 0, 0));
    PixelMap(c.hdc, 0, 0, c.cx, c.cy, g_map, sizeof g_map);
    Probe("gdi.floodfill.border", "%d %s", ok ? 1 : 0, g_map);

    PatBlt(c.hdc, 0, 0, c.cx, c.cy, WHITENESS);
    // Encloses five pixels: 5,2, then 4,3 to 6,3, then 5,4. A fill that also spread diagonally
    // would leak out between the corners.
    static const POINT diamond[] = { { 5, 1 }, { 6, 2 }, { 7, 3 }, { 6, 4 },
                                     { 5, 5 }, { 4, 4 }, { 3, 3 }, { 4, 2 } };
    for (size_t i = 0; i < sizeof diamond / sizeof diamond[0]; i++)
        SetPixel(c.hdc, diamond[i].x, diamond[i].y, RGB(0, 0, 0));
    ok = ExtFloodFill(c.hdc, 5, 3, RGB(0, 0, 0), FLOODFILLBORDER);
    PixelMap(c.hdc, 0, 0, c.cx, c.cy, g_map, sizeof g_map);
    Probe("gdi.floodfill.corners-hold", "%d %s", ok ? 1 : 0, g_map);

    // Works on the same canvas without whitening it, so the red centre stays and only the white
    // outside the diamond is filled.
    ok = ExtFloodFill(c.hdc, 0, 0, RGB(255, 255, 255), FLOODFILLSURFACE);
    PixelMap(c.hdc, 0, 0, c.cx, c.cy, g_map, sizeof g_map);
    Probe("gdi.floodfill.surface", "%d %s", ok ? 1 : 0, g_map);

    // The same over a black area with a white hole.
    {
        Canvas d;
        CanvasOpen(&d, 6, 4);
        // A brush may be selected in two DCs at once, unlike a bitmap.
        SelectObject(d.hdc, red);
        PatBlt(d.hdc, 0, 0, 6, 4, BLACKNESS);
        SetPixel(d.hdc, 2, 1, RGB(255, 255, 255));
        ok = ExtFloodFill(d.hdc, 0, 0, RGB(0, 0, 0), FLOODFILLSURFACE);
        PixelMap(d.hdc, 0, 0, 6, 4, g_map, sizeof g_map);
        Probe("gdi.floodfill.surface-black", "%d %s", ok ? 1 : 0, g_map);
        // Takes the red brush out of this DC, since it must be free when it is deleted at the end.
        SelectObject(d.hdc, GetStockObject(WHITE_BRUSH));
        CanvasClose(&d);
    }
    // The pixel 5,1 is a black point of the diamond: it is the border colour for the first call
    // and not the surface colour for the second. Column 40 is off the 11-pixel canvas, and 7 is
    // neither fill type.
    Probe("gdi.floodfill.fails", "on-border=%d not-surface=%d outside-bitmap=%d bad-type=%d",
          FloodFill(c.hdc, 5, 1, RGB(0, 0, 0)) ? 1 : 0,
          ExtFloodFill(c.hdc, 5, 1, RGB(255, 255, 255), FLOODFILLSURFACE) ? 1 : 0,
          FloodFill(c.hdc, 40, 3, RGB(0, 0, 0)) ? 1 : 0,
          ExtFloodFill(c.hdc, 0, 0, RGB(255, 0, 0), 7) ? 1 : 0);

    PatBlt(c.hdc, 0, 0, c.cx, c.cy, BLACKNESS);
    // Leaves columns and rows 2 to 5 open, so the fill from 3,3 should stay in a 4 x 4 square
    // although the black area goes on beyond it.
    IntersectClipRect(c.hdc, 2, 2, 6, 6);
    BOOL outside = ExtFloodFill(c.hdc, 0, 0, RGB(0, 0, 0), FLOODFILLSURFACE);
    ok = ExtFloodFill(c.hdc, 3, 3, RGB(0, 0, 0), FLOODFILLSURFACE);
    // The clip must be lifted before the map is read, because GetPixel fails outside the clip
    // region.
    SelectClipRgn(c.hdc, NULL);
    PixelMap(c.hdc, 0, 0, c.cx, c.cy, g_map, sizeof g_map);
    Probe("gdi.floodfill.clipped", "outside=%d %d %s", outside ? 1 : 0, ok ? 1 : 0, g_map);

    PatBlt(c.hdc, 0, 0, c.cx, c.cy, WHITENESS);
    FrameRect(c.hdc, &frame, black);
    // R2_NOT inverts the destination and ignores the brush, so the white inside should turn black
    // instead of red.
    SetROP2(c.hdc, R2_NOT);
    ok = FloodFill(c.hdc, 2, 2, RGB(0, 0, 0));
    // Put back, because the null brush probe uses the same DC.
    SetROP2(c.hdc, R2_COPYPEN);
    PixelMap(c.hdc, 0, 0, c.cx, c.cy, g_map, sizeof g_map);
    Probe("gdi.floodfill.rop2-not", "%d %s", ok ? 1 : 0, g_map);

    PatBlt(c.hdc, 0, 0, c.cx, c.cy, BLACKNESS);
    // A null brush paints nothing; what is probed is the return value and that the canvas stays
    // black.
    SelectObject(c.hdc, GetStockObject(NULL_BRUSH));
    ok = ExtFloodFill(c.hdc, 0, 0, RGB(0, 0, 0), FLOODFILLSURFACE);
    PixelMap(c.hdc, 0, 0, c.cx, c.cy, g_map, sizeof g_map);
    Probe("gdi.floodfill.null-brush", "%d %s", ok ? 1 : 0, g_map);

    // The red brush left the DC with the null brush probe. This restores the original brush before
    // the canvas closes.
    SelectObject(c.hdc, oldBrush);
    CanvasClose(&c);
    DeleteObject(red);
}

// Skips the whole group when no gdi probe is wanted. The survey functions test their own names, so
// they can be called unconditionally.
void ProbeGdi(void)
{
    if (!ProbeWanted("gdi"))
        return;
    ProbeBlits();
    ProbeShrinkColumns();
    ProbeShapes();
    ProbeEllipseShapes();
    ProbeWidePens();
    ProbeStyles();
    ProbeRopSurvey();
    ProbeRegionSurvey();
    ProbeBitmapBits();
    ProbeFocusRect();
    ProbeFloodFill();
}
