// Resources of a module: identifiers, records, and the reading of compiled resource (.res)
// data as the build embeds it in an ELF note.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace standin::kernel {

// A resource type or name: an integer id, or a string kept in upper case because the
// platform compares these without regard to case.
struct ResourceId {
  WORD id = 0;
  std::string name;

  bool operator==(const ResourceId&) const = default;
  std::string Describe() const;
};

// From MAKEINTRESOURCE(id), "#id" or a name; nothing for a null pointer or id 0.
std::optional<ResourceId> ResourceIdFrom(LPCSTR text);

struct Resource {
  ResourceId type;
  ResourceId name;
  WORD language = 0;
  const void* data = nullptr;
  DWORD size = 0;
  std::vector<std::byte> owned;  // the copy behind `data` for resources added at run time
};

// The owner name of the ELF note that carries a module's compiled resources.
inline constexpr char kResourceNoteOwner[] = "Win32Res";
inline constexpr std::uint32_t kResourceNoteType = 1;

// The compiled resources inside a PT_NOTE segment's contents (none if it holds no such note).
// The records point into `notes`, which must stay mapped.
std::vector<Resource> ResourcesInNotes(std::span<const std::byte> notes);
// The records of a .res file image.
std::vector<Resource> ParseResFile(std::span<const std::byte> image);

}  // namespace standin::kernel
