#include "text/realized_font.h"

#include "text/code_page.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H
#include FT_SIZES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace standin::text {
namespace {

// A LOGFONT height of 0 asks for the default size: the cell of the system font.
constexpr LONG kDefaultCellHeight = 16;
// TrueType sizes are 16-bit pixel counts; larger requests are held to the largest.
constexpr LONG kLargestSize = 16384;

LONG Limited(LONG value) { return std::clamp(value, -kLargestSize, kLargestSize); }
constexpr int kScreenDpi = 96;

struct VerticalUnits {
  int ascent;
  int descent;
  int lineGap;  // beyond ascent + descent, from the horizontal header
};

// Windows sizes a TrueType face by usWinAscent + usWinDescent (the "font height"); faces
// without an OS/2 table fall back to the horizontal header, then to the bounding box.
VerticalUnits VerticalUnitsOf(FT_Face face) {
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  VerticalUnits units{face->ascender, -face->descender, 0};
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0)
    units = {os2->usWinAscent, os2->usWinDescent, 0};
  if (units.ascent + units.descent <= 0)
    units = {static_cast<int>(face->bbox.yMax), static_cast<int>(-face->bbox.yMin), 0};
  if (hhea) {
    int hheaHeight = hhea->Ascender - hhea->Descender + hhea->Line_Gap;
    units.lineGap = std::max(0, hheaHeight - (units.ascent + units.descent));
  }
  if (units.ascent + units.descent <= 0) units = {face->units_per_EM, 0, 0};
  return units;
}

// The average character width in font units as Windows' fonts state it: lower-case letters
// and the space weighted by their frequency in English text. Newer faces put a plain average
// over all glyphs into xAvgCharWidth, which is wider than the value of the face they are
// metric-compatible with, so the weighted average is computed from the advances themselves.
double AverageWidthUnits(FT_Face face) {
  static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6,  35, 20, 56,
                                       56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2,  166};
  long sum = 0;
  bool complete = true;
  for (int i = 0; i < 27 && complete; ++i) {
    FT_UInt index = FT_Get_Char_Index(face, i < 26 ? 'a' + i : ' ');
    FT_Fixed advance = 0;
    complete = index != 0 && FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) == 0;
    sum += advance * kWeights[i];
  }
  if (complete) return sum / 1000.0;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF && os2->xAvgCharWidth > 0) return os2->xAvgCharWidth;
  return face->max_advance_width / 2.0;
}

BYTE FamilyOf(FT_Face face, bool fixedPitch) {
  if (fixedPitch) return FF_MODERN;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (!os2 || os2->version == 0xFFFF) return FF_DONTCARE;
  const FT_Byte* panose = os2->panose;
  if (panose[0] == 2) return panose[1] >= 11 && panose[1] <= 15 ? FF_SWISS : FF_ROMAN;
  if (panose[0] == 3) return FF_SCRIPT;
  if (panose[0] == 4 || panose[0] == 5) return FF_DECORATIVE;
  switch (os2->sFamilyClass >> 8) {
    case 1: case 2: case 3: case 4: case 5: case 7: return FF_ROMAN;
    case 8: return FF_SWISS;
    case 9: case 12: return FF_DECORATIVE;
    case 10: return FF_SCRIPT;
    default: return FF_DONTCARE;
  }
}

BYTE CharSetFor(BYTE requested) {
  return requested == OEM_CHARSET || requested == SYMBOL_CHARSET ? requested : ANSI_CHARSET;
}

FontLine LineAt(double fromBaseline, double thickness, int ascent, double scale) {
  FontLine line;
  line.thickness = std::max(1, static_cast<int>(std::lround(thickness * scale)));
  line.offset = ascent - static_cast<int>(std::lround(fromBaseline * scale));
  return line;
}

}  // namespace

