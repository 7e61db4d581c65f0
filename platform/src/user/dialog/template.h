// Dialog templates read into one record, whichever of the two layouts (DIALOG or DIALOGEX)
// they come in. Texts are turned from UTF-16 into the ANSI code page.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin::user::dialog {

// A name in a template: absent, an ordinal, or a string.
struct TemplateName {
  bool present = false;
  WORD ordinal = 0;  // nonzero when the name is an ordinal
  std::string text;
};

struct ItemTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  DWORD id = 0;
  TemplateName cls;
  TemplateName title;
  std::vector<BYTE> creationData;  // with its leading size WORD, as WM_CREATE receives it
};

struct DialogTemplate {
  bool extended = false;
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  TemplateName menu;
  TemplateName cls;
  std::string title;
  bool hasFont = false;
  WORD pointSize = 0;
  WORD weight = 0;  // DIALOGEX only; 0 for the default
  BYTE italic = 0;
  BYTE charset = DEFAULT_CHARSET;
  std::string face;
  std::vector<ItemTemplate> items;
};

// A template in memory carries no length of its own; one from a resource has its size.
constexpr size_t kUnknownSize = SIZE_MAX;

// Reads a template; nothing when it is malformed or runs past `limit` bytes.
std::optional<DialogTemplate> ReadTemplate(const void* data, size_t limit);

// The class name an item asks for: its string, or the standard class an ordinal stands for
// (empty for an ordinal the stand-in has no class for).
std::string ItemClassName(const ItemTemplate& item);

}  // namespace standin::user::dialog
