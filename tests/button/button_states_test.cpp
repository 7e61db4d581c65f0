// The bitmap button's state machine driven as a user drives it: injected mouse moves, presses
// and keys, focus and the host's messages, with the state, the capture and the commands the
// parent has after every step.
#include "button_host.h"

#include <string>

namespace buttontest {
namespace {

// The values run from 0 without gaps because ActionName uses them as indexes. A new action needs
// its name at the same place in that table and a case in Do.
enum Action {
  kMoveOn,
  kMoveOff,
  kMoveFar,
  kPress,
  kRelease,
  kSpaceDown,
  kSpaceUp,
  kEnterDown,
  kEnterUp,
  kOtherDown,
  kOtherUp,
  kFocus,
  kBlur,
  kLatch,
  kLatchTwo,
  kUnlatch,
  kShowDisabled,
  kShowEnabled,
  kDisableWindow,
  kEnableWindow,
  kOtherTakesCapture,
  kOtherReleasesCapture,
};

// Gives the text that SCOPED_TRACE prints, so a failure inside a long sequence names the step that
// caused it.
const char* ActionName(Action a) {
  static const char* const names[] = {
      "move on",
      "move off",
      "move far",
      "press",
      "release",
      "space down",
      "space up",
      "enter down",
      "enter up",
      "other key down",
      "other key up",
      "focus",
      "blur",
      "latch",
      "latch with 2",
      "unlatch",
      "show disabled",
      "show enabled",
      "disable window",
      "enable window",
      "another window takes the capture",
      "that window releases it",
  };
  // Unchecked index: only an enumerator with an entry in the table may be passed.
  return names[a];
}

// After the action: the state, whether the button holds the capture, the commands so far.
struct Step {
  Action action;
  // As the sequences show them: 0 idle, 1 hot, 2 pressed, 3 disabled, 4 latched, 5 latched and
  // hot.
  LONG state;
  // True only when this button holds the capture. A capture held by the parent counts as false
  // here.
  bool captured;
  // A running total since the button was made, not the number this step adds. A step without a
  // click repeats the previous count.
  int commands;
};

// One scenario, played from top to bottom on a button made for it. Each step starts from what the
// steps before it left behind, so a row cannot be moved or dropped without working out the later
// ones again.
struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

class ButtonStates : public ButtonTest {
 protected:
  // Performs one action and then pumps, so that state, capture and commands can be read as soon as
  // it returns. Mouse and key actions go through injected input and reach whichever window has the
  // cursor, the capture or the focus. The latch and enable messages go straight to the button.
  void Do(HWND button, Action a) {
    switch (a) {
      case kMoveOn: MoveOnto(button); break;
      case kMoveOff: MoveOff(); break;
      case kMoveFar: MoveTo(kLeft + 400, kTop + 300); break;  // outside the parent as well
      case kPress: Press(); break;
      case kRelease: Release(); break;
      case kSpaceDown: Key(VK_SPACE, false); break;
      case kSpaceUp: Key(VK_SPACE, true); break;
      case kEnterDown: Key(VK_RETURN, false); break;
      case kEnterUp: Key(VK_RETURN, true); break;
      case kOtherDown: Key('A', false); break;
      case kOtherUp: Key('A', true); break;
      case kFocus: SetFocus(button); break;
      // The focus goes to the parent rather than to no window, so later keys still have a
      // receiver, just not the button.
      case kBlur: SetFocus(parent); break;
      case kLatch: SendMessageA(button, BBM_SETLATCH, 1, 0); break;
      // Sends 2 to show that the message does not take every nonzero value as true: a latched
      // button goes from 4 to 0.
      case kLatchTwo: SendMessageA(button, BBM_SETLATCH, 2, 0); break;
      case kUnlatch: SendMessageA(button, BBM_SETLATCH, 0, 0); break;
      case kShowDisabled: SendMessageA(button, BBM_SETENABLED, 0, 0); break;
      case kShowEnabled: SendMessageA(button, BBM_SETENABLED, 1, 0); break;
      case kDisableWindow: EnableWindow(button, FALSE); break;
      case kEnableWindow: EnableWindow(button, TRUE); break;
      // Windows allows one capture at a time, so this takes it from the button in the middle of a
      // press. The release that follows goes to the parent.
      case kOtherTakesCapture: SetCapture(parent); break;
      case kOtherReleasesCapture: ReleaseCapture(); break;
    }
    StandinPump();
  }
};

// Plays every row on a new button and checks state, capture owner and command total after each
// step, so a wrong intermediate state is caught even when the row ends correctly.
TEST_F(ButtonStates, event_sequences_move_state_capture_and_commands) {
  // Each row starts idle, with the cursor off the button and the focus on the parent. In the drag
  // row the press gives 2, leaving shows 1 while the capture is kept, coming back gives 2 again,
  // and the release over the button makes the total 1. Released elsewhere, the same press ends at
  // 0 with no command. Focus alone also gives 1, but without the capture, which is why the
  // keyboard rows have false in that column.
  const Sequence sequences[] = {
      {"hover on and off", {{kMoveOn, 1, true, 0}, {kMoveOff, 0, false, 0}}},
      {"press, drag off and back, release over",
       {{kMoveOn, 1, true, 0}, {kPress, 2, true, 0}, {kMoveOff, 1, true, 0}, {kMoveOn, 2, true, 0}, {kRelease, 1, true, 1}, {kMoveOff, 0, false, 1}}},
      {"press, drag off, release elsewhere",
       {{kMoveOn, 1, true, 0}, {kPress, 2, true, 0}, {kMoveOff, 1, true, 0}, {kMoveFar, 1, true, 0}, {kRelease, 0, false, 0}}},
      {"latched, pressed before a move reached it: stays latched",
       {{kMoveOn, 1, true, 0}, {kLatch, 4, true, 0}, {kPress, 5, true, 0}, {kRelease, 5, true, 1}, {kMoveOff, 4, false, 1}}},
      {"latched, entered, then pressed: unlatched by the click",
       {{kLatch, 4, false, 0}, {kMoveOn, 5, true, 0}, {kPress, 2, true, 0}, {kRelease, 1, true, 1}, {kMoveOff, 0, false, 1}}},
      {"latched, pressed, dragged far off, released elsewhere: stays latched",
       {{kMoveOn, 1, true, 0}, {kLatch, 4, true, 0}, {kPress, 5, true, 0}, {kMoveOff, 4, true, 0}, {kMoveFar, 4, true, 0}, {kRelease, 4, false, 0}}},
      {"latch released by any value but 1",
       {{kLatch, 4, false, 0}, {kLatchTwo, 0, false, 0}, {kLatch, 4, false, 0}, {kUnlatch, 0, false, 0}}},
      {"shown disabled: mouse and keys ignored until shown enabled",
       {{kMoveOn, 1, true, 0}, {kShowDisabled, 3, false, 0}, {kMoveOff, 3, false, 0}, {kMoveOn, 3, false, 0}, {kPress, 3, false, 0}, {kRelease, 3, false, 0}, {kShowEnabled, 0, false, 0}, {kMoveOff, 0, false, 0}}},
      {"a press whose release went to another window is over",
       {{kMoveOn, 1, true, 0}, {kPress, 2, true, 0}, {kOtherTakesCapture, 0, false, 0}, {kRelease, 0, false, 0}, {kOtherReleasesCapture, 0, false, 0}, {kMoveOff, 0, false, 0}, {kMoveOn, 1, true, 0}, {kMoveOff, 0, false, 0}}},
      {"a latched press whose release went to another window stays latched",
       {{kMoveOn, 1, true, 0}, {kLatch, 4, true, 0}, {kPress, 5, true, 0}, {kOtherTakesCapture, 4, false, 0}, {kRelease, 4, false, 0}, {kOtherReleasesCapture, 4, false, 0}}},
      {"a press held while shown disabled is over when shown enabled",
       {{kMoveOn, 1, true, 0}, {kPress, 2, true, 0}, {kShowDisabled, 3, false, 0}, {kRelease, 3, false, 0}, {kShowEnabled, 0, false, 0}, {kMoveOff, 0, false, 0}, {kMoveOn, 1, true, 0}, {kMoveOff, 0, false, 0}}},
      {"shown disabled, released by unlatching",
       {{kShowDisabled, 3, false, 0}, {kUnlatch, 0, false, 0}}},
      {"disabled window: the button shows disabled, enabled again idle",
       {{kFocus, 1, false, 0}, {kMoveOn, 1, true, 0}, {kDisableWindow, 3, false, 0}, {kEnableWindow, 0, false, 0}}},
      {"tabbing onto a latched button shows it latched-hot, leaving keeps the latch",
       {{kLatch, 4, false, 0}, {kFocus, 5, false, 0}, {kBlur, 4, false, 0}}},
      {"a latched button hovered when the focus leaves keeps the latch",
       {{kLatch, 4, false, 0}, {kMoveOn, 5, true, 0}, {kFocus, 5, true, 0}, {kBlur, 4, true, 0}, {kMoveOff, 4, false, 0}}},
      {"a button shown disabled stays disabled through the focus and ignores the keys",
       {{kShowDisabled, 3, false, 0}, {kFocus, 3, false, 0}, {kSpaceDown, 3, false, 0}, {kSpaceUp, 3, false, 0}, {kEnterDown, 3, false, 0}, {kEnterUp, 3, false, 0}, {kBlur, 3, false, 0}, {kShowEnabled, 0, false, 0}}},
      {"losing the focus keeps a latch",
       {{kFocus, 1, false, 0}, {kLatch, 4, false, 0}, {kBlur, 4, false, 0}}},
      {"space and enter click; other keys change nothing",
       {{kFocus, 1, false, 0}, {kSpaceDown, 2, false, 0}, {kSpaceUp, 1, false, 1}, {kEnterDown, 2, false, 1}, {kEnterUp, 1, false, 2}, {kOtherDown, 1, false, 2}, {kOtherUp, 1, false, 2}}},
      {"a latched button keeps its look through the keys and still clicks",
       {{kFocus, 1, false, 0}, {kLatch, 4, false, 0}, {kSpaceDown, 4, false, 0}, {kSpaceUp, 4, false, 1}}},
      {"keys on a button shown disabled are ignored",
       {{kFocus, 1, false, 0}, {kShowDisabled, 3, false, 0}, {kSpaceDown, 3, false, 0}, {kSpaceUp, 3, false, 0}}},
      {"a key released here that went down elsewhere is no click",
       {{kSpaceDown, 0, false, 0}, {kFocus, 1, false, 0}, {kSpaceUp, 1, false, 0}, {kEnterUp, 1, false, 0}}},
      {"a key held while the focus leaves is no click when it comes back",
       {{kFocus, 1, false, 0}, {kSpaceDown, 2, false, 0}, {kBlur, 0, false, 0}, {kFocus, 1, false, 0}, {kSpaceUp, 1, false, 0}}},
      {"double click: one pressed look, two commands",
       {{kMoveOn, 1, true, 0}, {kPress, 2, true, 0}, {kRelease, 1, true, 1}, {kPress, 1, true, 1}, {kRelease, 1, true, 2}}},
  };
  for (const Sequence& sequence : sequences) {
    SCOPED_TRACE(sequence.name);
    // Focus and cursor are moved away before the button exists, so that neither makes it hot
    // before the first step.
    SetFocus(parent);
    MoveOff();
    HWND button = MakeButton(40, 20, kFaceBitmap);
    StandinPump();
    // Cleared after the pump, so that the totals in the row count from zero whatever creation or
    // the previous row left.
    commands.clear();
    for (const Step& step : sequence.steps) {
      SCOPED_TRACE(ActionName(step.action));
      Do(button, step.action);
      EXPECT_EQ(State(button), step.state);
      EXPECT_EQ(GetCapture() == button, step.captured) << "capture held by " << GetCapture();
      EXPECT_EQ(static_cast<int>(commands.size()), step.commands);
    }
    // A command carries the bare id in wParam, with a zero high word, and 0 in lParam, where the
    // standard Windows controls put their window handle.
    for (const Command& c : commands) {
      EXPECT_EQ(c.wParam, static_cast<WPARAM>(kButtonId));
      EXPECT_EQ(c.lParam, 0);
    }
    DestroyWindow(button);
    // Capture and keys belong to the input state, not to the button, and would carry over into the
    // next row. The key releases come after the button is destroyed, so it cannot take them for
    // clicks.
    ReleaseCapture();
    Key(VK_SPACE, true);
    Key(VK_RETURN, true);
    // The next sequence's first press is no double click.
    StandinAdvanceTime(2000);
  }
}

// The release notifies wherever the press began: a press on the parent, dragged onto the
// button and released there, clicks it.
TEST_F(ButtonStates, release_over_the_button_clicks_wherever_the_press_began) {
  HWND button = MakeButton(40, 20, kFaceBitmap);
  MoveOff();
  Press();
  MoveOnto(button);
  // Hot, not pressed: the button goes to 2 only for a press it received itself, and this one went
  // to the parent.
  EXPECT_EQ(State(button), 1);
  Release();
  EXPECT_EQ(commands.size(), 1u);
  DestroyWindow(button);
}

// While the parent handles the click it may move the button from under the cursor: the button
// then goes idle and lets the capture go.
TEST_F(ButtonStates, parent_moving_the_button_away_during_the_click_ends_the_hover) {
  HWND button = MakeButton(40, 20, kFaceBitmap);
  // Runs inside the button's own notification. The size stays as it was and only the position
  // changes, which leaves the cursor outside the button.
  onCommand = [button] { SetWindowPos(button, nullptr, 120, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER); };
  MoveOnto(button);
  Press();
  Release();
  EXPECT_EQ(commands.size(), 1u);
  // The test injects no move after the release, so the idle state and the freed capture have to
  // come from the handling of the click itself.
  EXPECT_EQ(State(button), 0);
  EXPECT_EQ(GetCapture(), nullptr);
  DestroyWindow(button);
}

// A parent that destroys the button while handling its click finds nothing left behind: the
// block is not freed while it is in use, and nothing is written into it afterwards.
TEST_F(ButtonStates, parent_destroying_the_button_during_the_click) {
  // Mouse and keyboard clicks are both tried, since each reaches the parent's handler from a
  // different message of the button.
  struct Way {
    const char* name;
    bool keys;
  } ways[] = {{"mouse", false}, {"keyboard", true}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    HWND button = MakeButton(40, 20, kFaceBitmap);
    // The window is gone before the button's message handler gets control back from the parent.
    onCommand = [button] { DestroyWindow(button); };
    commands.clear();
    if (way.keys) {
      // Keys go to the window with the focus, so without this the button would see neither of
      // them.
      SetFocus(button);
      Key(VK_SPACE, false);
      Key(VK_SPACE, true);
    } else {
      MoveOnto(button);
      Press();
      Release();
    }
    EXPECT_EQ(commands.size(), 1u);
    EXPECT_FALSE(IsWindow(button));
    // The hook holds the handle of a destroyed window, so it is dropped before any further input
    // is injected.
    onCommand = nullptr;
    MoveOff();
  }
  // The first misuse is fetched only when there is one to print.
  EXPECT_EQ(StandinMisuseCount(), 0) << (StandinMisuseCount() ? StandinMisuse(0) : "");
}

// A button made disabled (as a dialog item with WS_DISABLED is) shows so from the start, and
// enabling the window makes it idle.
TEST_F(ButtonStates, created_disabled_starts_disabled) {
  // The style has to be present at creation. Windows sends no WM_ENABLE for a window created
  // disabled, so the button cannot learn it from that message.
  HWND button = CreateWindowExA(0, HV_BMPBUTTON_CLASS, "", WS_CHILD | WS_VISIBLE | WS_DISABLED,
                                kButtonX, kButtonY, 40, 20, parent,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kButtonId)), module,
                                nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(State(button), 3);
  EnableWindow(button, TRUE);
  EXPECT_EQ(State(button), 0);
  DestroyWindow(button);
}

// Showing the button disabled gives up only its own capture: another window's drag goes on.
TEST_F(ButtonStates, showing_disabled_leaves_another_windows_capture) {
  HWND button = MakeButton(40, 20, kFaceBitmap);
  SetCapture(parent);
  // Both ways into the disabled state are tried while the parent holds the capture: the button's
  // own message, then WM_ENABLE. The latter is sent directly, so the window itself stays enabled.
  SendMessageA(button, BBM_SETENABLED, 0, 0);
  EXPECT_EQ(GetCapture(), parent);
  SendMessageA(button, WM_ENABLE, FALSE, 0);
  EXPECT_EQ(GetCapture(), parent);
  ReleaseCapture();
  DestroyWindow(button);
}

// The answers the messages give, and the mouse and key messages of a button shown disabled.
TEST_F(ButtonStates, message_results) {
  HWND button = MakeButton(40, 20, kFaceBitmap);
  // Zero tells Windows that the background was not erased.
  EXPECT_EQ(SendMessageA(button, WM_ERASEBKGND, 0, 0), 0);
  EXPECT_EQ(SendMessageA(button, WM_KEYDOWN, 'A', 0), 0);
  EXPECT_EQ(SendMessageA(button, BBM_SETLATCH, 1, 0), 0);
  EXPECT_EQ(SendMessageA(button, BBM_SETENABLED, 0, 0), 0);
  // Point (3, 3) lies inside the 40 x 20 button, so the answer 1 with no change of state comes
  // from being disabled and not from a miss.
  for (UINT msg : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) {
    EXPECT_EQ(SendMessageA(button, msg, 0, MAKELPARAM(3, 3)), 1) << msg;
  }
  // Space and enter are swallowed with 1 even while disabled; any other key gives 0, as it did on
  // the enabled button above.
  for (UINT msg : {WM_KEYDOWN, WM_KEYUP}) {
    EXPECT_EQ(SendMessageA(button, msg, VK_SPACE, 0), 1) << msg;
    EXPECT_EQ(SendMessageA(button, msg, VK_RETURN, 0), 1) << msg;
    EXPECT_EQ(SendMessageA(button, msg, 'A', 0), 0) << msg;
  }
  // Disabling replaced the latch set earlier: 3, not 4.
  EXPECT_EQ(State(button), 3);
  EXPECT_TRUE(commands.empty());
  DestroyWindow(button);
}

// At namespace scope because the message box hook is a lambda without captures and can reach no
// local of the test.
std::vector<std::string> g_boxes;

// The fixture registered the button for the executable already, so there InitControls fails
// at its third step; for a fresh module it registers the button.
TEST_F(ButtonStates, init_controls_registers_the_button_third) {
  g_boxes.clear();
  // Answers each box at once with IDOK, so that a failing step is recorded and nothing waits for a
  // user.
  StandinSetMessageBoxHook([](HWND, LPCSTR text, LPCSTR, UINT) {
    g_boxes.push_back(text);
    return IDOK;
  });
  WNDCLASSA wc;
  EXPECT_EQ(InitControls(module), 0u);
  EXPECT_EQ(g_boxes, std::vector<std::string>{"InitBMPButtons Failure"});
  // These lookups prove the order: the two classes before the button are registered, and the
  // calendar changer's is not, because InitControls stops at the first failure.
  EXPECT_TRUE(GetClassInfoA(module, HV_DIPS_CLASS, &wc));
  EXPECT_TRUE(GetClassInfoA(module, HV_BUMPS_CLASS, &wc));
  EXPECT_FALSE(GetClassInfoA(module, HVCALENDARCHANGER_CLASS, &wc));

  g_boxes.clear();
  // Window classes are kept per module, so the same names can be registered again under another
  // instance.
  HINSTANCE fresh = StandinCreateModule("BUTTONREG.DLL");
  ASSERT_NE(InitControls(fresh), 0u);
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_TRUE(GetClassInfoA(fresh, HV_BMPBUTTON_CLASS, &wc));
  // CS_DBLCLKS makes Windows deliver a quick second press as a double-click message instead of a
  // button-down. That fits the double click row above, where the second press leaves the state at
  // 1 and its release still adds a command.
  EXPECT_EQ(wc.style, static_cast<UINT>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));
  EXPECT_EQ(wc.cbClsExtra, 10);
  EXPECT_EQ(wc.cbWndExtra, 10);
  statusDeleteTools();  // the status bar's shared objects, made by its step
}

}  // namespace
}  // namespace buttontest
