// The column slider's registration, creation and messages as a host sees them: defaults,
// failure values, the 16-bit reductions, the creation move and allocation failures.
#include "slider_host.h"

namespace {

using slidertest::SliderHost;

class SliderMessages : public SliderHost {
 protected:
  // The header's window rectangle in its parent's client coordinates.
  RECT PlaceOf(HWND header) const {
    RECT rc;
    GetWindowRect(header, &rc);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }
  // Whether column `index` shows a frame: its top-left pixel is the highlight of a raised one.
  bool Drawn(HWND header, int left) const {
    POINT pt = OnScreen(header, left, 0);
    HDC screen = GetDC(nullptr);
    COLORREF c = GetPixel(screen, pt.x, pt.y);
    ReleaseDC(nullptr, screen);
    return c == hvtest::SchemeColor(COLOR_BTNHIGHLIGHT);
  }
};

TEST_F(SliderMessages, registration_keeps_the_module_and_refuses_a_second_time) {
  WNDCLASSA wc = {};
  ASSERT_TRUE(GetClassInfoA(nullptr, HV_SLIDER_CLASS, &wc));  // global: any module finds it
  EXPECT_EQ(wc.style, 0x702Bu);
  EXPECT_EQ(wc.cbWndExtra, 4);
  EXPECT_EQ(wc.cbClsExtra, 0);
  EXPECT_EQ(wc.hCursor, nullptr);
  EXPECT_EQ(wc.hInstance, library);
  EXPECT_EQ(RegisterHeader(library), 0u);
}

TEST_F(SliderMessages, a_new_header_has_no_columns) {
  HWND header = CreateWindowExA(0, HV_SLIDER_CLASS, "", WS_CHILD | WS_VISIBLE, 10, 20, 200, 20, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNPOS, 0, 0), 0xFFFF);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNALIGN, 0, 0), -1);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNTEXT, 0, reinterpret_cast<LPARAM>("A")), 0);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNALIGN, 0, 1), 0);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNPOS, 0, 1), 0);
  // Placed 2 pixels higher, 2 taller and 1 wider: its bottom stays where it was asked to be.
  RECT rc = PlaceOf(header);
  EXPECT_EQ(rc.left, 10);
  EXPECT_EQ(rc.top, 18);
  EXPECT_EQ(rc.right - rc.left, 201);
  EXPECT_EQ(rc.bottom - rc.top, 22);
  // The one message number in the range that is not the header's: default processing.
  EXPECT_EQ(SendMessageA(header, WM_USER + 4104, 3, 0), 0);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNCOUNT, 0, 0), 0);
  DestroyWindow(header);
}

TEST_F(SliderMessages, column_count_gives_default_positions) {
  HWND header = CreateHeader(300, 20, 0);
  struct Case {
    WPARAM count;
    std::vector<int> positions;
  } cases[] = {
      {1, {0}},
      {3, {0, 33, 66}},
      {7, {0, 14, 28, 42, 57, 71, 85}},
      {0x00010003, {0, 33, 66}},  // the high word is ignored
      {0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count);
    EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNCOUNT, c.count, 0), 1);
    EXPECT_EQ(Positions(header), c.positions);
    for (int i = 0; i < static_cast<int>(c.positions.size()); i++) {
      EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNALIGN, static_cast<WPARAM>(i), 0), SLA_LEFT);
    }
  }
  DestroyWindow(header);
}

TEST_F(SliderMessages, setting_messages_store_16_bit_values_and_check_the_index) {
  HWND header = CreateHeader(300, 20, 3);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNPOS, 1, 150), 1);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNPOS, 1, 0), 150);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNPOS, 2, 0x12345), 1);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNPOS, 2, 0), 0x2345);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNPOS, 0, 0), 0);  // no other column moved
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNALIGN, 0, 0x00010002), 1);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNALIGN, 0, 0), SLA_CENTER);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNALIGN, 0, 0xFFFF), 1);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNALIGN, 0, 0), 0xFFFF);  // zero-extended, not -1
  // The index is the low word of wParam.
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNPOS, 0x00050001, 0), 150);
  // Index equal to the count: nothing changes.
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNTEXT, 3, reinterpret_cast<LPARAM>("X")), 0);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNPOS, 3, 5), 0);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNALIGN, 3, 1), 0);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNPOS, 3, 0), 0xFFFF);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNALIGN, 3, 0), -1);
  EXPECT_EQ(SendMessageA(header, SLM_SETTEXTCOLOR, 0, RGB(1, 2, 3)), 1);
  EXPECT_EQ(SendMessageA(header, SLM_SETBKCOLOR, 0, RGB(1, 2, 3)), 1);
  EXPECT_EQ(SendMessageA(header, SLM_SETNOTIFYWND, 0, 0), 1);
  DestroyWindow(header);
}

