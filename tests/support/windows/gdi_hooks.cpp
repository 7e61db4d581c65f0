// DCs and GDI objects: counted while alive, and the Nth DC or object failed on request.
#include "hooks.h"
#include "standin.h"

namespace hvwin {
namespace {

// Wraps GDI and USER calls that make or free DCs, drawing objects, cursors and icons, and keeps
// the ledger in step with them. The creators of drawing objects and DCs ask ShouldFail first, then
// call the system through HV_REAL and track what came back. The freeing wrappers call the system
// first and untrack on success, except the one for ReleaseDC, which untracks before its call.
// GetPixel and BitBlt flush pending drawing before they read. InstallHooks reaches all of this
// through the table that GdiHooks returns.
constexpr const char* kGdi = "gdi32.dll";
constexpr const char* kUser = "user32.dll";

template <typename H>
H Made(H object) {
  // Track ignores null, so a creation that the system itself refused is handed back without being
  // counted.
  Track(Kind::GdiObject, object);
  return object;
}

HDC Obtained(HDC dc) {
  Track(Kind::Dc, dc);
  return dc;
}

// Every call that makes an object: the fault first, then the real call, then the count.
// Under Wine what a window drew reaches the screen when the thread flushes its batch and
// next finds its queue without a message for it: a look that finds one (a late event of the
// display server, a message the test left pending) leaves the screen as it was. So a pixel is
// read from a window or the screen after a flush and a look for a message no one sends.
void FlushDrawing(HDC dc) {
  // A memory DC reports OBJ_MEMDC and is left alone, since its pixels lie in a bitmap and not on
  // the screen. Null is let through because BitBlt may have no source, as with PATCOPY.
  if (!dc || GetObjectType(dc) != OBJ_DC) return;
  GdiFlush();
  // PM_NOREMOVE and the one-number filter leave the test's queue as it was. PeekMessage still
  // delivers messages sent from other threads, so a window procedure can run inside a GetPixel or
  // BitBlt.
  static const UINT kNoMessage = RegisterWindowMessageA("HVCTRL32 tests: flush");
  MSG msg;
  HV_REAL(kUser, PeekMessageA)(&msg, nullptr, kNoMessage, kNoMessage, PM_NOREMOVE | PM_NOYIELD);
}

COLORREF WINAPI HookGetPixel(HDC dc, int x, int y) {
  FlushDrawing(dc);
  return HV_REAL(kGdi, GetPixel)(dc, x, y);
}

BOOL WINAPI HookBitBlt(HDC dest, int x, int y, int cx, int cy, HDC source, int sx, int sy,
                       DWORD rop) {
  FlushDrawing(source);
  return HV_REAL(kGdi, BitBlt)(dest, x, y, cx, cy, source, sx, sy, rop);
}

// Defines one wrapper per creator, named so that HV_HOOK finds it: CreatePen gives HookCreatePen.
// All of them share one countdown, so with a skip of 1 a CreatePen passes and a CreateSolidBrush
// after it fails. An injected failure never reaches the system, so out arguments, such as the bits
// pointer of CreateDIBSection, stay untouched. Parameters and arguments come in their own
// parentheses to keep their commas inside one macro argument.
#define HV_OBJECT_HOOK(ret, fn, params, args)              \
  ret WINAPI Hook##fn params {                             \
    if (ShouldFail(STANDIN_FAULT_GDIOBJECT)) return nullptr; \
    return Made(HV_REAL(kGdi, fn) args);                   \
  }

HV_OBJECT_HOOK(HPEN, CreatePen, (int style, int width, COLORREF color), (style, width, color))
HV_OBJECT_HOOK(HPEN, CreatePenIndirect, (const LOGPEN* pen), (pen))
HV_OBJECT_HOOK(HBRUSH, CreateSolidBrush, (COLORREF color), (color))
HV_OBJECT_HOOK(HBRUSH, CreateHatchBrush, (int hatch, COLORREF color), (hatch, color))
HV_OBJECT_HOOK(HBRUSH, CreatePatternBrush, (HBITMAP bitmap), (bitmap))
HV_OBJECT_HOOK(HBRUSH, CreateBrushIndirect, (const LOGBRUSH* brush), (brush))
HV_OBJECT_HOOK(HFONT, CreateFontIndirectA, (const LOGFONTA* font), (font))
HV_OBJECT_HOOK(HFONT, CreateFontA,
               (int h, int w, int esc, int orient, int weight, DWORD italic, DWORD underline,
                DWORD strike, DWORD charset, DWORD outPrecision, DWORD clipPrecision,
                DWORD quality, DWORD pitch, LPCSTR face),
               (h, w, esc, orient, weight, italic, underline, strike, charset, outPrecision,
                clipPrecision, quality, pitch, face))
HV_OBJECT_HOOK(HBITMAP, CreateBitmap, (int w, int h, UINT planes, UINT bits, const void* data),
               (w, h, planes, bits, data))
HV_OBJECT_HOOK(HBITMAP, CreateBitmapIndirect, (const BITMAP* bitmap), (bitmap))
HV_OBJECT_HOOK(HBITMAP, CreateCompatibleBitmap, (HDC dc, int w, int h), (dc, w, h))
HV_OBJECT_HOOK(HBITMAP, CreateDIBitmap,
               (HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                const BITMAPINFO* info, UINT usage),
               (dc, header, init, bits, info, usage))
HV_OBJECT_HOOK(HBITMAP, CreateDIBSection,
               (HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                DWORD offset),
               (dc, info, usage, bits, section, offset))
HV_OBJECT_HOOK(HRGN, CreateRectRgn, (int l, int t, int r, int b), (l, t, r, b))
HV_OBJECT_HOOK(HRGN, CreateRectRgnIndirect, (const RECT* rect), (rect))
HV_OBJECT_HOOK(HRGN, CreateEllipticRgn, (int l, int t, int r, int b), (l, t, r, b))
HV_OBJECT_HOOK(HRGN, CreateEllipticRgnIndirect, (const RECT* rect), (rect))
HV_OBJECT_HOOK(HRGN, CreateRoundRectRgn, (int l, int t, int r, int b, int w, int h),
               (l, t, r, b, w, h))
HV_OBJECT_HOOK(HRGN, CreatePolygonRgn, (const POINT* points, int count, int mode),
               (points, count, mode))
HV_OBJECT_HOOK(HRGN, CreatePolyPolygonRgn,
               (const POINT* points, const INT* counts, int polygons, int mode),
               (points, counts, polygons, mode))
HV_OBJECT_HOOK(HPALETTE, CreatePalette, (const LOGPALETTE* palette), (palette))

BOOL WINAPI HookDeleteObject(HGDIOBJ object) {
  // A failed delete is noted only for a handle the ledger holds, and that handle stays counted as
  // alive. One that was never tracked, or is already untracked, fails without a note.
  bool tracked = IsTracked(Kind::GdiObject, object);
  BOOL deleted = HV_REAL(kGdi, DeleteObject)(object);
  if (deleted) Untrack(Kind::GdiObject, object);
  else if (tracked) NoteMisuse("DeleteObject failed on a live object");
  return deleted;
}

// A region given to a window belongs to the system from then on.
int WINAPI HookSetWindowRgn(HWND hwnd, HRGN region, BOOL redraw) {
  int done = HV_REAL(kUser, SetWindowRgn)(hwnd, region, redraw);
  // After a failure the caller still owns the region and has to delete it, so it stays counted. A
  // null region, which takes the window's region away, is never in the ledger and Untrack just
  // returns false.
  if (done) Untrack(Kind::GdiObject, region);
  return done;
}

HDC WINAPI HookCreateCompatibleDC(HDC dc) {
  // CreateCompatibleDC and CreateDCA share this countdown, apart from the one for DCs got from a
  // window.
  if (ShouldFail(STANDIN_FAULT_CREATEDC)) return nullptr;
  return Obtained(HV_REAL(kGdi, CreateCompatibleDC)(dc));
}

HDC WINAPI HookCreateDCA(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* mode) {
  if (ShouldFail(STANDIN_FAULT_CREATEDC)) return nullptr;
  return Obtained(HV_REAL(kGdi, CreateDCA)(driver, device, output, mode));
}

BOOL WINAPI HookDeleteDC(HDC dc) {
  BOOL deleted = HV_REAL(kGdi, DeleteDC)(dc);
  // A DC whose delete failed stays in the ledger and still shows in the count of StandinGetCounts.
  if (deleted) Untrack(Kind::Dc, dc);
  return deleted;
}

HDC WINAPI HookGetDC(HWND hwnd) {
  // GetDC, GetWindowDC, GetDCEx and BeginPaint use the same countdown: with a skip of 1, a GetDC
  // passes and the BeginPaint after it fails.
  if (ShouldFail(STANDIN_FAULT_GETDC)) return nullptr;
  return Obtained(HV_REAL(kUser, GetDC)(hwnd));
}

HDC WINAPI HookGetWindowDC(HWND hwnd) {
  if (ShouldFail(STANDIN_FAULT_GETDC)) return nullptr;
  return Obtained(HV_REAL(kUser, GetWindowDC)(hwnd));
}

HDC WINAPI HookGetDCEx(HWND hwnd, HRGN clip, DWORD flags) {
  if (ShouldFail(STANDIN_FAULT_GETDC)) return nullptr;
  return Obtained(HV_REAL(kUser, GetDCEx)(hwnd, clip, flags));
}

// A paint without a DC: nothing can be painted, and the window keeps what it has to paint.
HDC WINAPI HookBeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  // ShouldFail stands last so that a call with a bad window or a null ps gets the system's own
  // answer without using up the fault.
  if (IsWindow(hwnd) && ps && ShouldFail(STANDIN_FAULT_GETDC)) {
    *ps = PAINTSTRUCT{};
    GetUpdateRect(hwnd, &ps->rcPaint, FALSE);
    return nullptr;
  }
  // This DC is not tracked: EndPaint gives it back, not ReleaseDC, and the table below has no
  // wrapper for EndPaint to take an entry out.
  return HV_REAL(kUser, BeginPaint)(hwnd, ps);
}

