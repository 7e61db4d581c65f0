// Where a check box or radio button puts its label and its box, row by row, as the reference
// system does: the label's band, its text's first row and the box's top row, counted from the
// client's top.
#pragma once

#include <windows.h>

namespace standin::user::controls {

struct MarkLayout {
  int labelTop, labelBottom;  // the band the label owns: the focus rectangle's rows
  int textTop;                // the top of the text's first line
  int boxTop;                 // the top of the 13-row box (a radio button's circle is inside it)
};

// The vertical alignment a button style asks for: BS_TOP, BS_BOTTOM or BS_VCENTER (also when
// it names none).
UINT VerticalOf(UINT style);

// `vertical` is what VerticalOf gives; `textHeight` the height of the text's lines, taken by
// DT_CALCRECT (one line unless `multiline`).
MarkLayout LayOutMark(UINT vertical, bool multiline, int height, int textHeight, bool hasText);

}  // namespace standin::user::controls
