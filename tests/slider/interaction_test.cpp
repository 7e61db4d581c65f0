// The column slider under the mouse: the pointer shape over the dividers, divider drags with
// their line, confinement and notifications, column clicks, the other buttons, and the ends of
// a drag that do not come from a release.
#include "slider_host.h"

namespace {

using slidertest::Note;
using slidertest::Notes;
using slidertest::OnNote;
using slidertest::SliderHost;
using Places = std::vector<int>;

class SliderInteraction : public SliderHost {
 protected:
  COLORREF Pixel(HWND header, int x, int y) const {
    POINT pt = OnScreen(header, x, y);
    HDC screen = GetDC(nullptr);
    COLORREF c = GetPixel(screen, pt.x, pt.y);
    ReleaseDC(nullptr, screen);
    return c;
  }
  // The header's pixels of one column x over its whole height.
  std::vector<COLORREF> Band(HWND header, int x, int height) const {
    std::vector<COLORREF> out;
    for (int y = 0; y < height; y++) out.push_back(Pixel(header, x, y));
    return out;
  }
  static std::vector<COLORREF> Inverted(std::vector<COLORREF> band) {
    for (COLORREF& c : band) c = RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c));
    return band;
  }
  static RECT Clip() {
    RECT rc{};
    GetClipCursor(&rc);
    return rc;
  }
  static bool Confined() {
    RECT rc = Clip();
    return rc.left != 0 || rc.top != 0 || rc.right != GetSystemMetrics(SM_CXSCREEN) ||
           rc.bottom != GetSystemMetrics(SM_CYSCREEN);
  }
  static int Count(UINT code) {
    int n = 0;
    for (const Note& note : Notes()) n += note.code == code;
    return n;
  }
  static Note Drag(HWND header) { return Note{SLN_DRAGUPDATE, reinterpret_cast<WPARAM>(header), 0}; }
  static Note Begin(HWND header) { return Note{SLN_BEGINDRAG, reinterpret_cast<WPARAM>(header), 0}; }
  static Note Click(HWND header, int index) {
    return Note{SLN_COLUMNCLICK, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(header)};
  }
};

// 300 pixels, dividers at 99 and 198: the "MOVING" cursor within two pixels of x + 1 = 99 or
// 198, the arrow elsewhere, and none at column 0's left edge.
TEST_F(SliderInteraction, pointer_shape_across_the_divider_zones) {
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  ASSERT_NE(MovingCursor(), nullptr);
  struct Case {
    int x;
    bool moving;
  } cases[] = {{0, false}, {1, false}, {95, false}, {96, true}, {98, true}, {100, true}, {101, false}, {150, false}, {194, false}, {195, true}, {199, true}, {200, false}, {299, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x);
    PointAt(header, c.x, 10);
    EXPECT_EQ(GetCursor(), c.moving ? MovingCursor() : Arrow());
  }
  DestroyWindow(header);

  // The places are reduced to 16 bits: 9029 % of 1000 pixels is 90290, so the divider is hit at
  // 24754.
  header = CreateHeader(1000, 20, 2, {"A", "B"});
  SendMessageA(header, SLM_SETCOLUMNPOS, 1, 9029);
  EXPECT_EQ(Move(header, 24753, 5, 0), 1);
  EXPECT_EQ(GetCursor(), MovingCursor());
  Move(header, 24750, 5, 0);
  EXPECT_EQ(GetCursor(), Arrow());
  DestroyWindow(header);
}

