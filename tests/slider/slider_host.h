// A host for the column slider tests: the library loaded and the class registered with its
// module (so the "MOVING" cursor is found), the distinct colour scheme, virtual time, a parent
// window, and a notify window that records every notification in the order it arrives.
#pragma once

#include "desktop_test.h"
#include "picture.h"
#include "scheme.h"

#include <hvctrl32.h>
#include <standin.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace slidertest {

struct Note {
  UINT code;
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const Note& other) const {
    return code == other.code && wParam == other.wParam && lParam == other.lParam;
  }
};

// Every notification that reached the notify window, in order.
std::vector<Note>& Notes();
// Called for each notification as it arrives, while the header waits for the answer when it
// was sent; cleared for every test.
std::function<void(const Note&)>& OnNote();

class SliderHost : public hvtest::DesktopTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A header created at (kX, kY + 2) of the parent with size (width - 1) x (height - 2), so
  // that it ends at (kX, kY) with a client of width x height; with `count` columns, each given
  // its text from `texts` (fewer texts leave the rest without), the notify window set, and
  // painted.
  HWND CreateHeader(int width, int height, int count, std::initializer_list<const char*> texts = {},
                    bool notify = true);
  // The columns' positions, read with SLM_GETCOLUMNPOS.
  std::vector<int> Positions(HWND header) const;
  void SetPositions(HWND header, std::initializer_list<int> positions) const;

  // Mouse messages sent straight to the header at a client point, as the queue delivers them;
  // the press puts the pointer there first.
  static LRESULT Press(HWND header, int x, int y = 5, WPARAM keys = MK_LBUTTON);
  static LRESULT Move(HWND header, int x, int y = 5, WPARAM keys = MK_LBUTTON);
  static LRESULT Release(HWND header, int x, int y = 5, WPARAM keys = 0);

  // The screen point of a client point of `hwnd`.
  static POINT OnScreen(HWND hwnd, int x, int y);
  // Injected input at a client point of `hwnd`, the messages then pumped.
  static void PointAt(HWND hwnd, int x, int y);
  static void ButtonDown();
  static void ButtonUp();

  HCURSOR MovingCursor() const { return LoadCursorA(library, "MOVING"); }
  static HCURSOR Arrow() { return LoadCursorA(nullptr, IDC_ARROW); }

  static constexpr int kParentX = 50, kParentY = 40, kX = 10, kY = 10;
  HINSTANCE library = nullptr;
  HWND parent = nullptr;
  HWND notify = nullptr;
  hvtest::Legend legend;
};

}  // namespace slidertest
