#include "user/window.h"

#include "user/coords.h"

#include "bridge/graphics.h"
#include "bridge/window_surface.h"
#include "core/diagnostics.h"

#include <algorithm>

namespace standin::user {
namespace {

struct Slot {
  std::uint16_t generation = 0;
  std::unique_ptr<Window> window;
};

struct WindowTable {
  std::vector<Slot> slots{1};  // slot 0 is never used: its handles would be null
  std::vector<std::unique_ptr<Window>> graveyard;
  int depth = 0;
  Window* desktop = nullptr;
  std::uint64_t layout = 1;
  bool screenChanged = false;
};

WindowTable& Table() {
  static WindowTable table;
  return table;
}

LRESULT CALLBACK DesktopProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return DefWindowProcA(hwnd, msg, wp, lp);
}

void FreeGraveyard() {
  WindowTable& t = Table();
  if (t.depth == 0) t.graveyard.clear();
}

const Registration counting([] {
  OnCount([](StandinCounts& c) { c.windows += LiveWindowCount(); });
});

}  // namespace

Window* AllocateWindow() {
  WindowTable& t = Table();
  size_t index = 1;
  while (index < t.slots.size() && t.slots[index].window) ++index;
  if (index == t.slots.size()) {
    if (index > 0xFFFF) return nullptr;
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index];
  slot.generation = static_cast<std::uint16_t>(slot.generation % 0x7FFF + 1);
  slot.window = std::make_unique<Window>();
  slot.window->hwnd = reinterpret_cast<HWND>(
      static_cast<uintptr_t>((static_cast<std::uint32_t>(slot.generation) << 16) | index));
  BumpLayout();
  return slot.window.get();
}

Window* Lookup(HWND hwnd) {
  auto value = reinterpret_cast<uintptr_t>(hwnd);
  size_t index = value & 0xFFFF;
  auto generation = static_cast<std::uint16_t>(value >> 16);
  WindowTable& t = Table();
  if (value == 0 || index == 0 || index >= t.slots.size()) return nullptr;
  Slot& slot = t.slots[index];
  if (!slot.window || slot.generation != generation) return nullptr;
  return slot.window.get();
}

Window* Need(HWND hwnd) {
  Window* w = Lookup(hwnd);
  if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return w;
}

void ReleaseWindow(Window* w) {
  WindowTable& t = Table();
  UnlinkChild(w);
  size_t index = reinterpret_cast<uintptr_t>(w->hwnd) & 0xFFFF;
  w->dead = true;
  t.graveyard.push_back(std::move(t.slots[index].window));
  BumpLayout();
  FreeGraveyard();
}

Window* Desktop() {
  WindowTable& t = Table();
  if (!t.desktop) {
    WindowClass* cls = RegisterSystemClass("#32769", 0, DesktopProc,
                                           reinterpret_cast<HBRUSH>(COLOR_BACKGROUND + 1));
    Window* w = AllocateWindow();
    w->cls = cls;
    w->proc = cls->proc;
    w->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    w->created = true;
    t.desktop = w;
  }
  SIZE screen = bridge::ScreenSize();
  RECT r{0, 0, screen.cx, screen.cy};
  if (!EqualRect(&r, &t.desktop->rect)) {
    // A new screen size clears the framebuffer: everything repaints.
    t.screenChanged = !IsRectEmpty(&t.desktop->rect);
    t.desktop->rect = r;
    t.desktop->client = r;
    // The desktop starts, and restarts after a resize, with everything to paint.
    t.desktop->update = Region(RECT{0, 0, screen.cx, screen.cy});
    t.desktop->eraseDue = true;
    BumpLayout();
  }
  return t.desktop;
}

bool TakeScreenChange() {
  Desktop();
  bool changed = Table().screenChanged;
  Table().screenChanged = false;
  return changed;
}

bool IsDesktop(const Window* w) { return w && w == Table().desktop; }

int LiveWindowCount() {
  int n = 0;
  for (const Slot& s : Table().slots)
    if (s.window && !IsDesktop(s.window.get())) ++n;
  return n;
}

std::vector<HWND> TopLevelHandles() {
  std::vector<HWND> out;
  for (Window* w : Desktop()->children) out.push_back(w->hwnd);
  return out;
}

CallGuard::CallGuard() { ++Table().depth; }
CallGuard::~CallGuard() {
  --Table().depth;
  FreeGraveyard();
}

void LinkChild(Window* parent, Window* child, Window* after) {
  child->parent = parent;
  auto& list = parent->children;
  auto pos = list.begin();
  if (after) {
    auto it = std::find(list.begin(), list.end(), after);
    pos = it == list.end() ? list.end() : it + 1;
  } else if (IsDesktop(parent) && !(child->exStyle & WS_EX_TOPMOST)) {
    // Ordinary top-level windows go below every topmost one.
    while (pos != list.end() && ((*pos)->exStyle & WS_EX_TOPMOST)) ++pos;
  }
  list.insert(pos, child);
  BumpLayout();
}

void UnlinkChild(Window* child) {
  if (!child->parent) return;
  auto& list = child->parent->children;
  list.erase(std::remove(list.begin(), list.end(), child), list.end());
  child->parent = nullptr;
  BumpLayout();
}

bool IsTopLevel(const Window* w) { return w && w->parent && IsDesktop(w->parent); }
bool IsChildStyle(const Window* w) { return w && !IsTopLevel(w) && !IsDesktop(w); }

Window* TopLevelOf(Window* w) {
  while (w && w->parent && !IsDesktop(w->parent)) w = w->parent;
  return w;
}

bool IsAncestor(const Window* ancestor, const Window* w) {
  for (const Window* p = w ? w->parent : nullptr; p; p = p->parent)
    if (p == ancestor) return true;
  return false;
}

bool IsVisibleChain(const Window* w) {
  for (; w; w = w->parent)
    if (!(w->style & WS_VISIBLE)) return false;
  return true;
}

bool IsEnabledChain(const Window* w) {
  for (; w && !IsDesktop(w); w = w->parent)
    if (w->style & WS_DISABLED) return false;
  return true;
}

POINT ClientOrigin(const Window* w) {
  POINT p{0, 0};
  for (; w; w = w->parent) p = OffsetClamped(p, w->client.left, w->client.top);
  return p;
}

RECT ScreenRect(const Window* w) {
  POINT o = w->parent ? ClientOrigin(w->parent) : POINT{0, 0};
  return OffsetClamped(w->rect, o.x, o.y);
}

RECT ClientScreenRect(const Window* w) {
  POINT o = w->parent ? ClientOrigin(w->parent) : POINT{0, 0};
  return OffsetClamped(w->client, o.x, o.y);
}

RECT ClientRectLocal(const Window* w) { return RECT{0, 0, WidthOf(w->client), HeightOf(w->client)}; }

void BumpLayout() { ++Table().layout; }

}  // namespace standin::user

namespace standin::bridge {
std::uint64_t WindowLayoutGeneration() {
  user::Desktop();  // follows a change of screen size
  return user::Table().layout;
}
}  // namespace standin::bridge