TEST_F(SliderInteraction, a_drag_confines_the_pointer_draws_its_line_and_notifies) {
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  std::vector<COLORREF> at98 = Band(header, 98, 20), at99 = Band(header, 99, 20), at100 = Band(header, 100, 20),
                        at101 = Band(header, 101, 20), at150 = Band(header, 150, 20);

  EXPECT_EQ(Press(header, 98), 1);
  EXPECT_EQ(Notes(), std::vector<Note>{Begin(header)});
  EXPECT_EQ(GetCapture(), header);
  EXPECT_EQ(GetCursor(), MovingCursor());
  POINT topLeft = OnScreen(header, 0, 0), bottomRight = OnScreen(header, 300, 20);
  RECT clip = Clip();
  EXPECT_EQ(clip.left, topLeft.x);
  EXPECT_EQ(clip.top, topLeft.y);
  EXPECT_EQ(clip.right, bottomRight.x);
  EXPECT_EQ(clip.bottom, bottomRight.y);
  // The line: pixels 99 and 100 inverted over the full height, their neighbours untouched.
  EXPECT_EQ(Band(header, 99, 20), Inverted(at99));
  EXPECT_EQ(Band(header, 100, 20), Inverted(at100));
  EXPECT_EQ(Band(header, 98, 20), at98);
  EXPECT_EQ(Band(header, 101, 20), at101);

  // x + 1 = 150 is 50 %: the line moves by two inversions; the update is posted.
  EXPECT_EQ(Move(header, 149), 1);
  EXPECT_EQ(Positions(header), (Places{0, 50, 83}));
  EXPECT_EQ(Band(header, 99, 20), at99);
  EXPECT_EQ(Band(header, 150, 20), Inverted(at150));
  EXPECT_EQ(Notes().size(), 1u);
  StandinPump();
  EXPECT_EQ(Notes(), (std::vector<Note>{Begin(header), Drag(header)}));

  // The release sends the last update after the repaint, still holding the capture.
  bool repainted = false, captured = false;
  OnNote() = [&](const Note&) {
    RECT update;
    repainted = !GetUpdateRect(header, &update, FALSE);
    captured = GetCapture() == header;
  };
  EXPECT_EQ(Release(header, 149), 1);
  EXPECT_EQ(Notes(), (std::vector<Note>{Begin(header), Drag(header), Drag(header)}));
  EXPECT_TRUE(repainted);
  EXPECT_TRUE(captured);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(Confined());
  EXPECT_EQ(GetCursor(), Arrow());
  EXPECT_EQ(Positions(header), (Places{0, 50, 83}));
  DestroyWindow(header);
}

TEST_F(SliderInteraction, drags_with_and_without_shift) {
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  struct Case {
    const char* name;
    bool shift;
    int pressX;
    std::vector<int> moves;
    Places after;
  } cases[] = {
      {"the columns to the right follow", false, 98, {149}, {0, 50, 83}},
      {"with Shift only the divider moves", true, 98, {149}, {0, 50, 66}},
      {"to the left end: column 0 shrinks to nothing", false, 98, {0}, {0, 0, 33}},
      {"to the left end with Shift", true, 98, {0}, {0, 0, 66}},
      {"with Shift past the next divider: stops on it", true, 98, {250}, {0, 66, 66}},
      {"the last divider to the right end: pushed to 100", false, 197, {299}, {0, 33, 100}},
      {"there and back", false, 98, {149, 60}, {0, 20, 53}},
      {"pressed at the zone's edge", false, 100, {149}, {0, 50, 83}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetPositions(header, {0, 33, 66});
    WPARAM keys = MK_LBUTTON | (c.shift ? MK_SHIFT : 0);
    Press(header, c.pressX, 5, keys);
    for (int x : c.moves) Move(header, x, 5, keys);
    Release(header, c.moves.back());
    EXPECT_EQ(Positions(header), c.after);
    StandinPump();
  }
  DestroyWindow(header);
}

// Without a notify window nothing is posted and the columns stay until the release; with one,
// every move of the drag posts an update, changed or not, and repaints live.
TEST_F(SliderInteraction, live_updates_only_with_a_notify_window) {
  HWND quiet = CreateHeader(300, 20, 3, {"A", "B", "C"}, false);
  Press(quiet, 98);
  Move(quiet, 149);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(quiet, &update, FALSE));
  StandinPump();
  Release(quiet, 149);
  StandinPump();
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(Positions(quiet), (Places{0, 50, 83}));
  DestroyWindow(quiet);

  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  Press(header, 98);
  for (int x : {149, 149, 160}) {
    Move(header, x);
    EXPECT_TRUE(GetUpdateRect(header, &update, FALSE));
    StandinPump();
  }
  Release(header, 160);
  EXPECT_EQ(Count(SLN_BEGINDRAG), 1);
  EXPECT_EQ(Count(SLN_DRAGUPDATE), 4);
  DestroyWindow(header);
}

