// A recorded run on Windows. The moment is fixed by taking the library's GetLocalTime from its
// import table, and the text painted is noted through wrappers of the text calls in the import
// tables of the library and of the program.
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "record.h"
#include "record_notes.h"

// ---- The import table ----------------------------------------------------------------------

// Replaces `module`'s import of `name` from `dll` with `replacement`; the address it had is
// returned (null when the module does not import it).
static void *PatchImport(HMODULE module, LPCSTR dll, LPCSTR name, void *replacement)
{
    BYTE *base = (BYTE *)module;
    IMAGE_DOS_HEADER *dos = (IMAGE_DOS_HEADER *)base;
    IMAGE_NT_HEADERS *nt = (IMAGE_NT_HEADERS *)(base + dos->e_lfanew);
    IMAGE_DATA_DIRECTORY dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (dir.VirtualAddress == 0)
        return NULL;
    for (IMAGE_IMPORT_DESCRIPTOR *imp = (IMAGE_IMPORT_DESCRIPTOR *)(base + dir.VirtualAddress);
         imp->Name != 0; imp++) {
        if (lstrcmpiA((LPCSTR)(base + imp->Name), dll) != 0 || imp->OriginalFirstThunk == 0)
            continue;
        IMAGE_THUNK_DATA *names = (IMAGE_THUNK_DATA *)(base + imp->OriginalFirstThunk);
        IMAGE_THUNK_DATA *slots = (IMAGE_THUNK_DATA *)(base + imp->FirstThunk);
        for (; names->u1.AddressOfData != 0; names++, slots++) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            IMAGE_IMPORT_BY_NAME *byName = (IMAGE_IMPORT_BY_NAME *)(base + names->u1.AddressOfData);
            if (strcmp((const char *)byName->Name, name) != 0)
                continue;
            DWORD oldProtect;
            void *previous = (void *)slots->u1.Function;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE,
                           &oldProtect);
            slots->u1.Function = (ULONG_PTR)replacement;
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, oldProtect, &oldProtect);
            return previous;
        }
    }
    return NULL;
}

// ---- The fixed moment ------------------------------------------------------------------

// The moment of RecordBegin.
static SYSTEMTIME g_moment;

static void WINAPI FixedLocalTime(LPSYSTEMTIME out)
{
    *out = g_moment;
}

// ---- Where text goes --------------------------------------------------------------------

typedef BOOL(WINAPI *ExtTextOutProc)(HDC, int, int, UINT, const RECT *, LPCSTR, UINT, const INT *);
typedef BOOL(WINAPI *TextOutProc)(HDC, int, int, LPCSTR, int);
typedef int(WINAPI *DrawTextProc)(HDC, LPCSTR, int, LPRECT, UINT);
static ExtTextOutProc g_extTextOut;
static TextOutProc g_textOut;
static DrawTextProc g_drawText;

// The cells of a run as the DC's alignment places them around the reference point.
static void NoteRun(HDC hdc, int x, int y, LPCSTR text, int count, const INT *dx)
{
    if (count <= 0)
        return;
    int width = 0;
    if (dx != NULL) {
        for (int i = 0; i < count; i++)
            width += dx[i];
    } else {
        SIZE extent;
        GetTextExtentPoint32A(hdc, text, count, &extent);
        width = extent.cx;
    }
    TEXTMETRICA tm;
    GetTextMetricsA(hdc, &tm);
    UINT align = GetTextAlign(hdc);
    if (align & TA_UPDATECP) {
        POINT cp;
        GetCurrentPositionEx(hdc, &cp);
        x = cp.x;
        y = cp.y;
    }
    if ((align & TA_CENTER) == TA_CENTER)
        x -= width / 2;
    else if (align & TA_RIGHT)
        x -= width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        y -= tm.tmAscent;
    else if (align & TA_BOTTOM)
        y -= tm.tmHeight;
    RECT cells = { x, y, x + width, y + tm.tmHeight };
    RecordNoteText(hdc, &cells);
}

static BOOL WINAPI NotedExtTextOut(HDC hdc, int x, int y, UINT options, const RECT *rect,
                                   LPCSTR text, UINT count, const INT *dx)
{
    NoteRun(hdc, x, y, text, (int)count, dx);
    return g_extTextOut(hdc, x, y, options, rect, text, count, dx);
}

static BOOL WINAPI NotedTextOut(HDC hdc, int x, int y, LPCSTR text, int count)
{
    NoteRun(hdc, x, y, text, count, NULL);
    return g_textOut(hdc, x, y, text, count);
}

