// System colours (with their brushes) and system metrics, each from one table.
#include "user/reset.h"
#include "user/window.h"
#include "bridge/graphics.h"
#include "core/diagnostics.h"

#include <system_colors.h>

#include <array>

namespace standin::user {
namespace {

constexpr int kColorCount = kSystemColorCount;

constexpr std::array<COLORREF, kColorCount> DefaultColors() {
  std::array<COLORREF, kColorCount> colors{};
  for (const SystemColorEntry& entry : kSystemColors)
    colors[static_cast<size_t>(entry.index)] = entry.standard;
  return colors;
}

struct SystemState {
  std::array<COLORREF, kColorCount> colors = DefaultColors();
  // Made on first use and kept out of the object counts: they belong to the system.
  // FIXME: a changed colour gets a new brush (Windows recolours the same handle), and a host
  // that deletes one really deletes it (Windows ignores that); the next call makes another.
  std::array<HBRUSH, kColorCount> brushes{};
  UINT doubleClickTime = 500;
};

SystemState& System() {
  static SystemState state;
  return state;
}

bool LiveBrush(HBRUSH b) { return b && GetObjectType(b) == OBJ_BRUSH; }

void DropBrush(int index) {
  HBRUSH& b = System().brushes[static_cast<size_t>(index)];
  if (LiveBrush(b)) DeleteObject(b);
  b = nullptr;
}

const Registration counting([] {
  OnCount([](StandinCounts& c) {
    for (HBRUSH b : System().brushes)
      if (LiveBrush(b)) {
        c.brushes--;
        c.gdiObjects--;
      }
  });
});

// The metrics of a 96-dpi desktop without a theme (scroll bars 17 pixels wide, small captions
// 16 high); those tied to the screen follow its size.
int Metric(int index) {
  SIZE s = bridge::ScreenSize();
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXVIRTUALSCREEN: return s.cx;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN: return s.cy;
    case SM_CYFULLSCREEN: return s.cy - 19;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL: return 17;
    case SM_CYCAPTION:
    case SM_CYMENU: return 19;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_MOUSEPRESENT:
    case SM_CMONITORS:
    case SM_SAMEDISPLAYFORMAT:
    case SM_MOUSEWHEELPRESENT: return 1;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_CXMIN:
    case SM_CXMINTRACK: return 112;
    case SM_CYMIN:
    case SM_CYMINTRACK: return 27;
    case SM_CXSIZE:
    case SM_CYSIZE:
    case SM_CXMENUSIZE:
    case SM_CYMENUSIZE: return 18;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    case SM_CXMINSPACING:
    case SM_CXMINIMIZED: return 160;
    case SM_CYMINSPACING:
    case SM_CYMINIMIZED: return 24;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYSMCAPTION: return 16;
    case SM_CXSMSIZE:
    case SM_CYSMSIZE: return 15;
    case SM_ARRANGE: return 8;
    case SM_CXMAXTRACK: return s.cx + 12;
    case SM_CYMAXTRACK: return s.cy + 12;
    case SM_CXMAXIMIZED: return s.cx + 8;
    case SM_CYMAXIMIZED: return s.cy + 8;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 11;
    default: return 0;  // flags that are off and indexes without a value
  }
}

}  // namespace

void ResetSystem() {
  for (int i = 0; i < kColorCount; ++i) DropBrush(i);
  System() = SystemState{};
}

}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" {

DWORD WINAPI GetSysColor(int index) {
  if (index < 0 || index >= kColorCount) return 0;
  return System().colors[static_cast<size_t>(index)];
}

HBRUSH WINAPI GetSysColorBrush(int index) {
  if (index < 0 || index >= kColorCount) return nullptr;
  HBRUSH& b = System().brushes[static_cast<size_t>(index)];
  if (!LiveBrush(b)) b = CreateSolidBrush(System().colors[static_cast<size_t>(index)]);
  return b;
}

BOOL WINAPI SetSysColors(int count, const INT* indexes, const COLORREF* colors) {
  if (count < 0 || (count > 0 && (!indexes || !colors))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  CallGuard guard;
  for (int i = 0; i < count; ++i) {
    int index = indexes[i];
    if (index < 0 || index >= kColorCount) continue;
    System().colors[static_cast<size_t>(index)] = colors[i] & 0xFFFFFF;
    DropBrush(index);
  }
  for (HWND top : TopLevelHandles()) SendMessageA(top, WM_SYSCOLORCHANGE, 0, 0);
  RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  return TRUE;
}

int WINAPI GetSystemMetrics(int index) { return Metric(index); }

UINT WINAPI GetDoubleClickTime(void) { return System().doubleClickTime; }

BOOL WINAPI SetDoubleClickTime(UINT interval) {
  System().doubleClickTime = interval ? interval : 500;
  return TRUE;
}

}  // extern "C"