TEST_F(SliderInteraction, a_click_needs_the_release_over_the_pressed_column) {
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  struct Case {
    const char* name;
    int pressX, releaseX, releaseY;
    int clicked;  // -1: no notification
  } cases[] = {
      {"press and release on column 1", 150, 150, 5, 1},
      {"released over the next column", 150, 250, 5, -1},
      {"released below the header", 150, 150, 25, -1},
      {"released on the bottom pixel row", 150, 150, 19, -1},
      {"released on the row above it", 150, 150, 18, 1},
      {"released above the header", 150, 150, -1, -1},
      {"released in a divider zone: the column on its right", 250, 197, 5, 2},
      {"pressed left of that divider", 150, 197, 5, -1},
      {"near column 0's left edge", 0, 0, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Notes().clear();
    EXPECT_EQ(Press(header, c.pressX), 1);
    EXPECT_EQ(GetCapture(), header);
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(Release(header, c.releaseX, c.releaseY), 1);
    EXPECT_EQ(GetCapture(), nullptr);
    std::vector<Note> expected;
    if (c.clicked >= 0) expected.push_back(Click(header, c.clicked));
    EXPECT_EQ(Notes(), expected);
  }
  // The press pushes the column in until the release, wherever that is.
  StandinPump();
  COLORREF raised = Pixel(header, 99, 0);
  Press(header, 150);
  StandinPump();
  EXPECT_EQ(Pixel(header, 99, 0), hvtest::SchemeColor(COLOR_BTNSHADOW));
  Release(header, 250);
  StandinPump();
  EXPECT_EQ(Pixel(header, 99, 0), raised);
  EXPECT_EQ(raised, hvtest::SchemeColor(COLOR_BTNHIGHLIGHT));
  DestroyWindow(header);
}

TEST_F(SliderInteraction, other_buttons_pass_their_parameters_on) {
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  WPARAM keys = MK_RBUTTON | MK_SHIFT;
  EXPECT_EQ(SendMessageA(header, WM_RBUTTONDOWN, keys, MAKELPARAM(33, 7)), 1);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(SendMessageA(header, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(98, 3)), 1);
  EXPECT_EQ(Notes(), (std::vector<Note>{{SLN_RBUTTONDOWN, keys, MAKELPARAM(33, 7)},
                                        {SLN_DBLCLK, MK_LBUTTON, MAKELPARAM(98, 3)}}));
  EXPECT_EQ(GetCapture(), nullptr);  // a double click neither presses nor drags
  DestroyWindow(header);

  // Without a notify window nothing at all is sent.
  header = CreateHeader(300, 20, 3, {"A", "B", "C"}, false);
  SendMessageA(header, WM_RBUTTONDOWN, keys, 0);
  SendMessageA(header, WM_LBUTTONDBLCLK, 0, 0);
  Press(header, 150);
  Release(header, 150);
  Press(header, 98);
  Move(header, 149);
  Release(header, 149);
  StandinPump();
  EXPECT_TRUE(Notes().empty());
  DestroyWindow(header);
}

// No columns: the mouse messages get the default processing, but the press still takes the
// capture and the release frees it.
TEST_F(SliderInteraction, a_header_without_columns_only_takes_and_frees_the_capture) {
  HWND header = CreateHeader(300, 20, 0);
  EXPECT_EQ(Press(header, 98), 0);
  EXPECT_EQ(GetCapture(), header);
  EXPECT_FALSE(Confined());
  EXPECT_EQ(Move(header, 149), 0);
  EXPECT_EQ(Release(header, 98), 0);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(SendMessageA(header, WM_RBUTTONDOWN, 0, 0), 0);
  EXPECT_EQ(SendMessageA(header, WM_LBUTTONDBLCLK, 0, 0), 0);
  StandinPump();
  EXPECT_TRUE(Notes().empty());
  DestroyWindow(header);
}

// As the system delivers them: with CS_DBLCLKS the second press of a double click arrives as
// WM_LBUTTONDBLCLK, so the first press and release do their usual work and the second release
// finds nothing pressed.
TEST_F(SliderInteraction, double_clicks_on_a_column_and_on_a_divider) {
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  auto doubleClick = [&](int x) {
    PointAt(header, x, 10);
    Notes().clear();
    ButtonDown();
    ButtonUp();
    ButtonDown();
    ButtonUp();
    StandinAdvanceTime(GetDoubleClickTime() + 1);
  };
  doubleClick(150);
  EXPECT_EQ(Notes(), (std::vector<Note>{Click(header, 1), {SLN_DBLCLK, MK_LBUTTON, MAKELPARAM(150, 10)}}));
  doubleClick(98);
  EXPECT_EQ(Notes(), (std::vector<Note>{Begin(header), Drag(header), {SLN_DBLCLK, MK_LBUTTON, MAKELPARAM(98, 10)}}));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_FALSE(Confined());
  EXPECT_EQ(Positions(header), (Places{0, 33, 66}));
  DestroyWindow(header);
}

// Injected input, end to end: the pointer cannot leave the header while it drags, so the
// divider reaches 100 at the right edge and 0 at the left.
TEST_F(SliderInteraction, an_injected_drag_stays_inside_the_header) {
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  PointAt(header, 98, 10);
  ButtonDown();
  ASSERT_TRUE(Confined());
  mouse_event(MOUSEEVENTF_MOVE, 1000, 500, 0, 0);
  StandinPump();
  POINT pt;
  GetCursorPos(&pt);
  POINT corner = OnScreen(header, 299, 19);
  EXPECT_EQ(pt.x, corner.x);
  EXPECT_EQ(pt.y, corner.y);
  EXPECT_EQ(Positions(header), (Places{0, 100, 133}));
  mouse_event(MOUSEEVENTF_MOVE, static_cast<DWORD>(-2000), 0, 0, 0);
  StandinPump();
  EXPECT_EQ(Positions(header), (Places{0, 0, 33}));
  ButtonUp();
  EXPECT_FALSE(Confined());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Notes(), (std::vector<Note>{Begin(header), Drag(header), Drag(header), Drag(header)}));
  DestroyWindow(header);
}

