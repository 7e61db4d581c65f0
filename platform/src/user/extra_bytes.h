// A class's or a window's extra bytes, read and written a WORD or a LONG at a time at any
// offset inside them. An index outside them is ERROR_INVALID_INDEX and misuse; `describe`
// names whose bytes they are in the report, and is called only then.
#pragma once

#include "core/diagnostics.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace standin::user {

template <typename Describe>
bool ExtraIndexOk(const std::vector<BYTE>& bytes, int index, int size, Describe describe) {
  if (index >= 0 && index <= static_cast<int>(bytes.size()) - size) return true;
  SetLastError(ERROR_INVALID_INDEX);
  ReportMisuse("%s: extra bytes index %d (+%d) outside 0..%d", std::string(describe()).c_str(),
               index, size, static_cast<int>(bytes.size()));
  return false;
}

// The value at `index`; 0 when it is outside.
template <typename T, typename Describe>
T ReadExtra(const std::vector<BYTE>& bytes, int index, Describe describe) {
  T value{};
  if (ExtraIndexOk(bytes, index, sizeof value, describe))
    std::memcpy(&value, bytes.data() + index, sizeof value);
  return value;
}

// Stores `value` at `index` and gives the value it replaced; 0, storing nothing, when the index
// is outside.
template <typename T, typename Describe>
T WriteExtra(std::vector<BYTE>& bytes, int index, T value, Describe describe) {
  T old{};
  if (!ExtraIndexOk(bytes, index, sizeof value, describe)) return old;
  std::memcpy(&old, bytes.data() + index, sizeof old);
  std::memcpy(bytes.data() + index, &value, sizeof value);
  return old;
}

}  // namespace standin::user
