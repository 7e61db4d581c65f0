// The text subsystem's state: FreeType's faces, the font mapper's choices and the fonts
// realized from LOGFONTs, each realized once and kept (fonts are few; glyphs are the cost).
#pragma once

#include <windows.h>

#include "text/face_match.h"
#include "text/freetype_faces.h"
#include "text/realized_font.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace standin::text {

// A LOGFONT reduced to what decides the realized font: escapement, orientation and the
// precision and quality bytes do not change it, and face names compare without case.
struct FontKey {
  LOGFONTA font;
  bool operator==(const FontKey& other) const {
    return std::memcmp(&font, &other.font, sizeof font) == 0;
  }
};
FontKey KeyOf(const LOGFONTA& font);

struct FontKeyHash {
  size_t operator()(const FontKey& key) const;
};

class STANDIN_TEXT_VISIBLE Fonts {
 public:
  // The realized font for `font`, mapped and sized on first use; null when no face can be had.
  RealizedFont* Realize(const LOGFONTA& font);

  // How many times fontconfig has been asked, for checking that repeated requests are cached.
  int FontconfigQueries() const { return matcher_.QueryCount(); }

 private:
  // Declared in destruction order's reverse: realized fonts release their sizes before the
  // faces close, and the faces before the library.
  FreeTypeFaces faces_;
  FaceMatcher matcher_;
  std::unordered_map<FontKey, std::unique_ptr<RealizedFont>, FontKeyHash> realized_;
  FontKey lastKey_{};
  LOGFONTA lastFont_{};  // the last request byte for byte, before its key is made
  RealizedFont* last_ = nullptr;
};

// The one text subsystem of the process.
STANDIN_TEXT_VISIBLE Fonts& TheFonts();

}  // namespace standin::text
