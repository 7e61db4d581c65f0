#include "user/paint.h"

#include "user/coords.h"
#include "user/messages.h"
#include "bridge/graphics.h"
#include "core/diagnostics.h"

namespace standin::user {
namespace {

RECT WindowRectInClient(const Window* w) {
  return OffsetClamped(w->rect, -static_cast<long long>(w->client.left),
                       -static_cast<long long>(w->client.top));
}

bool ReachesChildren(const Window* w, UINT flags) {
  if (flags & RDW_ALLCHILDREN) return true;
  return !(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN);
}

void Mark(Window* w, const Region* clientRgn, UINT flags) {
  RECT client = ClientRectLocal(w);
  Region area = clientRgn ? *clientRgn : Region(client);
  Region inClient = area;
  inClient.intersect(client);
  bool touchesFrame = false;
  if (clientRgn) {
    Region frame{WindowRectInClient(w)};
    frame.subtract(client);
    // A window without a frame still has its (empty) frame painted with its client.
    touchesFrame = frame.empty() ? !inClient.empty() : (frame.intersect(area), !frame.empty());
  } else {
    touchesFrame = true;
  }
  if (flags & (RDW_INVALIDATE | RDW_INTERNALPAINT)) BumpPaint();
  if (flags & RDW_INVALIDATE) {
    if (!inClient.empty()) {
      w->update.unite(inClient);
      if (flags & RDW_ERASE) w->eraseDue = true;
    }
    if ((flags & RDW_FRAME) && touchesFrame) w->frameDue = true;
  } else if (flags & RDW_VALIDATE) {
    if (clientRgn)
      w->update.subtract(inClient);
    else
      w->update.clear();
    if (w->update.empty()) w->eraseDue = false;
    if ((flags & RDW_NOFRAME) && touchesFrame) w->frameDue = false;
  }
  if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
  if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
  if (flags & RDW_NOERASE) w->eraseDue = false;
}

void MarkTree(Window* w, const Region* clientRgn, UINT flags, std::vector<HWND>* touched) {
  if (!IsVisibleChain(w)) return;
  Mark(w, clientRgn, flags);
  if (touched) touched->push_back(w->hwnd);
  if (!ReachesChildren(w, flags)) return;
  RECT reach = ClientRectLocal(w);
  if (clientRgn) {
    const RECT bounds = clientRgn->box();
    IntersectRect(&reach, &reach, &bounds);
  }
  for (Window* child : ChildrenMeeting(w, reach)) {
    if (!(child->style & WS_VISIBLE)) continue;
    Region part{child->rect};
    part.intersect(ClientRectLocal(w));  // children show only inside their parent's client
    if (clientRgn) part.intersect(*clientRgn);
    if (part.empty()) continue;
    part.offset(-static_cast<long long>(child->client.left),
                -static_cast<long long>(child->client.top));
    // Whatever the parent repaints over a child, the child repaints whole: frame and
    // background included, whether or not the parent erases.
    UINT childFlags = flags | ((flags & RDW_INVALIDATE) ? RDW_FRAME | RDW_ERASE : 0);
    MarkTree(child, &part, childFlags, touched);
  }
}

void EraseOne(Window* w) {
  if (!w->eraseDue || w->update.empty()) return;
  w->eraseDue = false;
  Region screen = w->update;
  POINT o = ClientOrigin(w);
  screen.offset(o.x, o.y);
  HRGN rgn = bridge::CreateRegionFromData(screen.raw());
  HDC dc = GetDCEx(w->hwnd, rgn, DCX_INTERSECTRGN | DCX_USESTYLE);
  if (rgn) DeleteObject(rgn);
  if (!dc) return;
  HWND hwnd = w->hwnd;
  if (!Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0))
    if (Window* still = Lookup(hwnd)) still->eraseDue = true;  // not erased: BeginPaint says so
  ReleaseDC(hwnd, dc);
}

void UpdateNow(HWND hwnd, bool children, bool eraseOnly) {
  Window* w = Lookup(hwnd);
  if (!w || !IsVisibleChain(w)) return;
  if (eraseOnly) {
    if (!PaintFrameIfDue(w) || !(w = Lookup(hwnd))) return;
    EraseOne(w);
  } else if (!w->update.empty() || w->internalPaint) {
    Send(w, WM_PAINT, 0, 0);  // BeginPaint paints a frame that is due
  } else if (!PaintFrameIfDue(w)) {
    return;
  }
  if (!children || !(w = Lookup(hwnd))) return;
  // In paint order, as the queue goes: from the top of the z-order down.
  std::vector<HWND> kids;
  for (Window* child : w->children) kids.push_back(child->hwnd);
  for (HWND k : kids) UpdateNow(k, children, eraseOnly);
}

// Paint order is the z-order from the top down, each window before its children.
Window* SearchPaint(Window* w, HWND filter) {
  if (!(w->style & WS_VISIBLE)) return nullptr;
  if (NeedsPaint(w) && MatchesWindowFilter(filter, w->hwnd)) return w;
  for (Window* child : w->children)
    if (Window* found = SearchPaint(child, filter)) return found;
  return nullptr;
}

// The search in paint order from `start` on: `start` and what lies in it, then every window
// that comes after it (the siblings below it and below each of its ancestors).
Window* SearchPaintFrom(Window* start, HWND filter) {
  if (Window* found = SearchPaint(start, filter)) return found;
  for (Window* node = start; node->parent; node = node->parent)
    for (Window* s = node->parent->children.Below(node); s; s = node->parent->children.Below(s))
      if (Window* found = SearchPaint(s, filter)) return found;
  return nullptr;
}

// Where the last search for a window to paint ended. Until the paint generation moves, no
// window before that one can have come to need painting, so the next search starts there:
// painting many windows in a row costs the same for each, not more for the later ones.
struct LastSearch {
  bool valid = false;
  std::uint64_t generation = 0;
  HWND filter = nullptr;
  HWND found = nullptr;  // null: nothing needed painting
};

LastSearch& Searched() {
  static LastSearch last;
  return last;
}

}  // namespace

