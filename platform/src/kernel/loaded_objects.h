// The ELF objects mapped into the process, as the module calls see them: where each starts (its
// module handle), its file, and the notes that may carry compiled resources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace standin::kernel {

struct LoadedObject {
  std::uintptr_t base = 0;  // lowest mapped address: the module handle
  std::string path;         // absolute where the loader knows it
  bool isExecutable = false;
  std::vector<std::span<const std::byte>> notes;  // the contents of its PT_NOTE segments
};

// Every object now mapped, the executable first.
std::vector<LoadedObject> LoadedObjects();

// The executable's own path (from /proc/self/exe).
std::string ExecutablePath();

// A symbol defined in the object at `base` itself (not in one it depends on), or null.
void* SymbolOf(const LoadedObject& object, const char* name);

}  // namespace standin::kernel
