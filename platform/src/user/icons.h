// Icons inside the window manager: the picture an icon or cursor handle stands for, read from
// resource data or drawn as the system's own artwork, and the small picture a caption shows.
#pragma once

#include <windows.h>

#include <cstring>
#include <optional>
#include <vector>

namespace standin::user {

// A little-endian value of resource data, at any alignment.
template <typename T>
T ReadAt(const BYTE* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// One picture of an icon or cursor, top-down, one entry a pixel.
struct IconImage {
  int width = 0, height = 0;
  std::vector<COLORREF> color;  // the colour image; empty for a monochrome picture
  std::vector<BYTE> andMask;    // 1 where the picture is transparent
  std::vector<BYTE> xorMask;    // monochrome pictures: 1 where the XOR image is white
  bool Monochrome() const { return color.empty(); }
};

// RT_ICON data (a DIB header of double height, its colours, the XOR image and the AND mask)
// as a picture; nothing for data that is cut short or of a format not read.
std::optional<IconImage> ParseIconImage(const BYTE* data, DWORD size);

// The stand-in's own artwork for the system icons (IDI_APPLICATION and the others), a square
// of `size` pixels; nothing for an id that names no system icon.
std::optional<IconImage> SystemIconArt(WORD id, int size);

// The picture of a cursor handle, for drawing it and for GetIconInfo (cursors.cpp).
bool CursorImage(HCURSOR cursor, IconImage* image, POINT* hotSpot);

// The icon a caption shows at the small icon size: the window's own
// (WM_SETICON), its class's, or the system's default application icon.
HICON CaptionIcon(HICON windowSmall, HICON windowBig, HICON classSmall, HICON classBig);

}  // namespace standin::user
