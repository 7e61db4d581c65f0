// Window longs and words, including the extra bytes (bounds-checked: an index outside them
// is ERROR_INVALID_INDEX and misuse), and the window text through WM_SETTEXT / WM_GETTEXT.
#include "user/extra_bytes.h"
#include "user/messages.h"

#include <cstdio>
#include <string>

namespace standin::user {
namespace {

// Names the window in a report of misused extra bytes.
auto Whose(const Window* w) {
  return [w] {
    char text[160];
    std::snprintf(text, sizeof text, "window %p (class \"%s\")", static_cast<void*>(w->hwnd),
                  w->cls->name.c_str());
    return std::string(text);
  };
}

void ChangeStyle(Window* w, int index, DWORD value) {
  STYLESTRUCT ss{index == GWL_STYLE ? w->style : w->exStyle, value};
  HWND hwnd = w->hwnd;
  Send(w, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
  if (!(w = Lookup(hwnd))) return;
  if (index == GWL_STYLE)
    w->style = ss.styleNew;
  else
    w->exStyle = ss.styleNew;
  BumpLayout();
  Send(w, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
}

}  // namespace
}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" {

LONG WINAPI GetWindowLongA(HWND hwnd, int index) {
  Window* w = Need(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG>(w->proc);
    case GWL_HINSTANCE: return reinterpret_cast<LONG>(w->instance);
    case GWL_HWNDPARENT:
      return reinterpret_cast<LONG>(IsChildStyle(w) ? w->parent->hwnd
                                    : w->owner      ? w->owner->hwnd
                                                    : nullptr);
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    case GWL_USERDATA: return w->userData;
    case GWL_ID: return static_cast<LONG>(w->id);
    default: break;
  }
  return ReadExtra<LONG>(w->extra, index, Whose(w));
}

LONG WINAPI SetWindowLongA(HWND hwnd, int index, LONG value) {
  CallGuard guard;
  Window* w = Need(hwnd);
  if (!w) return 0;
  // The fields have negative indexes; an unknown one was reported by GetWindowLongA.
  if (index >= 0) return WriteExtra<LONG>(w->extra, index, value, Whose(w));
  LONG old = GetWindowLongA(hwnd, index);
  switch (index) {
    case GWL_WNDPROC:
      if (!value) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      w->proc = reinterpret_cast<WNDPROC>(value);
      return old;
    case GWL_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); return old;
    case GWL_HWNDPARENT:
      if (IsTopLevel(w)) {
        Window* owner = Lookup(reinterpret_cast<HWND>(value));
        SetOwner(w, owner ? TopLevelOf(owner) : nullptr);
      }
      return old;
    case GWL_STYLE:
    case GWL_EXSTYLE: ChangeStyle(w, index, static_cast<DWORD>(value)); return old;
    case GWL_USERDATA: w->userData = value; return old;
    case GWL_ID: w->id = static_cast<UINT_PTR>(value); return old;
    default: return old;
  }
}

WORD WINAPI GetWindowWord(HWND hwnd, int index) {
  Window* w = Need(hwnd);
  if (!w) return 0;
  if (index == GWL_ID) return static_cast<WORD>(w->id);
  return ReadExtra<WORD>(w->extra, index, Whose(w));
}

WORD WINAPI SetWindowWord(HWND hwnd, int index, WORD value) {
  Window* w = Need(hwnd);
  if (!w) return 0;
  if (index == GWL_ID) {
    WORD old = static_cast<WORD>(w->id);
    w->id = value;
    return old;
  }
  return WriteExtra<WORD>(w->extra, index, value, Whose(w));
}

BOOL WINAPI SetWindowTextA(HWND hwnd, LPCSTR text) {
  Window* w = Need(hwnd);
  if (!w) return FALSE;
  return Send(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int WINAPI GetWindowTextA(HWND hwnd, LPSTR buffer, int size) {
  if (buffer && size > 0) buffer[0] = 0;
  Window* w = Need(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  return static_cast<int>(
      Send(w, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int WINAPI GetWindowTextLengthA(HWND hwnd) {
  Window* w = Need(hwnd);
  return w ? static_cast<int>(Send(w, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

}  // extern "C"
