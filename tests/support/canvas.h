// A small memory canvas for tests that draw off the screen: a memory DC with a bitmap of its
// own (the screen's format, or monochrome), both freed with the canvas so the closing leak
// check sees a clean desktop.
#pragma once

#include "desktop_test.h"
#include "picture.h"

#include <windows.h>

namespace hvtest {

class Canvas {
 public:
  // bits 1 for monochrome, 32 for the screen's format.
  Canvas(int width, int height, int bits = 32);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  void fill(COLORREF color);

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// An object selected into a DC for the length of a scope; the object it replaced goes back at
// the end, and one the selector was given to own (a pen or brush made for the test) is then
// deleted.
enum class Own { No,
                 Yes };
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object, Own own = Own::No);
  ~Selected();
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ previous_;
  Own own_;
};

// K black, X white, and a few plain colours with one letter each.
Legend BasicLegend();

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace hvtest
