// The font mapper's choice of an installed face for a LOGFONT: the face name first (through
// the substitutes that stand for the classic Windows faces), then pitch and family. Choices
// are remembered, so a request seen before never reaches fontconfig again.
#pragma once

#include <windows.h>

#include "text/visibility.h"

#include <map>
#include <string>
#include <tuple>

struct _FcConfig;

namespace standin::text {

struct FaceChoice {
  std::string file;
  int index = 0;
  std::string family;  // the installed face's name
  // The name GetTextFaceA reports: the Windows face that a substitute stands in for, so that
  // the font answers to the name it was asked by; otherwise the installed face's own.
  std::string faceName;
  bool fixedPitch = false;
};

struct Substitute {
  const char* windowsFace;
  const char* installedFace;
};

// The substitute for a classic Windows face name ("Arial", "Helv", "Courier", ...), matched
// without regard to case, or null when the name is not one of them.
const Substitute* SubstituteFor(const char* faceName);

// Entry `index` of the substitutes, in the mapper's order: the Windows face, with the installed
// face in `installedFace`; null past the last entry.
const char* SubstituteAt(size_t index, const char** installedFace);

class STANDIN_TEXT_VISIBLE FaceMatcher {
 public:
  FaceMatcher();
  ~FaceMatcher();
  FaceMatcher(const FaceMatcher&) = delete;
  FaceMatcher& operator=(const FaceMatcher&) = delete;

  // The face for `font`'s name, weight, italic, pitch and family; null only when fontconfig
  // knows no scalable font at all.
  const FaceChoice* Match(const LOGFONTA& font);

  // How many times fontconfig has been asked to match a pattern.
  int QueryCount() const { return queries_; }

 private:
  using Key = std::tuple<std::string, int, int, bool>;
  _FcConfig* config_ = nullptr;  // the fontconfig configuration this mapper loaded and owns
  std::map<Key, FaceChoice> choices_;
  int queries_ = 0;

  bool Query(const char* family, int weight, bool italic, bool mono, bool exactFamily,
             FaceChoice* out);
};

}  // namespace standin::text
