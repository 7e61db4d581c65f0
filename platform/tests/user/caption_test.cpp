// What DefWindowProcA paints in a caption.
#include <desktop_test.h>
#include <scheme.h>
#include <gtest/gtest.h>

namespace {

class CaptionTest : public hvtest::DesktopTest {
 protected:
  HWND Framed(DWORD style, HICON icon = nullptr, HICON smallIcon = nullptr) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.hIcon = icon;
    wc.hIconSm = smallIcon;
    wc.lpszClassName = "Captioned";
    EXPECT_NE(RegisterClassExA(&wc), 0);
    HWND w = CreateWindowExA(0, "Captioned", "", style | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                             nullptr, nullptr, nullptr);
    StandinPump();
    return w;
  }
};

// A window with a minimise box alone shows both boxes, the maximise box unavailable: its glyph
// embossed in highlight and shadow, the copy reaching into the button's lower edge.
TEST_F(CaptionTest, buttons_show_their_glyphs_and_the_missing_box_is_embossed) {
  hvtest::UseDistinctScheme();
  HWND w = Framed(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_PICTURE(nullptr, 145, 5, hvtest::SchemeLegend(),
                 // minimise        maximise          close
                 "LLLLLLLLLLLLLLLDLLLLLLLLLLLLLLLD??LLLLLLLLLLLLLLLD",
                 "LHHHHHHHHHHHHHSDLHHHHHHHHHHHHHSD??LHHHHHHHHHHHHHSD",
                 "LHFFFFFFFFFFFFSDLHFFFFFFFFFFFFSD??LHFFFFFFFFFFFFSD",
                 "LHFFFFFFFFFFFFSDLHFSSSSSSSSSFFSD??LHFFTTFFFFTTFFSD",
                 "LHFFFFFFFFFFFFSDLHFSSSSSSSSSHFSD??LHFFTTTFFTTTFFSD",
                 "LHFFFFFFFFFFFFSDLHFSHHHHHHHSHFSD??LHFFFTTTTTTFFFSD",
                 "LHFFFFFFFFFFFFSDLHFSHFFFFFFSHFSD??LHFFFFTTTTFFFFSD",
                 "LHFFFFFFFFFFFFSDLHFSHFFFFFFSHFSD??LHFFFFTTTTFFFFSD",
                 "LHFFFFFFFFFFFFSDLHFSHFFFFFFSHFSD??LHFFFTTTTTTFFFSD",
                 "LHFFFFFFFFFFFFSDLHFSHFFFFFFSHFSD??LHFFTTTFFTTTFFSD",
                 "LHFTTTTTTTFFFFSDLHFSHFFFFFFSHFSD??LHFFTTFFFFTTFFSD",
                 "LHFTTTTTTTFFFFSDLHFSSSSSSSSSHFSD??LHFFFFFFFFFFFFSD",
                 "LSSSSSSSSSSSSSSDLSSSHHHHHHHHHSSD??LSSSSSSSSSSSSSSD",
                 "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD??DDDDDDDDDDDDDDDD");
  DestroyWindow(w);
}

// Maximised, the maximise box offers to restore.
TEST_F(CaptionTest, a_maximised_window_shows_the_restore_glyph) {
  hvtest::UseDistinctScheme();
  HWND w = Framed(WS_OVERLAPPEDWINDOW);
  ShowWindow(w, SW_MAXIMIZE);
  StandinPump();
  RECT r;
  GetWindowRect(w, &r);
  int frame = GetSystemMetrics(SM_CXFRAME);
  POINT at{r.right - frame - 2 - 16 - 2 - 16, r.top + frame + 2};
  EXPECT_PICTURE(nullptr, at.x, at.y, hvtest::SchemeLegend(),
                 "LLLLLLLLLLLLLLLD",
                 "LHHHHHHHHHHHHHSD",
                 "LHFFFFFFFFFFFFSD",
                 "LHFFFTTTTTTTFFSD",
                 "LHFFFTTTTTTTFFSD",
                 "LHFFFTFFFFFTFFSD",
                 "LHFTTTTTTTFTFFSD",
                 "LHFTTTTTTTFTFFSD",
                 "LHFTFFFFFTTTFFSD",
                 "LHFTFFFFFTFFFFSD",
                 "LHFTFFFFFTFFFFSD",
                 "LHFTTTTTTTFFFFSD",
                 "LSSSSSSSSSSSSSSD",
                 "DDDDDDDDDDDDDDDD");
  DestroyWindow(w);
}

}  // namespace
