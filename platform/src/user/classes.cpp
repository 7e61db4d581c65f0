#include "user/classes.h"

#include "user/atoms.h"
#include "user/controls/standard.h"
#include "user/extra_bytes.h"
#include "user/reset.h"
#include "user/window.h"
#include "core/diagnostics.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

namespace standin::user {
namespace {

struct ClassState {
  std::vector<std::unique_ptr<WindowClass>> classes;
  std::set<std::pair<std::string, UINT>> failing;  // lower-case name, fault kind
};

ClassState& Classes() {
  static ClassState state;
  return state;
}

std::string Lower(const char* s) {
  std::string out(s ? s : "");
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

HINSTANCE Normalize(HINSTANCE module) { return module ? module : GetModuleHandleA(nullptr); }

bool Matches(const WindowClass& c, LPCSTR name) {
  if (IS_INTRESOURCE(name)) return c.atom == static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
  return NameEquals(c.name, name);
}

bool IsGlobal(const WindowClass& c) { return c.system || (c.style & CS_GLOBALCLASS); }

// The module's own class, or with `anyScope` also a global or system class.
WindowClass* Find(LPCSTR name, HINSTANCE module, bool anyScope) {
  if (!name) return nullptr;
  if (anyScope) controls::RegisterStandardClasses();
  auto& list = Classes().classes;
  for (auto& c : list)
    if (!IsGlobal(*c) && c->module == module && Matches(*c, name)) return c.get();
  if (!anyScope) return nullptr;
  for (auto& c : list)
    if (IsGlobal(*c) && !c->system && Matches(*c, name)) return c.get();
  for (auto& c : list)
    if (c->system && Matches(*c, name)) return c.get();
  return nullptr;
}

WindowClass* ClassOf(HWND hwnd) {
  Window* w = Need(hwnd);
  return w ? w->cls : nullptr;
}

ATOM Register(const WNDCLASSEXA& wc) {
  if (!wc.lpszClassName || (!IS_INTRESOURCE(wc.lpszClassName) && !*wc.lpszClassName) ||
      wc.cbClsExtra < 0 || wc.cbWndExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string name;
  if (IS_INTRESOURCE(wc.lpszClassName)) {
    if (!AtomName(AtomTable::User, static_cast<ATOM>(reinterpret_cast<uintptr_t>(wc.lpszClassName)),
                  &name)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
  } else {
    name = wc.lpszClassName;
  }
  if (ShouldFail(STANDIN_FAULT_REGISTERCLASS) ||
      ClassFaultArmed(name, STANDIN_FAULT_REGISTERCLASS)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  HINSTANCE module = Normalize(wc.hInstance);
  bool global = wc.style & CS_GLOBALCLASS;
  for (auto& c : Classes().classes) {
    if (c->system || !NameEquals(c->name, name.c_str())) continue;
    if (c->module == module || (global && IsGlobal(*c))) {
      SetLastError(ERROR_CLASS_ALREADY_EXISTS);
      return 0;
    }
  }
  auto c = std::make_unique<WindowClass>();
  c->atom = AddAtom(AtomTable::User, name.c_str());
  c->name = name;
  c->module = module;
  c->style = wc.style;
  c->proc = wc.lpfnWndProc;
  c->clsExtra = wc.cbClsExtra;
  c->wndExtra = wc.cbWndExtra;
  c->icon = wc.hIcon;
  c->iconSm = wc.hIconSm;
  c->cursor = wc.hCursor;
  c->background = wc.hbrBackground;
  if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) {
    c->menuNameText = wc.lpszMenuName;
    c->menuName = nullptr;
  } else {
    c->menuName = wc.lpszMenuName;
  }
  c->extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
  ATOM atom = c->atom;
  Classes().classes.push_back(std::move(c));
  return atom;
}

void FillInfo(const WindowClass& c, WNDCLASSEXA* out) {
  out->style = c.style;
  out->lpfnWndProc = c.proc;
  out->cbClsExtra = c.clsExtra;
  out->cbWndExtra = c.wndExtra;
  out->hInstance = c.system ? nullptr : c.module;
  out->hIcon = c.icon;
  out->hIconSm = c.iconSm;
  out->hCursor = c.cursor;
  out->hbrBackground = c.background;
  out->lpszMenuName = c.menuNameText.empty() ? c.menuName : c.menuNameText.c_str();
  out->lpszClassName = c.name.c_str();
}

// Names the class in a report of misused extra bytes.
auto Whose(const WindowClass* c) {
  return [c] { return "class \"" + c->name + "\""; };
}

}  // namespace

bool NameEquals(const std::string& a, const char* b) { return b && strcasecmp(a.c_str(), b) == 0; }

WindowClass* FindClassForCreate(LPCSTR name, HINSTANCE module) {
  return Find(name, Normalize(module), true);
}

WindowClass* RegisterSystemClass(const char* name, UINT style, WNDPROC proc, HBRUSH background) {
  for (auto& c : Classes().classes)
    if (c->system && NameEquals(c->name, name)) return c.get();
  auto c = std::make_unique<WindowClass>();
  c->atom = AddAtom(AtomTable::User, name);
  c->name = name;
  c->system = true;
  c->style = style | CS_GLOBALCLASS;
  c->proc = proc;
  c->background = background;
  c->cursor = LoadCursorA(nullptr, IDC_ARROW);
  Classes().classes.push_back(std::move(c));
  return Classes().classes.back().get();
}

bool ClassFaultArmed(const std::string& name, UINT kind) {
  return Classes().failing.count({Lower(name.c_str()), kind}) != 0;
}

void ResetClasses() {
  auto& list = Classes().classes;
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& c) { return !c->system; }),
             list.end());
  Classes().failing.clear();
}

}  // namespace standin::user

