// Window DCs on the screen: drawing lands at the window's place, clipped to what of the window
// is visible, and a CS_OWNDC window keeps one DC with its attributes.
#include "canvas.h"

#include <standin.h>

#include <utility>

namespace {

using namespace hvtest;

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class GdiWindowDc : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    hvtest::DesktopTest::SetUp();
    for (auto [name, style] : {std::pair{"GdiPlain", 0u}, std::pair{"GdiOwn", static_cast<UINT>(CS_OWNDC)}}) {
      WNDCLASSA wc{};
      wc.style = style;
      wc.lpfnWndProc = PlainProc;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = name;
      RegisterClassA(&wc);  // no background brush: nothing paints but the test
    }
    HDC screen = GetDC(nullptr);
    RECT all{0, 0, 40, 20};
    FillRect(screen, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(nullptr, screen);
  }
  HWND Popup(const char* cls, int x, int y, int w, int h, HWND parent = nullptr, DWORD style = WS_POPUP) {
    return CreateWindowExA(0, cls, "", style | WS_VISIBLE, x, y, w, h, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  static void Fill(HDC dc, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    RECT big{-50, -50, 100, 100};
    FillRect(dc, &big, brush);
    DeleteObject(brush);
  }
};

TEST_F(GdiWindowDc, window_dc_draws_at_the_client_origin_inside_the_client) {
  HWND w = Popup("GdiPlain", 2, 1, 4, 2);
  HDC dc = GetDC(w);
  Fill(dc, kRed);
  SetPixel(dc, 0, 0, kBlue);
  EXPECT_EQ(GetPixel(dc, 0, 0), kBlue);
  EXPECT_EQ(GetPixel(dc, 4, 0), CLR_INVALID);  // beyond the client area
  EXPECT_EQ(WindowFromDC(dc), w);
  ReleaseDC(w, dc);
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(),
                 "XXXXXXXX",
                 "XXBRRRXX",
                 "XXRRRRXX",
                 "XXXXXXXX");
  DestroyWindow(w);
}

TEST_F(GdiWindowDc, windows_above_clip_the_ones_below) {
  HWND below = Popup("GdiPlain", 0, 0, 6, 3);
  HWND above = Popup("GdiPlain", 2, 1, 2, 4);
  HDC dc = GetDC(below);
  Fill(dc, kRed);
  ReleaseDC(below, dc);
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(),
                 "RRRRRRX",
                 "RRXXRRX",
                 "RRXXRRX",
                 "XXXXXXX");
  // Moving the upper window away changes the layout: a new DC of the lower one sees it.
  MoveWindow(above, 20, 10, 2, 4, FALSE);
  dc = GetDC(below);
  Fill(dc, kGreen);
  ReleaseDC(below, dc);
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(), "GGGGGGX", "GGGGGGX", "GGGGGGX");
  DestroyWindow(above);
  DestroyWindow(below);
}

TEST_F(GdiWindowDc, children_are_clipped_out_only_with_clip_children) {
  HWND parent = Popup("GdiPlain", 0, 0, 6, 2);
  HWND child = Popup("GdiPlain", 2, 0, 2, 1, parent, WS_CHILD);
  HDC dc = GetDCEx(parent, nullptr, DCX_CLIPCHILDREN);
  Fill(dc, kRed);
  ReleaseDC(parent, dc);
  dc = GetDC(child);
  Fill(dc, kBlue);
  ReleaseDC(child, dc);
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(), "RRBBRRX", "RRRRRRX");
  dc = GetDC(parent);  // without WS_CLIPCHILDREN the parent paints over its child
  Fill(dc, kGreen);
  ReleaseDC(parent, dc);
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(), "GGGGGGX", "GGGGGGX");
  DestroyWindow(parent);
}

TEST_F(GdiWindowDc, intersect_and_exclude_regions_of_get_dc_ex) {
  HWND w = Popup("GdiPlain", 0, 0, 6, 1);
  HRGN rgn = CreateRectRgn(1, 0, 3, 1);  // screen coordinates
  HDC dc = GetDCEx(w, rgn, DCX_INTERSECTRGN);
  Fill(dc, kRed);
  ReleaseDC(w, dc);
  dc = GetDCEx(w, rgn, DCX_EXCLUDERGN);
  Fill(dc, kBlue);
  ReleaseDC(w, dc);
  DeleteObject(rgn);
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(), "BRRBBBX");
  DestroyWindow(w);
}

TEST_F(GdiWindowDc, own_dc_keeps_its_attributes_and_goes_with_its_window) {
  HWND w = Popup("GdiOwn", 1, 0, 3, 1);
  HDC first = GetDC(w);
  SetTextColor(first, kRed);
  SetViewportOrgEx(first, 1, 0, nullptr);
  EXPECT_EQ(ReleaseDC(w, first), 1);
  HDC second = GetDC(w);
  EXPECT_EQ(second, first);
  EXPECT_EQ(GetTextColor(second), kRed);
  SetPixel(second, 0, 0, kBlue);  // logical 0 is device 1
  MoveWindow(w, 4, 0, 3, 1, FALSE);
  SetPixel(second, 0, 0, kGreen);  // the same DC follows its window
  StandinCounts counts;
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.dcs, 0) << "a window's own DC is not a leak";
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(), "XXBXXGX");
  DestroyWindow(w);
  EXPECT_EQ(ReleaseDC(w, second), 1);  // after its window is gone: harmless
  EXPECT_EQ(GetObjectType(second), 0u);
}

TEST_F(GdiWindowDc, dc_of_a_destroyed_window_paints_nothing) {
  HWND w = Popup("GdiPlain", 0, 0, 3, 1);
  HDC dc = GetDC(w);
  DestroyWindow(w);
  Fill(dc, kRed);
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(), "XXXX");
  EXPECT_EQ(ReleaseDC(w, dc), 1);
}

// Each window's destruction reaches every DC still held for it, and only those.
TEST_F(GdiWindowDc, every_dc_held_for_a_destroyed_window_stops_and_the_others_go_on) {
  HWND gone = Popup("GdiPlain", 0, 0, 2, 1);
  HWND kept = Popup("GdiPlain", 2, 0, 2, 1);
  HDC released = GetDC(gone);
  HDC client = GetDC(gone);
  HDC whole = GetWindowDC(gone);
  HDC other = GetDC(kept);
  ReleaseDC(gone, released);
  DestroyWindow(gone);
  Fill(client, kRed);
  Fill(whole, kRed);
  Fill(other, kBlue);
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(), "XXBBX");
  EXPECT_EQ(ReleaseDC(gone, client), 1);
  EXPECT_EQ(ReleaseDC(gone, whole), 1);
  EXPECT_EQ(ReleaseDC(kept, other), 1);
  DestroyWindow(kept);
}

TEST_F(GdiWindowDc, window_dc_includes_the_frame) {
  HWND w = Popup("GdiPlain", 0, 0, 6, 4, nullptr, WS_POPUP | WS_BORDER);
  HDC whole = GetWindowDC(w);
  SetPixel(whole, 0, 0, kBlue);
  ReleaseDC(w, whole);
  HDC client = GetDC(w);
  SetPixel(client, 0, 0, kRed);
  ReleaseDC(w, client);
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(), "B??", "?R?");
  DestroyWindow(w);
}

TEST_F(GdiWindowDc, focus_dots_keep_to_the_rectangle_wherever_the_window_and_brush_origin_lie) {
  HWND w = Popup("GdiPlain", 1, 0, 4, 2);
  HDC dc = GetDC(w);
  SetBrushOrgEx(dc, 1, 0, nullptr);
  RECT r{0, 0, 4, 2};
  DrawFocusRect(dc, &r);
  ReleaseDC(w, dc);
  // The rectangle's top right pixel is a dot, on the screen's odd column 4.
  EXPECT_PICTURE(nullptr, 0, 0, BasicLegend(), "XXKXK", "XKXKX");
  DestroyWindow(w);
}

}  // namespace