std::unique_ptr<RealizedFont> RealizedFont::Create(FtFace face, const FaceChoice& choice,
                                                   const LOGFONTA& request) {
  std::unique_ptr<RealizedFont> font(new RealizedFont);
  font->face_ = face;
  font->faceName_ = choice.family;
  if (FT_New_Size(face, &font->size_) != 0) {
    font->size_ = nullptr;
    return nullptr;
  }
  FT_Activate_Size(font->size_);

  const double unitsPerEm = face->units_per_EM ? face->units_per_EM : 2048;
  const VerticalUnits units = VerticalUnitsOf(face);
  const LONG height = request.lfHeight == 0 ? kDefaultCellHeight : Limited(request.lfHeight);
  // Positive: the cell (ascent + descent) is that tall. Negative: the em is, and the cell
  // adds the internal leading above it.
  const double yScale = height > 0 ? static_cast<double>(height) / (units.ascent + units.descent)
                                   : static_cast<double>(-height) / unitsPerEm;
  const double emPixels = unitsPerEm * yScale;
  const int ascent = static_cast<int>(std::lround(units.ascent * yScale));
  const int descent = height > 0 ? static_cast<int>(height) - ascent
                                 : static_cast<int>(std::lround(units.descent * yScale));

  const double averageUnits = AverageWidthUnits(face);
  const LONG width = std::abs(Limited(request.lfWidth));
  const double xEmPixels = width ? width * unitsPerEm / averageUnits : emPixels;
  const double xScale = xEmPixels / unitsPerEm;
  if (FT_Set_Char_Size(face, std::max<FT_F26Dot6>(64, std::lround(xEmPixels * 64)),
                       std::max<FT_F26Dot6>(64, std::lround(emPixels * 64)), 72, 72) != 0)
    return nullptr;

  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  auto* hhea = static_cast<TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  const bool hasOs2 = os2 && os2->version != 0xFFFF;

  // The face's own weight and style decide what must be synthesised: fontconfig reports the
  // requested weight for a face it would embolden itself.
  const int faceWeight = hasOs2 && os2->usWeightClass ? os2->usWeightClass
                         : (face->style_flags & FT_STYLE_FLAG_BOLD) ? FW_BOLD : FW_NORMAL;
  const bool faceItalic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  const int requestedWeight = request.lfWeight <= 0 ? FW_NORMAL : static_cast<int>(request.lfWeight);
  font->synthBold_ = requestedWeight >= FW_SEMIBOLD && faceWeight < FW_SEMIBOLD;
  font->synthItalic_ = request.lfItalic && !faceItalic;
  const bool fixedPitch = choice.fixedPitch || FT_IS_FIXED_WIDTH(face);
  const int emboldening = font->synthBold_ ? 1 : 0;
  const int firstChar = hasOs2 ? os2->usFirstCharIndex : 0x20;
  const int lastChar = hasOs2 ? os2->usLastCharIndex : 0xFF;

  TEXTMETRICA& tm = font->metrics_;
  tm.tmHeight = ascent + descent;
  tm.tmAscent = ascent;
  tm.tmDescent = descent;
  tm.tmInternalLeading = std::max(0L, tm.tmHeight - std::lround(emPixels));
  tm.tmExternalLeading = std::lround(units.lineGap * yScale);
  tm.tmAveCharWidth = (width ? width : std::lround(averageUnits * xScale)) + emboldening;
  tm.tmMaxCharWidth =
      std::lround((hhea ? hhea->advance_Width_Max : face->max_advance_width) * xScale) + emboldening;
  tm.tmWeight = font->synthBold_ ? FW_BOLD : faceWeight;
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = kScreenDpi;
  tm.tmDigitizedAspectY = kScreenDpi;
  // Windows reports a TrueType face's 8-bit range as starting two below its first character,
  // with the default character just below the first.
  tm.tmFirstChar = static_cast<BYTE>(std::clamp(firstChar - 2, 0, 0x1E));
  tm.tmLastChar = static_cast<BYTE>(std::clamp(lastChar, 0x7F, 0xFF));
  tm.tmDefaultChar = static_cast<BYTE>(tm.tmFirstChar + 1);
  tm.tmBreakChar = ' ';
  tm.tmItalic = request.lfItalic ? 1 : 0;
  tm.tmUnderlined = request.lfUnderline ? 1 : 0;
  tm.tmStruckOut = request.lfStrikeOut ? 1 : 0;
  // The TMPF_FIXED_PITCH bit is set for a variable-pitch font, as its name does not say.
  tm.tmPitchAndFamily = static_cast<BYTE>(FamilyOf(face, fixedPitch) | TMPF_VECTOR | TMPF_TRUETYPE |
                                          (fixedPitch ? 0 : TMPF_FIXED_PITCH));
  tm.tmCharSet = CharSetFor(request.lfCharSet);

  const double underlinePosition = face->underline_position ? face->underline_position : -unitsPerEm / 10;
  const double underlineThickness = face->underline_thickness ? face->underline_thickness : unitsPerEm / 20;
  font->underline_ = LineAt(underlinePosition, underlineThickness, ascent, yScale);
  font->underline_.offset = std::min(font->underline_.offset, static_cast<int>(tm.tmHeight) - 1);
  const double strikePosition = hasOs2 && os2->yStrikeoutPosition ? os2->yStrikeoutPosition : units.ascent / 3.0;
  const double strikeSize = hasOs2 && os2->yStrikeoutSize ? os2->yStrikeoutSize : underlineThickness;
  font->strikeout_ = LineAt(strikePosition, strikeSize, ascent, yScale);
  return font;
}

