#include "user/caption_buttons.h"
#include "user/frame_fill.h"

#include <array>

namespace standin::user {
namespace {

// The glyphs in a cell of 12 x 12 pixels, centred in the button: the shapes the system's
// caption buttons show at the default caption size, in one colour, as text is drawn when font
// smoothing is off.
using GlyphMap = std::array<const char*, 12>;

constexpr GlyphMap kClose = {
    "............", "............", "..##....##..", "..###..###..", "...######...", "....####....",
    "....####....", "...######...", "..###..###..", "..##....##..", "............", "............",
};
constexpr GlyphMap kMaximize = {
    "............", "............", ".#########..", ".#########..", ".#.......#..", ".#.......#..",
    ".#.......#..", ".#.......#..", ".#.......#..", ".#.......#..", ".#########..", "............",
};
constexpr GlyphMap kRestore = {
    "............", "............", "...#######..", "...#######..", "...#.....#..", ".#######.#..",
    ".#######.#..", ".#.....###..", ".#.....#....", ".#.....#....", ".#######....", "............",
};
constexpr GlyphMap kMinimize = {
    "............", "............", "............", "............", "............", "............",
    "............", "............", "............", ".#######....", ".#######....", "............",
};
constexpr int kCell = 12;

// Runs of set pixels are filled a row segment at a time, cut to the button: the embossed copy
// of a glyph may reach into the button's edge, as the system's does.
void Glyph(HDC dc, const GlyphMap& map, int x, int y, RECT button, int colorIndex) {
  for (int row = 0; row < kCell; ++row) {
    const char* line = map[static_cast<size_t>(row)];
    for (int col = 0; col < kCell;) {
      if (line[col] != '#') {
        ++col;
        continue;
      }
      int end = col;
      while (end < kCell && line[end] == '#') ++end;
      RECT run{x + col, y + row, x + end, y + row + 1}, cut;
      if (IntersectRect(&cut, &run, &button)) FillSystemColor(dc, cut, colorIndex);
      col = end;
    }
  }
}

const GlyphMap& MapOf(CaptionGlyph glyph) {
  switch (glyph) {
    case CaptionGlyph::Close: return kClose;
    case CaptionGlyph::Maximize: return kMaximize;
    case CaptionGlyph::Restore: return kRestore;
    case CaptionGlyph::Minimize: break;
  }
  return kMinimize;
}

}  // namespace

void PaintCaptionButton(HDC dc, RECT r, CaptionGlyph glyph, bool enabled) {
  RECT face = r;
  PaintRaisedEdge(dc, &face);
  FillSystemColor(dc, face, COLOR_BTNFACE);
  int x = r.left + (r.right - r.left - kCell) / 2;
  int y = r.top + (r.bottom - r.top - kCell) / 2;
  const GlyphMap& map = MapOf(glyph);
  if (enabled) {
    Glyph(dc, map, x, y, r, COLOR_BTNTEXT);
  } else {
    // Embossed, as disabled text is: a highlight copy a pixel down and right under the shadow.
    Glyph(dc, map, x + 1, y + 1, r, COLOR_BTNHIGHLIGHT);
    Glyph(dc, map, x, y, r, COLOR_BTNSHADOW);
  }
}

}  // namespace standin::user