// ReleaseDC "has no effect on class or private DCs": releasing one never obtained is fine.
bool IsOwnOrClassDC(HWND hwnd, HDC dc) {
  // The null check is needed because WindowFromDC returns null for a memory DC, which would
  // otherwise match a null hwnd.
  return hwnd && WindowFromDC(dc) == hwnd &&
         (GetClassLongA(hwnd, GCL_STYLE) & (CS_OWNDC | CS_CLASSDC)) != 0;
}

int WINAPI HookReleaseDC(HWND hwnd, HDC dc) {
  // Untrack must run first, since it does the counting: two GetDC calls leave two entries and each
  // release takes one. Only when no entry is left does the class style decide whether this is
  // misuse.
  if (!Untrack(Kind::Dc, dc) && !IsOwnOrClassDC(hwnd, dc)) {
    // Each handle is cut to 32 bits and prints as eight digits, so the line takes 72 characters
    // and a terminator, within the 120.
    char line[120];
    wsprintfA(line, "ReleaseDC(%08lX, %08lX): a DC that was not obtained or is released",
              (ULONG)(ULONG_PTR)hwnd, (ULONG)(ULONG_PTR)dc);
    NoteMisuse(line);
  }
  return HV_REAL(kUser, ReleaseDC)(hwnd, dc);
}

