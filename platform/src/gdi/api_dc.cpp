// Device contexts of windows, of the screen and in memory: GetDC and its relatives, memory and
// display DCs, SaveDC/RestoreDC and the device capabilities.
#include "core/diagnostics.h"
#include "gdi/peers.h"
#include "gdi/state.h"

#include <strings.h>

using namespace standin;
using namespace standin::gdi;

namespace {

void SetExtraRegion(Dc& dc, HRGN rgn, DWORD flags) {
  dc.extraMode = Dc::Extra::None;
  dc.clipValid = false;
  const RegionObject* r = Find<RegionObject>(rgn);
  if (!r || !(flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) return;
  dc.extra = r->region;
  dc.extraMode = flags & DCX_INTERSECTRGN ? Dc::Extra::Intersect : Dc::Extra::Exclude;
}

}  // namespace

extern "C" {

HDC WINAPI GetDCEx(HWND hWnd, HRGN hrgnClip, DWORD flags) {
  GdiState& s = Gdi();
  bridge::WindowSurface ws{};
  if (hWnd && !bridge::QueryWindowSurface(hWnd, flags & DCX_WINDOW, &ws)) return nullptr;
  if (!hWnd) {
    if (ShouldFail(STANDIN_FAULT_GETDC)) return nullptr;
    Dc& dc = AddWindowDc(nullptr, 0);
    return dc.handle;
  }
  if ((ws.classStyle & CS_PARENTDC) && !(flags & DCX_WINDOW)) flags |= DCX_PARENTCLIP;
  if ((ws.classStyle & CS_OWNDC) && !(flags & (DCX_CACHE | DCX_WINDOW))) {
    auto it = s.ownDcs.find(hWnd);
    Dc* dc = it == s.ownDcs.end() ? nullptr : FindDc(it->second);
    // The own DC, once made, is handed back every time: only making it can be refused.
    if (!dc) {
      if (ShouldFail(STANDIN_FAULT_GETDC)) return nullptr;
      dc = &AddWindowDc(hWnd, flags);
      dc->own = true;
      s.ownDcs[hWnd] = dc->handle;
    }
    dc->clipChildren = flags & DCX_CLIPCHILDREN;
    dc->clipSiblings = flags & DCX_CLIPSIBLINGS;
    dc->parentClip = flags & DCX_PARENTCLIP;
    dc->inUse = true;
    dc->generation = ~std::uint64_t{0};
    SetExtraRegion(*dc, hrgnClip, flags);
    return dc->handle;
  }
  if (ShouldFail(STANDIN_FAULT_GETDC)) return nullptr;
  Dc& dc = AddWindowDc(hWnd, flags);
  SetExtraRegion(dc, hrgnClip, flags);
  return dc.handle;
}

HDC WINAPI GetDC(HWND hWnd) { return GetDCEx(hWnd, nullptr, DCX_USESTYLE); }

HDC WINAPI GetWindowDC(HWND hWnd) { return GetDCEx(hWnd, nullptr, DCX_WINDOW | DCX_USESTYLE); }

// The DC alone says what to release; Windows does not check the window handle either.
int WINAPI ReleaseDC(HWND, HDC hDC) {
  if (IsRetiredOwnDc(hDC)) return 1;
  Dc* dc = FindDc(hDC, "ReleaseDC");
  if (!dc) return 0;
  if (dc->kind != DcKind::Window) {
    ReportMisuse("ReleaseDC: %p was not obtained with GetDC (use DeleteDC)",
                 static_cast<void*>(hDC));
    return 0;
  }
  if (dc->own) {
    // The window keeps its own DC and its attributes; only the paint-time clip goes.
    dc->extraMode = Dc::Extra::None;
    dc->clipValid = false;
    return 1;
  }
  RecycleWindowDc(hDC);
  return 1;
}

HWND WINAPI WindowFromDC(HDC hDC) {
  Dc* dc = FindDc(hDC);
  return dc && dc->kind == DcKind::Window ? dc->hwnd : nullptr;
}

HDC WINAPI CreateCompatibleDC(HDC hdc) {
  if (hdc && !FindDc(hdc, "CreateCompatibleDC")) return nullptr;
  Gdi();
  if (ShouldFail(STANDIN_FAULT_CREATEDC)) return nullptr;
  return AddDc(DcKind::Memory).handle;
}

HDC WINAPI CreateDCA(LPCSTR pwszDriver, LPCSTR pwszDevice, LPCSTR, const DEVMODEA*) {
  bool display = (pwszDriver && strcasecmp(pwszDriver, "DISPLAY") == 0) ||
                 (!pwszDriver && pwszDevice && strcasecmp(pwszDevice, "DISPLAY") == 0);
  if (!display) return nullptr;
  Gdi();
  if (ShouldFail(STANDIN_FAULT_CREATEDC)) return nullptr;
  return AddDc(DcKind::Display).handle;
}

BOOL WINAPI DeleteDC(HDC hdc) {
  Dc* dc = FindDc(hdc, "DeleteDC");
  if (!dc) return FALSE;
  if (dc->kind == DcKind::Window) {
    ReportMisuse("DeleteDC: %p came from GetDC (use ReleaseDC)", static_cast<void*>(hdc));
    return FALSE;
  }
  RemoveDc(hdc);
  return TRUE;
}

int WINAPI SaveDC(HDC hdc) {
  Dc* dc = FindDc(hdc, "SaveDC");
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  RetainState(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
  Dc* dc = FindDc(hdc, "RestoreDC");
  if (!dc) return FALSE;
  int depth = static_cast<int>(dc->saved.size());
  int level = nSavedDC < 0 ? depth + 1 + nSavedDC : nSavedDC;
  if (nSavedDC == 0 || level < 1 || level > depth) return FALSE;
  ReleaseState(dc->state, hdc);
  while (static_cast<int>(dc->saved.size()) > level) {
    ReleaseState(dc->saved.back(), hdc);
    dc->saved.pop_back();
  }
  dc->state = std::move(dc->saved.back());
  dc->saved.pop_back();
  if (BitmapObject* b = Find<BitmapObject>(dc->state.bitmap);
      b && !FindObject(dc->state.bitmap)->stock)
    b->selectedInto = hdc;
  dc->clipValid = false;
  return TRUE;
}

int WINAPI GetDeviceCaps(HDC hdc, int index) {
  Dc* dc = FindDc(hdc, "GetDeviceCaps");
  if (!dc) return 0;
  const GdiState& s = Gdi();
  int dpi = s.logPixels;
  switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case HORZSIZE: return s.screen.width * 254 / (dpi * 10);
    case VERTSIZE: return s.screen.height * 254 / (dpi * 10);
    case HORZRES:
    case DESKTOPHORZRES: return s.screen.width;
    case VERTRES:
    case DESKTOPVERTRES: return s.screen.height;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case NUMMARKERS:
    case NUMFONTS: return 0;
    case PDEVICESIZE: return 0;
    case CURVECAPS: return 0x1FF;
    case LINECAPS: return 0xFE;
    case POLYGONALCAPS: return 0xFF;
    case TEXTCAPS: return 0x7807;
    case CLIPCAPS: return CP_RECTANGLE;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
             RC_STRETCHBLT | RC_STRETCHDIB | RC_DEVBITS | RC_FLOODFILL;
    case ASPECTX:
    case ASPECTY: return 36;
    case ASPECTXY: return 51;
    case LOGPIXELSX:
    case LOGPIXELSY: return dpi;
    case SIZEPALETTE: return 0;
    case NUMRESERVED: return 20;
    case COLORRES: return 24;
    case VREFRESH: return 60;
    default: return 0;
  }
}

BOOL WINAPI GdiFlush(void) { return TRUE; }

BOOL WINAPI GetDCOrgEx(HDC hdc, LPPOINT lppt) {
  Dc* dc = FindDc(hdc, "GetDCOrgEx");
  if (!dc || !lppt) return FALSE;
  *lppt = DeviceOrigin(*dc);
  return TRUE;
}

BOOL StandinSetScreenSize(int cx, int cy) {
  if (cx <= 0 || cy <= 0) return FALSE;
  Surface screen;
  if (!MakeSurface(cx, cy, 32, &screen)) return FALSE;
  GdiState& s = Gdi();
  s.screen = std::move(screen);
  bridge::ScreenRemade();
  for (auto& [value, dc] : s.dcs) {
    dc->clipValid = false;
    dc->generation = ~std::uint64_t{0};
  }
  return TRUE;
}

void StandinSetLogPixels(int dpi) { Gdi().logPixels = dpi > 0 ? dpi : 96; }

}  // extern "C"
