// The REGEDIT4 text form of a hive: what the system's registry editor imports and exports.
#pragma once

#include "registry/key_tree.h"

#include <string>
#include <string_view>

namespace standin::registry {

// The whole hive below `root` as REGEDIT4 text, each section named from `rootName`
// ("HKEY_CURRENT_USER"). Lines end in CR LF, as the editor writes them. The last line is a
// comment, the end marker, so that a file cut short at a line end can be told from a whole one.
std::string WriteRegedit4(const Key& root, std::string_view rootName);

struct ParseError {
  int line = 0;
  std::string reason;
};

// Reads REGEDIT4 text into `root`, which should be empty. Every section must lie under
// `rootName`. Empty text is an empty hive; a UTF-8 byte-order mark before the header is
// skipped. On failure `error` says where and why, and `root` holds whatever was read before
// the fault.
bool ReadRegedit4(std::string_view text, std::string_view rootName, Key& root, ParseError& error);

// True when the text's last line is the end marker that WriteRegedit4 writes.
bool EndsWithEndMarker(std::string_view text);

}  // namespace standin::registry
