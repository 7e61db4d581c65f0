// The stock fonts as Windows describes them on a 96-dpi display: the LOGFONT that GetObjectA
// returns for each, which the font mapper then realizes like any other.
#include "bridge/fonts.h"

#include <array>
#include <cstring>

namespace standin::bridge {
namespace {

struct StockFont {
  int index;
  LONG height;
  LONG width;
  LONG weight;
  BYTE charset;
  BYTE pitchAndFamily;
  const char* face;
};

// Only the system font carries a width; the others are drawn at their faces' natural widths.
// The OEM font names no face: the mapper chooses it by its fixed pitch.
constexpr std::array<StockFont, 7> kStockFonts = {{
    {OEM_FIXED_FONT, 12, 0, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, ""},
    {ANSI_FIXED_FONT, 12, 0, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier"},
    {ANSI_VAR_FONT, 12, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif"},
    {SYSTEM_FONT, 16, 7, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System"},
    {DEVICE_DEFAULT_FONT, 16, 0, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System"},
    {SYSTEM_FIXED_FONT, 16, 0, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier"},
    {DEFAULT_GUI_FONT, -11, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg"},
}};

}  // namespace

__attribute__((visibility("default"))) bool StockFontLogFont(int stockIndex, LOGFONTA* out) {
  for (const StockFont& stock : kStockFonts) {
    if (stock.index != stockIndex) continue;
    if (out) {
      std::memset(out, 0, sizeof *out);
      out->lfHeight = stock.height;
      out->lfWidth = stock.width;
      out->lfWeight = stock.weight;
      out->lfCharSet = stock.charset;
      out->lfPitchAndFamily = stock.pitchAndFamily;
      std::strncpy(out->lfFaceName, stock.face, LF_FACESIZE - 1);
    }
    return true;
  }
  return false;
}

}  // namespace standin::bridge
