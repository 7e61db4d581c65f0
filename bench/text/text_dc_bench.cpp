// Text on a DC: a font seen before created, selected, measured with and deleted again, and a
// 40-character line drawn on a memory DC.
#include <windows.h>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

const char kLine[] = "The quick brown fox jumps over the dog 1";
static_assert(sizeof kLine == 41);

LOGFONTA Arial(LONG height) {
  LOGFONTA font;
  std::memset(&font, 0, sizeof font);
  font.lfHeight = height;
  font.lfWeight = FW_NORMAL;
  std::strcpy(font.lfFaceName, "Arial");
  return font;
}

struct MemoryDc {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ oldBitmap;
  MemoryDc(int cx, int cy) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bitmap = CreateCompatibleBitmap(screen, cx, cy);
    ReleaseDC(nullptr, screen);
    oldBitmap = SelectObject(dc, bitmap);
  }
  ~MemoryDc() {
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

void BM_CreateSelectMeasureSeenFont(benchmark::State& state) {
  MemoryDc memory(16, 16);
  const LOGFONTA font = Arial(-13);
  DeleteObject(CreateFontIndirectA(&font));  // seen once before the loop
  HFONT warm = CreateFontIndirectA(&font);
  HGDIOBJ old = SelectObject(memory.dc, warm);
  SIZE size;
  GetTextExtentPoint32A(memory.dc, kLine, 40, &size);
  SelectObject(memory.dc, old);
  DeleteObject(warm);
  for (auto _ : state) {
    HFONT created = CreateFontIndirectA(&font);
    HGDIOBJ previous = SelectObject(memory.dc, created);
    GetTextExtentPoint32A(memory.dc, kLine, 40, &size);
    benchmark::DoNotOptimize(size);
    SelectObject(memory.dc, previous);
    DeleteObject(created);
  }
}
BENCHMARK(BM_CreateSelectMeasureSeenFont);

void BM_TextOut40Characters(benchmark::State& state) {
  MemoryDc memory(400, 20);
  const LOGFONTA font = Arial(-13);
  HFONT created = CreateFontIndirectA(&font);
  HGDIOBJ old = SelectObject(memory.dc, created);
  SetBkMode(memory.dc, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(TextOutA(memory.dc, 2, 2, kLine, 40));
  SelectObject(memory.dc, old);
  DeleteObject(created);
}
BENCHMARK(BM_TextOut40Characters)->Arg(TRANSPARENT)->Arg(OPAQUE);

}  // namespace
