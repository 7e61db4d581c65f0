// The classic 3-D look of the "Button" class, painted from what the button is and shows.
#pragma once

#include <windows.h>

namespace standin::user::controls {

// Extra bytes of a button: the state WORD at 0 (the BST_ bits and the two below), its font at 4.
constexpr int kButtonExtraBytes = 8;
constexpr int kButtonStateOffset = 0;
constexpr int kButtonFontOffset = 4;
constexpr WORD kTrackingMouse = 0x0100;  // the left button went down on it; it holds the capture
constexpr WORD kSpaceHeld = 0x0200;      // the space bar went down while it had the focus

// What a button type behaves and looks like; a type without a look of its own is a push button.
enum class ButtonKind { Push, DefaultPush, CheckBox, Radio, GroupBox };
ButtonKind KindOf(UINT type);
bool IsAutomatic(UINT type);  // BS_AUTOCHECKBOX, BS_AUTO3STATE, BS_AUTORADIOBUTTON

struct ButtonLook {
  UINT type;       // BS_PUSHBUTTON ... BS_AUTORADIOBUTTON
  bool leftText;   // BS_LEFTTEXT: the box or circle on the right
  UINT vertical;   // the style's vertical alignment bits: BS_TOP, BS_BOTTOM, BS_VCENTER or none
  bool multiline;  // BS_MULTILINE: the text wraps
  WORD state;      // BST_ bits
  bool enabled;
  HFONT font;  // null: the DC's font
  const char* text;
  HBRUSH background;  // what the parent's WM_CTLCOLORSTATIC answered (not for push buttons)
};

// Paints the whole client rectangle `client` of a button into `dc`.
void PaintButton(HDC dc, const RECT& client, const ButtonLook& look);

}  // namespace standin::user::controls
