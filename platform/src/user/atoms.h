// Atom tables: the global one (GlobalAddAtomA, property names) and the window manager's own
// (class names and registered window messages share it, numbered from 0xC000).
#pragma once

#include <windows.h>

#include <string>

namespace standin::user {

enum class AtomTable { Global, User };

// Adds a reference to `name` (a string, "#<number>" or an integer atom), returning its atom.
ATOM AddAtom(AtomTable table, LPCSTR name);
ATOM FindAtom(AtomTable table, LPCSTR name);
bool DeleteAtom(AtomTable table, ATOM atom);
bool AtomName(AtomTable table, ATOM atom, std::string* out);

}  // namespace standin::user

namespace standin::user {
void ResetGlobalAtoms();
}
