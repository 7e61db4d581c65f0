// StandinCheckWindows: quiet while the window manager is sound, and it says what is wrong when
// a window's procedure has broken what the stand-in keeps.
#include <desktop_test.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Answers WM_NCCALCSIZE with the client's edges swapped.
LRESULT CALLBACK InsideOutProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_NCCALCSIZE) return DefWindowProcA(hwnd, msg, wp, lp);
  RECT* client = reinterpret_cast<RECT*>(lp);
  *client = RECT{client->right, client->bottom, client->left, client->top};
  return 0;
}

class Invariants : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Plain";
    ASSERT_NE(RegisterClassA(&wc), 0);
    wc.lpfnWndProc = InsideOutProc;
    wc.lpszClassName = "Inverted";
    ASSERT_NE(RegisterClassA(&wc), 0);
  }
  static HWND Make(const char* cls, DWORD style, HWND parent) {
    return CreateWindowExA(0, cls, "", style, 10, 10, 100, 80, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
};

TEST_F(Invariants, hold_through_creation_painting_and_destruction) {
  HWND top = Make("Plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
  HWND child = Make("Plain", WS_CHILD | WS_VISIBLE, top);
  HWND owned = Make("Plain", WS_POPUP | WS_VISIBLE, top);
  char report[256] = "untouched";
  EXPECT_EQ(StandinCheckWindows(report, sizeof report), 0);
  EXPECT_STREQ(report, "");
  InvalidateRect(top, nullptr, TRUE);
  SetCapture(child);
  MoveWindow(top, 0, 0, 20, 20, TRUE);  // shrinks the client under its update region
  EXPECT_EQ(StandinCheckWindows(nullptr, 0), 0);
  StandinPump();
  DestroyWindow(child);
  EXPECT_EQ(StandinCheckWindows(report, sizeof report), 0) << report;
  DestroyWindow(top);
  EXPECT_FALSE(IsWindow(owned));
  EXPECT_EQ(StandinCheckWindows(report, sizeof report), 0) << report;
}

TEST_F(Invariants, a_client_area_turned_inside_out_is_reported_in_a_line) {
  HWND w = Make("Inverted", WS_POPUP, nullptr);
  ASSERT_NE(w, nullptr);
  char report[256];
  EXPECT_EQ(StandinCheckWindows(report, sizeof report), 1);
  const std::string line = report;
  EXPECT_NE(line.find("client edges the wrong way round"), std::string::npos) << line;
  EXPECT_EQ(line.back(), '\n');
  char small[8];
  EXPECT_EQ(StandinCheckWindows(small, sizeof small), 1);
  EXPECT_EQ(std::string(small).size(), sizeof small - 1) << "the report is cut to the buffer";
  DestroyWindow(w);
  EXPECT_EQ(StandinCheckWindows(nullptr, 0), 0);
}

}  // namespace
