// Registry names: how they compare, how long they may be, and how a subkey path splits.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace standin::registry {

// Documented limits, in characters without the terminator.
inline constexpr size_t kMaxKeyNameLength = 255;
inline constexpr size_t kMaxValueNameLength = 16383;

// Key and value names compare without regard to case. The narrow calls speak the Western
// ANSI code page, so its accented letters fold as well as A to Z.
char FoldChar(char c);
std::string Fold(std::string_view name);
bool SameName(std::string_view a, std::string_view b);

// A subkey argument split at its backslashes. A trailing backslash is allowed; a leading one,
// or two in a row, make the path malformed (ERROR_BAD_PATHNAME), and a component longer than
// the limit is ERROR_INVALID_PARAMETER.
struct SplitPath {
  LONG error = ERROR_SUCCESS;
  std::vector<std::string> components;
};
SplitPath SplitSubKey(LPCSTR subKey);

// True when the name can be written into a REGEDIT4 line: no line breaks.
bool FitsOnOneLine(std::string_view name);

}  // namespace standin::registry
