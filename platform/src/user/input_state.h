// The state behind injected input, shared by the files that inject, route and report it.
#pragma once

#include "user/window.h"

#include <windows.h>

#include <array>
#include <list>
#include <optional>

namespace standin::user {

enum class Action { Move, Down, Up, Wheel, Key };

struct Event {
  Action action;
  int button = 0;  // 0 left, 1 right, 2 middle
  POINT pt{};
  DWORD time = 0;
  WORD keys = 0;  // MK_ flags after the event
  short wheel = 0;
  BYTE vk = 0, scan = 0;
  bool keyUp = false, extended = false, wasDown = false, alt = false;
  bool resolved = false, resolving = false, drop = false;
  MSG routed{};
};

struct LastClick {
  HWND hwnd = nullptr;
  int button = -1;
  bool client = false;
  DWORD time = 0;
  POINT pt{};
};

struct InputState {
  POINT cursor{-1, -1};
  std::array<BYTE, 256> async{};
  std::array<BYTE, 256> sync{};
  std::list<Event> events;  // a list: routing calls back, and references must stay valid
  HWND capture = nullptr;
  std::optional<RECT> clip;
  LastClick last;
};

InputState& Input();

inline constexpr BYTE kButtonVk[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
inline constexpr WORD kButtonMk[3] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
inline constexpr UINT kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};

// The screen, cut by ClipCursor's rectangle; and a point kept inside it.
RECT Bounds();
POINT Clamp(POINT p);
// MK_ flags of a key state.
WORD Keys(const std::array<BYTE, 256>& state);
// Presses or releases a key in a key state (toggling on a press), side keys with generic ones.
void SetKey(std::array<BYTE, 256>& state, BYTE vk, bool down);
// Appends an event; consecutive moves coalesce.
void Queue(Event e);
void MoveTo(POINT p, DWORD time);
void Button(int button, bool down, DWORD time);

}  // namespace standin::user
