// The bitmap toolkit's whole-image operations on screen-format bitmaps, each beside the same
// work done directly with pixman on a plain x8r8g8b8 buffer: recolouring one colour,
// exchanging two, and the embossed disabled image. The pixman side finds the colours with a
// loop of its own (pixman has no colour comparison) and paints through a8 masks.
#include <hvctrl32.h>

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kKey = RGB(128, 0, 128);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kHighlight = RGB(255, 255, 255);

uint32_t ToPixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// Stripes of red, green, blue and the key colour, a few pixels wide, so every colour is
// spread over the whole image.
uint32_t StripePixel(int x, int y) {
  static const COLORREF stripes[] = {kRed, kGreen, kBlue, kKey};
  return ToPixel(stripes[((x + y) / 3) % 4]);
}

// A picture for the disabled image: scattered blocks of several colours on a face ground.
uint32_t PicturePixel(int x, int y) {
  if ((x / 7 + y / 5) % 3 != 0 && (x % 7) < 5 && (y % 5) < 4) return StripePixel(x, y);
  return ToPixel(kFace);
}

void FillPixels(std::vector<uint32_t>& pixels, int size, uint32_t (*pixel)(int, int)) {
  pixels.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) pixels[static_cast<size_t>(y) * size + x] = pixel(x, y);
}

// A screen-format bitmap holding the pattern, written with SetBitmapBits after checking that
// the screen format is the 32-bit one the pattern is laid out in.
HBITMAP MakeBitmap(benchmark::State& state, int size, uint32_t (*pixel)(int, int)) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
  ReleaseDC(nullptr, screen);
  BITMAP bm{};
  GetObjectA(bitmap, sizeof(bm), &bm);
  if (bm.bmBitsPixel != 32 || bm.bmWidthBytes != size * 4) {
    state.SkipWithError("the screen is not 32 bits per pixel");
    return bitmap;
  }
  std::vector<uint32_t> pixels;
  FillPixels(pixels, size, pixel);
  SetBitmapBits(bitmap, static_cast<DWORD>(pixels.size() * 4), pixels.data());
  return bitmap;
}

struct PixmanImage {
  std::vector<uint32_t> pixels;
  pixman_image_t* image = nullptr;
  PixmanImage(int size, uint32_t (*pixel)(int, int)) {
    FillPixels(pixels, size, pixel);
    image = pixman_image_create_bits(PIXMAN_x8r8g8b8, size, size, pixels.data(), size * 4);
  }
  // A blank image, as a newly created bitmap is.
  explicit PixmanImage(int size) : pixels(static_cast<size_t>(size) * size, 0u) {
    image = pixman_image_create_bits(PIXMAN_x8r8g8b8, size, size, pixels.data(), size * 4);
  }
  ~PixmanImage() { pixman_image_unref(image); }
};

struct PixmanMask {
  std::vector<uint8_t> bytes;
  pixman_image_t* image = nullptr;
  int stride = 0;
  explicit PixmanMask(int size) : stride((size + 3) & ~3) {
    bytes.assign(static_cast<size_t>(stride) * size, 0);
    image = pixman_image_create_bits(PIXMAN_a8, size, size,
                                     reinterpret_cast<uint32_t*>(bytes.data()), stride);
  }
  ~PixmanMask() { pixman_image_unref(image); }
};

// 255 where the image has `colour` (or, with `differs`, where it has not), 0 elsewhere. Built
// with SSE2, as the stand-in's raster loops are, so that neither side is held back.
__attribute__((target("sse2"))) void TakeMask(const PixmanImage& image, PixmanMask& mask, int size,
                                              uint32_t colour, bool differs = false) {
  for (int y = 0; y < size; ++y) {
    const uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * size;
    uint8_t* out = mask.bytes.data() + static_cast<size_t>(y) * mask.stride;
    for (int x = 0; x < size; ++x)
      out[x] = (((row[x] ^ colour) & 0x00FFFFFFu) == 0) != differs ? 255 : 0;
  }
}

void PaintMask(PixmanImage& image, const PixmanMask& mask, int size, COLORREF colour) {
  pixman_color_t c = {static_cast<uint16_t>(GetRValue(colour) * 257),
                      static_cast<uint16_t>(GetGValue(colour) * 257),
                      static_cast<uint16_t>(GetBValue(colour) * 257), 0xFFFF};
  pixman_image_t* solid = pixman_image_create_solid_fill(&c);
  pixman_image_composite32(PIXMAN_OP_SRC, solid, mask.image, image.image, 0, 0, 0, 0, 0, 0, size,
                           size);
  pixman_image_unref(solid);
}

void Finish(benchmark::State& state, int size) {
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(size) * size);
}

// ---- Recolouring one colour -------------------------------------------------------------

void BM_ChangeBitmapColor(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  HBITMAP bitmap = MakeBitmap(state, size, StripePixel);
  bool forth = true;
  for (auto _ : state) {
    ChangeBitmapColor(bitmap, forth ? kRed : kBlue, forth ? kBlue : kRed, nullptr);
    forth = !forth;
  }
  DeleteObject(bitmap);
  Finish(state, size);
}

