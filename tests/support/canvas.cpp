#include "canvas.h"

namespace hvtest {

Canvas::Canvas(int width, int height, int bits) {
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateBitmap(width, height, 1, static_cast<UINT>(bits), nullptr);
  old_ = SelectObject(dc_, bitmap_);
}

Canvas::~Canvas() {
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void Canvas::fill(COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  BITMAP bm;
  GetObjectA(bitmap_, sizeof bm, &bm);
  RECT all{0, 0, bm.bmWidth, bm.bmHeight};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

Selected::Selected(HDC dc, HGDIOBJ object, Own own)
    : dc_(dc), object_(object), previous_(SelectObject(dc, object)), own_(own) {}

Selected::~Selected() {
  if (previous_) SelectObject(dc_, previous_);
  if (own_ == Own::Yes) DeleteObject(object_);
}

Legend BasicLegend() {
  return Legend{{'K', kBlack}, {'X', kWhite}, {'R', kRed}, {'G', kGreen}, {'B', kBlue}};
}

}  // namespace hvtest
