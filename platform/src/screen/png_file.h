// PNG files of COLORREF pixels (0x00BBGGRR, rows top to bottom), written and read with
// libpng's simplified interface.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace standin::screen {

#define STANDIN_SCREEN_VISIBLE __attribute__((visibility("default")))

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // width * height
};

// Writes an opaque 24-bit PNG; false when the image is empty or the file cannot be written.
STANDIN_SCREEN_VISIBLE bool WritePng(const std::string& path, const PixelImage& image);

// Reads any PNG as opaque colours; false when the file is not a readable PNG.
STANDIN_SCREEN_VISIBLE bool ReadPng(const std::string& path, PixelImage* image);

}  // namespace standin::screen