// Registered with a module that has no "MOVING" cursor, the header shows no pointer at all over
// its dividers, and the arrow elsewhere.
TEST_F(SliderInteraction, without_its_cursor_resource_the_pointer_vanishes_over_dividers) {
  ASSERT_TRUE(UnregisterClassA(HV_SLIDER_CLASS, library));
  ASSERT_NE(RegisterHeader(GetModuleHandleA(nullptr)), 0u);
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  Move(header, 98, 5, 0);
  EXPECT_EQ(GetCursor(), nullptr);
  Move(header, 150, 5, 0);
  EXPECT_EQ(GetCursor(), Arrow());
  Press(header, 98);
  EXPECT_EQ(GetCursor(), nullptr);
  Release(header, 98);
  EXPECT_EQ(GetCursor(), Arrow());
  DestroyWindow(header);
}

// With no client width there is nothing to drag or to hit, and nothing divides by it; the
// capture is taken and freed as usual.
TEST_F(SliderInteraction, a_header_without_width_has_nothing_to_drag_or_hit) {
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  MoveWindow(header, kX, kY, 0, 20, TRUE);
  Press(header, 0);
  EXPECT_EQ(GetCapture(), header);
  EXPECT_FALSE(Confined());
  Move(header, 1);
  Release(header, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  StandinPump();
  EXPECT_TRUE(Notes().empty());

  // Shrunk to nothing during a drag: the divider stays, the drag goes on and ends as usual.
  MoveWindow(header, kX, kY, 300, 20, TRUE);
  StandinPump();
  Press(header, 98);
  MoveWindow(header, kX, kY, 0, 20, TRUE);
  Move(header, 50);
  StandinPump();
  EXPECT_EQ(Positions(header), (Places{0, 33, 66}));
  Release(header, 50);
  EXPECT_FALSE(Confined());
  EXPECT_EQ(Notes(), (std::vector<Note>{Begin(header), Drag(header), Drag(header)}));
  DestroyWindow(header);
}

// Setting the dragged divider's place moves its line with it, so the drag goes on from there
// and its release leaves no band behind; another divider's place leaves the line alone.
TEST_F(SliderInteraction, setting_the_dragged_divider_moves_its_line) {
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"}, false);
  std::vector<COLORREF> at99 = Band(header, 99, 20), at150 = Band(header, 150, 20),
                        at180 = Band(header, 180, 20);
  Press(header, 98);
  ASSERT_EQ(Band(header, 99, 20), Inverted(at99));
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNPOS, 2, 90), 1);
  EXPECT_EQ(Band(header, 99, 20), Inverted(at99));
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNPOS, 1, 50), 1);
  EXPECT_EQ(Band(header, 99, 20), at99);
  EXPECT_EQ(Band(header, 150, 20), Inverted(at150));
  Move(header, 179);  // 60 %: ten more
  EXPECT_EQ(Positions(header), (Places{0, 60, 100}));
  EXPECT_EQ(Band(header, 150, 20), at150);
  EXPECT_EQ(Band(header, 180, 20), Inverted(at180));
  Release(header, 179);
  StandinPump();
  // Where the drag began is now inside the first column: like its neighbours there.
  EXPECT_EQ(Band(header, 99, 20), Band(header, 96, 20));
  EXPECT_EQ(Band(header, 100, 20), Band(header, 96, 20));
  DestroyWindow(header);
}

