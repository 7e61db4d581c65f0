#include "text/face_match.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cctype>
#include <cstring>
#include <memory>

namespace standin::text {
namespace {

// Faces metric-compatible with the Windows core fonts take their place, so that text measures
// as it does on Windows; the old raster faces go to the outline face of their design.
constexpr std::array<Substitute, 20> kSubstitutes = {{
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Helv", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Shell Dlg", "Liberation Sans"},
    {"MS Shell Dlg 2", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Tms Rmn", "Liberation Serif"},
    {"MS Serif", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Fixedsys", "Liberation Mono"},
    {"Terminal", "Liberation Mono"},
    {"Lucida Console", "Liberation Mono"},
    {"Verdana", "DejaVu Sans"},
}};

std::string Lowered(const char* text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// The face name of a LOGFONT, which need not be terminated within its 32 bytes.
std::string FaceNameOf(const LOGFONTA& font) {
  return std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
}

enum class Generic { Sans, Serif, Mono };

// With no usable face name the pitch decides first (a fixed pitch wants a monospaced face),
// then the family.
Generic GenericFor(BYTE pitchAndFamily) {
  if ((pitchAndFamily & 0x03) == FIXED_PITCH) return Generic::Mono;
  switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN: return Generic::Serif;
    case FF_MODERN: return Generic::Mono;
    default: return Generic::Sans;
  }
}

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

bool HasFamily(FcPattern* pattern, const char* family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(value, reinterpret_cast<const FcChar8*>(family)) == 0) return true;
  return false;
}

}  // namespace

FaceMatcher::FaceMatcher() : config_(FcInitLoadConfigAndFonts()) {}

FaceMatcher::~FaceMatcher() {
  if (config_) FcConfigDestroy(config_);
}

const Substitute* SubstituteFor(const char* faceName) {
  for (const Substitute& s : kSubstitutes)
    if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(s.windowsFace),
                           reinterpret_cast<const FcChar8*>(faceName)) == 0)
      return &s;
  return nullptr;
}

const char* SubstituteAt(size_t index, const char** installedFace) {
  if (index >= kSubstitutes.size()) return nullptr;
  *installedFace = kSubstitutes[index].installedFace;
  return kSubstitutes[index].windowsFace;
}

bool FaceMatcher::Query(const char* family, int weight, bool italic, bool mono, bool exactFamily,
                        FaceChoice* out) {
  ++queries_;
  FcConfig* config = config_;
  if (!config) return false;
  PatternPtr pattern(FcPatternCreate());
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  if (mono) FcPatternAddInteger(pattern.get(), FC_SPACING, FC_MONO);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config, pattern.get(), &result));
  if (!match) return false;
  if (exactFamily && !HasFamily(match.get(), family)) return false;

  FcChar8* file = nullptr;
  FcChar8* name = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return false;
  FcPatternGetString(match.get(), FC_FAMILY, 0, &name);
  int index = 0, spacing = FC_PROPORTIONAL;
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
  FcPatternGetInteger(match.get(), FC_SPACING, 0, &spacing);
  out->file = reinterpret_cast<const char*>(file);
  out->index = index;
  out->family = name ? reinterpret_cast<const char*>(name) : family;
  out->fixedPitch = spacing == FC_MONO;
  return true;
}

const FaceChoice* FaceMatcher::Match(const LOGFONTA& font) {
  std::string name = FaceNameOf(font);
  int weight = font.lfWeight <= 0 ? FW_NORMAL : (font.lfWeight > 1000 ? 1000 : font.lfWeight);
  // Weights between normal and semibold take the normal design: a medium request is not
  // yet bold, and the nearest face by number could be the bold one.
  if (weight > FW_NORMAL && weight < FW_SEMIBOLD) weight = FW_NORMAL;
  bool italic = font.lfItalic != 0;
  Key key{Lowered(name.c_str()), font.lfPitchAndFamily, weight, italic};
  if (auto found = choices_.find(key); found != choices_.end()) return &found->second;

  FaceChoice choice;
  bool found = false;
  if (!name.empty()) {
    const Substitute* substitute = SubstituteFor(name.c_str());
    found = Query(substitute ? substitute->installedFace : name.c_str(), weight, italic, false,
                  true, &choice);
    if (found && substitute) choice.faceName = substitute->windowsFace;
  }
  if (!found) {
    Generic generic = GenericFor(font.lfPitchAndFamily);
    static constexpr const char* kPreferred[] = {"Liberation Sans", "Liberation Serif",
                                                 "Liberation Mono"};
    static constexpr const char* kAlias[] = {"sans-serif", "serif", "monospace"};
    int g = static_cast<int>(generic);
    bool mono = generic == Generic::Mono;
    found = Query(kPreferred[g], weight, italic, mono, true, &choice) ||
            Query(kAlias[g], weight, italic, mono, false, &choice);
  }
  if (!found) return nullptr;
  if (choice.faceName.empty()) choice.faceName = choice.family;
  return &choices_.emplace(key, std::move(choice)).first->second;
}

}  // namespace standin::text