HCURSOR WINAPI HookCreateCursor(HINSTANCE module, int hotX, int hotY, int w, int h,
                                const void* andMask, const void* xorMask) {
  HCURSOR cursor = HV_REAL(kUser, CreateCursor)(module, hotX, hotY, w, h, andMask, xorMask);
  // Cursors and icons have no injected fault here; the real call runs each time.
  Track(Kind::Cursor, cursor);
  return cursor;
}

BOOL WINAPI HookDestroyCursor(HCURSOR cursor) {
  BOOL done = HV_REAL(kUser, DestroyCursor)(cursor);
  if (done) Untrack(Kind::Cursor, cursor);
  return done;
}

HICON WINAPI HookCreateIconIndirect(ICONINFO* info) {
  HICON icon = HV_REAL(kUser, CreateIconIndirect)(info);
  Track(Kind::Icon, icon);
  return icon;
}

BOOL WINAPI HookDestroyIcon(HICON icon) {
  BOOL done = HV_REAL(kUser, DestroyIcon)(icon);
  // Icons and cursors are separate kinds in the ledger, so this clears only a handle that went in
  // as an icon.
  if (done) Untrack(Kind::Icon, icon);
  return done;
}

// A wrapper takes effect only through its row here, and the DLL must be the one the importing
// module names: SetWindowRgn and GetDC are imported from user32.dll, not gdi32.dll.
const Hook kHooks[] = {
    HV_HOOK(kGdi, CreatePen),          HV_HOOK(kGdi, CreatePenIndirect),
    HV_HOOK(kGdi, CreateSolidBrush),   HV_HOOK(kGdi, CreateHatchBrush),
    HV_HOOK(kGdi, CreatePatternBrush), HV_HOOK(kGdi, CreateBrushIndirect),
    HV_HOOK(kGdi, CreateFontIndirectA), HV_HOOK(kGdi, CreateFontA),
    HV_HOOK(kGdi, CreateBitmap),       HV_HOOK(kGdi, CreateBitmapIndirect),
    HV_HOOK(kGdi, CreateCompatibleBitmap), HV_HOOK(kGdi, CreateDIBitmap),
    HV_HOOK(kGdi, CreateDIBSection),   HV_HOOK(kGdi, CreateRectRgn),
    HV_HOOK(kGdi, CreateRectRgnIndirect), HV_HOOK(kGdi, CreateEllipticRgn),
    HV_HOOK(kGdi, CreateEllipticRgnIndirect), HV_HOOK(kGdi, CreateRoundRectRgn),
    HV_HOOK(kGdi, CreatePolygonRgn),   HV_HOOK(kGdi, CreatePolyPolygonRgn),
    HV_HOOK(kGdi, CreatePalette),      HV_HOOK(kGdi, DeleteObject),
    HV_HOOK(kUser, SetWindowRgn),      HV_HOOK(kGdi, CreateCompatibleDC),
    HV_HOOK(kGdi, CreateDCA),          HV_HOOK(kGdi, DeleteDC),
    HV_HOOK(kUser, GetDC),             HV_HOOK(kUser, GetWindowDC),
    HV_HOOK(kUser, GetDCEx),           HV_HOOK(kUser, ReleaseDC),
    HV_HOOK(kUser, BeginPaint),
    HV_HOOK(kUser, CreateCursor),      HV_HOOK(kUser, DestroyCursor),
    HV_HOOK(kUser, CreateIconIndirect), HV_HOOK(kUser, DestroyIcon),
    HV_HOOK(kGdi, GetPixel),           HV_HOOK(kGdi, BitBlt),
};

}  // namespace

std::span<const Hook> GdiHooks() { return kHooks; }

}  // namespace hvwin
