// TranslateMessage: key presses become WM_CHAR (WM_SYSCHAR with Alt) on a US keyboard layout.
#include "user/messages.h"

namespace standin::user {
namespace {

// The character a virtual key gives, or 0.
char CharFor(UINT vk) {
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool caps = GetKeyState(VK_CAPITAL) & 1;
  bool control = GetKeyState(VK_CONTROL) < 0;
  if (vk >= 'A' && vk <= 'Z') {
    if (control) return static_cast<char>(vk - 'A' + 1);
    return static_cast<char>((shift != caps) ? vk : vk - 'A' + 'a');
  }
  if (control) return 0;
  if (vk >= '0' && vk <= '9') return shift ? ")!@#$%^&*("[vk - '0'] : static_cast<char>(vk);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return static_cast<char>('0' + vk - VK_NUMPAD0);
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case 0xBA: return shift ? ':' : ';';
    case 0xBB: return shift ? '+' : '=';
    case 0xBC: return shift ? '<' : ',';
    case 0xBD: return shift ? '_' : '-';
    case 0xBE: return shift ? '>' : '.';
    case 0xBF: return shift ? '?' : '/';
    case 0xC0: return shift ? '~' : '`';
    case 0xDB: return shift ? '{' : '[';
    case 0xDC: return shift ? '|' : '\\';
    case 0xDD: return shift ? '}' : ']';
    case 0xDE: return shift ? '"' : '\'';
    default: return 0;
  }
}

}  // namespace
}  // namespace standin::user

extern "C" BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  char c = standin::user::CharFor(static_cast<UINT>(msg->wParam));
  if (!c) return FALSE;
  UINT out = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  standin::user::PostToQueue(msg->hwnd, out, static_cast<unsigned char>(c), msg->lParam);
  return TRUE;
}
