// What the bitmap button's tests share: a parent window that records the commands it gets,
// pictures fed to the executable as bitmap resources, buttons made and read back, and input
// injected as a user gives it.
#pragma once

#include <hvctrl32.h>
#include <standin.h>

#include <functional>
#include <vector>

#include "desktop_test.h"
#include "picture.h"
#include "scheme.h"

namespace buttontest {

constexpr COLORREF kKey = RGB(128, 0, 128);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr int kButtonId = 42;
constexpr WORD kFaceBitmap = 101;     // 8 x 6: drawn 1:1 on an 8 x 6 button
constexpr WORD kShiftedBitmap = 102;  // 7 x 5: drawn 1:1 into the shifted rectangle of one

struct Command {
  WPARAM wParam;
  LPARAM lParam;
};

// The scheme's letters, '.' the parent's window colour, p the key colour, r red.
hvtest::Legend ButtonLegend();

class ButtonTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A button at (kButtonX, kButtonY) of the parent, shown, not yet painted.
  HWND MakeButton(int cx, int cy, WORD bitmap = 0);
  // Sends BBM_SETIMAGES with number `bitmap` of the executable.
  void SetImages(HWND button, WORD bitmap);
  // The state field of the button's block (the fourth 32-bit field).
  static LONG State(HWND button);
  // Pumps, and reads the button's client area from the screen.
  ::testing::AssertionResult Shows(HWND button, const hvtest::Picture& expected);

  // Input as a user gives it, each followed by a pump.
  void MoveTo(int screenX, int screenY);
  void MoveOnto(HWND button);  // the button's centre
  void MoveOff();              // a point of the parent beside the button
  void Press();
  void Release();
  void Key(BYTE vk, bool up);

  static constexpr int kLeft = 40, kTop = 30, kButtonX = 10, kButtonY = 10;
  HINSTANCE module = nullptr;
  HWND parent = nullptr;

 public:
  // What the parent's window procedure records and runs.
  std::vector<Command> commands;
  // Runs inside the parent's WM_COMMAND handling, after the command is recorded.
  std::function<void()> onCommand;
};

}  // namespace buttontest
