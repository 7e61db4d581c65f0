// OutputDebugStringA: each text reaches the installed debugger hook whole and unchanged; with
// no hook, standard error; a reset takes the hook away.
#include "desktop_test.h"

#include <gtest/gtest.h>
#include <standin.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_received;

void Receive(LPCSTR text) { g_received.emplace_back(text); }

class DebugOutputTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    g_received.clear();
  }
};

TEST_F(DebugOutputTest, the_hook_receives_each_text_and_a_null_text_is_nothing) {
  StandinSetDebugOutputHook(Receive);
  OutputDebugStringA("first\n");
  OutputDebugStringA(nullptr);
  OutputDebugStringA("");
  OutputDebugStringA("second");
  EXPECT_EQ(g_received, (std::vector<std::string>{"first\n", "", "second"}));
}

TEST_F(DebugOutputTest, without_a_hook_the_text_goes_to_standard_error) {
  StandinSetDebugOutputHook(Receive);
  StandinReset();
  testing::internal::CaptureStderr();
  OutputDebugStringA("to the terminal\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "to the terminal\n");
  EXPECT_TRUE(g_received.empty()) << "the reset took the hook away";
}

}  // namespace
