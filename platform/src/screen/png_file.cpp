#include "screen/png_file.h"

#include <png.h>

#include <cstring>

namespace standin::screen {

bool WritePng(const std::string& path, const PixelImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height)
    return false;
  std::vector<png_byte> rgb(image.pixels.size() * 3);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    rgb[i * 3] = GetRValue(image.pixels[i]);
    rgb[i * 3 + 1] = GetGValue(image.pixels[i]);
    rgb[i * 3 + 2] = GetBValue(image.pixels[i]);
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  bool written = png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&png);
  return written;
}

bool ReadPng(const std::string& path, PixelImage* image) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(png));
  // A transparent pixel, if any, is composed over black.
  png_color black = {0, 0, 0};
  if (!png_image_finish_read(&png, &black, rgb.data(), 0, nullptr)) {
    png_image_free(&png);
    return false;
  }
  image->width = static_cast<int>(png.width);
  image->height = static_cast<int>(png.height);
  image->pixels.resize(static_cast<size_t>(image->width) * image->height);
  for (size_t i = 0; i < image->pixels.size(); ++i)
    image->pixels[i] = RGB(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]);
  png_image_free(&png);
  return true;
}

}  // namespace standin::screen
