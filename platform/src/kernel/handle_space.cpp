#include "kernel/handle_space.h"

#include <sys/mman.h>

#include <cstdint>
#include <deque>

namespace standin::kernel {
namespace {

// Each value sits 4 bytes into an 8-byte slot: block addresses are at least 8-aligned, so the
// two can never coincide even if the reservation failed and values were merely numbers.
constexpr std::uintptr_t kSlot = 8;
constexpr std::uintptr_t kRange = 1u << 20;

struct HandleSpace {
  std::uintptr_t base = 0;
  std::uintptr_t next = 0;  // slots below `next` have been handed out at least once
  std::deque<std::uintptr_t> released;

  HandleSpace() {
    void* range =
        mmap(nullptr, kRange, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // Without a reservation, fall back to a band of low addresses that Linux never maps.
    base = range == MAP_FAILED ? 0x1000 : reinterpret_cast<std::uintptr_t>(range);
  }
  std::uintptr_t Capacity() const {
    return base == 0x1000 ? (0x10000 - 0x1000) / kSlot : kRange / kSlot;
  }
};

HandleSpace& Space() {
  static HandleSpace space;
  return space;
}

}  // namespace

HANDLE AcquireHandleValue() {
  HandleSpace& space = Space();
  std::uintptr_t slot;
  // Fresh slots first: a released value stays unused as long as possible, which lets a later
  // use of a stale handle be recognised as such.
  if (space.next < space.Capacity()) {
    slot = space.next++;
  } else if (!space.released.empty()) {
    slot = space.released.front();
    space.released.pop_front();
  } else {
    return nullptr;
  }
  return reinterpret_cast<HANDLE>(space.base + slot * kSlot + 4);
}

void ReleaseHandleValue(HANDLE value) {
  HandleSpace& space = Space();
  space.released.push_back((reinterpret_cast<std::uintptr_t>(value) - 4 - space.base) / kSlot);
}

}  // namespace standin::kernel
