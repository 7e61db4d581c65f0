// What DefWindowProcA paints in a caption: its buttons and the window's small icon.
#include <desktop_test.h>
#include <scheme.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Opens windows on the test screen and compares their caption pixels with an icon drawn off screen
// or with a picture in letters. Framed registers the class, creates the window at the screen's
// origin and pumps, so that it is painted before a test reads the screen. Shows composes the
// expected 16 x 16 pixels itself and compares them one by one. Since Framed registers the same
// class name each time, a test that calls it again has to destroy the window and unregister the
// class first.
class CaptionTest : public hvtest::DesktopTest {
 protected:
  HWND Framed(DWORD style, HICON icon = nullptr, HICON smallIcon = nullptr, DWORD exStyle = 0) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.hIcon = icon;
    wc.hIconSm = smallIcon;
    wc.lpszClassName = "Captioned";
    EXPECT_NE(RegisterClassExA(&wc), 0);
    HWND w = CreateWindowExA(exStyle, "Captioned", "", style | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                             nullptr, nullptr, nullptr);
    StandinPump();
    return w;
  }

  // Whether the 16 x 16 pixels at (x, y) of the screen are `icon` drawn over the caption's
  // colour (read beside them, where the band is plain).
  static ::testing::AssertionResult Shows(HICON icon, int x, int y) {
    HDC screen = GetDC(nullptr);
    // Column 40 lies past the icon's 16, and Framed gives the window an empty title, so there is
    // no text to be sampled by mistake.
    COLORREF band = GetPixel(screen, x + 40, y);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(band);
    RECT all{0, 0, 16, 16};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    DrawIconEx(dc, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL);
    int differ = 0, plain = 0;
    for (int row = 0; row < 16; ++row)
      for (int col = 0; col < 16; ++col) {
        differ += GetPixel(dc, col, row) != GetPixel(screen, x + col, y + row);
        plain += GetPixel(dc, col, row) == band;
      }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    // Without this, an icon that draws nothing would match a bare caption and pass: all 16 * 16 =
    // 256 reference pixels would have the band's colour.
    if (plain == 256) return ::testing::AssertionFailure() << "the icon draws nothing";
    if (differ) return ::testing::AssertionFailure() << differ << " pixels differ";
    return ::testing::AssertionSuccess();
  }
};

