#include "registry/names.h"

#include <array>

namespace standin::registry {

namespace {

constexpr char FoldByRule(unsigned char u) {
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 0x20);
  // Windows-1252: the accented small letters sit 0x20 above their capitals, except the
  // division sign; four more pairs live in the 0x80 row.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
  switch (u) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return static_cast<char>(u);
  }
}

// Every name of every lookup is folded, so the rule is applied once per byte value.
constexpr std::array<char, 256> kFolded = [] {
  std::array<char, 256> table{};
  for (int u = 0; u < 256; ++u)
    table[static_cast<size_t>(u)] = FoldByRule(static_cast<unsigned char>(u));
  return table;
}();

}  // namespace

char FoldChar(char c) { return kFolded[static_cast<unsigned char>(c)]; }

std::string Fold(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = FoldChar(c);
  return folded;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldChar(a[i]) != FoldChar(b[i])) return false;
  return true;
}

SplitPath SplitSubKey(LPCSTR subKey) {
  SplitPath result;
  if (!subKey || !*subKey) return result;
  std::string_view rest(subKey);
  if (rest.front() == '\\') {
    result.error = ERROR_BAD_PATHNAME;
    return result;
  }
  while (!rest.empty()) {
    const size_t slash = rest.find('\\');
    const std::string_view part = rest.substr(0, slash);
    if (part.empty()) {
      result.error = ERROR_BAD_PATHNAME;
      return result;
    }
    if (part.size() > kMaxKeyNameLength) {
      result.error = ERROR_INVALID_PARAMETER;
      return result;
    }
    result.components.emplace_back(part);
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return result;
}

bool FitsOnOneLine(std::string_view name) {
  return name.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace standin::registry
