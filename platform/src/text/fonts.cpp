#include "text/fonts.h"

#include <cctype>
#include <cstring>

namespace standin::text {

FontKey KeyOf(const LOGFONTA& font) {
  FontKey key;
  std::memset(&key.font, 0, sizeof key.font);
  key.font.lfHeight = font.lfHeight;
  key.font.lfWidth = font.lfWidth;
  key.font.lfWeight = font.lfWeight;
  key.font.lfItalic = font.lfItalic ? 1 : 0;
  key.font.lfUnderline = font.lfUnderline ? 1 : 0;
  key.font.lfStrikeOut = font.lfStrikeOut ? 1 : 0;
  key.font.lfCharSet = font.lfCharSet;
  key.font.lfPitchAndFamily = font.lfPitchAndFamily;
  for (int i = 0; i < LF_FACESIZE && font.lfFaceName[i]; ++i)
    key.font.lfFaceName[i] =
        static_cast<char>(std::tolower(static_cast<unsigned char>(font.lfFaceName[i])));
  key.font.lfFaceName[LF_FACESIZE - 1] = 0;
  return key;
}

size_t FontKeyHash::operator()(const FontKey& key) const {
  std::uint32_t words[sizeof(LOGFONTA) / 4];
  std::memcpy(words, &key.font, sizeof words);
  std::uint32_t hash = 2166136261u;
  for (std::uint32_t word : words) hash = (hash ^ word) * 16777619u;
  return hash;
}

RealizedFont* Fonts::Realize(const LOGFONTA& font) {
  // Text is drawn and measured in runs with one font, so the last one answers most calls: the
  // same bytes again without making their key, or the same key.
  if (last_ && std::memcmp(&font, &lastFont_, sizeof font) == 0) return last_;
  FontKey key = KeyOf(font);
  lastFont_ = font;
  if (last_ && key == lastKey_) return last_;
  auto found = realized_.find(key);
  if (found == realized_.end()) {
    std::unique_ptr<RealizedFont> realized;
    if (const FaceChoice* choice = matcher_.Match(key.font)) {
      if (FtFace face = faces_.Open(choice->file, choice->index))
        realized = RealizedFont::Create(face, *choice, key.font);
    }
    // A failure is remembered too, so that an unmappable font does not ask again each call.
    found = realized_.emplace(key, std::move(realized)).first;
  }
  lastKey_ = key;
  last_ = found->second.get();
  return last_;
}

Fonts& TheFonts() {
  static Fonts fonts;
  return fonts;
}

}  // namespace standin::text