bool MatchesWindowFilter(HWND filter, HWND hwnd) {
  if (!filter) return true;
  if (filter == reinterpret_cast<HWND>(-1)) return hwnd == nullptr;
  if (filter == hwnd) return true;
  Window* f = Lookup(filter);
  Window* w = Lookup(hwnd);
  return f && w && IsAncestor(f, w);
}

bool NeedsPaint(const Window* w) {
  return IsVisibleChain(w) && (!w->update.empty() || w->internalPaint || w->frameDue);
}

Window* FindPaintTarget(HWND filter) {
  // The desktop is not the host's: it paints itself (PaintDesktop), never through the queue.
  Window* desktop = Desktop();
  LastSearch& last = Searched();
  const std::uint64_t generation = PaintGeneration();
  Window* found = nullptr;
  Window* resume = nullptr;
  if (last.valid && last.generation == generation && last.filter == filter) {
    if (!last.found) return nullptr;
    resume = Lookup(last.found);
  }
  if (resume) {
    found = SearchPaintFrom(resume, filter);
  } else {
    for (auto it = desktop->children.begin(); it != desktop->children.end() && !found; ++it)
      found = SearchPaint(*it, filter);
  }
  last = LastSearch{true, generation, filter, found ? found->hwnd : nullptr};
  return found;
}

void PaintDesktop() {
  if (TakeScreenChange())
    Redraw(Desktop(), nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  Window* desktop = Desktop();
  if (!desktop->update.empty() || desktop->internalPaint) Send(desktop, WM_PAINT, 0, 0);
}

bool PaintFrameIfDue(Window* w) {
  if (!w->frameDue) return true;
  w->frameDue = false;
  HWND hwnd = w->hwnd;
  Send(w, WM_NCPAINT, 1, 0);
  return Lookup(hwnd) != nullptr;
}

void Redraw(Window* w, const Region* clientRgn, UINT flags, std::vector<HWND>* touched) {
  if (!w || !IsVisibleChain(w)) return;
  MarkTree(w, clientRgn, flags, touched);
  bool children = ReachesChildren(w, flags);
  if (flags & RDW_UPDATENOW)
    UpdateNow(w->hwnd, children, false);
  else if (flags & RDW_ERASENOW)
    UpdateNow(w->hwnd, children, true);
}

void EraseNow(const std::vector<HWND>& windows) {
  for (HWND h : windows) {
    Window* w = Lookup(h);
    if (!w || IsDesktop(w) || !IsVisibleChain(w) || !PaintFrameIfDue(w)) continue;
    if ((w = Lookup(h))) EraseOne(w);
  }
}

void Expose(Window* parent, const Region& screen, std::vector<HWND>* touched) {
  if (!parent || screen.empty()) return;
  Region local = screen;
  POINT o = ClientOrigin(parent);
  local.offset(-static_cast<long long>(o.x), -static_cast<long long>(o.y));
  Redraw(parent, &local, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN, touched);
}

}  // namespace standin::user
