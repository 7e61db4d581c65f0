#include "text/freetype_faces.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace standin::text {

void FaceDeleter::operator()(FtFace face) const { FT_Done_Face(face); }

FreeTypeFaces::FreeTypeFaces() {
  if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FreeTypeFaces::~FreeTypeFaces() {
  faces_.clear();  // faces belong to the library and must go first
  if (library_) FT_Done_FreeType(library_);
}

FT_Face FreeTypeFaces::Open(const std::string& file, int index) {
  if (!library_) return nullptr;
  auto key = std::make_pair(file, index);
  if (auto found = faces_.find(key); found != faces_.end()) return found->second.get();
  FT_Face face = nullptr;
  if (FT_New_Face(library_, file.c_str(), index, &face) != 0) return nullptr;
  // 8-bit text is converted to Unicode before lookup, so the Unicode map is the one wanted.
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  return faces_.emplace(key, FacePtr(face)).first->second.get();
}

}  // namespace standin::text