// 16 x 16 in one colour.
HICON SolidIcon(COLORREF color) {
  // A COLORREF holds red in its low byte, a 32-bit bitmap pixel holds blue there, so the two
  // change places: RGB(255, 0, 0), which is 0x0000FF, becomes 0xFF0000.
  std::vector<DWORD> pixels(16 * 16, (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
  // One bit per pixel makes 2 bytes a row; zero mask bits let the colour bitmap show everywhere.
  std::vector<BYTE> mask(2 * 16, 0);
  ICONINFO info{TRUE, 0, 0, CreateBitmap(16, 16, 1, 1, mask.data()),
                CreateBitmap(16, 16, 1, 32, pixels.data())};
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they are still the caller's to delete.
  DeleteObject(info.hbmMask);
  DeleteObject(info.hbmColor);
  return icon;
}

// The icon sits two pixels into the caption band, centred in its height; without one of its
// own, a window shows the system's application icon, a dialog frame too.
TEST_F(CaptionTest, a_class_without_an_icon_shows_the_default_application_icon) {
  hvtest::UseDistinctScheme();
  for (DWORD exStyle : {DWORD{0}, DWORD{WS_EX_DLGMODALFRAME}}) {
    HWND w = Framed(WS_OVERLAPPEDWINDOW, nullptr, nullptr, exStyle);
    RECT r;
    GetWindowRect(w, &r);
    int frame = GetSystemMetrics(SM_CXFRAME);
    EXPECT_TRUE(Shows(LoadIconA(nullptr, IDI_APPLICATION), r.left + frame + 2, r.top + frame + 1))
        << exStyle;
    // ICON_SMALL reports just what was set on the window, here nothing; ICON_SMALL2 reports the
    // icon in use, here the system's.
    EXPECT_EQ(SendMessageA(w, WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_EQ(SendMessageA(w, WM_GETICON, ICON_SMALL2, 0),
              reinterpret_cast<LRESULT>(LoadIconA(nullptr, IDI_APPLICATION)));
    DestroyWindow(w);
    UnregisterClassA("Captioned", nullptr);
  }
}

TEST_F(CaptionTest, the_window_icon_goes_before_the_class_small_icon_before_the_class_icon) {
  hvtest::UseDistinctScheme();
  HICON red = SolidIcon(RGB(255, 0, 0)), green = SolidIcon(RGB(0, 255, 0)),
        blue = SolidIcon(RGB(0, 0, 255));
  HWND w = Framed(WS_OVERLAPPEDWINDOW, red, green);
  int frame = GetSystemMetrics(SM_CXFRAME);
  EXPECT_TRUE(Shows(green, frame + 2, frame + 1));
  EXPECT_EQ(SendMessageA(w, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(blue)), 0);
  EXPECT_TRUE(Shows(blue, frame + 2, frame + 1));  // repainted at once
  EXPECT_EQ(SendMessageA(w, WM_GETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(blue));
  EXPECT_EQ(SendMessageA(w, WM_GETICON, ICON_BIG, 0), 0);
  // WM_SETICON returns the icon it replaces, so clearing with 0 gives blue back, and the class's
  // small icon shows again.
  EXPECT_EQ(SendMessageA(w, WM_SETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(blue));
  EXPECT_TRUE(Shows(green, frame + 2, frame + 1));
  SetClassLongA(w, GCL_HICONSM, 0);
  // The test redraws the frame itself after the class change; RDW_UPDATENOW paints before the call
  // returns, so the pixels can be read at once.
  RedrawWindow(w, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_TRUE(Shows(red, frame + 2, frame + 1));
  DestroyWindow(w);
  for (HICON icon : {red, green, blue}) DestroyIcon(icon);
}

// A tool window's caption has no icon, nor has a caption without a system menu.
TEST_F(CaptionTest, tool_windows_and_captions_without_a_system_menu_show_no_icon) {
  hvtest::UseDistinctScheme();
  for (DWORD style : {DWORD{WS_OVERLAPPED | WS_CAPTION}, DWORD{WS_OVERLAPPEDWINDOW}}) {
    HWND w = Framed(style);
    // WS_OVERLAPPEDWINDOW includes a system menu, so this case loses its icon through the tool
    // window style alone.
    if (style == WS_OVERLAPPEDWINDOW) SetWindowLongA(w, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    // A style changed after creation needs SWP_FRAMECHANGED for the frame to be worked out anew.
    SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    StandinPump();
    RECT r;
    GetWindowRect(w, &r);
    int frame = (style & WS_THICKFRAME) ? GetSystemMetrics(SM_CXFRAME) : GetSystemMetrics(SM_CXDLGFRAME);
    HDC screen = GetDC(nullptr);
    COLORREF band = GetPixel(screen, r.left + frame + 40, r.top + frame + 1);
    // Ten rows of 16 pixels make the 160 expected below; a tool window's caption is lower than an
    // ordinary one, and ten rows still fit in it.
    int plain = 0;
    for (int row = 0; row < 10; ++row)
      for (int col = 0; col < 16; ++col)
        plain += GetPixel(screen, r.left + frame + 2 + col, r.top + frame + 1 + row) == band;
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(plain, 160) << std::hex << style;
    DestroyWindow(w);
    UnregisterClassA("Captioned", nullptr);
  }
}

// A window with a minimise box alone shows both boxes, the maximise box unavailable: its glyph
// embossed in highlight and shadow, the copy reaching into the button's lower edge.
TEST_F(CaptionTest, buttons_show_their_glyphs_and_the_missing_box_is_embossed) {
  hvtest::UseDistinctScheme();
  HWND w = Framed(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  // The dialog frame is 3 wide and the close button ends 2 pixels inside it, at 200 - 3 - 2 = 195.
  // Two buttons of 16, a gap of 2 and another 16 take 50 columns, so the picture starts at 145.
  // Its top is 3 + 2 = 5.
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
  // From the right: the frame, a margin of 2, the close button's 16, a gap of 2 and the maximise
  // button's 16. The rectangle is read after maximising, because the window no longer has the
  // place and size Framed gave it.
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
