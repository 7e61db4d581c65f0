// A LOGFONT realized on an installed face: its Windows-style metrics, computed from the face's
// Windows metrics so that a metric-compatible face measures as the face it stands for, and
// its monochrome glyphs for the 256 character codes of 8-bit text, rendered once each.
#pragma once

#include <windows.h>

#include "text/face_match.h"
#include "text/freetype_faces.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace standin::text {

// One glyph's 1-bpp image (MSB first), placed relative to the pen on the baseline.
struct Glyph {
  bool loaded = false;
  int advance = 0;
  int left = 0;  // from the pen to the image's left column
  int top = 0;   // from the baseline up to the image's top row
  int width = 0;
  int height = 0;
  int stride = 0;
  std::vector<unsigned char> bits;
};

// A horizontal line of the font (underline, strikeout), measured from the top of the cell.
struct FontLine {
  int offset = 0;
  int thickness = 1;
};

class STANDIN_TEXT_VISIBLE RealizedFont {
 public:
  // Null when FreeType cannot size the face.
  static std::unique_ptr<RealizedFont> Create(FtFace face, const FaceChoice& choice,
                                              const LOGFONTA& request);
  ~RealizedFont();
  RealizedFont(const RealizedFont&) = delete;
  RealizedFont& operator=(const RealizedFont&) = delete;

  const TEXTMETRICA& Metrics() const { return metrics_; }
  // The name GetTextFaceA reports, and the installed face that was realized.
  const std::string& FaceName() const { return faceName_; }
  const std::string& InstalledFace() const { return installedFace_; }
  FontLine Underline() const { return underline_; }
  FontLine Strikeout() const { return strikeout_; }
  bool Underlined() const { return metrics_.tmUnderlined != 0; }
  bool StruckOut() const { return metrics_.tmStruckOut != 0; }

  const Glyph& GlyphOf(unsigned char ch) {
    Glyph& glyph = glyphs_[ch];
    if (!glyph.loaded) Load(ch, glyph);
    return glyph;
  }
  int Advance(unsigned char ch) { return GlyphOf(ch).advance; }

 private:
  RealizedFont() = default;
  void Load(unsigned char ch, Glyph& glyph);

  // The glyphs come first: the cached lookup, the text calls' one hot path, then reads them
  // at no offset.
  std::array<Glyph, 256> glyphs_;
  FtFace face_ = nullptr;
  FT_SizeRec_* size_ = nullptr;
  bool synthBold_ = false;
  bool synthItalic_ = false;
  double stretch_ = 1.0;  // horizontal scale of a font with a width
  TEXTMETRICA metrics_{};
  FontLine underline_;
  FontLine strikeout_;
  std::string faceName_;
  std::string installedFace_;
};

}  // namespace standin::text
