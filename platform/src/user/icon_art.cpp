// The stand-in's own pictures for the system icons, drawn at any size from simple shapes: the
// application's icon a small window (a navy title bar over a white body in a black frame);
// stop a red disc with a white cross; question and information blue discs with a white "?" or
// "i"; the exclamation a yellow triangle with a black "!". Outside its shape an icon is
// transparent.
#include "user/icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace standin::user {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kNavy = RGB(0, 0, 128),
                   kRed = RGB(192, 0, 0), kBlue = RGB(0, 64, 192), kYellow = RGB(255, 224, 0);

// Marks on the discs and the triangle, 5 x 7 cells scaled to the icon.
using Mark = std::array<const char*, 7>;
constexpr Mark kQuestion = {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."};
constexpr Mark kInformation = {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."};
constexpr Mark kExclamation = {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."};

struct Canvas {
  IconImage image;
  explicit Canvas(int size) {
    image.width = image.height = size;
    image.color.assign(static_cast<size_t>(size) * size, kBlack);
    image.andMask.assign(static_cast<size_t>(size) * size, 1);
  }
  void Put(int x, int y, COLORREF c) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    size_t at = static_cast<size_t>(y) * image.width + x;
    image.color[at] = c;
    image.andMask[at] = 0;
  }
  void Fill(int left, int top, int right, int bottom, COLORREF c) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) Put(x, y, c);
  }
  // Scaled so that the mark's 5 x 7 cells take the middle of the icon.
  void Draw(const Mark& mark, COLORREF c) {
    int size = image.width, cell = std::max(1, size / 12);
    int left = (size - 5 * cell) / 2, top = (size - 7 * cell) / 2;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (mark[static_cast<size_t>(row)][col] == '#')
          Fill(left + col * cell, top + row * cell, left + (col + 1) * cell, top + (row + 1) * cell,
               c);
  }
};

void AppWindow(Canvas* c, int size) {
  int unit = std::max(1, size / 16);
  c->Fill(unit, 2 * unit, size - unit, size - 2 * unit, kBlack);
  c->Fill(2 * unit, 3 * unit, size - 2 * unit, size - 3 * unit, kWhite);
  c->Fill(2 * unit, 3 * unit, size - 2 * unit, 3 * unit + std::max(2, size / 8), kNavy);
}

void Disc(Canvas* c, int size, COLORREF color) {
  double r = size / 2.0 - 0.5, mid = (size - 1) / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      if (std::hypot(x - mid, y - mid) <= r) c->Put(x, y, color);
}

void Cross(Canvas* c, int size) {
  int half = std::max(1, size / 16), from = size / 4, to = size - size / 4;
  for (int i = from; i < to; ++i) {
    c->Fill(i - half, i - half, i + half, i + half, kWhite);
    c->Fill(i - half, size - 1 - i - half, i + half, size - 1 - i + half, kWhite);
  }
}

void Triangle(Canvas* c, int size) {
  for (int y = 1; y < size - 1; ++y) {
    double half = (y - 1) * (size / 2.0 - 1) / (size - 2);
    int left = static_cast<int>(std::lround(size / 2.0 - 1 - half));
    int right = static_cast<int>(std::lround(size / 2.0 + half));
    c->Fill(left, y, right + 1, y + 1, kYellow);
  }
}

}  // namespace

std::optional<IconImage> SystemIconArt(WORD id, int size) {
  if (size <= 0) return std::nullopt;
  Canvas c(size);
  switch (id) {
    case 32512:  // IDI_APPLICATION
    case 32517:  // IDI_WINLOGO
      AppWindow(&c, size);
      break;
    case 32513:  // IDI_HAND
      Disc(&c, size, kRed);
      Cross(&c, size);
      break;
    case 32514:  // IDI_QUESTION
      Disc(&c, size, kBlue);
      c.Draw(kQuestion, kWhite);
      break;
    case 32515:  // IDI_EXCLAMATION
      Triangle(&c, size);
      c.Draw(kExclamation, kBlack);
      break;
    case 32516:  // IDI_ASTERISK
      Disc(&c, size, kBlue);
      c.Draw(kInformation, kWhite);
      break;
    default: return std::nullopt;
  }
  return std::move(c.image);
}

}  // namespace standin::user