// The header keeps its own copies; a new count discards them, and a null text changes nothing.
TEST_F(SliderMessages, texts_are_copied_discarded_by_a_new_count_and_never_read_from_null) {
  char text[] = "Name";
  HWND header = CreateHeader(300, 20, 3);
  ASSERT_EQ(SendMessageA(header, SLM_SETCOLUMNTEXT, 1, reinterpret_cast<LPARAM>(text)), 1);
  text[0] = '\0';  // the caller's buffer is the caller's again
  StandinPump();
  EXPECT_TRUE(Drawn(header, 99));
  EXPECT_FALSE(Drawn(header, 0));  // never given a text: not drawn
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNTEXT, 1, 0), 0);
  StandinPump();
  EXPECT_TRUE(Drawn(header, 99));
  // A new count repaints at once, before the queue runs, and the texts are gone.
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNCOUNT, 3, 0), 1);
  EXPECT_FALSE(Drawn(header, 99));
  DestroyWindow(header);
}

TEST_F(SliderMessages, allocation_failures_refuse_or_leave_the_header_empty) {
  // The state block: the window is not created.
  StandinFailNext(STANDIN_FAULT_LOCALALLOC, 0);
  EXPECT_EQ(CreateWindowExA(0, HV_SLIDER_CLASS, "", WS_CHILD, 0, 0, 100, 20, parent, nullptr,
                            GetModuleHandleA(nullptr), nullptr),
            nullptr);
  EXPECT_FALSE(StandinFaultPending());

  HWND header = CreateHeader(300, 20, 3, {"A", "B", "C"});
  // The column array: the old columns are gone and none replace them.
  StandinFailNext(STANDIN_FAULT_LOCALALLOC, 0);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNCOUNT, 4, 0), 0);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessageA(header, SLM_GETCOLUMNPOS, 0, 0), 0xFFFF);
  EXPECT_FALSE(Drawn(header, 0));

  // A text copy: the column loses its previous text as well.
  ASSERT_EQ(SendMessageA(header, SLM_SETCOLUMNCOUNT, 2, 0), 1);
  ASSERT_EQ(SendMessageA(header, SLM_SETCOLUMNTEXT, 0, reinterpret_cast<LPARAM>("A")), 1);
  StandinPump();
  EXPECT_TRUE(Drawn(header, 0));
  StandinFailNext(STANDIN_FAULT_LOCALALLOC, 0);
  EXPECT_EQ(SendMessageA(header, SLM_SETCOLUMNTEXT, 0, reinterpret_cast<LPARAM>("Longer")), 0);
  InvalidateRect(header, nullptr, TRUE);
  StandinPump();
  EXPECT_FALSE(Drawn(header, 0));
  DestroyWindow(header);
}

// Erasing swaps the class brush only while the default erase runs: afterwards the class has
// its own brush again and the temporary one is gone (the closing check counts brushes).
TEST_F(SliderMessages, erase_paints_the_background_colour_and_puts_the_class_brush_back) {
  HWND header = CreateHeader(30, 10, 0);
  DWORD classBrush = GetClassLongA(header, GCL_HBRBACKGROUND);
  SendMessageA(header, SLM_SETBKCOLOR, 0, RGB(255, 0, 0));
  StandinPump();
  legend['R'] = RGB(255, 0, 0);
  EXPECT_PICTURE(nullptr, kParentX + kX, kParentY + kY, legend, "RRRRR", "RRRRR");
  EXPECT_EQ(GetClassLongA(header, GCL_HBRBACKGROUND), classBrush);
  EXPECT_EQ(classBrush, static_cast<DWORD>(COLOR_BTNFACE + 1));  // version 4.0
  DestroyWindow(header);
}

}  // namespace