// A new column count during a drag ends the drag first: the divider it names may be gone.
TEST_F(SliderInteraction, a_new_column_count_ends_a_drag) {
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  Press(header, 197);
  ASSERT_TRUE(Confined());
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNCOUNT, 2, 0), 1);
  EXPECT_EQ(Notes(), (std::vector<Note>{Begin(header), Drag(header)}));
  EXPECT_FALSE(Confined());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(GetCursor(), Arrow());
  Move(header, 250);
  Release(header, 250);
  StandinPump();
  EXPECT_EQ(Positions(header), (Places{0, 50}));
  EXPECT_EQ(Notes().size(), 2u);
  // The line went with the drag: what is left is the erased background, all of one colour.
  std::vector<COLORREF> background(20, hvtest::SchemeColor(COLOR_BTNFACE));
  EXPECT_EQ(Band(header, 198, 20), background);
  EXPECT_EQ(Band(header, 199, 20), background);
  DestroyWindow(header);
}

// A drag whose capture goes elsewhere ends as a release would, so the pointer is not left
// confined; the capture stays with whoever took it.
TEST_F(SliderInteraction, losing_the_capture_ends_a_drag) {
  struct Case {
    const char* name;
    void (*takeAway)(HWND header, HWND other);
  } cases[] = {
      {"another window takes it", [](HWND, HWND other) { SetCapture(other); }},
      {"the host releases it", [](HWND, HWND) { ReleaseCapture(); }},
      {"the default processing of WM_CANCELMODE", [](HWND header, HWND) { SendMessageA(header, WM_CANCELMODE, 0, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
    Press(header, 98);
    Move(header, 149);
    c.takeAway(header, notify);
    EXPECT_FALSE(Confined());
    EXPECT_EQ(GetCursor(), Arrow());
    EXPECT_EQ(Notes().back(), Drag(header));
    EXPECT_NE(GetCapture(), header);
    Move(header, 200);  // no longer a drag
    EXPECT_EQ(Positions(header), (Places{0, 50, 83}));
    StandinPump();
    EXPECT_EQ(Count(SLN_DRAGUPDATE), 2);  // the move's, and the one that ended the drag
    ReleaseCapture();
    DestroyWindow(header);
    Notes().clear();
  }

  // Destroyed in the middle of a drag: nothing stays confined, nothing leaks, and the notify
  // window hears of the end.
  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  Press(header, 98);
  ASSERT_TRUE(Confined());
  DestroyWindow(header);
  EXPECT_FALSE(Confined());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Notes(), (std::vector<Note>{Begin(header), Drag(header)}));

  // The same when WM_DESTROY comes while the header still holds the capture, as when the
  // system gives it back without WM_CAPTURECHANGED; afterwards the window has no state and
  // answers with the failure values.
  Notes().clear();
  header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  Press(header, 98);
  EXPECT_EQ(SendMessageA(header, WM_DESTROY, 0, 0), 1);
  EXPECT_FALSE(Confined());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Notes(), (std::vector<Note>{Begin(header), Drag(header)}));
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNPOS, 0, 0), 0xFFFF);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNALIGN, 0, 0), -1);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNCOUNT, 2, 0), 0);
  DestroyWindow(header);
}

