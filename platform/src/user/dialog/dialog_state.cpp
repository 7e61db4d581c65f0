#include "user/dialog/dialog_state.h"

#include "user/dialog/measuring_dc.h"
#include "user/window.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace standin::user::dialog {
namespace {

std::vector<ModalLoop*>& Loops() {
  static std::vector<ModalLoop*> loops;
  return loops;
}

}  // namespace

bool IsDialogWindow(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w && w->extra.size() >= static_cast<size_t>(DLGWINDOWEXTRA);
}

HFONT DialogFont(HWND dlg) { return reinterpret_cast<HFONT>(GetWindowLongA(dlg, kFontOffset)); }
void SetDialogFont(HWND dlg, HFONT font) {
  SetWindowLongA(dlg, kFontOffset, reinterpret_cast<LONG>(font));
}
HFONT OwnedFont(HWND dlg) { return reinterpret_cast<HFONT>(GetWindowLongA(dlg, kOwnedFontOffset)); }
void SetOwnedFont(HWND dlg, HFONT font) {
  SetWindowLongA(dlg, kOwnedFontOffset, reinterpret_cast<LONG>(font));
}
HWND SavedFocus(HWND dlg) { return reinterpret_cast<HWND>(GetWindowLongA(dlg, kFocusOffset)); }
void SaveFocus(HWND dlg, HWND control) {
  SetWindowLongA(dlg, kFocusOffset, reinterpret_cast<LONG>(control));
}

bool DefaultId(HWND dlg, WORD* id) {
  if (!(GetWindowWord(dlg, kFlagsOffset) & kHasDefId)) return false;
  *id = GetWindowWord(dlg, kDefIdOffset);
  return true;
}

void SetDefaultId(HWND dlg, WORD id) {
  SetWindowWord(dlg, kDefIdOffset, id);
  SetWindowWord(dlg, kFlagsOffset, static_cast<WORD>(GetWindowWord(dlg, kFlagsOffset) | kHasDefId));
}

namespace {

std::optional<SIZE> MeasureUnits(HFONT font) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  MeasuringDc dc;
  if (!dc) return std::nullopt;
  HGDIOBJ old =
      SelectObject(dc.get(), font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc.get(), &tm);
  SIZE extent{};
  GetTextExtentPoint32A(dc.get(), kLetters, 52, &extent);
  SelectObject(dc.get(), old);
  return SIZE{std::max<LONG>((extent.cx / 26 + 1) / 2, 1), std::max<LONG>(tm.tmHeight, 1)};
}

// The system font's average character width and height as the stock font describes them.
SIZE DescribedSystemUnits() {
  LOGFONTA lf{};
  GetObjectA(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
  return SIZE{std::max<LONG>(lf.lfWidth, 1), std::max<LONG>(lf.lfHeight, 1)};
}

}  // namespace

SIZE BaseUnits(HFONT font) {
  if (std::optional<SIZE> units = MeasureUnits(font)) return *units;
  // Nothing to measure the font on: the system's units, those documented for a dialog
  // without a font.
  if (font)
    if (std::optional<SIZE> units = MeasureUnits(nullptr)) return *units;
  return DescribedSystemUnits();
}

RECT MapUnits(const RECT& r, SIZE units) {
  return RECT{MulDiv(r.left, units.cx, 4), MulDiv(r.top, units.cy, 8), MulDiv(r.right, units.cx, 4),
              MulDiv(r.bottom, units.cy, 8)};
}

void BeginModal(ModalLoop* loop) { Loops().push_back(loop); }
void EndModal(ModalLoop* loop) { std::erase(Loops(), loop); }

ModalLoop* FindModal(HWND dlg) {
  for (ModalLoop* loop : Loops())
    if (loop->dialog == dlg) return loop;
  return nullptr;
}

}  // namespace standin::user::dialog
