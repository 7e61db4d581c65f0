// FreeType's library object and the faces opened from font files, each opened once and shared
// by every realized font of that file (each realized font has its own FT_Size on the face).
#pragma once

#include "text/visibility.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

// FreeType's handles, declared as FreeType does, so that users of the text module need not
// see FreeType's headers.
struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_SizeRec_;

namespace standin::text {

using FtFace = FT_FaceRec_*;

struct FaceDeleter {
  void operator()(FtFace face) const;
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

class STANDIN_TEXT_VISIBLE FreeTypeFaces {
 public:
  FreeTypeFaces();
  ~FreeTypeFaces();
  FreeTypeFaces(const FreeTypeFaces&) = delete;
  FreeTypeFaces& operator=(const FreeTypeFaces&) = delete;

  // The face of `file` at `index`, opened on first use; null when FreeType cannot open it.
  FtFace Open(const std::string& file, int index);

 private:
  FT_LibraryRec_* library_ = nullptr;
  std::map<std::pair<std::string, int>, FacePtr> faces_;
};

}  // namespace standin::text