void BM_PixmanChangeColor(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  PixmanImage image(size, StripePixel);
  PixmanMask mask(size);
  bool forth = true;
  for (auto _ : state) {
    TakeMask(image, mask, size, ToPixel(forth ? kRed : kBlue));
    PaintMask(image, mask, size, forth ? kBlue : kRed);
    forth = !forth;
  }
  Finish(state, size);
}

// ---- Exchanging two colours -------------------------------------------------------------

void BM_SwapBitmapColors(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  HBITMAP bitmap = MakeBitmap(state, size, StripePixel);
  for (auto _ : state) SwapBitmapColors(bitmap, kKey, kGreen, nullptr);
  DeleteObject(bitmap);
  Finish(state, size);
}

void BM_PixmanSwapColors(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  PixmanImage image(size, StripePixel);
  PixmanMask maskA(size), maskB(size);
  for (auto _ : state) {
    TakeMask(image, maskA, size, ToPixel(kKey));
    TakeMask(image, maskB, size, ToPixel(kGreen));
    PaintMask(image, maskA, size, kGreen);
    PaintMask(image, maskB, size, kKey);
  }
  Finish(state, size);
}

// ---- The disabled image -----------------------------------------------------------------

void BM_CreateDisabledBitmap(benchmark::State& state) {
  int size = static_cast<int>(state.range(0));
  HBITMAP source = MakeBitmap(state, size, PicturePixel);
  for (auto _ : state) {
    HBITMAP disabled = CreateDisabledBitmap(source);
    benchmark::DoNotOptimize(disabled);
    DeleteObject(disabled);
  }
  DeleteObject(source);
  Finish(state, size);
}

// The same picture in pixman: the shape's mask, the shadow as the shape united with itself
// moved up and left, the highlight as the shape less that moved copy, painted on face. The
// result image is made and freed each time, as the library's is.
struct PixmanDisabled {
  explicit PixmanDisabled(int size)
      : size(size), source(size, PicturePixel), shape(size), shadow(size), highlight(size) {}
  void Run();
  int size;
  PixmanImage source;
  PixmanMask shape, shadow, highlight;
};

void BM_PixmanDisabledImage(benchmark::State& state) {
  PixmanDisabled pixman(static_cast<int>(state.range(0)));
  for (auto _ : state) pixman.Run();
  Finish(state, pixman.size);
}

// CreateDisabledBitmap and the pixman work timed in turn within every iteration, so that both
// see the same load on a shared machine; x_pixman is pixman's time over the library's (at 1 or
// more the library is at least as fast).
void BM_DisabledVsPixman(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  int size = static_cast<int>(state.range(0));
  HBITMAP source = MakeBitmap(state, size, PicturePixel);
  PixmanDisabled pixman(size);
  Clock::duration gdiTime{}, pixmanTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    HBITMAP disabled = CreateDisabledBitmap(source);
    benchmark::DoNotOptimize(disabled);
    DeleteObject(disabled);
    auto t1 = Clock::now();
    pixman.Run();
    auto t2 = Clock::now();
    gdiTime += t1 - t0;
    pixmanTime += t2 - t1;
  }
  DeleteObject(source);
  double g = std::chrono::duration<double>(gdiTime).count();
  double p = std::chrono::duration<double>(pixmanTime).count();
  state.counters["x_pixman"] = g > 0 ? p / g : 0;
  state.counters["gdi_ms"] = benchmark::Counter(g * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["pixman_ms"] = benchmark::Counter(p * 1e3, benchmark::Counter::kAvgIterations);
  Finish(state, size);
}

void PixmanDisabled::Run() {
  PixmanImage result(size);
  TakeMask(source, shape, size, source.pixels[0], true);
  pixman_image_composite32(PIXMAN_OP_SRC, shape.image, nullptr, shadow.image, 0, 0, 0, 0, 0, 0,
                           size, size);
  pixman_image_composite32(PIXMAN_OP_ADD, shape.image, nullptr, shadow.image, 1, 1, 0, 0, 0, 0,
                           size - 1, size - 1);
  pixman_image_composite32(PIXMAN_OP_SRC, shape.image, nullptr, highlight.image, 0, 0, 0, 0, 0, 0,
                           size, size);
  pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, shape.image, nullptr, highlight.image, 1, 1, 0,
                           0, 0, 0, size - 1, size - 1);
  pixman_color_t face = {0xC0C0, 0xC0C0, 0xC0C0, 0xFFFF};
  pixman_box32_t all = {0, 0, size, size};
  pixman_image_fill_boxes(PIXMAN_OP_SRC, result.image, &face, 1, &all);
  PaintMask(result, shadow, size, kShadow);
  PaintMask(result, highlight, size, kHighlight);
  benchmark::DoNotOptimize(result.pixels.data());
}

BENCHMARK(BM_ChangeBitmapColor)->Arg(512)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanChangeColor)->Arg(512)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwapBitmapColors)->Arg(512)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanSwapColors)->Arg(512)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateDisabledBitmap)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PixmanDisabledImage)->Arg(4096)->Unit(benchmark::kMillisecond);
// Paired runs, repeated: the median of each counter is the figure.
BENCHMARK(BM_DisabledVsPixman)
    ->Arg(512)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace
