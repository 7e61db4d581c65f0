// A CS_OWNDC window paints on the DC it keeps: BeginPaint hands that DC out with every
// attribute set before, clipped to the update region only until EndPaint; RectVisible and
// InvertRect see the clipping of the moment.
#include "canvas.h"

#include <standin.h>

#include <functional>

namespace {

using namespace hvtest;

// The basic colours, and '-' for the desktop around the window.
hvtest::Legend Legend() {
  hvtest::Legend legend = BasicLegend();
  legend['-'] = GetSysColor(COLOR_BACKGROUND);
  return legend;
}

std::function<void(HWND)> g_onPaint;

LRESULT CALLBACK OwnProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT && g_onPaint) {
    g_onPaint(hwnd);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class GdiOwnDcPaint : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    hvtest::DesktopTest::SetUp();
    WNDCLASSA wc{};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = OwnProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "GdiOwnPaint";
    ASSERT_TRUE(RegisterClassA(&wc));  // no background brush: nothing paints but the test
    HDC screen = GetDC(nullptr);
    RECT all{0, 0, 20, 4};
    FillRect(screen, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(nullptr, screen);
    hwnd = CreateWindowExA(0, "GdiOwnPaint", "", WS_POPUP | WS_VISIBLE, 0, 0, 6, 2, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(hwnd);
    StandinPump();
  }
  void TearDown() override {
    g_onPaint = nullptr;
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
    hvtest::DesktopTest::TearDown();
  }
  HWND hwnd = nullptr;
};

TEST_F(GdiOwnDcPaint, begin_paint_gives_the_kept_dc_with_its_attributes_clipped_to_the_update) {
  HDC own = GetDC(hwnd);
  HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  SetTextColor(own, kRed);
  SetBkColor(own, kGreen);
  SetTextAlign(own, TA_RIGHT | TA_BOTTOM);
  SetBkMode(own, TRANSPARENT);
  HGDIOBJ oldFont = SelectObject(own, font);
  ReleaseDC(hwnd, own);

  int paints = 0;
  g_onPaint = [&](HWND h) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    ++paints;
    EXPECT_EQ(dc, own);
    EXPECT_EQ(GetTextColor(dc), kRed);
    EXPECT_EQ(GetBkColor(dc), kGreen);
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_RIGHT | TA_BOTTOM));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    RECT inside{0, 0, 2, 2}, outside{3, 0, 6, 2}, across{1, 0, 4, 1};
    EXPECT_TRUE(RectVisible(dc, &inside));
    EXPECT_FALSE(RectVisible(dc, &outside));
    EXPECT_TRUE(RectVisible(dc, &across));
    HBRUSH blue = CreateSolidBrush(kBlue);
    RECT all{0, 0, 6, 2};
    FillRect(dc, &all, blue);
    DeleteObject(blue);
    EndPaint(h, &ps);
  };
  RECT left{0, 0, 2, 2};
  InvalidateRect(hwnd, &left, FALSE);
  UpdateWindow(hwnd);
  EXPECT_EQ(paints, 1);
  EXPECT_PICTURE(nullptr, 0, 0, Legend(), "BBXXXX-", "BBXXXX-");

  // After EndPaint the same DC reaches the whole window again and has kept everything.
  HDC again = GetDC(hwnd);
  EXPECT_EQ(again, own);
  EXPECT_EQ(GetTextColor(again), kRed);
  EXPECT_EQ(GetCurrentObject(again, OBJ_FONT), font);
  RECT outside{3, 0, 6, 2};
  EXPECT_TRUE(RectVisible(again, &outside));
  SelectObject(again, oldFont);
  ReleaseDC(hwnd, again);
  DeleteObject(font);
}

// Inverting is what a drag line needs: drawn twice it leaves the screen as it was, and it stays
// inside the window whatever rectangle it is given.
TEST_F(GdiOwnDcPaint, invert_rect_undoes_itself_and_stays_in_the_window) {
  HDC dc = GetDC(hwnd);
  RECT band{4, 0, 10, 2};
  ASSERT_TRUE(InvertRect(dc, &band));
  EXPECT_PICTURE(nullptr, 0, 0, Legend(), "XXXXKK-", "XXXXKK-");
  RECT again{1, 1, 5, 2};
  InvertRect(dc, &again);
  EXPECT_PICTURE(nullptr, 0, 0, Legend(), "XXXXKK-", "XKKKXK-");
  InvertRect(dc, &again);
  InvertRect(dc, &band);
  EXPECT_PICTURE(nullptr, 0, 0, Legend(), "XXXXXX-", "XXXXXX-");
  RECT empty{3, 0, 3, 2};
  EXPECT_TRUE(InvertRect(dc, &empty));
  EXPECT_PICTURE(nullptr, 0, 0, Legend(), "XXXXXX-", "XXXXXX-");
  ReleaseDC(hwnd, dc);
}

// A window's own DC, once made, is handed back by every GetDC and BeginPaint: a refused DC
// cannot strike it, and the pending fault waits for a call that can fail. Only the making of
// an own DC, or a DC from the cache, can be refused.
TEST_F(GdiOwnDcPaint, a_refused_dc_strikes_only_what_can_fail) {
  HDC own = GetDC(hwnd);
  ASSERT_NE(own, nullptr);
  ReleaseDC(hwnd, own);
  StandinFailNext(STANDIN_FAULT_GETDC, 0);
  HDC again = GetDC(hwnd);
  EXPECT_EQ(again, own);
  ReleaseDC(hwnd, again);
  HDC painted = nullptr;
  g_onPaint = [&](HWND h) {
    PAINTSTRUCT ps;
    painted = BeginPaint(h, &ps);
    EndPaint(h, &ps);
  };
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
  EXPECT_EQ(painted, own);
  EXPECT_TRUE(StandinFaultPending());
  EXPECT_EQ(GetDCEx(hwnd, nullptr, DCX_CACHE), nullptr);
  EXPECT_FALSE(StandinFaultPending());

  HWND fresh = CreateWindowExA(0, "GdiOwnPaint", "", WS_POPUP, 0, 0, 6, 2, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  ASSERT_TRUE(fresh);
  StandinFailNext(STANDIN_FAULT_GETDC, 0);
  EXPECT_EQ(GetDC(fresh), nullptr);
  HDC made = GetDC(fresh);
  EXPECT_NE(made, nullptr);
  EXPECT_NE(made, own);
  ReleaseDC(fresh, made);
  DestroyWindow(fresh);
}

}  // namespace
