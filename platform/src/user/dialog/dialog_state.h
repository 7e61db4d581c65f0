// What the dialog manager keeps about a dialog: in its window extra bytes past DWL_USER, as a
// dialog's class reserves them (DLGWINDOWEXTRA), so that a host's own dialog class that calls
// DefDlgProcA works the same way. The modal loops that are running are listed here too.
#pragma once

#include <windows.h>

namespace standin::user::dialog {

constexpr int kFontOffset = 12;       // the font WM_GETFONT answers
constexpr int kOwnedFontOffset = 16;  // the font made for DS_SETFONT, deleted with the dialog
constexpr int kFocusOffset = 20;      // the control the focus returns to on activation
constexpr int kDefIdOffset = 24;      // WORD: the default push button's identifier
constexpr int kFlagsOffset = 26;      // WORD: the flags below
static_assert(kFlagsOffset + 2 <= DLGWINDOWEXTRA, "dialog state fits the dialog's extra bytes");

constexpr WORD kHasDefId = 0x0001;

// True when the window has room for the dialog state (it is a dialog).
bool IsDialogWindow(HWND hwnd);

HFONT DialogFont(HWND dlg);
void SetDialogFont(HWND dlg, HFONT font);
HWND SavedFocus(HWND dlg);
void SaveFocus(HWND dlg, HWND control);
// The default identifier set by DM_SETDEFID or taken from the template; 0 when none.
bool DefaultId(HWND dlg, WORD* id);
void SetDefaultId(HWND dlg, WORD id);
void SetOwnedFont(HWND dlg, HFONT font);
HFONT OwnedFont(HWND dlg);

// Base units of a font (null: the system font): the average width of the 52 letters rounded
// to a whole pixel, and the cell height. With no DC to measure the font on, the system font's.
SIZE BaseUnits(HFONT font);
// A rectangle in dialog units turned into pixels with those base units.
RECT MapUnits(const RECT& r, SIZE units);

// A modal loop of DialogBoxIndirectParamA, reachable by EndDialog while it runs.
struct ModalLoop {
  HWND dialog = nullptr;
  HWND owner = nullptr;
  bool ownerDisabled = false;  // the loop disabled the owner and must enable it again
  bool ended = false;
  INT_PTR result = 0;
};
void BeginModal(ModalLoop* loop);
void EndModal(ModalLoop* loop);
ModalLoop* FindModal(HWND dlg);

}  // namespace standin::user::dialog
