#include "user/atoms.h"

#include "core/diagnostics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

namespace standin::user {
namespace {

struct AtomEntry {
  std::string name;
  int references = 0;
};

struct AtomState {
  std::map<ATOM, AtomEntry> global;
  std::map<ATOM, AtomEntry> user;  // never shrinks: class and message numbers stay stable
};

AtomState& Atoms() {
  static AtomState state;
  return state;
}

std::map<ATOM, AtomEntry>& TableOf(AtomTable t) {
  return t == AtomTable::Global ? Atoms().global : Atoms().user;
}

// An integer atom given as MAKEINTATOM or as "#<decimal>"; 0 when `name` is a real string.
ATOM IntegerAtom(LPCSTR name, bool* isInteger) {
  *isInteger = true;
  if (IS_INTRESOURCE(name)) return static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
  if (name[0] == '#' && name[1]) {
    char* end = nullptr;
    unsigned long v = std::strtoul(name + 1, &end, 10);
    if (*end == 0 && v < 0xC000) return static_cast<ATOM>(v);
  }
  *isInteger = false;
  return 0;
}

ATOM Search(std::map<ATOM, AtomEntry>& table, LPCSTR name) {
  for (auto& [atom, entry] : table)
    if (strcasecmp(entry.name.c_str(), name) == 0) return atom;
  return 0;
}

}  // namespace

ATOM AddAtom(AtomTable t, LPCSTR name) {
  if (!name) return 0;
  bool isInteger;
  ATOM integer = IntegerAtom(name, &isInteger);
  if (isInteger) return integer;
  if (!*name || std::strlen(name) > 255) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto& table = TableOf(t);
  ATOM atom = Search(table, name);
  if (!atom) {
    atom = 0xC000;
    while (table.count(atom)) {
      if (atom == 0xFFFF) return 0;
      ++atom;
    }
    table[atom].name = name;
  }
  ++table[atom].references;
  return atom;
}

ATOM FindAtom(AtomTable t, LPCSTR name) {
  if (!name) return 0;
  bool isInteger;
  ATOM integer = IntegerAtom(name, &isInteger);
  if (isInteger) return integer;
  ATOM atom = Search(TableOf(t), name);
  if (!atom) SetLastError(ERROR_FILE_NOT_FOUND);
  return atom;
}

bool DeleteAtom(AtomTable t, ATOM atom) {
  if (atom < 0xC000) return true;
  auto& table = TableOf(t);
  auto it = table.find(atom);
  if (it == table.end()) return false;
  if (--it->second.references <= 0 && t == AtomTable::Global) table.erase(it);
  return true;
}

bool AtomName(AtomTable t, ATOM atom, std::string* out) {
  if (atom == 0) return false;
  if (atom < 0xC000) {
    *out = "#" + std::to_string(atom);
    return true;
  }
  auto& table = TableOf(t);
  auto it = table.find(atom);
  if (it == table.end()) return false;
  *out = it->second.name;
  return true;
}

}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" {

ATOM WINAPI GlobalAddAtomA(LPCSTR lpString) { return AddAtom(AtomTable::Global, lpString); }
ATOM WINAPI GlobalFindAtomA(LPCSTR lpString) { return FindAtom(AtomTable::Global, lpString); }

ATOM WINAPI GlobalDeleteAtom(ATOM nAtom) {
  // Zero on success, the atom itself on failure.
  return DeleteAtom(AtomTable::Global, nAtom) ? 0 : nAtom;
}

UINT WINAPI GlobalGetAtomNameA(ATOM nAtom, LPSTR lpBuffer, int nSize) {
  std::string name;
  if (!lpBuffer || nSize <= 0 || !AtomName(AtomTable::Global, nAtom, &name)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = std::min(name.size(), static_cast<size_t>(nSize - 1));
  std::memcpy(lpBuffer, name.data(), n);
  lpBuffer[n] = 0;
  return static_cast<UINT>(n);
}

UINT WINAPI RegisterWindowMessageA(LPCSTR lpString) {
  if (!lpString || IS_INTRESOURCE(lpString) || !*lpString) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return AddAtom(AtomTable::User, lpString);
}

}  // extern "C"

namespace standin::user {
void ResetGlobalAtoms() { Atoms().global.clear(); }
}  // namespace standin::user
