// DC attributes: colours, modes, origins and the current position.
#include "gdi/state.h"

using namespace standin;
using namespace standin::gdi;

namespace {

// Sets one field of the DC's state and returns its previous value, or `failure`.
template <typename T, typename V>
T Exchange(HDC hdc, const char* api, T DcState::*field, V value, T failure) {
  Dc* dc = FindDc(hdc, api);
  if (!dc) return failure;
  T old = dc->state.*field;
  dc->state.*field = static_cast<T>(value);
  return old;
}

template <typename T>
T Read(HDC hdc, const char* api, T DcState::*field, T failure) {
  Dc* dc = FindDc(hdc, api);
  return dc ? dc->state.*field : failure;
}

BOOL MovePoint(HDC hdc, const char* api, POINT DcState::*field, int x, int y, LPPOINT old,
               bool relative) {
  Dc* dc = FindDc(hdc, api);
  if (!dc) return FALSE;
  POINT& p = dc->state.*field;
  if (old) *old = p;
  p = relative ? POINT{p.x + x, p.y + y} : POINT{x, y};
  return TRUE;
}

BOOL ReadPoint(HDC hdc, const char* api, POINT DcState::*field, LPPOINT out) {
  Dc* dc = FindDc(hdc, api);
  if (!dc || !out) return FALSE;
  *out = dc->state.*field;
  return TRUE;
}

}  // namespace

extern "C" {

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  return Exchange(hdc, "SetBkColor", &DcState::bkColor, color, CLR_INVALID);
}
COLORREF WINAPI GetBkColor(HDC hdc) {
  return Read(hdc, "GetBkColor", &DcState::bkColor, CLR_INVALID);
}
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  return Exchange(hdc, "SetTextColor", &DcState::textColor, color, CLR_INVALID);
}
COLORREF WINAPI GetTextColor(HDC hdc) {
  return Read(hdc, "GetTextColor", &DcState::textColor, CLR_INVALID);
}
COLORREF WINAPI SetDCBrushColor(HDC hdc, COLORREF color) {
  return Exchange(hdc, "SetDCBrushColor", &DcState::dcBrushColor, color, CLR_INVALID);
}
COLORREF WINAPI GetDCBrushColor(HDC hdc) {
  return Read(hdc, "GetDCBrushColor", &DcState::dcBrushColor, CLR_INVALID);
}
COLORREF WINAPI SetDCPenColor(HDC hdc, COLORREF color) {
  return Exchange(hdc, "SetDCPenColor", &DcState::dcPenColor, color, CLR_INVALID);
}
COLORREF WINAPI GetDCPenColor(HDC hdc) {
  return Read(hdc, "GetDCPenColor", &DcState::dcPenColor, CLR_INVALID);
}

int WINAPI SetBkMode(HDC hdc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Exchange(hdc, "SetBkMode", &DcState::bkMode, mode, 0);
}
int WINAPI GetBkMode(HDC hdc) { return Read(hdc, "GetBkMode", &DcState::bkMode, 0); }

UINT WINAPI SetTextAlign(HDC hdc, UINT align) {
  return Exchange(hdc, "SetTextAlign", &DcState::textAlign, align, static_cast<UINT>(GDI_ERROR));
}
UINT WINAPI GetTextAlign(HDC hdc) {
  return Read(hdc, "GetTextAlign", &DcState::textAlign, static_cast<UINT>(GDI_ERROR));
}

int WINAPI SetROP2(HDC hdc, int rop2) {
  if (rop2 < R2_BLACK || rop2 > R2_LAST) return 0;
  return Exchange(hdc, "SetROP2", &DcState::rop2, rop2, 0);
}
int WINAPI GetROP2(HDC hdc) { return Read(hdc, "GetROP2", &DcState::rop2, 0); }

int WINAPI SetStretchBltMode(HDC hdc, int mode) {
  if (mode < BLACKONWHITE || mode > MAXSTRETCHBLTMODE) return 0;
  return Exchange(hdc, "SetStretchBltMode", &DcState::stretchMode, mode, 0);
}
int WINAPI GetStretchBltMode(HDC hdc) {
  return Read(hdc, "GetStretchBltMode", &DcState::stretchMode, 0);
}

int WINAPI SetPolyFillMode(HDC hdc, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return Exchange(hdc, "SetPolyFillMode", &DcState::polyFillMode, mode, 0);
}
int WINAPI GetPolyFillMode(HDC hdc) {
  return Read(hdc, "GetPolyFillMode", &DcState::polyFillMode, 0);
}

// The stand-in maps MM_TEXT only: one logical unit is one device pixel.
int WINAPI SetMapMode(HDC hdc, int iMode) {
  if (iMode != MM_TEXT) return 0;
  return Exchange(hdc, "SetMapMode", &DcState::mapMode, iMode, 0);
}
int WINAPI GetMapMode(HDC hdc) { return Read(hdc, "GetMapMode", &DcState::mapMode, 0); }

BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return MovePoint(hdc, "SetBrushOrgEx", &DcState::brushOrg, x, y, lppt, false);
}
BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt) {
  return ReadPoint(hdc, "GetBrushOrgEx", &DcState::brushOrg, lppt);
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return MovePoint(hdc, "MoveToEx", &DcState::position, x, y, lppt, false);
}
BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) {
  return ReadPoint(hdc, "GetCurrentPositionEx", &DcState::position, lppt);
}

BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return MovePoint(hdc, "SetViewportOrgEx", &DcState::viewportOrg, x, y, lppt, false);
}
BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint) {
  return ReadPoint(hdc, "GetViewportOrgEx", &DcState::viewportOrg, lppoint);
}
BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return MovePoint(hdc, "OffsetViewportOrgEx", &DcState::viewportOrg, x, y, lppt, true);
}
BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return MovePoint(hdc, "SetWindowOrgEx", &DcState::windowOrg, x, y, lppt, false);
}
BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT lppoint) {
  return ReadPoint(hdc, "GetWindowOrgEx", &DcState::windowOrg, lppoint);
}
BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return MovePoint(hdc, "OffsetWindowOrgEx", &DcState::windowOrg, x, y, lppt, true);
}

BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c) {
  Dc* dc = FindDc(hdc, "LPtoDP");
  if (!dc || (c > 0 && !lppt)) return FALSE;
  POINT d = LogicalToDeviceOffset(dc->state);
  for (int i = 0; i < c; ++i) lppt[i] = POINT{lppt[i].x + d.x, lppt[i].y + d.y};
  return TRUE;
}

BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c) {
  Dc* dc = FindDc(hdc, "DPtoLP");
  if (!dc || (c > 0 && !lppt)) return FALSE;
  POINT d = LogicalToDeviceOffset(dc->state);
  for (int i = 0; i < c; ++i) lppt[i] = POINT{lppt[i].x - d.x, lppt[i].y - d.y};
  return TRUE;
}

}  // extern "C"
