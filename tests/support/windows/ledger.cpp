// What the test and the library made through the wrappers and have not freed yet, and the
// misuse the wrappers saw: the closing check of every test reads both.
#include "hooks.h"
#include "standin.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace hvwin {
namespace {

constexpr size_t kKinds = static_cast<size_t>(Kind::RegistryKey) + 1;

// A multiset: a window's own DC comes back from every GetDC, and each is released once.
struct Ledger {
  std::array<std::multiset<const void*>, kKinds> live;
  std::vector<std::string> misuse;
};

Ledger& State() {
  static Ledger ledger;
  return ledger;
}

std::multiset<const void*>& Live(Kind kind) { return State().live[static_cast<size_t>(kind)]; }

// Windows die with their parents and owners without a call the wrappers see.
void DropDeadWindows() {
  std::erase_if(Live(Kind::Window), [](const void* h) { return !IsWindow((HWND)h); });
}

LONG LockCount(Kind kind, const void* handle) {
  UINT flags = kind == Kind::Global ? GlobalFlags((HGLOBAL)handle) : LocalFlags((HLOCAL)handle);
  return flags == GMEM_INVALID_HANDLE ? 0 : static_cast<LONG>(flags & GMEM_LOCKCOUNT);
}

}  // namespace

void NoteMisuse(const std::string& line) { State().misuse.push_back(line); }

void Track(Kind kind, const void* handle) {
  if (handle) Live(kind).insert(handle);
}

bool Untrack(Kind kind, const void* handle) {
  auto it = Live(kind).find(handle);
  if (it == Live(kind).end()) return false;
  Live(kind).erase(it);
  return true;
}

bool IsTracked(Kind kind, const void* handle) { return Live(kind).count(handle) != 0; }

void DestroyTrackedWindows() {
  DropDeadWindows();
  std::vector<const void*> windows(Live(Kind::Window).begin(), Live(Kind::Window).end());
  // Top-level windows first: their children go with them.
  std::stable_partition(windows.begin(), windows.end(),
                        [](const void* h) { return GetParent((HWND)h) == nullptr; });
  for (const void* h : windows)
    if (IsWindow((HWND)h)) DestroyWindow((HWND)h);
  Live(Kind::Window).clear();
}

void DeleteTrackedObjects() {
  // Window DCs go with their windows; memory and display DCs are deleted.
  for (const void* h : Live(Kind::Dc))
    if (GetObjectType((HDC)h) == OBJ_MEMDC || WindowFromDC((HDC)h) == nullptr) DeleteDC((HDC)h);
  for (const void* h : Live(Kind::GdiObject)) DeleteObject((HGDIOBJ)h);
  for (const void* h : Live(Kind::Cursor)) DestroyCursor((HCURSOR)h);
  for (const void* h : Live(Kind::Icon)) DestroyIcon((HICON)h);
  for (const void* h : Live(Kind::RegistryKey)) RegCloseKey((HKEY)h);
}

void ForgetAll() { State() = Ledger{}; }

}  // namespace hvwin

using hvwin::Kind;

extern "C" {

void StandinGetCounts(StandinCounts* counts) {
  *counts = StandinCounts{};
  hvwin::DropDeadWindows();
  auto size = [](Kind kind) { return static_cast<LONG>(hvwin::Live(kind).size()); };
  counts->globalBlocks = size(Kind::Global);
  counts->localBlocks = size(Kind::Local);
  counts->heapBlocks = size(Kind::Heap);
  for (Kind kind : {Kind::Global, Kind::Local})
    for (const void* h : hvwin::Live(kind)) counts->locksHeld += hvwin::LockCount(kind, h);
  counts->windows = size(Kind::Window);
  counts->dcs = size(Kind::Dc);
  for (const void* h : hvwin::Live(Kind::GdiObject)) {
    ++counts->gdiObjects;
    switch (GetObjectType((HGDIOBJ)h)) {
      case OBJ_PEN:
      case OBJ_EXTPEN: ++counts->pens; break;
      case OBJ_BRUSH: ++counts->brushes; break;
      case OBJ_FONT: ++counts->fonts; break;
      case OBJ_BITMAP: ++counts->bitmaps; break;
      case OBJ_REGION: ++counts->regions; break;
      case OBJ_PAL: ++counts->palettes; break;
    }
  }
  counts->cursors = size(Kind::Cursor);
  counts->icons = size(Kind::Icon);
  counts->registryKeys = size(Kind::RegistryKey);
}

int StandinMisuseCount(void) { return static_cast<int>(hvwin::State().misuse.size()); }

LPCSTR StandinMisuse(int index) {
  auto& misuse = hvwin::State().misuse;
  if (index < 0 || index >= static_cast<int>(misuse.size())) return "";
  return misuse[index].c_str();
}

LONG StandinRegistryOpenKeys(void) {
  return static_cast<LONG>(hvwin::Live(Kind::RegistryKey).size());
}

}  // extern "C"
