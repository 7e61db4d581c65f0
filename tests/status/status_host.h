// A host for the status bar tests: the classes registered for the test's module, the distinct
// colour scheme, and a top-level window that passes WM_SYSCOLORCHANGE on to its children, as a
// host of the bar must.
#pragma once

#include "desktop_test.h"
#include "picture.h"
#include "scheme.h"

#include <hvctrl32.h>
#include <standin.h>

#include <string>

namespace statustest {

// The bar's font made again by the test, for drawing what a box is expected to show.
HFONT CreateBarFont();

class StatusHost : public hvtest::DesktopTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A bar at (0, kBarY) of the host, `width` wide and statusGetHeight() high, pumped until
  // idle.
  HWND CreateBar(int width);
  HWND TextField(HWND bar) const { return GetDlgItem(bar, HV_STATUS_TEXT_ID); }
  HWND CountField(HWND bar) const { return GetDlgItem(bar, HV_STATUS_COUNT_ID); }
  std::string TextOf(HWND window) const;

  // The text rectangle of the box from column left to column right, on the screen.
  RECT TextRect(HWND bar, int left, int right) const;
  // The text rectangle of that box as F (button face), K (black) and '#' (anything else),
  // read from the screen.
  hvtest::Picture TextPicture(HWND bar, int left, int right) const;
  // Clears the text rectangle of the box to the button face, including the row the box's
  // fill leaves alone, so that two drawings of it start alike.
  void ClearText(HWND bar, int left, int right) const;
  // What the box shows when its text is drawn as a reference: cleared, then `text` drawn in
  // the bar's font with `format`, as the box's text is placed.
  hvtest::Picture ReferenceText(HWND bar, int left, int right, const char* text, UINT format,
                                bool centred) const;

  static constexpr int kLeft = 30, kTop = 40, kBarY = 10;
  HINSTANCE module = nullptr;
  HWND host = nullptr;
  int height = 0;
  hvtest::Legend legend;
};

}  // namespace statustest
