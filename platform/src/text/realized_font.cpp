#include "text/realized_font.h"

#include "text/code_page.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include FT_TRUETYPE_TABLES_H
#include FT_SIZES_H
#include FT_OUTLINE_H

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

// Font units scaled to whole pixels, halves away from zero, as every metric is rounded.
LONG Scaled(double units, double scale) { return std::lround(units * scale); }

// The pixels to the em for a LOGFONT height. A negative height is the em itself. A positive
// one is a cell height: the mapper takes the largest em whose nominal cell (the font height
// scaled and rounded as a whole) is no taller, although the cell realized from separately
// rounded ascent and descent may come out a pixel taller or shorter than asked.
int PixelsPerEm(LONG height, int fontHeightUnits, double unitsPerEm) {
  if (height < 0) return static_cast<int>(-height);
  const double cellPerEm = fontHeightUnits / unitsPerEm;
  int ppem = static_cast<int>(std::lround(height / cellPerEm));
  while (ppem > 1 && Scaled(ppem, cellPerEm) > height) --ppem;
  while (Scaled(ppem + 1, cellPerEm) <= height) ++ppem;
  return std::max(1, ppem);
}

// The average character width in font units: the face's own xAvgCharWidth, which the mapper
// matches to a LOGFONT width; faces without one fall back to half the widest advance.
double AverageWidthUnits(FT_Face face) {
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
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7: return FF_ROMAN;
    case 8: return FF_SWISS;
    case 9:
    case 12: return FF_DECORATIVE;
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
  font->faceName_ = choice.faceName;
  font->installedFace_ = choice.family;
  if (FT_New_Size(face, &font->size_) != 0) {
    font->size_ = nullptr;
    return nullptr;
  }
  FT_Activate_Size(font->size_);

  const double unitsPerEm = face->units_per_EM ? face->units_per_EM : 2048;
  const VerticalUnits units = VerticalUnitsOf(face);
  const LONG height = request.lfHeight == 0 ? kDefaultCellHeight : Limited(request.lfHeight);
  const int ppem = PixelsPerEm(height, units.ascent + units.descent, unitsPerEm);
  const double yScale = ppem / unitsPerEm;
  const LONG ascent = Scaled(units.ascent, yScale);
  const LONG descent = Scaled(units.descent, yScale);

  // A width stretches the face horizontally so that its average character width, as the
  // unstretched font states it, becomes that width; every horizontal metric scales with it.
  const double averageUnits = AverageWidthUnits(face);
  const LONG naturalAverage = std::max(1L, Scaled(averageUnits, yScale));
  const double bboxWidthUnits = static_cast<double>(face->bbox.xMax - face->bbox.xMin);
  const LONG naturalMaximum = Scaled(bboxWidthUnits, yScale);
  const LONG width = std::abs(Limited(request.lfWidth));
  const double stretch = width ? static_cast<double>(width) / naturalAverage : 1.0;
  font->stretch_ = stretch;
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(ppem) * 64, 72, 72) != 0) return nullptr;

  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const bool hasOs2 = os2 && os2->version != 0xFFFF;

  // The face's own weight and style decide what must be synthesised: fontconfig reports the
  // requested weight for a face it would embolden itself.
  const int faceWeight = hasOs2 && os2->usWeightClass               ? os2->usWeightClass
                         : (face->style_flags & FT_STYLE_FLAG_BOLD) ? FW_BOLD
                                                                    : FW_NORMAL;
  const bool faceItalic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  const int requestedWeight =
      request.lfWeight <= 0 ? FW_NORMAL : static_cast<int>(request.lfWeight);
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
  // The leading is the font height's excess over the em, scaled on its own.
  tm.tmInternalLeading = std::max(0L, Scaled(units.ascent + units.descent - unitsPerEm, yScale));
  tm.tmExternalLeading = Scaled(units.lineGap, yScale);
  tm.tmAveCharWidth = (width ? width : naturalAverage) + emboldening;
  tm.tmMaxCharWidth = (width ? Scaled(naturalMaximum, stretch) : naturalMaximum) + emboldening;
  tm.tmWeight = font->synthBold_ ? FW_BOLD : faceWeight;
  tm.tmOverhang = 0;
  tm.tmDigitizedAspectX = kScreenDpi;
  tm.tmDigitizedAspectY = kScreenDpi;
  // A TrueType face's 8-bit range is reported from two below its first character, with the
  // default character just below that first character and the break character the first
  // character itself.
  const int first = std::clamp(firstChar - 2, 0, 0xFD);
  tm.tmFirstChar = static_cast<BYTE>(first);
  tm.tmLastChar = static_cast<BYTE>(std::clamp(lastChar, 0x7F, 0xFF));
  tm.tmDefaultChar = static_cast<BYTE>(first + 1);
  tm.tmBreakChar = static_cast<BYTE>(first + 2);
  tm.tmItalic = request.lfItalic ? 0xFF : 0;
  tm.tmUnderlined = request.lfUnderline ? 1 : 0;
  tm.tmStruckOut = request.lfStrikeOut ? 1 : 0;
  // The TMPF_FIXED_PITCH bit is set for a variable-pitch font, as its name does not say.
  tm.tmPitchAndFamily = static_cast<BYTE>(FamilyOf(face, fixedPitch) | TMPF_VECTOR | TMPF_TRUETYPE |
                                          (fixedPitch ? 0 : TMPF_FIXED_PITCH));
  tm.tmCharSet = CharSetFor(request.lfCharSet);

  const double underlinePosition =
      face->underline_position ? face->underline_position : -unitsPerEm / 10;
  const double underlineThickness =
      face->underline_thickness ? face->underline_thickness : unitsPerEm / 20;
  font->underline_ = LineAt(underlinePosition, underlineThickness, ascent, yScale);
  font->underline_.offset = std::min(font->underline_.offset, static_cast<int>(tm.tmHeight) - 1);
  const double strikePosition =
      hasOs2 && os2->yStrikeoutPosition ? os2->yStrikeoutPosition : units.ascent / 3.0;
  const double strikeSize =
      hasOs2 && os2->yStrikeoutSize ? os2->yStrikeoutSize : underlineThickness;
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
  // The advance is the face's own, rounded to whole pixels; the image is the outline fitted
  // to the pixel grid in both directions, as monochrome glyphs are hinted.
  if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0) return;
  const int naturalAdvance = static_cast<int>((face_->glyph->advance.x + 32) >> 6);
  if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_MONO) != 0) return;
  const FT_GlyphSlot slot = face_->glyph;
  // A stretched font widens the unstretched outline and rounds each advance up; an oblique
  // leans it by about 11 degrees.
  const bool stretched = stretch_ != 1.0;
  if ((stretched || synthItalic_) && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    const FT_Fixed xx = std::lround(stretch_ * 0x10000);
    FT_Matrix matrix = {xx, synthItalic_ ? xx / 5 : 0, 0, 0x10000};
    FT_Outline_Transform(&slot->outline, &matrix);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;

  const int emboldening = synthBold_ ? 1 : 0;
  glyph.advance =
      (stretched ? static_cast<int>(std::ceil(naturalAdvance * stretch_ - 1e-9)) : naturalAdvance) +
      emboldening;
  const FT_Bitmap& bitmap = slot->bitmap;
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
    if (bitmap.pitch < 0)
      source = bitmap.buffer + static_cast<ptrdiff_t>(glyph.height - 1 - row) * sourceStride;
    unsigned char* target = glyph.bits.data() + static_cast<size_t>(row) * glyph.stride;
    for (int byte = 0; byte < sourceStride && byte < glyph.stride; ++byte)
      target[byte] = source[byte];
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
