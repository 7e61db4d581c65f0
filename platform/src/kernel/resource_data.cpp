#include "kernel/resource_data.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace standin::kernel {
namespace {

std::uint32_t Read32(const std::byte* at) {
  std::uint32_t value;
  std::memcpy(&value, at, 4);
  return value;
}

std::uint16_t Read16(const std::byte* at) {
  std::uint16_t value;
  std::memcpy(&value, at, 2);
  return value;
}

constexpr size_t Align4(size_t n) { return (n + 3) & ~size_t{3}; }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// A type or name field of a resource header: 0xFFFF and an ordinal, or a UTF-16 string ending
// in a zero. Advances `at`; nothing when the field runs past `end`.
std::optional<ResourceId> ReadId(const std::byte*& at, const std::byte* end) {
  if (end - at < 2) return std::nullopt;
  ResourceId id;
  if (Read16(at) == 0xFFFF) {
    if (end - at < 4) return std::nullopt;
    id.id = Read16(at + 2);
    at += 4;
    return id;
  }
  for (;;) {
    if (end - at < 2) return std::nullopt;
    std::uint16_t unit = Read16(at);
    at += 2;
    if (!unit) break;
    id.name.push_back(unit < 0x80 ? Upper(static_cast<char>(unit)) : '?');
  }
  return id;
}

}  // namespace

std::string ResourceId::Describe() const {
  return name.empty() ? "#" + std::to_string(id) : "\"" + name + "\"";
}

std::optional<ResourceId> ResourceIdFrom(LPCSTR text) {
  if (!text) return std::nullopt;
  ResourceId id;
  if (IS_INTRESOURCE(text)) {
    id.id = LOWORD(reinterpret_cast<ULONG_PTR>(text));
    if (!id.id) return std::nullopt;
    return id;
  }
  if (text[0] == '#' && text[1]) {
    char* end = nullptr;
    unsigned long value = std::strtoul(text + 1, &end, 10);
    if (*end == '\0' && value > 0 && value <= 0xFFFF) {
      id.id = static_cast<WORD>(value);
      return id;
    }
  }
  for (const char* c = text; *c; ++c) id.name.push_back(Upper(*c));
  return id;
}

std::vector<Resource> ParseResFile(std::span<const std::byte> image) {
  std::vector<Resource> resources;
  const std::byte* at = image.data();
  const std::byte* end = image.data() + image.size();
  while (end - at >= 32) {
    std::uint32_t dataSize = Read32(at);
    std::uint32_t headerSize = Read32(at + 4);
    if (headerSize < 32 || headerSize > static_cast<size_t>(end - at) ||
        dataSize > static_cast<size_t>(end - at) - headerSize)
      break;  // a damaged file: keep what was read so far
    const std::byte* field = at + 8;
    const std::byte* headerEnd = at + headerSize;
    auto type = ReadId(field, headerEnd);
    auto name = type ? ReadId(field, headerEnd) : std::nullopt;
    field = at + Align4(static_cast<size_t>(field - at));
    // DataVersion, MemoryFlags, LanguageId, Version, Characteristics follow the names.
    if (type && name && headerEnd - field >= 16 && !(type->name.empty() && type->id == 0)) {
      Resource resource;
      resource.type = *type;
      resource.name = *name;
      resource.language = Read16(field + 6);
      resource.data = at + headerSize;
      resource.size = dataSize;
      resources.push_back(std::move(resource));
    }
    size_t advance = headerSize + Align4(dataSize);
    if (advance > static_cast<size_t>(end - at)) break;
    at += advance;
  }
  return resources;
}

std::vector<Resource> ResourcesInNotes(std::span<const std::byte> notes) {
  std::vector<Resource> resources;
  const std::byte* at = notes.data();
  const std::byte* end = notes.data() + notes.size();
  while (end - at >= 12) {
    std::uint32_t nameSize = Read32(at);
    std::uint32_t descSize = Read32(at + 4);
    std::uint32_t type = Read32(at + 8);
    const std::byte* name = at + 12;
    if (Align4(nameSize) > static_cast<size_t>(end - name)) break;
    const std::byte* desc = name + Align4(nameSize);
    if (Align4(descSize) > static_cast<size_t>(end - desc)) break;
    if (type == kResourceNoteType && nameSize == sizeof kResourceNoteOwner &&
        std::memcmp(name, kResourceNoteOwner, nameSize) == 0) {
      auto found = ParseResFile({desc, descSize});
      for (auto& resource : found) resources.push_back(std::move(resource));
    }
    at = desc + Align4(descSize);
  }
  return resources;
}

}  // namespace standin::kernel
