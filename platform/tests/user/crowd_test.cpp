// Many siblings packed into one parent: whatever they do -- come, move, grow past a few cells,
// shrink, go -- the window at a point is the topmost child there, as a walk over every child
// in z-order finds it, and the window manager's own checks hold throughout.
#include <desktop_test.h>
#include <gtest/gtest.h>

#include <standin.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kSide = 240;  // the parent's client area

class Crowd : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "CrowdMember";
    ASSERT_NE(RegisterClassA(&wc), 0);
    parent = CreateWindowExA(0, "CrowdMember", "", WS_POPUP | WS_VISIBLE, 0, 0, kSide, kSide,
                             nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(parent, nullptr);
  }
  void TearDown() override {
    DestroyWindow(parent);
    DesktopTest::TearDown();
  }

  struct Member {
    HWND hwnd;
    RECT rect;
  };

  void Add(int x, int y, int cx, int cy) {
    HWND hwnd = CreateWindowExA(0, "CrowdMember", "", WS_CHILD | WS_VISIBLE, x, y, cx, cy, parent,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(hwnd, nullptr);
    // A new child goes on top.
    members.insert(members.begin(), Member{hwnd, RECT{x, y, x + cx, y + cy}});
  }
  void Place(size_t i, int x, int y, int cx, int cy) {
    ASSERT_TRUE(SetWindowPos(members[i].hwnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE));
    members[i].rect = RECT{x, y, x + cx, y + cy};
  }
  void Drop(size_t i) {
    ASSERT_TRUE(DestroyWindow(members[i].hwnd));
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // The window each client point should give: the members laid down from the bottom up.
  std::vector<HWND> Expected() const {
    std::vector<HWND> at(static_cast<size_t>(kSide) * kSide, parent);
    for (auto m = members.rbegin(); m != members.rend(); ++m)
      for (int y = std::max(0, static_cast<int>(m->rect.top)); y < std::min<LONG>(kSide, m->rect.bottom); ++y)
        for (int x = std::max(0, static_cast<int>(m->rect.left)); x < std::min<LONG>(kSide, m->rect.right); ++x)
          at[static_cast<size_t>(y) * kSide + static_cast<size_t>(x)] = m->hwnd;
    return at;
  }
  // Every point of the parent's client area, asked of the window manager and of the model.
  void ExpectEveryPoint(const char* when) {
    const std::vector<HWND> expected = Expected();
    int wrong = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const HWND want = expected[static_cast<size_t>(y) * kSide + static_cast<size_t>(x)];
        if (ChildWindowFromPointEx(parent, POINT{x, y}, CWP_ALL) != want && wrong++ < 5)
          ADD_FAILURE() << when << ": the wrong window at (" << x << ", " << y << ")";
      }
    EXPECT_EQ(wrong, 0) << when;
    char report[512] = "";
    EXPECT_EQ(StandinCheckWindows(report, sizeof report), 0) << when << ": " << report;
  }

  std::uint32_t Next() {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

  HWND parent = nullptr;
  std::vector<Member> members;  // topmost first
  std::uint32_t seed = 26;
};

TEST_F(Crowd, the_topmost_child_at_a_point_is_found_while_the_crowd_changes) {
  // Tiles of 3 x 3 pixels: the finest cells there are.
  for (int y = 0; y + 3 <= kSide; y += 3)
    for (int x = 0; x + 3 <= 120; x += 3) Add(x, y, 3, 3);
  ExpectEveryPoint("packed tiles");
  // Some move over others and some grow far past their neighbours.
  for (int step = 0; step < 300; ++step) {
    const size_t i = static_cast<size_t>(Below(static_cast<int>(members.size())));
    const bool grows = Below(10) == 0;
    const int cx = grows ? 40 + Below(120) : 1 + Below(6), cy = grows ? 30 + Below(100) : 1 + Below(6);
    Place(i, Below(kSide), Below(kSide), cx, cy);
  }
  ExpectEveryPoint("moved and grown");
  // Larger windows come, until the mean asks for coarser cells.
  for (int n = 0; n < 2000; ++n) Add(Below(kSide), Below(kSide), 20 + Below(40), 20 + Below(40));
  ExpectEveryPoint("joined by larger ones");
  // Most go again, in no order, and the small ones that are left ask for fine cells again.
  while (members.size() > 400) Drop(static_cast<size_t>(Below(static_cast<int>(members.size()))));
  for (size_t i = 0; i < members.size(); ++i) Place(i, Below(kSide), Below(kSide), 0 + Below(4), 1 + Below(4));
  ExpectEveryPoint("thinned out and shrunk");
}

}  // namespace
