// Device contexts: the selectable state that SaveDC pushes and the rasterizer reads, the DC
// record around it, and the drawing target (surface, coordinate offset, clip) it resolves to.
#pragma once

#include "core/clamped.h"
#include "core/region.h"
#include "gdi/surface.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace standin::gdi {

// Everything SaveDC saves; the rasterizer reads a DC through this one struct.
struct DcState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;  // memory DCs only
  HPALETTE palette = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  COLORREF dcBrushColor = RGB(255, 255, 255);
  COLORREF dcPenColor = RGB(0, 0, 0);
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int stretchMode = BLACKONWHITE;
  int polyFillMode = ALTERNATE;
  int mapMode = MM_TEXT;
  UINT textAlign = 0;
  POINT brushOrg{0, 0};
  POINT position{0, 0};     // logical
  POINT viewportOrg{0, 0};  // device
  POINT windowOrg{0, 0};    // logical
  bool hasClip = false;
  Region clip;  // device coordinates, when hasClip
};

enum class DcKind { Memory, Display, Window };

struct Dc {
  HDC handle = nullptr;
  DcKind kind = DcKind::Memory;
  HWND hwnd = nullptr;  // Window DCs; null for the screen
  bool wholeWindow = false;
  bool clipChildren = false;
  bool clipSiblings = false;
  bool parentClip = false;
  bool own = false;         // the CS_OWNDC DC of its window
  bool inUse = true;        // obtained and not yet released
  bool windowGone = false;  // its window was destroyed: it paints nothing
  // The region of GetDCEx with DCX_INTERSECTRGN or DCX_EXCLUDERGN, screen coordinates.
  enum class Extra { None, Intersect, Exclude } extraMode = Extra::None;
  Region extra;

  DcState state;
  std::vector<DcState> saved;

  // Window geometry, kept until the window layout generation moves.
  std::uint64_t generation = ~std::uint64_t{0};
  POINT origin{0, 0};  // surface position of device (0, 0)
  Region visible;      // surface coordinates
  bool clipValid = false;
  Region effectiveClip;  // surface coordinates: visible, extra and the DC's clip region

  // The selected bitmap's storage, looked up once per selection. Handles are never reused and
  // a selected bitmap cannot be deleted, so the pointer stays good while the handle matches.
  HBITMAP surfaceOf = nullptr;
  Surface* surface = nullptr;
};

// Where a primitive draws: surface = logical + offset, inside `clip` (surface coordinates,
// never beyond the surface).
struct Target {
  Dc* dc = nullptr;
  Surface* surface = nullptr;
  POINT offset{0, 0};
  const Region* clip = nullptr;

  // Past either end of the range a coordinate stops there; no surface reaches that far.
  RECT toSurface(const RECT& logical) const { return OffsetClamped(logical, offset.x, offset.y); }
  POINT toSurface(POINT logical) const { return OffsetClamped(logical, offset.x, offset.y); }
};

// The DC behind a handle, or null. `api` names the caller in the misuse line for a handle
// that is not a live DC; a null `api` looks up quietly.
Dc* FindDc(HDC hdc, const char* api = nullptr);

// Resolves the drawing target of a DC; false when it has none (a DC of a destroyed window).
bool ResolveTarget(Dc& dc, Target* out);
// The surface a DC draws on, or null.
Surface* DcSurface(Dc& dc);
// The DC's clip changed (clip region, selected bitmap, window origin).
inline void InvalidateClip(Dc& dc) { dc.clipValid = false; }

// Device (0, 0) in surface coordinates, and logical-to-device offset.
POINT DeviceOrigin(Dc& dc);
inline POINT LogicalToDeviceOffset(const DcState& s) {
  return POINT{s.viewportOrg.x - s.windowOrg.x, s.viewportOrg.y - s.windowOrg.y};
}

// Creates a DC record in the table with default state and returns it (its handle is set).
Dc& AddDc(DcKind kind);
// A window DC for GetDCEx with the default attributes, made or taken from the released ones.
Dc& AddWindowDc(HWND hwnd, DWORD flags);
// Drops a DC: releases its selections and removes it from the table.
void RemoveDc(HDC hdc);
// Drops a released window DC the same way, keeping its record for AddWindowDc.
void RecycleWindowDc(HDC hdc);
// A CS_OWNDC DC whose window is gone: releasing it afterwards is harmless.
bool IsRetiredOwnDc(HDC hdc);

// Selection helpers shared by SelectObject, SaveDC and RestoreDC.
void RetainState(const DcState& s);
void ReleaseState(const DcState& s, HDC owner);

}  // namespace standin::gdi
