// The font mapper and the glyph cache: one fontconfig match against a font seen before, and a
// glyph already rendered.
#include "text/fonts.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace {

using standin::text::FaceMatcher;
using standin::text::TheFonts;

LOGFONTA Arial(LONG height, LONG weight) {
  LOGFONTA font;
  std::memset(&font, 0, sizeof font);
  font.lfHeight = height;
  font.lfWeight = weight;
  std::strcpy(font.lfFaceName, "Arial");
  return font;
}

// Every iteration asks for a weight not asked before, so each is one fontconfig match.
void BM_FontconfigMatch(benchmark::State& state) {
  auto matcher = std::make_unique<FaceMatcher>();
  LONG weight = 1;
  for (auto _ : state) {
    if (weight > 1000) {
      state.PauseTiming();
      matcher = std::make_unique<FaceMatcher>();
      weight = 1;
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(matcher->Match(Arial(-13, weight++)));
  }
}
BENCHMARK(BM_FontconfigMatch);

// A LOGFONT seen before, realized again and a 40-character text measured in it.
void BM_RealizeSeenFontAndMeasure(benchmark::State& state) {
  const char text[] = "The quick brown fox jumps over the dog 1";
  LOGFONTA fonts[2] = {Arial(-13, 400), Arial(-11, 700)};
  for (const LOGFONTA& f : fonts) TheFonts().Realize(f);
  int i = 0;
  for (auto _ : state) {
    standin::text::RealizedFont* font = TheFonts().Realize(fonts[i++ & 1]);
    int width = 0;
    for (int c = 0; c < 40; ++c) width += font->Advance(static_cast<unsigned char>(text[c]));
    benchmark::DoNotOptimize(width);
  }
}
BENCHMARK(BM_RealizeSeenFontAndMeasure);

void BM_CachedGlyph(benchmark::State& state) {
  standin::text::RealizedFont* font = TheFonts().Realize(Arial(-13, 400));
  for (int c = 32; c < 128; ++c) font->GlyphOf(static_cast<unsigned char>(c));
  unsigned char ch = 32;
  for (auto _ : state) {
    benchmark::DoNotOptimize(&font->GlyphOf(ch));
    ch = ch == 127 ? 32 : ch + 1;
  }
}
BENCHMARK(BM_CachedGlyph);

}  // namespace
