// The developer's trace, switched on for this file: each line reaches the debugger whole, with
// the library's prefix and a line end, formatted by wvsprintfA's rules and limit.
#define HVCTRL32_TRACE 1

#include <standin.h>

#include <string>
#include <vector>

#include "desktop_test.h"
#include "frame/trace.h"

namespace {

std::vector<std::string> g_lines;

void Receive(LPCSTR text) { g_lines.emplace_back(text); }

class TraceTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    g_lines.clear();
    StandinSetDebugOutputHook(Receive);
  }
};

TEST_F(TraceTest, a_line_is_prefixed_formatted_and_ended) {
  HV_TRACE("HVGasGauge: no %d-pixel font", 15);
  HV_TRACE_NO_STATE("HVTimeDisplay", reinterpret_cast<HWND>(0x1234), WM_PAINT);
  EXPECT_EQ(g_lines, (std::vector<std::string>{
                         "HVCTRL32: HVGasGauge: no 15-pixel font\n",
                         "HVCTRL32: HVTimeDisplay 00001234: no state block for message 0x000F, "
                         "handled without one\n",
                     }));
}

// wvsprintfA fills at most 1024 bytes, its zero included; the prefix and the line end still
// frame what it wrote.
TEST_F(TraceTest, a_long_text_is_cut_at_the_formatters_limit) {
  const std::string text(2000, 'x');
  HV_TRACE("%s", text.c_str());
  ASSERT_EQ(g_lines.size(), 1u);
  EXPECT_EQ(g_lines[0], "HVCTRL32: " + std::string(1023, 'x') + "\n");
}

}  // namespace
