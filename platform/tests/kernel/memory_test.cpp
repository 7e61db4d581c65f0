// Global, local and heap memory: handles against addresses, lock counts, misuse and faults.
#include "desktop_test.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace {

using MemoryTest = hvtest::DesktopTest;

std::string MisuseLine(int index) { return StandinMisuse(index) ? StandinMisuse(index) : "(none)"; }

TEST_F(MemoryTest, MovableBlockIsAHandleThatLocksToAZeroedAddress) {
  HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 66);
  ASSERT_NE(handle, nullptr);
  auto* first = static_cast<unsigned char*>(GlobalLock(handle));
  ASSERT_NE(first, nullptr);
  EXPECT_NE(static_cast<void*>(first), handle) << "a movable block's handle is not its address";
  for (int i = 0; i < 66; ++i) ASSERT_EQ(first[i], 0) << "byte " << i;
  EXPECT_EQ(GlobalSize(handle), 66u);
  EXPECT_EQ(GlobalHandle(first), handle);

  // A second lock gives the same address; the count shows in GlobalFlags and the counts.
  EXPECT_EQ(GlobalLock(handle), first);
  EXPECT_EQ(GlobalFlags(handle) & GMEM_LOCKCOUNT, 2u);
  StandinCounts counts;
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.globalBlocks, 1);
  EXPECT_EQ(counts.locksHeld, 2);

  // Still locked after the first unlock (nonzero); unlocked after the second (zero, no error).
  EXPECT_TRUE(GlobalUnlock(handle));
  SetLastError(ERROR_INVALID_DATA);
  EXPECT_FALSE(GlobalUnlock(handle));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
  EXPECT_EQ(GlobalFree(handle), nullptr);
}

TEST_F(MemoryTest, FixedBlockIsItsOwnAddressWithoutLockCount) {
  HGLOBAL block = GlobalAlloc(GPTR, 16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalLock(block), block);
  EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 0u);
  EXPECT_TRUE(GlobalUnlock(block)) << "unlocking a fixed block has no effect and succeeds";
  EXPECT_EQ(GlobalHandle(block), block);
  EXPECT_EQ(static_cast<unsigned char*>(block)[15], 0);
  EXPECT_EQ(GlobalFree(block), nullptr);

  HLOCAL local = LocalAlloc(LPTR, 8);
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(LocalLock(local), local);
  EXPECT_EQ(LocalFree(local), nullptr);
}

TEST_F(MemoryTest, LocalBlocksFollowTheSameModelAndAreCountedApart) {
  HLOCAL handle = LocalAlloc(LHND, 0x42);
  ASSERT_NE(handle, nullptr);
  void* address = LocalLock(handle);
  ASSERT_NE(address, nullptr);
  EXPECT_NE(address, handle);
  StandinCounts counts;
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.localBlocks, 1);
  EXPECT_EQ(counts.globalBlocks, 0);
  EXPECT_EQ(counts.locksHeld, 1);
  EXPECT_FALSE(LocalUnlock(handle));
  EXPECT_EQ(LocalFree(handle), nullptr);
}

TEST_F(MemoryTest, ReAllocKeepsContentsZeroesGrowthAndDiscards) {
  HGLOBAL handle = GlobalAlloc(GMEM_MOVEABLE, 4);
  std::memcpy(GlobalLock(handle), "abcd", 4);
  GlobalUnlock(handle);
  ASSERT_EQ(GlobalReAlloc(handle, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT), handle) << "a movable block keeps its handle";
  auto* bytes = static_cast<char*>(GlobalLock(handle));
  EXPECT_EQ(std::memcmp(bytes, "abcd", 4), 0);
  EXPECT_EQ(bytes[4095], 0);
  EXPECT_EQ(bytes[4], 0);
  // Locked and not allowed to move: growing fails and the block stays as it was.
  EXPECT_EQ(GlobalReAlloc(handle, 1 << 20, 0), nullptr);
  EXPECT_EQ(GlobalSize(handle), 4096u);
  GlobalUnlock(handle);

  // Reallocating to nothing discards: the handle lives on, a lock gives nothing.
  EXPECT_EQ(GlobalDiscard(handle), handle);
  EXPECT_TRUE(GlobalFlags(handle) & GMEM_DISCARDED);
  EXPECT_EQ(GlobalSize(handle), 0u);
  EXPECT_EQ(GlobalLock(handle), nullptr);
  ASSERT_EQ(GlobalReAlloc(handle, 8, GMEM_MOVEABLE), handle);
  EXPECT_NE(GlobalLock(handle), nullptr);
  GlobalUnlock(handle);
  GlobalFree(handle);

  // A movable block of no bytes starts out discarded.
  HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(GlobalLock(empty), nullptr);
  EXPECT_TRUE(GlobalFlags(empty) & GMEM_DISCARDED);
  GlobalFree(empty);

  // A fixed block that must move to grow comes back at a new address.
  HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 8);
  std::memcpy(fixed, "12345678", 8);
  EXPECT_EQ(GlobalReAlloc(fixed, 1 << 16, 0), nullptr) << "a fixed block grows in place only";
  HGLOBAL moved = GlobalReAlloc(fixed, 1 << 16, GMEM_MOVEABLE);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(std::memcmp(moved, "12345678", 8), 0);
  EXPECT_EQ(GlobalSize(moved), 1u << 16);
  GlobalFree(moved);
}

