#include "kernel/loaded_objects.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>

namespace standin::kernel {

std::string ExecutablePath() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

std::vector<LoadedObject> LoadedObjects() {
  std::vector<LoadedObject> objects;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) -> int {
        auto& list = *static_cast<std::vector<LoadedObject>*>(data);
        LoadedObject object;
        std::uintptr_t lowest = UINTPTR_MAX;
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          if (segment.p_type == PT_LOAD && segment.p_vaddr < lowest) lowest = segment.p_vaddr;
          if (segment.p_type == PT_NOTE)
            object.notes.emplace_back(
                reinterpret_cast<const std::byte*>(info->dlpi_addr + segment.p_vaddr),
                segment.p_memsz);
        }
        if (lowest == UINTPTR_MAX) return 0;
        // The mapping starts at the page that holds the first loadable segment.
        std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        object.base = (info->dlpi_addr + lowest) & ~(page - 1);
        object.isExecutable = list.empty();
        object.path = object.isExecutable ? ExecutablePath()
                                          : std::string(info->dlpi_name ? info->dlpi_name : "");
        list.push_back(std::move(object));
        return 0;
      },
      &objects);
  return objects;
}

void* SymbolOf(const LoadedObject& object, const char* name) {
  void* handle = object.isExecutable ? dlopen(nullptr, RTLD_LAZY)
                                     : dlopen(object.path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return nullptr;
  void* symbol = dlsym(handle, name);
  dlclose(handle);
  // dlsym also searches the object's dependencies; only a definition inside it counts.
  Dl_info where;
  if (!symbol || !dladdr(symbol, &where) ||
      reinterpret_cast<std::uintptr_t>(where.dli_fbase) != object.base)
    return nullptr;
  return symbol;
}

}  // namespace standin::kernel