// The block DrawTextA fills, placed in its rectangle as the format says.
static int WINAPI NotedDrawText(HDC hdc, LPCSTR text, int count, LPRECT rect, UINT format)
{
    if (!(format & DT_CALCRECT) && rect != NULL) {
        RECT block = *rect;
        g_drawText(hdc, text, count, &block, format | DT_CALCRECT);
        int w = block.right - block.left, h = block.bottom - block.top;
        int x = rect->left, y = rect->top;
        if (format & DT_CENTER)
            x = rect->left + (rect->right - rect->left - w) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - w;
        if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
            y = rect->top + (rect->bottom - rect->top - h) / 2;
        else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
            y = rect->bottom - h;
        RECT cells = { x, y, x + w, y + h };
        RecordNoteText(hdc, &cells);
    }
    return g_drawText(hdc, text, count, rect, format);
}

// Wraps the text calls `module` imports.
static void NoteTextOf(HMODULE module)
{
    void *previous = PatchImport(module, "gdi32.dll", "ExtTextOutA", (void *)NotedExtTextOut);
    if (previous != NULL)
        g_extTextOut = (ExtTextOutProc)previous;
    previous = PatchImport(module, "gdi32.dll", "TextOutA", (void *)NotedTextOut);
    if (previous != NULL)
        g_textOut = (TextOutProc)previous;
    previous = PatchImport(module, "user32.dll", "DrawTextA", (void *)NotedDrawText);
    if (previous != NULL)
        g_drawText = (DrawTextProc)previous;
}

// ---- Pictures ----------------------------------------------------------------------------

// The window's rectangle of the screen as the user sees it -- with whatever pop-up lies over
// the window, as the stand-in's pictures show it -- written as a 24-bit bottom-up BMP file.
// The window's own DC would give its own surface, without what covers it.
static BOOL WriteWindowBmp(HWND hwnd, LPCSTR path)
{
    RECT rc;
    GetWindowRect(hwnd, &rc);
    int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    if (cx <= 0 || cy <= 0)
        return FALSE;
    HDC screen = GetDC(NULL);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, cx, cy);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, cx, cy, screen, rc.left, rc.top, SRCCOPY);
    SelectObject(memory, old);

    BITMAPINFOHEADER info;
    memset(&info, 0, sizeof info);
    info.biSize = sizeof info;
    info.biWidth = cx;
    info.biHeight = cy;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    DWORD stride = ((DWORD)cx * 3 + 3) & ~3u;
    DWORD size = stride * (DWORD)cy;
    BYTE *bits = (BYTE *)HeapAlloc(GetProcessHeap(), 0, size);
    BOOL ok = bits != NULL && GetDIBits(memory, bitmap, 0, (UINT)cy, bits, (BITMAPINFO *)&info,
                                        DIB_RGB_COLORS) == cy;
    FILE *file = ok ? fopen(path, "wb") : NULL;
    if (file != NULL) {
        BITMAPFILEHEADER header;
        memset(&header, 0, sizeof header);
        header.bfType = 0x4D42;
        header.bfOffBits = sizeof header + sizeof info;
        header.bfSize = header.bfOffBits + size;
        ok = fwrite(&header, sizeof header, 1, file) == 1 &&
             fwrite(&info, sizeof info, 1, file) == 1 && fwrite(bits, size, 1, file) == 1;
        ok = fclose(file) == 0 && ok;
    } else {
        ok = FALSE;
    }
    if (bits != NULL)
        HeapFree(GetProcessHeap(), 0, bits);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(NULL, screen);
    return ok;
}

// Both the library and the host itself paint text.
BOOL RecordBegin(LPCSTR folder, const SYSTEMTIME *moment, int cx, int cy)
{
    (void)cx;
    (void)cy;
    RecordStartNotes(folder);
    g_moment = *moment;
    CreateDirectoryA(folder, NULL);
    HMODULE library = LoadLibraryA("HVCTRL32.dll");
    if (library == NULL)
        return FALSE;
    PatchImport(library, "kernel32.dll", "GetLocalTime", (void *)FixedLocalTime);
    NoteTextOf(library);
    NoteTextOf(GetModuleHandleA(NULL));
    return TRUE;
}

void RecordPump(void)
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage((int)msg.wParam);
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

BOOL RecordWritePicture(LPCSTR folder, LPCSTR name, HWND hwnd)
{
    char path[MAX_PATH];
    wsprintfA(path, "%s\\%s.bmp", folder, name);
    if (WriteWindowBmp(hwnd, path))
        return TRUE;
    fprintf(stderr, "%s cannot be written\n", path);
    return FALSE;
}
