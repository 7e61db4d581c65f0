// The bitmap toolkit: one picture drawn on the key colour and what the toolkit makes of it,
// side by side at twice their size: the key exchanged for button face, red replaced by blue,
// red and green exchanged, the dimmed image and the embossed image of a disabled control.
#include <windows.h>

#include "hvctrl32.h"
#include "gallery.h"

#define STRIP_CLASS  "HVGalleryBitmaps"
#define PICTURE_SIZE 32
#define ZOOM         2
// A cell is 32 * 2 + 16 = 80 pixels wide, so an image drawn 8 pixels in has 8 free on either side.
#define CELL_WIDTH   (PICTURE_SIZE * ZOOM + 16)
#define LABEL_HEIGHT 18
#define IMAGE_COUNT  6

// The strip's images, made when the scene is created and deleted with its window.
static struct {
    HWND hwnd;
    // In the order of g_labels; a null slot is an image not made, which painting and deletion both
    // skip.
    HBITMAP images[IMAGE_COUNT];
} g_strip;

static const LPCSTR g_labels[IMAGE_COUNT] = {
    "Picture", "Transparent", "Red to blue", "Red/green", "Dimmed", "Disabled",
};

// The picture: shapes in red, green, blue, black and button face on the key colour.
static HBITMAP BitmapsDrawPicture(void)
{
    HDC hdcScreen = GetDC(NULL);
    // Made from the screen's DC: a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would have no colours.
    HBITMAP hbm = CreateCompatibleBitmap(hdcScreen, PICTURE_SIZE, PICTURE_SIZE);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    ReleaseDC(NULL, hdcScreen);
    if (hbm == NULL || hdc == NULL) {
        if (hdc != NULL)
            DeleteDC(hdc);
        if (hbm != NULL)
            DeleteObject(hbm);
        return NULL;
    }
    HGDIOBJ hbmOld = SelectObject(hdc, hbm);
    // Painted in this order, later shapes over earlier ones: the key fills the whole square first,
    // and the blue bar covers the right part of the red disc.
    struct {
        RECT rc;
        COLORREF color;
        BOOL round;
    } shapes[] = {
        { { 0, 0, PICTURE_SIZE, PICTURE_SIZE }, HV_TRANSPARENT_KEY, FALSE },
        { { 3, 3, 19, 19 }, RGB(255, 0, 0), TRUE },
        { { 14, 6, 29, 15 }, RGB(0, 0, 255), FALSE },
        { { 5, 20, 17, 29 }, RGB(0, 255, 0), FALSE },
        { { 19, 18, 28, 28 }, GetSysColor(COLOR_BTNFACE), FALSE },
        { { 21, 20, 26, 26 }, RGB(0, 0, 0), TRUE },
    };
    HGDIOBJ hpenOld = SelectObject(hdc, GetStockObject(NULL_PEN));
    for (UINT i = 0; i < sizeof shapes / sizeof shapes[0]; i++) {
        HBRUSH hbr = CreateSolidBrush(shapes[i].color);
        // Ellipse fills with the selected brush, while FillRect takes its brush as an argument.
        HGDIOBJ hbrOld = SelectObject(hdc, hbr);
        const RECT *rc = &shapes[i].rc;
        // A null pen leaves out the right and bottom edges; one more pixel makes them up.
        if (shapes[i].round)
            Ellipse(hdc, rc->left, rc->top, rc->right + 1, rc->bottom + 1);
        else
            FillRect(hdc, rc, hbr);
        // The brush has to leave the DC before it can be deleted.
        SelectObject(hdc, hbrOld);
        DeleteObject(hbr);
    }
    SelectObject(hdc, hpenOld);
    // Deselected so that the caller, who now owns the bitmap, can select it into another DC.
    SelectObject(hdc, hbmOld);
    DeleteDC(hdc);
    return hbm;
}

// Fills the slots in order, since slots 2 to 5 all derive from slot 1, where the key is already
// replaced. A failure returns at once; the images made so far stay in g_strip until the window is
// destroyed.
static BOOL BitmapsMakeImages(void)
{
    HBITMAP *images = g_strip.images;
    images[0] = BitmapsDrawPicture();
    if (images[0] == NULL)
        return FALSE;
    images[1] = CopyBitmap(images[0]);
    if (images[1] == NULL ||
        !SwapBitmapColors(images[1], HV_TRANSPARENT_KEY, GetSysColor(COLOR_BTNFACE), NULL))
        return FALSE;
    images[2] = CopyBitmap(images[1]);
    if (images[2] == NULL || !ChangeBitmapColor(images[2], RGB(255, 0, 0), RGB(0, 0, 255), NULL))
        return FALSE;
    images[3] = CopyBitmap(images[1]);
    if (images[3] == NULL || !SwapBitmapColors(images[3], RGB(255, 0, 0), RGB(0, 255, 0), NULL))
        return FALSE;
    // The result arrives through the slot, which is null beforehand, so the handle itself is
    // tested below.
    DimBitmap(images[1], &images[4]);
    images[5] = CreateDisabledBitmap(images[1]);
    return images[4] != NULL && images[5] != NULL;
}