using namespace standin::user;

extern "C" {

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
  if (!wc) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  WNDCLASSEXA ex{sizeof ex,         wc->style,        wc->lpfnWndProc,   wc->cbClsExtra,
                 wc->cbWndExtra,    wc->hInstance,    wc->hIcon,         wc->hCursor,
                 wc->hbrBackground, wc->lpszMenuName, wc->lpszClassName, nullptr};
  return Register(ex);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc) {
  if (!wc || wc->cbSize != sizeof(WNDCLASSEXA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return Register(*wc);
}

BOOL WINAPI UnregisterClassA(LPCSTR name, HINSTANCE module) {
  WindowClass* c = Find(name, Normalize(module), false);
  if (!c) {
    // A global class is unregistered through the module that registered it.
    for (auto& g : Classes().classes)
      if (!g->system && IsGlobal(*g) && g->module == Normalize(module) && Matches(*g, name))
        c = g.get();
  }
  if (!c) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  if (c->liveWindows > 0) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  auto& list = Classes().classes;
  list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
             list.end());
  return TRUE;
}

BOOL WINAPI GetClassInfoExA(HINSTANCE module, LPCSTR name, LPWNDCLASSEXA out) {
  WindowClass* c = Find(name, Normalize(module), true);
  if (!c || !out) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  FillInfo(*c, out);
  return c->atom;
}

BOOL WINAPI GetClassInfoA(HINSTANCE module, LPCSTR name, LPWNDCLASSA out) {
  WNDCLASSEXA ex{};
  if (!out || !GetClassInfoExA(module, name, &ex)) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  *out = WNDCLASSA{ex.style, ex.lpfnWndProc, ex.cbClsExtra,    ex.cbWndExtra,   ex.hInstance,
                   ex.hIcon, ex.hCursor,     ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
  return TRUE;
}

DWORD WINAPI GetClassLongA(HWND hwnd, int index) {
  WindowClass* c = ClassOf(hwnd);
  if (!c) return 0;
  switch (index) {
    case GCL_HBRBACKGROUND: return reinterpret_cast<DWORD>(c->background);
    case GCL_HCURSOR: return reinterpret_cast<DWORD>(c->cursor);
    case GCL_HICON: return reinterpret_cast<DWORD>(c->icon);
    case GCL_HICONSM: return reinterpret_cast<DWORD>(c->iconSm);
    case GCL_HMODULE: return reinterpret_cast<DWORD>(c->system ? nullptr : c->module);
    case GCL_CBWNDEXTRA: return static_cast<DWORD>(c->wndExtra);
    case GCL_CBCLSEXTRA: return static_cast<DWORD>(c->clsExtra);
    case GCL_WNDPROC: return reinterpret_cast<DWORD>(c->proc);
    case GCL_STYLE: return c->style;
    case GCW_ATOM: return c->atom;
    case GCL_MENUNAME:
      return reinterpret_cast<DWORD>(c->menuNameText.empty() ? c->menuName
                                                             : c->menuNameText.c_str());
    default: break;
  }
  return ReadExtra<DWORD>(c->extra, index, Whose(c));
}

DWORD WINAPI SetClassLongA(HWND hwnd, int index, LONG value) {
  WindowClass* c = ClassOf(hwnd);
  if (!c) return 0;
  // The fields have negative indexes; an unknown one was reported by GetClassLongA.
  if (index >= 0) return WriteExtra<DWORD>(c->extra, index, static_cast<DWORD>(value), Whose(c));
  DWORD old = GetClassLongA(hwnd, index);
  switch (index) {
    case GCL_HBRBACKGROUND: c->background = reinterpret_cast<HBRUSH>(value); return old;
    case GCL_HCURSOR: c->cursor = reinterpret_cast<HCURSOR>(value); return old;
    case GCL_HICON: c->icon = reinterpret_cast<HICON>(value); return old;
    case GCL_HICONSM: c->iconSm = reinterpret_cast<HICON>(value); return old;
    case GCL_HMODULE: c->module = reinterpret_cast<HINSTANCE>(value); return old;
    case GCL_WNDPROC: c->proc = reinterpret_cast<WNDPROC>(value); return old;
    case GCL_STYLE: c->style = static_cast<UINT>(value); return old;
    case GCL_MENUNAME:
      c->menuName = reinterpret_cast<LPCSTR>(value);
      c->menuNameText.clear();
      return old;
    case GCL_CBWNDEXTRA:
    case GCL_CBCLSEXTRA:
      // The sizes of allocated extra bytes cannot change afterwards.
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    default: return old;
  }
}

WORD WINAPI GetClassWord(HWND hwnd, int index) {
  WindowClass* c = ClassOf(hwnd);
  if (!c) return 0;
  if (index == GCW_ATOM) return c->atom;
  return ReadExtra<WORD>(c->extra, index, Whose(c));
}

WORD WINAPI SetClassWord(HWND hwnd, int index, WORD value) {
  WindowClass* c = ClassOf(hwnd);
  return c ? WriteExtra<WORD>(c->extra, index, value, Whose(c)) : 0;
}

int WINAPI GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  WindowClass* c = ClassOf(hwnd);
  if (!c || !buffer || size <= 0) return 0;
  int n = std::min(static_cast<int>(c->name.size()), size - 1);
  std::memcpy(buffer, c->name.data(), static_cast<size_t>(n));
  buffer[n] = 0;
  return n;
}

void StandinFailClass(LPCSTR className, UINT kind) {
  if (!className || (kind != STANDIN_FAULT_REGISTERCLASS && kind != STANDIN_FAULT_CREATEWINDOW)) {
    standin::ReportMisuse(
        "StandinFailClass: needs a class name and STANDIN_FAULT_REGISTERCLASS or "
        "STANDIN_FAULT_CREATEWINDOW (got kind %u)",
        kind);
    return;
  }
  Classes().failing.insert({Lower(className), kind});
}

}  // extern "C"
