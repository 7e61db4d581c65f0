// Figures outlined with wide pens: a rectangle, an ellipse, a polygon and a polyline of one
// side (the argument) and a pen of 3 or 8 pixels, on a screen-format memory bitmap (items are
// figures drawn); the ellipse also with the one-pixel pen, whose outline the wide one strokes.
#include <windows.h>
#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

struct WideCanvas {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ oldBitmap, oldPen, oldBrush;
  HPEN pen;
  HBRUSH brush;
  WideCanvas(int side, int width) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bitmap = CreateCompatibleBitmap(screen, side + 2 * width, side + 2 * width);
    ReleaseDC(nullptr, screen);
    oldBitmap = SelectObject(dc, bitmap);
    pen = CreatePen(PS_SOLID, width, RGB(0, 0, 255));
    brush = CreateSolidBrush(RGB(255, 0, 0));
    oldPen = SelectObject(dc, pen);
    oldBrush = SelectObject(dc, brush);
  }
  ~WideCanvas() {
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldBitmap);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

template <typename Draw>
void Figure(benchmark::State& state, Draw draw) {
  const int side = static_cast<int>(state.range(0)), width = static_cast<int>(state.range(1));
  WideCanvas canvas(side, width);
  const int o = width;  // the outline reaches half the width past the figure
  for (auto _ : state) draw(canvas.dc, o, side);
  state.SetItemsProcessed(state.iterations());
}

void WideRectangle(benchmark::State& state) {
  Figure(state, [](HDC dc, int o, int side) { Rectangle(dc, o, o, o + side, o + side); });
}

void WideEllipse(benchmark::State& state) {
  Figure(state, [](HDC dc, int o, int side) { Ellipse(dc, o, o, o + side, o + side * 3 / 4); });
}

void WidePolygon(benchmark::State& state) {
  Figure(state, [](HDC dc, int o, int side) {
    const POINT star[] = {{o + side / 2, o},
                          {o + side * 7 / 10, o + side},
                          {o, o + side * 3 / 10},
                          {o + side, o + side * 3 / 10},
                          {o + side * 3 / 10, o + side}};
    Polygon(dc, star, 5);
  });
}

void WidePolyline(benchmark::State& state) {
  Figure(state, [](HDC dc, int o, int side) {
    const POINT zigzag[] = {
        {o, o}, {o + side, o + side / 3}, {o, o + side * 2 / 3}, {o + side, o + side}};
    Polyline(dc, zigzag, 4);
  });
}

#define WIDE_SIZES ->ArgsProduct({{16, 64, 256}, {3, 8}})
BENCHMARK(WideRectangle) WIDE_SIZES;
BENCHMARK(WideEllipse)->ArgsProduct({{16, 64, 256}, {1, 3, 8}});
BENCHMARK(WidePolygon) WIDE_SIZES;
BENCHMARK(WidePolyline) WIDE_SIZES;

}  // namespace
