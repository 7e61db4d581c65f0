#include "text/draw_text_layout.h"

namespace standin::text {
namespace {

struct Marked {
  std::string chars;
  std::vector<bool> underlined;
};

// "&x" underlines x, "&&" is a literal '&', a lone '&' at the end is dropped.
Marked TakePrefixes(const char* text, int length, UINT format) {
  Marked out;
  const bool process = !(format & DT_NOPREFIX);
  const bool show = !(format & DT_HIDEPREFIX);
  for (int i = 0; i < length; ++i) {
    char ch = text[i];
    bool underline = false;
    if (process && ch == '&') {
      if (++i >= length) break;
      ch = text[i];
      underline = ch != '&' && show;
    }
    out.chars += ch;
    out.underlined.push_back(underline);
  }
  return out;
}

struct Paragraph {
  size_t begin;
  size_t end;
};

bool IsLineBreak(char ch) { return ch == '\r' || ch == '\n'; }

// Lines end at a CR or an LF, unless the text is a single line. A CR and an LF next to each
// other, in either order, end one line; two of the same end two.
std::vector<Paragraph> SplitParagraphs(const std::string& chars, UINT format) {
  std::vector<Paragraph> paragraphs;
  if (format & DT_SINGLELINE) return {{0, chars.size()}};
  size_t begin = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (!IsLineBreak(chars[i])) continue;
    paragraphs.push_back({begin, i});
    if (i + 1 < chars.size() && IsLineBreak(chars[i + 1]) && chars[i + 1] != chars[i]) ++i;
    begin = i + 1;
  }
  paragraphs.push_back({begin, chars.size()});
  return paragraphs;
}

class LineBuilder {
 public:
  LineBuilder(const TextLayoutInput& input, const Marked& marked) : input_(input), marked_(marked) {
    int stops = (input.format & DT_TABSTOP) ? static_cast<int>((input.format >> 8) & 0xFF) : 8;
    tabWidth_ = (stops ? stops : 8) * (input.averageWidth > 0 ? input.averageWidth : 1);
  }

  // The line made of characters [begin, end), measured from its own left edge.
  LaidLine Build(size_t begin, size_t end) const {
    LaidLine line;
    for (size_t i = begin; i < end; ++i) {
      unsigned char ch = static_cast<unsigned char>(marked_.chars[i]);
      int advance = 0;
      if (ch == '\t' && (input_.format & DT_EXPANDTABS)) {
        advance = tabWidth_ - line.width % tabWidth_;
        ch = ' ';
      } else {
        // Only a single line still holds line breaks, and there each one stands as a space.
        if (IsLineBreak(static_cast<char>(ch))) ch = ' ';
        advance = input_.advance(ch);
      }
      line.chars += static_cast<char>(ch);
      line.advances.push_back(advance);
      line.underlined.push_back(marked_.underlined[i]);
      line.width += advance;
    }
    return line;
  }

  // Breaks [begin, end) between words so that each line fits the width where it can; a word
  // wider than the rectangle stands alone on its line. The spaces at a break are dropped.
  void BreakWords(size_t begin, size_t end, std::vector<LaidLine>& lines) const {
    const std::string& s = marked_.chars;
    size_t lineStart = begin;
    while (true) {
      size_t fitEnd = lineStart;  // end of the last word that fits
      size_t cursor = lineStart;
      while (cursor < end) {
        size_t wordEnd = cursor;
        while (wordEnd < end && s[wordEnd] == ' ') ++wordEnd;
        while (wordEnd < end && s[wordEnd] != ' ') ++wordEnd;
        if (fitEnd != lineStart && Build(lineStart, wordEnd).width > input_.maxWidth) break;
        fitEnd = wordEnd;
        cursor = wordEnd;
      }
      lines.push_back(Build(lineStart, fitEnd));
      size_t next = fitEnd;
      while (next < end && s[next] == ' ') ++next;
      if (next >= end) return;
      lineStart = next;
    }
  }

 private:
  const TextLayoutInput& input_;
  const Marked& marked_;
  int tabWidth_ = 8;
};

// Cuts a line wider than the rectangle and ends it with "...", keeping what still fits.
void EndWithEllipsis(LaidLine& line, const TextLayoutInput& input) {
  if (line.width <= input.maxWidth) return;
  const int dot = input.advance('.');
  while (!line.chars.empty() && line.width + 3 * dot > input.maxWidth) {
    line.width -= line.advances.back();
    line.chars.pop_back();
    line.advances.pop_back();
    line.underlined.pop_back();
  }
  for (int i = 0; i < 3; ++i) {
    line.chars += '.';
    line.advances.push_back(dot);
    line.underlined.push_back(false);
    line.width += dot;
  }
}

}  // namespace

UINT DrawTextFlags(UINT format) { return (format & DT_TABSTOP) ? format & ~0xFF00u : format; }

std::vector<LaidLine> LayOutText(const TextLayoutInput& input) {
  std::vector<LaidLine> lines;
  if (input.length <= 0) return lines;
  const UINT flags = DrawTextFlags(input.format);
  Marked marked = TakePrefixes(input.text, input.length, flags);
  LineBuilder builder(input, marked);
  const bool wrap = (flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE);
  for (const Paragraph& p : SplitParagraphs(marked.chars, flags)) {
    if (wrap)
      builder.BreakWords(p.begin, p.end, lines);
    else
      lines.push_back(builder.Build(p.begin, p.end));
  }
  if (flags & DT_END_ELLIPSIS)
    for (LaidLine& line : lines) EndWithEllipsis(line, input);
  return lines;
}

}  // namespace standin::text
