#include "user/window.h"

#include "user/coords.h"

#include "bridge/graphics.h"
#include "bridge/window_surface.h"
#include "core/diagnostics.h"

#include <algorithm>
#include <functional>
#include <queue>

namespace standin::user {
namespace {

struct Slot {
  std::uint16_t generation = 0;
  std::unique_ptr<Window> window;
};

struct WindowTable {
  std::vector<Slot> slots{1};  // slot 0 is never used: its handles would be null
  // Free slots, lowest first: a new window takes the lowest free slot, as it always has.
  std::priority_queue<size_t, std::vector<size_t>, std::greater<>> freeSlots;
  int live = 0;  // records in the slots, the desktop's included
  bool reuseHandles = false;  // a freed slot's next window gets the handle it had
  std::vector<std::unique_ptr<Window>> graveyard;
  int depth = 0;
  Window* desktop = nullptr;
  std::uint64_t layout = 1;
  std::uint64_t paint = 1;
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

// Keys start in the middle of the range, a wide gap apart, so that many windows fit above and
// below and between any two before the list must be renumbered.
constexpr std::uint64_t kMiddleKey = std::uint64_t{1} << 63;
constexpr std::uint64_t kKeyGap = std::uint64_t{1} << 24;
// A parent with this many children keeps a grid of where they lie.
constexpr size_t kGridThreshold = 16;

}  // namespace

void ChildList::Insert(Window* w, Window* below) {
  const auto at = below ? below->place : list_.end();
  const Window* above = at == list_.begin() ? nullptr : *std::prev(at);
  w->place = list_.insert(at, w);
  const std::uint64_t high = above ? above->zKey : ~std::uint64_t{0};
  const std::uint64_t low = below ? below->zKey : 0;
  if (!above && !below) {
    w->zKey = kMiddleKey;
  } else if (!above && high - low > kKeyGap) {
    w->zKey = low + kKeyGap;
  } else if (!below && high - low > kKeyGap) {
    w->zKey = high - kKeyGap;
  } else if (high - low >= 2) {
    w->zKey = low + (high - low) / 2;
  } else {
    Renumber();
  }
}

void ChildList::Remove(Window* w) { list_.erase(w->place); }

Window* ChildList::Above(const Window* w) const {
  return w->place == list_.begin() ? nullptr : *std::prev(List::const_iterator(w->place));
}

Window* ChildList::Below(const Window* w) const {
  auto next = std::next(List::const_iterator(w->place));
  return next == list_.end() ? nullptr : *next;
}

void ChildList::Renumber() {
  std::uint64_t key = kMiddleKey + kKeyGap * (list_.size() / 2);
  for (Window* w : list_) {
    w->zKey = key;
    key -= kKeyGap;
  }
}

Window* AllocateWindow() {
  WindowTable& t = Table();
  size_t index = t.slots.size();
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.top();
    t.freeSlots.pop();
  } else {
    if (index > 0xFFFF) return nullptr;
    t.slots.emplace_back();
  }
  ++t.live;
  Slot& slot = t.slots[index];
  if (!t.reuseHandles || slot.generation == 0)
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
  // Windows it still owns (released without being destroyed first) are owned by no one now.
  // Owned windows are always top-level.
  if (w->ownedCount > 0 && Table().desktop)
    for (Window* other : Table().desktop->children)
      if (other->owner == w) SetOwner(other, nullptr);
  SetOwner(w, nullptr);
  UnlinkChild(w);
  size_t index = reinterpret_cast<uintptr_t>(w->hwnd) & 0xFFFF;
  w->dead = true;
  --t.live;
  t.freeSlots.push(index);
  t.graveyard.push_back(std::move(t.slots[index].window));
  BumpLayout();
  FreeGraveyard();
}

// The desktop as the screen is now: most calls find it made and of the screen's size.
Window* Desktop() {
  WindowTable& t = Table();
  const SIZE now = bridge::ScreenSize();
  if (t.desktop && t.desktop->rect.left == 0 && t.desktop->rect.top == 0 &&
      t.desktop->rect.right == now.cx && t.desktop->rect.bottom == now.cy)
    return t.desktop;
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

int LiveWindowCount() { return Table().live - (Table().desktop ? 1 : 0); }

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
  ChildList& list = parent->children;
  Window* below = nullptr;
  if (after) {
    below = list.Below(after);
  } else {
    auto pos = list.begin();
    // Ordinary top-level windows go below every topmost one.
    if (IsDesktop(parent) && !(child->exStyle & WS_EX_TOPMOST))
      while (pos != list.end() && ((*pos)->exStyle & WS_EX_TOPMOST)) ++pos;
    below = pos == list.end() ? nullptr : *pos;
  }
  list.Insert(child, below);
  if (parent->grid) {
    parent->grid->Add(child);
  } else if (list.size() >= kGridThreshold) {
    parent->grid = std::make_unique<SiblingGrid>();
    for (Window* c : list) parent->grid->Add(c);
  }
  BumpLayout();
}

void UnlinkChild(Window* child) {
  if (!child->parent) return;
  if (child->parent->grid) child->parent->grid->Remove(child);
  child->parent->children.Remove(child);
  child->parent = nullptr;
  BumpLayout();
}

void SetWindowRect(Window* w, const RECT& r) {
  SiblingGrid* grid = w->parent ? w->parent->grid.get() : nullptr;
  if (grid) grid->Remove(w);
  w->rect = r;
  if (grid) grid->Add(w);
}

std::vector<Window*> ChildrenMeeting(const Window* parent, const RECT& area) {
  if (!parent->grid) return std::vector<Window*>(parent->children.begin(), parent->children.end());
  std::vector<Window*> found;
  parent->grid->Candidates(area, found);
  std::sort(found.begin(), found.end(),
            [](const Window* a, const Window* b) { return a->zKey > b->zKey; });
  return found;
}

void SetOwner(Window* w, Window* owner) {
  if (w->owner) --w->owner->ownedCount;
  w->owner = owner;
  if (owner) ++owner->ownedCount;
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

RECT ClientRectLocal(const Window* w) {
  return RECT{0, 0, WidthOf(w->client), HeightOf(w->client)};
}

void ReuseWindowHandles(bool reuse) { Table().reuseHandles = reuse; }

void BumpLayout() {
  ++Table().layout;
  ++Table().paint;
}

std::uint64_t PaintGeneration() { return Table().paint; }
void BumpPaint() { ++Table().paint; }

}  // namespace standin::user

extern "C" void StandinReuseWindowHandles(BOOL reuse) {
  standin::user::ReuseWindowHandles(reuse != FALSE);
}

namespace standin::bridge {
const std::uint64_t* WindowLayoutCounter() { return &user::Table().layout; }
void ScreenRemade() { user::BumpLayout(); }
}  // namespace standin::bridge
