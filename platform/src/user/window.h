// The window record and the handle table. A handle carries a generation above its slot index,
// so a destroyed window's handle stays invalid after its slot is reused.
#pragma once

#include "user/classes.h"
#include "user/region.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace standin::user {

struct Property {
  ATOM atom;           // global atom for string names (referenced), or the integer atom
  bool ownsAtomRef;    // a string name added a reference to the global atom
  HANDLE data;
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
  std::vector<Window*> children;  // z-order, topmost first
  RECT rect{};    // whole window, in the parent's client coordinates
  RECT client{};  // client area, in the parent's client coordinates
  RECT normal{};  // restored rectangle while minimised or maximised
  UINT_PTR id = 0;  // child id, or the menu handle of a top-level window
  HINSTANCE instance = nullptr;
  std::string text;
  std::vector<BYTE> extra;
  LONG userData = 0;
  std::vector<Property> props;

  Region update;  // client coordinates
  bool eraseDue = false;
  bool frameDue = false;
  bool internalPaint = false;
  int paintsThisPump = 0;
  PositionNote positionNote;

  bool created = false;     // WM_NCCREATE accepted
  bool complete = false;    // CreateWindowExA finished: the parents were told
  bool sizeDue = false;     // a top-level window made hidden: WM_SIZE and WM_MOVE at its first showing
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

}  // namespace standin::user