static void BitmapsPaint(HWND hwnd)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    HDC hdcImage = CreateCompatibleDC(hdc);
    HGDIOBJ hfontOld = SelectObject(hdc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    // No blending of neighbouring pixels: each picture pixel becomes a plain 2 x 2 block, and the
    // script can compare exact colours.
    SetStretchBltMode(hdc, COLORONCOLOR);
    for (int i = 0; i < IMAGE_COUNT; i++) {
        int x = i * CELL_WIDTH + 8;
        if (hdcImage != NULL && g_strip.images[i] != NULL) {
            HGDIOBJ hbmOld = SelectObject(hdcImage, g_strip.images[i]);
            StretchBlt(hdc, x, 0, PICTURE_SIZE * ZOOM, PICTURE_SIZE * ZOOM, hdcImage, 0, 0,
                       PICTURE_SIZE, PICTURE_SIZE, SRCCOPY);
            SelectObject(hdcImage, hbmOld);
        }
        // The label spans the whole cell, which centres it under its image: cell 1 covers 80 to
        // 160, its image 88 to 152, both centred on 120.
        RECT rcLabel = { i * CELL_WIDTH, PICTURE_SIZE * ZOOM + 2, (i + 1) * CELL_WIDTH,
                         PICTURE_SIZE * ZOOM + 2 + LABEL_HEIGHT };
        DrawTextA(hdc, g_labels[i], -1, &rcLabel, DT_CENTER | DT_TOP | DT_SINGLELINE);
    }
    SelectObject(hdc, hfontOld);
    if (hdcImage != NULL)
        DeleteDC(hdcImage);
    EndPaint(hwnd, &ps);
}

static void BitmapsDestroy(void)
{
    for (int i = 0; i < IMAGE_COUNT; i++) {
        if (g_strip.images[i] != NULL)
            DeleteObject(g_strip.images[i]);
        g_strip.images[i] = NULL;
    }
}

static LRESULT CALLBACK BitmapsWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        BitmapsPaint(hwnd);
        return 0;
    case WM_DESTROY:
        BitmapsDestroy();
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

static BOOL BitmapsCreate(HWND parent, HINSTANCE hLibrary, const RECT *area)
{
    (void)hLibrary;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = BitmapsWndProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = (HBRUSH)(UINT_PTR)(COLOR_BTNFACE + 1);
    wc.lpszClassName = STRIP_CLASS;
    // Registering the same class name again fails, so the scene can be created only once in a
    // process.
    if (!RegisterClassA(&wc))
        return FALSE;
    g_strip.hwnd = CreateWindowExA(0, STRIP_CLASS, "", WS_CHILD | WS_VISIBLE, area->left, area->top,
                                   area->right - area->left, area->bottom - area->top, parent, NULL,
                                   GetModuleHandleA(NULL), NULL);
    if (g_strip.hwnd == NULL)
        return FALSE;
    BOOL made = BitmapsMakeImages();
    // Added even if an image is missing; the return value reports that failure.
    GalleryAddShot("bitmaps", g_strip.hwnd);
    return made;
}

// Reads the transparent and the disabled image back from the screen: where the picture has
// the key colour, both show button face.
static BOOL BitmapsScript(HWND parent, const RECT *area)
{
    (void)parent;
    (void)area;
    // Lets the pending WM_PAINT run, so that the pixels read below have been drawn.
    GalleryPump();
    HDC hdc = GetDC(g_strip.hwnd);
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The zoomed offset 11 * 2 = 22 is picture pixel (11, 11), inside the red disc and left of the
    // blue bar, which starts at 14. It is read at x = 110 as red and at x = 190, in the recoloured
    // image, as blue.
    BOOL ok = GetPixel(hdc, CELL_WIDTH + 8, 0) == face &&
              GetPixel(hdc, 5 * CELL_WIDTH + 8, 0) == face &&
              GetPixel(hdc, CELL_WIDTH + 8 + 11 * ZOOM, 11 * ZOOM) == RGB(255, 0, 0) &&
              GetPixel(hdc, 2 * CELL_WIDTH + 8 + 11 * ZOOM, 11 * ZOOM) == RGB(0, 0, 255);
    ReleaseDC(g_strip.hwnd, hdc);
    return ok;
}

// A const object at file scope is local to its file in C++ unless declared extern. The size asked
// for is 6 * 80 = 480 by 64 + 2 + 18 = 84 pixels.
extern const GalleryScene g_BitmapsScene = {
    "bitmaps",
    "Bitmap toolkit: transparent, recoloured, dimmed and disabled images",
    IMAGE_COUNT *CELL_WIDTH,
    PICTURE_SIZE *ZOOM + 2 + LABEL_HEIGHT,
    BitmapsCreate,
    BitmapsScript,
};
