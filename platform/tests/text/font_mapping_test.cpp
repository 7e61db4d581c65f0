// The font mapper: which installed face a LOGFONT gets, and that a request seen before is
// answered without asking fontconfig again.
#include "text/fonts.h"

#include <standin.h>

#include "../../../tests/support/desktop_test.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using standin::text::RealizedFont;
using standin::text::TheFonts;

LOGFONTA MakeFont(const char* face, LONG height, BYTE pitchAndFamily = DEFAULT_PITCH | FF_DONTCARE,
                  LONG weight = FW_NORMAL, BYTE italic = 0) {
  LOGFONTA font;
  std::memset(&font, 0, sizeof font);
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfItalic = italic;
  font.lfPitchAndFamily = pitchAndFamily;
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

class FontMappingTest : public hvtest::DesktopTest {};

struct MappingCase {
  const char* face;
  BYTE pitchAndFamily;
  const char* installedFace;
  // What GetTextFaceA reports: the Windows face a substitute stands in for answers to its
  // own name; any other request reports the installed face.
  const char* reportedFace;
};

TEST_F(FontMappingTest, face_name_then_substitute_then_pitch_and_family) {
  const MappingCase cases[] = {
      {"Arial", DEFAULT_PITCH | FF_DONTCARE, "Liberation Sans", "Arial"},
      {"arial", DEFAULT_PITCH | FF_ROMAN, "Liberation Sans", "Arial"},  // the name wins over the family
      {"Helv", DEFAULT_PITCH | FF_DONTCARE, "Liberation Sans", "Helv"},
      {"MS Sans Serif", VARIABLE_PITCH | FF_SWISS, "Liberation Sans", "MS Sans Serif"},
      {"MS Serif", DEFAULT_PITCH | FF_DONTCARE, "Liberation Serif", "MS Serif"},
      {"Tms Rmn", DEFAULT_PITCH | FF_DONTCARE, "Liberation Serif", "Tms Rmn"},
      {"Times New Roman", DEFAULT_PITCH | FF_DONTCARE, "Liberation Serif", "Times New Roman"},
      {"Courier", DEFAULT_PITCH | FF_DONTCARE, "Liberation Mono", "Courier"},
      {"Courier New", DEFAULT_PITCH | FF_DONTCARE, "Liberation Mono", "Courier New"},
      {"DejaVu Serif", DEFAULT_PITCH | FF_SWISS, "DejaVu Serif", "DejaVu Serif"},  // installed, by name
      {"liberation sans", DEFAULT_PITCH | FF_DONTCARE, "Liberation Sans", "Liberation Sans"},
      {"MyFont", VARIABLE_PITCH | FF_SWISS, "Liberation Sans", "Liberation Sans"},
      {"MyFont", DEFAULT_PITCH | FF_ROMAN, "Liberation Serif", "Liberation Serif"},
      {"MyFont", FIXED_PITCH | FF_ROMAN, "Liberation Mono", "Liberation Mono"},  // the pitch before the family
      {"", DEFAULT_PITCH | FF_MODERN, "Liberation Mono", "Liberation Mono"},
      {"", DEFAULT_PITCH | FF_ROMAN, "Liberation Serif", "Liberation Serif"},
      {"", DEFAULT_PITCH | FF_SWISS, "Liberation Sans", "Liberation Sans"},
      {"", DEFAULT_PITCH | FF_DONTCARE, "Liberation Sans", "Liberation Sans"},
  };
  for (const MappingCase& c : cases) {
    RealizedFont* font = TheFonts().Realize(MakeFont(c.face, -12, c.pitchAndFamily));
    ASSERT_NE(font, nullptr) << c.face;
    EXPECT_EQ(font->InstalledFace(), c.installedFace) << "face \"" << c.face << "\", pitch and family 0x"
                                                      << std::hex << int(c.pitchAndFamily);
    EXPECT_EQ(font->FaceName(), c.reportedFace) << "face \"" << c.face << "\"";
  }
}

// A face nobody installed is replaced by the family's face in the weight asked for: a heavy
// or semibold request gets the bold design, an extra-light one the regular (there is no
// lighter design to give).
TEST_F(FontMappingTest, unknown_face_keeps_the_requested_weight) {
  struct WeightCase {
    LONG weight;
    LONG faceWeight;
  };
  const WeightCase cases[] = {{850, FW_BOLD}, {600, FW_BOLD}, {FW_NORMAL, FW_NORMAL}, {200, FW_NORMAL}};
  for (const WeightCase& c : cases) {
    RealizedFont* font = TheFonts().Realize(MakeFont("MyFont", 36, VARIABLE_PITCH | FF_SWISS, c.weight));
    RealizedFont* arial = TheFonts().Realize(MakeFont("Arial", 36, DEFAULT_PITCH, c.faceWeight));
    ASSERT_NE(font, nullptr) << c.weight;
    EXPECT_EQ(font->FaceName(), "Liberation Sans") << c.weight;
    EXPECT_EQ(font->Metrics().tmWeight, c.faceWeight) << c.weight;
    EXPECT_EQ(font->Advance('W'), arial->Advance('W')) << c.weight;
  }
}

TEST_F(FontMappingTest, a_font_seen_before_never_asks_fontconfig_again) {
  RealizedFont* first = TheFonts().Realize(MakeFont("Arial", -13, DEFAULT_PITCH, FW_BOLD));
  TheFonts().Realize(MakeFont("NoSuchFace", -13, VARIABLE_PITCH | FF_SWISS));
  int queries = TheFonts().FontconfigQueries();

  LOGFONTA again = MakeFont("ARIAL", -13, DEFAULT_PITCH, FW_BOLD);
  again.lfEscapement = 0;
  again.lfQuality = PROOF_QUALITY;  // does not change the font
  EXPECT_EQ(TheFonts().Realize(again), first);
  TheFonts().Realize(MakeFont("NoSuchFace", -13, VARIABLE_PITCH | FF_SWISS));
  // Another size of a face already chosen is a new font but not a new choice.
  RealizedFont* larger = TheFonts().Realize(MakeFont("Arial", -30, DEFAULT_PITCH, FW_BOLD));
  EXPECT_NE(larger, first);
  EXPECT_EQ(TheFonts().FontconfigQueries(), queries);
}

TEST_F(FontMappingTest, bold_and_italic_come_from_the_face_or_are_synthesised) {
  RealizedFont* regular = TheFonts().Realize(MakeFont("Arial", -16));
  RealizedFont* bold = TheFonts().Realize(MakeFont("Arial", -16, DEFAULT_PITCH, FW_BOLD));
  EXPECT_EQ(regular->Metrics().tmWeight, FW_NORMAL);
  EXPECT_EQ(bold->Metrics().tmWeight, FW_BOLD);
  // Liberation Sans Bold has its own, wider average (1255 units against 1208).
  EXPECT_GT(bold->Metrics().tmAveCharWidth, regular->Metrics().tmAveCharWidth);
  // Between normal and semibold the normal design is taken; from semibold on, the bold one.
  EXPECT_EQ(TheFonts().Realize(MakeFont("Arial", -16, DEFAULT_PITCH, 550))->Metrics().tmWeight, FW_NORMAL);
  EXPECT_EQ(TheFonts().Realize(MakeFont("Arial", -16, DEFAULT_PITCH, FW_SEMIBOLD))->Metrics().tmWeight,
            FW_BOLD);

  // A face without a bold design is overstruck one pixel, which widens every glyph by one:
  // Liberation Sans Regular's file realized for a bold request. (Every installed family has
  // a bold face, so the regular file is given to the realizer directly.)
  standin::text::FaceMatcher matcher;
  const standin::text::FaceChoice* choice = matcher.Match(MakeFont("Arial", -16));
  ASSERT_NE(choice, nullptr);
  standin::text::FreeTypeFaces faces;
  auto* face = faces.Open(choice->file, choice->index);
  ASSERT_NE(face, nullptr);
  auto emboldened = RealizedFont::Create(face, *choice, MakeFont("Arial", -16, DEFAULT_PITCH, FW_BOLD));
  ASSERT_NE(emboldened, nullptr);
  EXPECT_EQ(emboldened->Metrics().tmWeight, FW_BOLD);
  EXPECT_EQ(emboldened->Metrics().tmAveCharWidth, regular->Metrics().tmAveCharWidth + 1);
  EXPECT_EQ(emboldened->Advance('H'), regular->Advance('H') + 1);
  const standin::text::Glyph& thin = regular->GlyphOf('l');
  const standin::text::Glyph& thick = emboldened->GlyphOf('l');
  ASSERT_EQ(thick.width, thin.width + 1);
  ASSERT_EQ(thick.height, thin.height);
  for (int row = 0; row < thin.height; ++row)  // each row's ink and one more pixel to its right
    EXPECT_EQ(thick.bits[static_cast<size_t>(row * thick.stride)],
              (thin.bits[static_cast<size_t>(row * thin.stride)] |
               thin.bits[static_cast<size_t>(row * thin.stride)] >> 1));

  // Without an italic design the face is slanted, which leaves the advances and widens a
  // stem's image.
  auto slanted = RealizedFont::Create(face, *choice, MakeFont("Arial", -16, DEFAULT_PITCH, FW_NORMAL, 1));
  ASSERT_NE(slanted, nullptr);
  EXPECT_EQ(slanted->Metrics().tmItalic, 0xFF);
  EXPECT_EQ(slanted->Advance('H'), regular->Advance('H'));
  EXPECT_GT(slanted->GlyphOf('l').width, regular->GlyphOf('l').width);
  emboldened.reset();  // before the faces they were made from
  slanted.reset();
}

// The table another system is set up from must be the one the mapper uses: each Windows face
// realizes as its installed face does.
TEST_F(FontMappingTest, face_substitutes_read_out_the_mappers_table) {
  std::vector<std::pair<std::string, std::string>> table;
  char windows[LF_FACESIZE], installed[LF_FACESIZE];
  while (StandinGetFaceSubstitute(static_cast<int>(table.size()), windows, sizeof windows,
                                  installed, sizeof installed))
    table.emplace_back(windows, installed);
  ASSERT_GE(table.size(), 2u);
  EXPECT_EQ(table.front(), std::make_pair(std::string("Arial"), std::string("Liberation Sans")));
  for (const auto& [windowsFace, installedFace] : table) {
    RealizedFont* asked = TheFonts().Realize(MakeFont(windowsFace.c_str(), -20));
    RealizedFont* direct = TheFonts().Realize(MakeFont(installedFace.c_str(), -20));
    ASSERT_NE(asked, nullptr) << windowsFace;
    ASSERT_NE(direct, nullptr) << installedFace;
    EXPECT_EQ(asked->Metrics().tmAveCharWidth, direct->Metrics().tmAveCharWidth) << windowsFace;
    EXPECT_EQ(asked->Advance('W'), direct->Advance('W')) << windowsFace;
    EXPECT_EQ(asked->Advance('i'), direct->Advance('i')) << windowsFace;
  }

  char small[4];
  ASSERT_TRUE(StandinGetFaceSubstitute(0, small, sizeof small, installed, sizeof installed));
  EXPECT_STREQ(small, "Ari");
  EXPECT_FALSE(StandinGetFaceSubstitute(static_cast<int>(table.size()), windows, sizeof windows,
                                        installed, sizeof installed));
  EXPECT_FALSE(StandinGetFaceSubstitute(-1, windows, sizeof windows, installed, sizeof installed));
  EXPECT_FALSE(StandinGetFaceSubstitute(0, nullptr, 0, installed, sizeof installed));
  EXPECT_FALSE(StandinGetFaceSubstitute(0, windows, sizeof windows, installed, 0));
}

}  // namespace
