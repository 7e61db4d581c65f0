// The window record and the handle table. A handle carries a generation above its slot index,
// so a destroyed window's handle stays invalid after its slot is reused (unless a test asks
// for handles to be reused, as Windows may).
#pragma once

#include "user/classes.h"
#include "core/region.h"
#include "user/sibling_grid.h"

#include <windows.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace standin::user {

struct Property {
  ATOM atom;         // global atom for string names (referenced), or the integer atom
  bool ownsAtomRef;  // a string name added a reference to the global atom
  HANDLE data;
};

struct Window;

// A window's children in z-order, topmost first. Each child knows its place in the list and
// carries an order key (larger above), so that taking a child out, putting it in beside
// another, finding its neighbours and telling which of two siblings is above cost the same
// however many siblings there are.
class ChildList {
 public:
  using List = std::list<Window*>;

  List::const_iterator begin() const { return list_.begin(); }
  List::const_iterator end() const { return list_.end(); }
  List::const_reverse_iterator rbegin() const { return list_.rbegin(); }
  List::const_reverse_iterator rend() const { return list_.rend(); }
  bool empty() const { return list_.empty(); }
  size_t size() const { return list_.size(); }
  Window* front() const { return list_.front(); }
  Window* back() const { return list_.back(); }

  // Puts `w` just above `below` (null: at the bottom).
  void Insert(Window* w, Window* below);
  void Remove(Window* w);
  // The sibling just above or just below `w`, or null.
  Window* Above(const Window* w) const;
  Window* Below(const Window* w) const;

 private:
  void Renumber();
  List list_;
};

// How the client area changed in the SetWindowPos whose WM_WINDOWPOSCHANGED is being sent.
struct PositionNote {
  bool pending = false;
  bool clientSized = false;
  bool clientMoved = false;
};

struct Window {
  HWND hwnd = nullptr;
  WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  Window* parent = nullptr;  // the desktop for top-level windows; null for the desktop
  Window* owner = nullptr;   // top-level windows only
  ChildList children;
  ChildList::List::iterator place{};  // in the parent's list
  std::uint64_t zKey = 0;             // order among siblings, larger above
  int ownedCount = 0;                 // top-level windows this one owns
  std::unique_ptr<SiblingGrid> grid;  // where the children lie, once there are many
  RECT gridRect{};                    // the rectangle the parent's grid has for this window
  std::uint32_t gridStamp = 0;        // the last grid query that handed this window out
  RECT rect{};                        // whole window, in the parent's client coordinates
  RECT client{};                      // client area, in the parent's client coordinates
  RECT normal{};                      // restored rectangle while minimised or maximised
  UINT_PTR id = 0;                    // child id, or the menu handle of a top-level window
  HINSTANCE instance = nullptr;
  std::string text;
  HICON smallIcon = nullptr;  // WM_SETICON's, for the caption
  HICON bigIcon = nullptr;
  std::vector<BYTE> extra;
  LONG userData = 0;
  std::vector<Property> props;

  Region update;  // client coordinates
  bool eraseDue = false;
  bool frameDue = false;
  bool internalPaint = false;
  int paintsThisPump = 0;
  PositionNote positionNote;

  bool created = false;   // WM_NCCREATE accepted
  bool complete = false;  // CreateWindowExA finished: the parents were told
  bool bitsStale =
      false;             // placed without redrawing: what shows of it on the screen is not its own
  bool sizeDue = false;  // a top-level window made hidden: WM_SIZE and WM_MOVE at its first showing
  bool destroying = false;  // DestroyWindow under way
  bool dead = false;        // handle released; the record waits to be freed
};

// Live window behind a handle, or null (destroyed, never created, or a reused slot).
Window* Lookup(HWND hwnd);
// As Lookup, and sets ERROR_INVALID_WINDOW_HANDLE when there is none.
Window* Need(HWND hwnd);

// The desktop window, its rectangle kept equal to the screen's.
Window* Desktop();
// True once after the screen changed size (the queue then repaints everything).
bool TakeScreenChange();
bool IsDesktop(const Window* w);

// Allocates a record and its handle; the caller links it into the tree.
Window* AllocateWindow();
// Unlinks the record from the tree and invalidates its handle; freed when no call is active.
void ReleaseWindow(Window* w);
// StandinReuseWindowHandles: whether a new window in a freed slot takes the handle it had.
void ReuseWindowHandles(bool reuse);
// Live windows (desktop excluded), for counting and reset.
int LiveWindowCount();
std::vector<HWND> TopLevelHandles();

// Called around every public entry that can call back into window procedures, so records of
// windows destroyed meanwhile are freed only when the outermost call returns.
struct CallGuard {
  CallGuard();
  ~CallGuard();
  CallGuard(const CallGuard&) = delete;
  CallGuard& operator=(const CallGuard&) = delete;
};

// Tree and geometry helpers.
void LinkChild(Window* parent, Window* child, Window* after);  // after: null = top
void UnlinkChild(Window* child);
// Sets the window's rectangle (in its parent's client coordinates), keeping the parent's grid.
void SetWindowRect(Window* w, const RECT& r);
// The children of `parent` whose rectangles may meet `area` (its client coordinates), topmost
// first: every child for a parent with few, the grid's candidates for one with many. Callers
// still test each against its rectangle.
std::vector<Window*> ChildrenMeeting(const Window* parent, const RECT& area);
// Sets a top-level window's owner (null: none), keeping the owner's count of owned windows.
void SetOwner(Window* w, Window* owner);
bool IsChildStyle(const Window* w);  // WS_CHILD and not the desktop's direct child
bool IsTopLevel(const Window* w);
Window* TopLevelOf(Window* w);
bool IsAncestor(const Window* ancestor, const Window* w);
bool IsVisibleChain(const Window* w);
bool IsEnabledChain(const Window* w);
POINT ClientOrigin(const Window* w);  // screen position of the client's (0, 0)
RECT ScreenRect(const Window* w);
RECT ClientScreenRect(const Window* w);
RECT ClientRectLocal(const Window* w);  // {0, 0, width, height}

// Changes whenever geometry, z-order, visibility or style change anywhere.
void BumpLayout();
// Changes with the layout and whenever a window may have come to need painting.
std::uint64_t PaintGeneration();
void BumpPaint();

}  // namespace standin::user
