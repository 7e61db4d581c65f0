#include "status_host.h"

namespace statustest {
namespace {

const char kHostClass[] = "StatusTestHost";

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SYSCOLORCHANGE) {
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      SendMessageA(child, WM_SYSCOLORCHANGE, wParam, lParam);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

hvtest::Legend TextLegend() {
  return hvtest::Legend{{'F', hvtest::SchemeColor(COLOR_BTNFACE)}, {'K', RGB(0, 0, 0)}};
}

}  // namespace

HFONT CreateBarFont() {
  return CreateFontA(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_MODERN | VARIABLE_PITCH, "Helv");
}

void StatusHost::SetUp() {
  DesktopTest::SetUp();
  hvtest::UseDistinctScheme();
  legend = hvtest::SchemeLegend();
  module = GetModuleHandleA(nullptr);
  ASSERT_EQ(statusInit(module, 0), 1);
  height = statusGetHeight();
  WNDCLASSA wc = {};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = module;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kHostClass;
  ASSERT_TRUE(RegisterClassA(&wc));
  host = CreateWindowExA(0, kHostClass, "", WS_POPUP | WS_VISIBLE, kLeft, kTop, 460, 80, nullptr,
                         nullptr, module, nullptr);
  ASSERT_NE(host, nullptr);
  StandinPump();
}

void StatusHost::TearDown() {
  DestroyWindow(host);
  // The drawing objects outlive every bar only when no bar was destroyed after statusInit.
  statusDeleteTools();
  DesktopTest::TearDown();
}

HWND StatusHost::CreateBar(int width) {
  HWND bar = CreateWindowExA(0, HV_STATUS_CLASS, "", WS_CHILD | WS_VISIBLE, 0, kBarY, width,
                             statusGetHeight(), host, reinterpret_cast<HMENU>(7), module, nullptr);
  EXPECT_NE(bar, nullptr);
  StandinPump();
  return bar;
}

std::string StatusHost::TextOf(HWND window) const {
  char text[512] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

RECT StatusHost::TextRect(HWND bar, int left, int right) const {
  RECT client;
  GetClientRect(bar, &client);
  RECT r = {left + 1, 4, right - 1, client.bottom - 4};
  POINT origin = {0, 0};
  ClientToScreen(bar, &origin);
  OffsetRect(&r, origin.x, origin.y);
  return r;
}

hvtest::Picture StatusHost::TextPicture(HWND bar, int left, int right) const {
  RECT r = TextRect(bar, left, right);
  return hvtest::ReadPicture(nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, TextLegend());
}

void StatusHost::ClearText(HWND bar, int left, int right) const {
  RECT r = TextRect(bar, left, right);
  HDC screen = GetDC(nullptr);
  HBRUSH face = CreateSolidBrush(hvtest::SchemeColor(COLOR_BTNFACE));
  FillRect(screen, &r, face);
  DeleteObject(face);
  ReleaseDC(nullptr, screen);
}

hvtest::Picture StatusHost::ReferenceText(HWND bar, int left, int right, const char* text,
                                          UINT format, bool centred) const {
  ClearText(bar, left, right);
  RECT r = TextRect(bar, left, right);
  if (!centred) r.left += 2;
  HDC screen = GetDC(nullptr);
  HFONT font = CreateBarFont();
  HGDIOBJ oldFont = SelectObject(screen, font);
  SetBkMode(screen, TRANSPARENT);
  DrawTextA(screen, text, -1, &r, format);
  SelectObject(screen, oldFont);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return TextPicture(bar, left, right);
}

}  // namespace statustest
