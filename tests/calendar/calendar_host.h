// A host for the calendar tests: the library loaded and initialised, virtual time fixed on
// 15 January 2000, a plain top-level window that records every WM_COMMAND (and what the
// notification record held when the host read it) and every calendar message sent to it.
#pragma once

#include "canvas.h"
#include "desktop_test.h"
#include "picture.h"
#include "scheme.h"

#include <hvctrl32.h>
#include <standin.h>

#include <functional>
#include <string>
#include <vector>

namespace caltest {

struct Received {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  int day, month, year;  // the record's fields at the time the host read them (WM_COMMAND)
};

// For drawing what a control is expected to show.
using hvtest::Canvas;

// Everything the host window received, in order.
std::vector<Received>& Inbox();
// Run by the host window for each message as it is recorded, while the sender waits; cleared
// for every test.
std::function<void(const Received&)>& OnReceived();

class CalendarHost : public hvtest::DesktopTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A calendar at (10, 10) of the host, client 200 x 160, pumped until idle.
  HWND CreateCalendar(int width = 200, int height = 160);
  HWND ChangerOf(HWND calendar) const { return GetWindow(calendar, GW_CHILD); }

  // Left click (press and release) at a client point of `hwnd`, through injected input.
  void ClickAt(HWND hwnd, int x, int y);
  // Two clicks inside the double-click time and box.
  void DoubleClickAt(HWND hwnd, int x, int y);

  // The 6 week rows as letters: 'd' a day of the month, 'g' a grey neighbouring day,
  // 'S' the selected cell, '.' an empty cell.
  hvtest::Picture GridMap(HWND calendar) const;
  // The text pixels of a day cell (position 1 to 42) as a mask, for comparing two cells.
  hvtest::Picture CellMask(HWND calendar, int position) const;

  // The WM_COMMAND notifications in the inbox, dropping everything else.
  std::vector<Received> Notifications() const;

  HINSTANCE library = nullptr;
  HWND host = nullptr;
  hvtest::Legend legend;
};

}  // namespace caltest
