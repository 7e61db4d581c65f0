// GDI raster speed beside raw pixman and memcpy on the same sizes, in one run, so the ratios
// can be read straight off the report (items are pixels).
#include <windows.h>
#include <standin.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A memory DC with its own bitmap, made fresh for each benchmark.
struct Canvas {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
  Canvas(int w, int h, int bits) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateBitmap(w, h, 1, static_cast<UINT>(bits), nullptr);
    old = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

void Pixels(benchmark::State& state, int side) {
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(side) * side);
}

void GdiSrcCopy(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  Canvas src(n, n, 32), dst(n, n, 32);
  for (auto _ : state) BitBlt(dst.dc, 0, 0, n, n, src.dc, 0, 0, SRCCOPY);
  Pixels(state, n);
}

void PixmanBlt(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  std::vector<uint32_t> src(static_cast<size_t>(n) * n, 0x123456), dst(static_cast<size_t>(n) * n);
  for (auto _ : state) pixman_blt(src.data(), dst.data(), n, n, 32, 32, 0, 0, 0, 0, n, n);
  Pixels(state, n);
}

void PixmanCompositeSrc(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  std::vector<uint32_t> src(static_cast<size_t>(n) * n, 0x123456), dst(static_cast<size_t>(n) * n);
  pixman_image_t* s = pixman_image_create_bits(PIXMAN_x8r8g8b8, n, n, src.data(), n * 4);
  pixman_image_t* d = pixman_image_create_bits(PIXMAN_x8r8g8b8, n, n, dst.data(), n * 4);
  for (auto _ : state)
    pixman_image_composite32(PIXMAN_OP_SRC, s, nullptr, d, 0, 0, 0, 0, 0, 0, n, n);
  pixman_image_unref(s);
  pixman_image_unref(d);
  Pixels(state, n);
}

void Memcpy(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  std::vector<uint32_t> src(static_cast<size_t>(n) * n, 0x123456), dst(static_cast<size_t>(n) * n);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size() * 4);
    benchmark::ClobberMemory();
  }
  Pixels(state, n);
}

void GdiPatCopy(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  Canvas dst(n, n, 32);
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  HGDIOBJ old = SelectObject(dst.dc, brush);
  for (auto _ : state) PatBlt(dst.dc, 0, 0, n, n, PATCOPY);
  SelectObject(dst.dc, old);
  DeleteObject(brush);
  Pixels(state, n);
}

void PixmanFill(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  std::vector<uint32_t> dst(static_cast<size_t>(n) * n);
  for (auto _ : state) pixman_fill(dst.data(), n, 32, 0, 0, n, n, 0x0A141E);
  Pixels(state, n);
}

// The classic transparent-mask blit: where the mask is 1 the brush goes down, elsewhere the
// destination stays (D ^ (S & (P ^ D))), text black and background white on the destination.
void GdiMonoMaskBlit(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  Canvas mask(n, n, 1), dst(n, n, 32);
  std::vector<BYTE> bits(static_cast<size_t>((n + 15) / 16 * 2) * n, 0x5A);
  SetBitmapBits(mask.bitmap, static_cast<DWORD>(bits.size()), bits.data());
  HBRUSH brush = CreateSolidBrush(RGB(200, 100, 50));
  HGDIOBJ old = SelectObject(dst.dc, brush);
  SetTextColor(dst.dc, RGB(0, 0, 0));
  SetBkColor(dst.dc, RGB(255, 255, 255));
  for (auto _ : state) BitBlt(dst.dc, 0, 0, n, n, mask.dc, 0, 0, 0x00E20746);
  SelectObject(dst.dc, old);
  DeleteObject(brush);
  Pixels(state, n);
}

void PixmanA1MaskSrc(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  int maskStride = (n + 31) / 32 * 4;
  std::vector<uint32_t> maskBits(static_cast<size_t>(maskStride / 4) * n, 0x5A5A5A5A),
      dst(static_cast<size_t>(n) * n);
  pixman_image_t* m = pixman_image_create_bits(PIXMAN_a1, n, n, maskBits.data(), maskStride);
  pixman_image_t* d = pixman_image_create_bits(PIXMAN_x8r8g8b8, n, n, dst.data(), n * 4);
  pixman_color_t c{0xC8C8, 0x6464, 0x3232, 0xFFFF};
  pixman_image_t* s = pixman_image_create_solid_fill(&c);
  for (auto _ : state) pixman_image_composite32(PIXMAN_OP_SRC, s, m, d, 0, 0, 0, 0, 0, 0, n, n);
  pixman_image_unref(s);
  pixman_image_unref(m);
  pixman_image_unref(d);
  Pixels(state, n);
}

// A ternary operation with no fast path: pattern, source and destination all matter.
void GdiGenericTernary(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  Canvas src(n, n, 32), dst(n, n, 32);
  HBRUSH brush = CreateSolidBrush(RGB(0x5A, 0xA5, 0x3C));
  HGDIOBJ old = SelectObject(dst.dc, brush);
  for (auto _ : state) BitBlt(dst.dc, 0, 0, n, n, src.dc, 0, 0, 0x00B8074A);  // PSDPxax
  SelectObject(dst.dc, old);
  DeleteObject(brush);
  Pixels(state, n);
}

void GdiGenericTernaryPatterned(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  Canvas src(n, n, 32), dst(n, n, 32);
  HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(0x5A, 0xA5, 0x3C));
  HGDIOBJ old = SelectObject(dst.dc, brush);
  for (auto _ : state) BitBlt(dst.dc, 0, 0, n, n, src.dc, 0, 0, 0x00B8074A);
  SelectObject(dst.dc, old);
  DeleteObject(brush);
  Pixels(state, n);
}

void GdiColorToMono(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  Canvas src(n, n, 32), dst(n, n, 1);
  for (int i = 0; i < n; i += 3) SetPixel(src.dc, i, i, RGB(255, 255, 255));
  SetBkColor(src.dc, RGB(255, 255, 255));
  for (auto _ : state) BitBlt(dst.dc, 0, 0, n, n, src.dc, 0, 0, SRCCOPY);
  Pixels(state, n);
}

#define SIZES ->Arg(64)->Arg(512)->Arg(4096)
BENCHMARK(GdiSrcCopy) SIZES;
BENCHMARK(PixmanBlt) SIZES;
BENCHMARK(PixmanCompositeSrc) SIZES;
BENCHMARK(Memcpy) SIZES;
BENCHMARK(GdiPatCopy) SIZES;
BENCHMARK(PixmanFill) SIZES;
BENCHMARK(GdiMonoMaskBlit)->Arg(64)->Arg(512);
BENCHMARK(PixmanA1MaskSrc)->Arg(64)->Arg(512);
BENCHMARK(GdiGenericTernary)->Arg(64)->Arg(512);
BENCHMARK(GdiGenericTernaryPatterned)->Arg(512);
BENCHMARK(GdiColorToMono)->Arg(64)->Arg(512);

}  // namespace
