// DrawTextA's layout, apart from any DC: the text's prefixes taken out, its lines broken at
// line ends and (with DT_WORDBREAK) between words, tabs expanded, over-long lines ended with
// an ellipsis, each character given its advance.
#pragma once

#include <windows.h>

#include "text/visibility.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace standin::text {

struct LaidLine {
  std::string chars;             // what is drawn; an expanded tab is a space
  std::vector<int> advances;     // one per character
  std::vector<bool> underlined;  // characters that followed a single '&'
  int width = 0;
};

struct TextLayoutInput {
  const char* text = nullptr;
  int length = 0;
  UINT format = 0;
  int maxWidth = 0;      // the rectangle's width, for word breaks and ellipses
  int averageWidth = 0;  // tmAveCharWidth, for tab stops
  std::function<int(unsigned char)> advance;
};

// The format's flags. With DT_TABSTOP, bits 8 to 15 hold the characters per tab stop, so
// the flags that live there (DT_NOCLIP, DT_EXTERNALLEADING, DT_CALCRECT, DT_NOPREFIX,
// DT_INTERNAL, DT_EDITCONTROL, DT_PATH_ELLIPSIS and DT_END_ELLIPSIS) are not set, whatever
// those bits say.
UINT DrawTextFlags(UINT format);

// A layout's lines and the working storage that makes them, kept from one layout to the next
// so that laying out a text of a size seen before asks for no memory.
class TextLayout {
 public:
  std::span<const LaidLine> lines() const { return {lines_.data(), count_}; }
  size_t size() const { return count_; }

  struct Marked {
    std::string chars;
    std::vector<bool> underlined;
  };
  struct Paragraph {
    size_t begin;
    size_t end;
    bool endsWithLineBreak;
  };
  // A new empty line at the end, made from a kept one when there is one.
  LaidLine& Next();

 private:
  friend void LayOutText(const TextLayoutInput& input, TextLayout& out);
  std::vector<LaidLine> lines_;  // the first count_ are the layout's
  size_t count_ = 0;
  Marked marked_;
  std::vector<Paragraph> paragraphs_;
};

STANDIN_TEXT_VISIBLE void LayOutText(const TextLayoutInput& input, TextLayout& out);
STANDIN_TEXT_VISIBLE std::vector<LaidLine> LayOutText(const TextLayoutInput& input);

}  // namespace standin::text