RealizedFont::~RealizedFont() {
  if (size_) FT_Done_Size(size_);
}

void RealizedFont::Load(unsigned char ch, Glyph& glyph) {
  glyph = Glyph{};
  glyph.loaded = true;
  std::uint32_t code = CharToUnicode(metrics_.tmCharSet, ch);
  FT_UInt index = FT_Get_Char_Index(face_, code);
  if (index == 0 && code >= 0xF000) index = FT_Get_Char_Index(face_, code - 0xF000);

  FT_Activate_Size(size_);
  FT_Matrix shear = {0x10000, 0x3333, 0, 0x10000};  // about 11 degrees, as an oblique
  FT_Set_Transform(face_, synthItalic_ ? &shear : nullptr, nullptr);
  bool rendered = FT_Load_Glyph(face_, index, FT_LOAD_TARGET_MONO) == 0 &&
                  FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_MONO) == 0;
  FT_Set_Transform(face_, nullptr, nullptr);  // the face is shared with other sizes
  if (!rendered) return;

  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  const int emboldening = synthBold_ ? 1 : 0;
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6) + emboldening;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.height = static_cast<int>(bitmap.rows);
  const int sourceWidth = static_cast<int>(bitmap.width);
  glyph.width = sourceWidth ? sourceWidth + emboldening : 0;
  glyph.stride = (glyph.width + 7) / 8;
  glyph.bits.assign(static_cast<size_t>(glyph.stride) * glyph.height, 0);
  const int sourceStride = std::abs(bitmap.pitch);
  for (int row = 0; row < glyph.height; ++row) {
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    if (bitmap.pitch < 0) source = bitmap.buffer + static_cast<ptrdiff_t>(glyph.height - 1 - row) * sourceStride;
    unsigned char* target = glyph.bits.data() + static_cast<size_t>(row) * glyph.stride;
    for (int byte = 0; byte < sourceStride && byte < glyph.stride; ++byte) target[byte] = source[byte];
    if (synthBold_) {
      // Emboldening as Windows does it for a face without a bold design: the glyph is
      // overstruck one pixel to the right.
      unsigned carry = 0;
      for (int byte = 0; byte < glyph.stride; ++byte) {
        unsigned value = target[byte];
        target[byte] = static_cast<unsigned char>(value | (value >> 1) | carry);
        carry = (value & 1u) << 7;
      }
    }
  }
}

}  // namespace standin::text