TEST_F(MemoryTest, MisuseIsReportedLineByLine) {
  HGLOBAL handle = GlobalAlloc(GHND, 10);
  void* address = GlobalLock(handle);
  GlobalUnlock(handle);
  EXPECT_FALSE(GlobalUnlock(handle));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
  EXPECT_EQ(GlobalFree(address), address) << "an address is not a movable block's handle";
  GlobalLock(handle);
  EXPECT_EQ(GlobalFree(handle), nullptr) << "a locked block is freed even so";
  EXPECT_EQ(GlobalFree(handle), handle);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  HLOCAL local = LocalAlloc(LHND, 4);
  EXPECT_EQ(GlobalLock(local), nullptr);
  LocalFree(local);
  int stray = 0;
  EXPECT_EQ(HeapFree(GetProcessHeap(), 0, &stray), FALSE);

  const char* expected[] = {"GlobalUnlock: block", "GlobalFree: ", "GlobalFree: block", "GlobalFree: global block",
                            "GlobalLock: ", "HeapFree: "};
  const char* detail[] = {"is not locked", "address of a movable block", "freed while locked (lock count 1)",
                          "already freed", "is a local block", "not a block of the process heap"};
  ASSERT_EQ(StandinMisuseCount(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(MisuseLine(i).rfind(expected[i], 0), 0u) << MisuseLine(i);
    EXPECT_NE(MisuseLine(i).find(detail[i]), std::string::npos) << MisuseLine(i);
  }
  expectedMisuse = 6;
}

TEST_F(MemoryTest, NullHandlesFailQuietly) {
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
  EXPECT_EQ(GlobalLock(nullptr), nullptr);
  EXPECT_FALSE(GlobalUnlock(nullptr));
  EXPECT_EQ(LocalLock(nullptr), nullptr);
  EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, nullptr));
}

TEST_F(MemoryTest, InjectedFaultsFailOneAllocationOfTheirKind) {
  struct Case {
    UINT kind;
    int skip;
  } cases[] = {{STANDIN_FAULT_GLOBALALLOC, 0}, {STANDIN_FAULT_LOCALALLOC, 1}, {STANDIN_FAULT_HEAPALLOC, 2}};
  for (const Case& c : cases) {
    StandinFailNext(c.kind, c.skip);
    void* kept[3] = {};
    int failedAt = -1;
    for (int i = 0; i < 3; ++i) {
      if (c.kind == STANDIN_FAULT_GLOBALALLOC) kept[i] = GlobalAlloc(GHND, 8);
      if (c.kind == STANDIN_FAULT_LOCALALLOC) kept[i] = LocalAlloc(LHND, 8);
      if (c.kind == STANDIN_FAULT_HEAPALLOC) kept[i] = HeapAlloc(GetProcessHeap(), 0, 8);
      if (!kept[i] && failedAt < 0) failedAt = i;
    }
    EXPECT_EQ(failedAt, c.skip) << "fault kind " << c.kind;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_FALSE(StandinFaultPending());
    for (void* block : kept) {
      if (c.kind == STANDIN_FAULT_GLOBALALLOC) GlobalFree(block);
      if (c.kind == STANDIN_FAULT_LOCALALLOC) LocalFree(block);
      if (c.kind == STANDIN_FAULT_HEAPALLOC) HeapFree(GetProcessHeap(), 0, block);
    }
  }
}

TEST_F(MemoryTest, HeapBlocksGrowShrinkAndZero) {
  HANDLE heap = GetProcessHeap();
  auto* block = static_cast<char*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, 3));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block[2], 0);
  std::memcpy(block, "xyz", 3);
  EXPECT_EQ(HeapSize(heap, 0, block), 3u);
  EXPECT_EQ(HeapReAlloc(heap, HEAP_REALLOC_IN_PLACE_ONLY, block, 100), nullptr);
  auto* grown = static_cast<char*>(HeapReAlloc(heap, HEAP_ZERO_MEMORY, block, 100));
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(std::memcmp(grown, "xyz", 3), 0);
  EXPECT_EQ(grown[99], 0);
  EXPECT_EQ(HeapReAlloc(heap, 0, grown, 1), grown) << "shrinking stays in place";
  EXPECT_EQ(HeapSize(heap, 0, grown), 1u);
  StandinCounts counts;
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.heapBlocks, 1);
  EXPECT_TRUE(HeapFree(heap, 0, grown));
}

TEST_F(MemoryTest, ResetFreesWhatIsLeftAndLeakCheckSeesIt) {
  HGLOBAL global = GlobalAlloc(GHND, 1);
  GlobalLock(global);
  LocalAlloc(LHND, 1);
  HeapAlloc(GetProcessHeap(), 0, 1);
  std::string report = hvtest::DescribeLeaksAndMisuse();
  EXPECT_NE(report.find("global blocks: 1"), std::string::npos) << report;
  EXPECT_NE(report.find("local blocks: 1"), std::string::npos) << report;
  EXPECT_NE(report.find("heap blocks: 1"), std::string::npos) << report;
  EXPECT_NE(report.find("locks held: 1"), std::string::npos) << report;
  StandinReset();
  EXPECT_EQ(hvtest::DescribeLeaksAndMisuse(), "");
}

}  // namespace