// A notify window that closes the header while it handles a notification the header sent:
// the header touches nothing of itself afterwards, and leaves no capture, no confinement, no
// block or lock behind.
TEST_F(SliderInteraction, the_notify_window_destroys_the_header_inside_a_notification) {
  struct Case {
    const char* name;
    UINT code;
    void (*act)(HWND header, HWND notify);
  } cases[] = {
      {"begin of a drag", SLN_BEGINDRAG, [](HWND header, HWND) { Press(header, 98); }},
      {"end of a drag", SLN_DRAGUPDATE,
       [](HWND header, HWND) {
         Press(header, 98);
         Move(header, 149);
         Release(header, 149);
       }},
      {"column click", SLN_COLUMNCLICK,
       [](HWND header, HWND) {
         Press(header, 150);
         Release(header, 150);
       }},
      {"double click", SLN_DBLCLK,
       [](HWND header, HWND) { SendMessageA(header, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(150, 5)); }},
      {"right button", SLN_RBUTTONDOWN,
       [](HWND header, HWND) { SendMessageA(header, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(150, 5)); }},
      {"drag ended by a lost capture", SLN_DRAGUPDATE,
       [](HWND header, HWND notify) {
         Press(header, 98);
         SetCapture(notify);
         ReleaseCapture();
       }},
      {"drag ended by a new column count", SLN_DRAGUPDATE,
       [](HWND header, HWND) {
         Press(header, 98);
         SendMessageA(header, SLM_SETCOLUMNCOUNT, 2, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
    int destroyed = 0;
    OnNote() = [&](const Note& note) {
      // The first one is sent: the updates the moves post wait in the queue until the pump.
      if (note.code == c.code && destroyed++ == 0) DestroyWindow(header);
    };
    c.act(header, notify);
    OnNote() = nullptr;
    StandinPump();
    EXPECT_GE(destroyed, 1);
    EXPECT_FALSE(IsWindow(header));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(Confined());
    StandinCounts counts;
    StandinGetCounts(&counts);
    EXPECT_EQ(counts.localBlocks, 0);
    EXPECT_EQ(counts.locksHeld, 0);
    EXPECT_EQ(StandinMisuseCount(), 0) << (StandinMisuseCount() ? StandinMisuse(0) : "");
    Notes().clear();
  }
}

}  // namespace
