#include "button_host.h"

#include "host_window.h"

#include <string>

namespace buttontest {
namespace {

ButtonTest* g_current = nullptr;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND && g_current) {
    g_current->commands.push_back({wParam, lParam});
    if (g_current->onCommand) g_current->onCommand();
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Packed 24-bit DIB data, bottom-up, as a bitmap resource holds it.
std::vector<BYTE> MakeDib(const hvtest::Picture& map, const hvtest::Legend& legend) {
  int height = static_cast<int>(map.size());
  int width = static_cast<int>(map[0].size());
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  int stride = (width * 3 + 3) / 4 * 4;
  header.biSizeImage = stride * height;
  std::vector<BYTE> dib(sizeof(header) + stride * height, 0);
  std::copy_n(reinterpret_cast<const BYTE*>(&header), sizeof(header), dib.begin());
  BYTE* pixels = dib.data() + sizeof(header);
  for (int y = 0; y < height; ++y) {
    BYTE* row = pixels + (height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      COLORREF c = legend.at(map[y][x]);
      row[x * 3] = GetBValue(c);
      row[x * 3 + 1] = GetGValue(c);
      row[x * 3 + 2] = GetRValue(c);
    }
  }
  return dib;
}

void AddBitmap(HINSTANCE module, WORD number, const hvtest::Picture& map) {
  std::vector<BYTE> dib = MakeDib(map, ButtonLegend());
  ASSERT_TRUE(StandinAddResource(module, RT_BITMAP, MAKEINTRESOURCEA(number), dib.data(),
                                 static_cast<DWORD>(dib.size())));
}

}  // namespace

hvtest::Legend ButtonLegend() {
  hvtest::Legend legend = hvtest::SchemeLegend();
  legend['.'] = hvtest::SchemeColor(COLOR_WINDOW);
  legend['p'] = kKey;
  legend['r'] = kRed;
  return legend;
}

void ButtonTest::SetUp() {
  DesktopTest::SetUp();
  g_current = this;
  SYSTEMTIME start{1998, 3, 2, 17, 9, 41, 0, 0};
  StandinUseVirtualTime(&start);
  hvtest::UseDistinctScheme();
  module = GetModuleHandleA(nullptr);
  // The pictures: red shapes on the key colour, with a key pixel and a button-face pixel
  // inside (the face one turns into the key colour) and a highlight one.
  AddBitmap(module, kFaceBitmap,
            {"pppppppp",
             "prprrrrp",
             "prFFrrrp",
             "prrrrHrp",
             "prrrrrrp",
             "pppppppp"});
  AddBitmap(module, kShiftedBitmap,
            {"ppppppp",
             "prpFrrp",
             "prrrHrp",
             "prrrrrp",
             "ppppppp"});
  ASSERT_NE(InitBMPButtons(module), 0u);
  parent = hvtest::CreateHostWindow("ButtonParent", ParentProc, kLeft, kTop, 200, 100);
  ASSERT_NE(parent, nullptr);
  SetCursorPos(0, 0);
  StandinPump();
}

void ButtonTest::TearDown() {
  if (IsWindow(parent)) DestroyWindow(parent);
  g_current = nullptr;
  DesktopTest::TearDown();
}

HWND ButtonTest::MakeButton(int cx, int cy, WORD bitmap) {
  HWND button = CreateWindowExA(0, HV_BMPBUTTON_CLASS, "", WS_CHILD | WS_VISIBLE, kButtonX,
                                kButtonY, cx, cy, parent,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kButtonId)), module,
                                nullptr);
  EXPECT_NE(button, nullptr);
  if (button && bitmap) SetImages(button, bitmap);
  return button;
}

void ButtonTest::SetImages(HWND button, WORD bitmap) {
  BitmapButtonImage image = {module, bitmap};
  EXPECT_EQ(SendMessageA(button, BBM_SETIMAGES, 0, reinterpret_cast<LPARAM>(&image)), 0);
}

LONG ButtonTest::State(HWND button) {
  HGLOBAL block = reinterpret_cast<HGLOBAL>(static_cast<UINT_PTR>(GetWindowLongA(button, 0)));
  const LONG* fields = static_cast<const LONG*>(GlobalLock(block));
  if (!fields) return -1;
  LONG state = fields[3];
  GlobalUnlock(block);
  return state;
}

::testing::AssertionResult ButtonTest::Shows(HWND button, const hvtest::Picture& expected) {
  StandinPump();
  POINT origin{0, 0};
  ClientToScreen(button, &origin);
  return hvtest::PictureMatches(nullptr, origin.x, origin.y, ButtonLegend(), expected);
}

void ButtonTest::MoveTo(int screenX, int screenY) {
  SetCursorPos(screenX, screenY);
  StandinPump();
}

void ButtonTest::MoveOnto(HWND button) {
  RECT rc;
  GetWindowRect(button, &rc);
  MoveTo((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

void ButtonTest::MoveOff() {
  MoveTo(kLeft + 150, kTop + 80);
}

void ButtonTest::Press() {
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  StandinPump();
}

void ButtonTest::Release() {
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  StandinPump();
}

void ButtonTest::Key(BYTE vk, bool up) {
  keybd_event(vk, 0, up ? KEYEVENTF_KEYUP : 0, 0);
  StandinPump();
}

}  // namespace buttontest
