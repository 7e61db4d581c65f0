// Internal steps of creation, destruction, placement and activation shared between files.
#pragma once

#include "user/window.h"

namespace standin::user {

// SetWindowPos with every message; false when the window is gone or is the desktop.
bool PlaceWindow(Window* w, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// A flag of PlaceWindow's own, never passed on: the window has a new parent, so it moved even
// where its place in its parent is the same.
constexpr UINT kPlaceReparented = 0x40000000;

// WM_SIZE (the client size, SIZE_RESTORED) and WM_MOVE (the client origin) as a window gets
// them at creation, or at its first showing for a top-level window.
void SendSizeAndMove(Window* w);

// WM_GETMINMAXINFO with the defaults filled in (maximized over the screen with its border
// outside it, the system's tracking limits); the window may be gone afterwards.
MINMAXINFO AskMinMax(Window* w);
// A size held within the tracking limits; a minimum above the maximum gives way to it.
SIZE WithinTrackSize(const MINMAXINFO& info, int cx, int cy);

// Activates a top-level window (null: none), with WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP.
void Activate(Window* top, int how);
// After the active window is hidden or destroyed: the owner or the next visible top-level.
void ActivateNext(Window* leaving);
// Moves the focus away from a subtree that is being hidden or destroyed.
void FocusLeaves(Window* w);
// Forgets every reference to a window that is going (focus, activation, capture, timers).
void ForgetFocus(Window* w);
void ForgetInput(Window* w);
void KillTimersOf(HWND hwnd);
void RemovePropsOf(Window* w);
// After WM_NCDESTROY: forgets every reference to the window and frees its record.
void ReleaseRecord(Window* w);

// Invalidates, with erasing, what a window uncovered: `screen` in screen coordinates, handed
// to `parent` and its children.
void Expose(Window* parent, const Region& screen, std::vector<HWND>* touched = nullptr);

}  // namespace standin::user
