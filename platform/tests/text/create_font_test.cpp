// CreateFontA: each of its fourteen arguments lands in its LOGFONT field, as GetObjectA reads it
// back, and the font realizes from them like CreateFontIndirectA's.
#include <desktop_test.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class CreateFontTest : public hvtest::DesktopTest {};

TEST_F(CreateFontTest, arguments_become_the_logfont) {
  HFONT font = CreateFontA(-13, 7, 900, 450, FW_SEMIBOLD, TRUE, TRUE, TRUE, SYMBOL_CHARSET,
                           OUT_TT_PRECIS, CLIP_STROKE_PRECIS, PROOF_QUALITY,
                           FIXED_PITCH | FF_MODERN, "Courier New");
  ASSERT_NE(font, nullptr);
  LOGFONTA lf{};
  ASSERT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWidth, 7);
  EXPECT_EQ(lf.lfEscapement, 900);
  EXPECT_EQ(lf.lfOrientation, 450);
  EXPECT_EQ(lf.lfWeight, FW_SEMIBOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfStrikeOut, 1);
  EXPECT_EQ(lf.lfCharSet, SYMBOL_CHARSET);
  EXPECT_EQ(lf.lfOutPrecision, OUT_TT_PRECIS);
  EXPECT_EQ(lf.lfClipPrecision, CLIP_STROKE_PRECIS);
  EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
  EXPECT_EQ(lf.lfPitchAndFamily, FIXED_PITCH | FF_MODERN);
  EXPECT_STREQ(lf.lfFaceName, "Courier New");
  EXPECT_TRUE(DeleteObject(font));
}

TEST_F(CreateFontTest, face_name_is_cut_to_31_characters_or_empty) {
  const std::string longFace(40, 'f');
  HFONT cut = CreateFontA(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, longFace.c_str());
  HFONT unnamed = CreateFontA(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr);
  ASSERT_NE(cut, nullptr);
  ASSERT_NE(unnamed, nullptr);
  LOGFONTA lf{};
  GetObjectA(cut, sizeof lf, &lf);
  EXPECT_EQ(std::string(lf.lfFaceName), longFace.substr(0, LF_FACESIZE - 1));
  GetObjectA(unnamed, sizeof lf, &lf);
  EXPECT_STREQ(lf.lfFaceName, "");
  DeleteObject(cut);
  DeleteObject(unnamed);
}

// A positive height asks for the cell height: "Helv" (a substitute name) at 12 measures 12.
TEST_F(CreateFontTest, realizes_like_the_indirect_call) {
  HFONT direct = CreateFontA(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                             FF_MODERN | VARIABLE_PITCH, "Helv");
  LOGFONTA lf{};
  lf.lfHeight = 12;
  lf.lfWeight = FW_NORMAL;
  lf.lfPitchAndFamily = FF_MODERN | VARIABLE_PITCH;
  lstrcpyA(lf.lfFaceName, "Helv");
  HFONT indirect = CreateFontIndirectA(&lf);
  HDC screen = GetDC(nullptr);
  TEXTMETRICA a{}, b{};
  char faceA[LF_FACESIZE] = "", faceB[LF_FACESIZE] = "";
  HGDIOBJ old = SelectObject(screen, direct);
  GetTextMetricsA(screen, &a);
  GetTextFaceA(screen, sizeof faceA, faceA);
  SelectObject(screen, indirect);
  GetTextMetricsA(screen, &b);
  GetTextFaceA(screen, sizeof faceB, faceB);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(a.tmHeight, 12);
  EXPECT_EQ(a.tmHeight, b.tmHeight);
  EXPECT_EQ(a.tmAveCharWidth, b.tmAveCharWidth);
  EXPECT_STREQ(faceA, faceB);
  DeleteObject(direct);
  DeleteObject(indirect);
}

}  // namespace
