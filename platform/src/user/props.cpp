// Window properties, named by a string (held as a global atom) or by an integer atom.
#include "user/atoms.h"
#include "user/lifecycle.h"

#include <algorithm>

namespace standin::user {
namespace {

// The atom a name stands for without adding one; 0 when a string was never added.
ATOM Existing(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
  return GlobalFindAtomA(name);
}

auto FindProp(Window* w, ATOM atom) {
  return std::find_if(w->props.begin(), w->props.end(),
                      [atom](const Property& p) { return p.atom == atom; });
}

}  // namespace

void RemovePropsOf(Window* w) {
  for (const Property& p : w->props)
    if (p.ownsAtomRef) GlobalDeleteAtom(p.atom);
  w->props.clear();
}

}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" {

BOOL WINAPI SetPropA(HWND hwnd, LPCSTR name, HANDLE data) {
  Window* w = Need(hwnd);
  if (!w || !name) return FALSE;
  ATOM atom = Existing(name);
  auto it = atom ? FindProp(w, atom) : w->props.end();
  if (it != w->props.end()) {
    it->data = data;
    return TRUE;
  }
  bool isString = !IS_INTRESOURCE(name);
  if (isString) atom = GlobalAddAtomA(name);
  if (!atom) return FALSE;
  w->props.push_back(Property{atom, isString, data});
  return TRUE;
}

HANDLE WINAPI GetPropA(HWND hwnd, LPCSTR name) {
  Window* w = Lookup(hwnd);
  if (!w || !name) return nullptr;
  ATOM atom = Existing(name);
  auto it = atom ? FindProp(w, atom) : w->props.end();
  return it == w->props.end() ? nullptr : it->data;
}

HANDLE WINAPI RemovePropA(HWND hwnd, LPCSTR name) {
  Window* w = Need(hwnd);
  if (!w || !name) return nullptr;
  ATOM atom = Existing(name);
  auto it = atom ? FindProp(w, atom) : w->props.end();
  if (it == w->props.end()) return nullptr;
  HANDLE data = it->data;
  if (it->ownsAtomRef) GlobalDeleteAtom(it->atom);
  w->props.erase(it);
  return data;
}

}  // extern "C"
