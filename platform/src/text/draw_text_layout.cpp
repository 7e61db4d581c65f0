#include "text/draw_text_layout.h"

namespace standin::text {
namespace {

using Marked = TextLayout::Marked;

// "&x" underlines x, "&&" is a literal '&', a lone '&' at the end is dropped.
void TakePrefixes(const char* text, int length, UINT format, Marked& out) {
  out.chars.clear();
  out.underlined.clear();
  out.chars.reserve(static_cast<size_t>(length));
  out.underlined.reserve(static_cast<size_t>(length));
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
}

using Paragraph = TextLayout::Paragraph;

bool IsLineBreak(char ch) { return ch == '\r' || ch == '\n'; }

// Lines end at a CR or an LF, unless the text is a single line. A CR and an LF next to each
// other, in either order, end one line; two of the same end two. A line end at the very end
// of the text starts no further line.
void SplitParagraphs(const std::string& chars, UINT format, std::vector<Paragraph>& paragraphs) {
  paragraphs.clear();
  if (format & DT_SINGLELINE) {
    paragraphs.push_back({0, chars.size(), false});
    return;
  }
  size_t begin = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    if (!IsLineBreak(chars[i])) continue;
    paragraphs.push_back({begin, i, true});
    if (i + 1 < chars.size() && IsLineBreak(chars[i + 1]) && chars[i + 1] != chars[i]) ++i;
    begin = i + 1;
  }
  if (begin < chars.size() || paragraphs.empty())
    paragraphs.push_back({begin, chars.size(), false});
}

class LineBuilder {
 public:
  LineBuilder(const TextLayoutInput& input, const Marked& marked) : input_(input), marked_(marked) {
    int stops = (input.format & DT_TABSTOP) ? static_cast<int>((input.format >> 8) & 0xFF) : 8;
    tabWidth_ = (stops ? stops : 8) * (input.averageWidth > 0 ? input.averageWidth : 1);
  }

  // The advance of `ch` on a line already `width` wide: an expanded tab reaches the next stop.
  int AdvanceAt(unsigned char ch, int width) const {
    if (ch == '\t' && (input_.format & DT_EXPANDTABS)) return tabWidth_ - width % tabWidth_;
    return input_.advance(ch);
  }

  // The line made of characters [begin, end), measured from its own left edge, in the next
  // line of `out`.
  void Build(size_t begin, size_t end, TextLayout& out) const {
    LaidLine& line = out.Next();
    // Sized once and filled in place: a character at a time costs a growth check each.
    line.chars.resize(end - begin);
    line.advances.resize(end - begin);
    line.underlined.resize(end - begin);
    for (size_t i = begin; i < end; ++i) {
      unsigned char ch = static_cast<unsigned char>(marked_.chars[i]);
      int advance = 0;
      if (ch == '\t' && (input_.format & DT_EXPANDTABS)) {
        advance = tabWidth_ - line.width % tabWidth_;
        ch = ' ';
      } else {
        // Only a single line still holds line breaks: each takes its own advance and is drawn
        // as a space.
        advance = input_.advance(ch);
        if (IsLineBreak(static_cast<char>(ch))) ch = ' ';
      }
      line.chars[i - begin] = static_cast<char>(ch);
      line.advances[i - begin] = advance;
      line.underlined[i - begin] = marked_.underlined[i];
      line.width += advance;
    }
  }

  // Breaks [begin, end) into lines, character by character. When a character would pass the
  // rectangle's edge, the line ends before the last word that follows a space or a tab on it,
  // keeping the blanks before that word (less one when the text is centred or right-aligned);
  // with no such word, a space that does not fit ends the line and is dropped, and anything
  // else belongs to a word too long for the rectangle, which runs on to the next space (that
  // space dropped). A line holds at least one character. A paragraph ended by a line end whose
  // last line is wider than the rectangle is followed by an empty line.
  void BreakWords(const Paragraph& p, TextLayout& out) const {
    const std::string& s = marked_.chars;
    if (p.begin == p.end) {
      Build(p.begin, p.end, out);
      return;
    }
    const bool aligned = (input_.format & (DT_CENTER | DT_RIGHT)) != 0;
    auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    size_t lineStart = p.begin;
    while (true) {
      size_t cursor = lineStart, opportunity = p.end;
      size_t lineEnd = p.end, next = p.end;
      bool broken = false;
      int width = 0;
      for (; cursor < p.end; ++cursor) {
        const char ch = s[cursor];
        if (cursor > lineStart && !blank(ch) && blank(s[cursor - 1])) opportunity = cursor;
        const int advance = AdvanceAt(static_cast<unsigned char>(ch), width);
        if (cursor == lineStart || width + advance <= input_.maxWidth) {
          width += advance;
          continue;
        }
        broken = true;
        if (opportunity != p.end) {
          lineEnd = next = opportunity;
          if (aligned && lineEnd > lineStart && blank(s[lineEnd - 1])) --lineEnd;
        } else if (ch == ' ') {
          lineEnd = cursor;
          next = cursor + 1;
        } else {
          size_t wordEnd = cursor;
          while (wordEnd < p.end && s[wordEnd] != ' ') ++wordEnd;
          lineEnd = wordEnd;
          next = wordEnd < p.end ? wordEnd + 1 : wordEnd;
        }
        break;
      }
      Build(lineStart, lineEnd, out);
      if (!broken || next >= p.end) break;
      lineStart = next;
    }
    if (p.endsWithLineBreak && out.lines()[out.size() - 1].width > input_.maxWidth) out.Next();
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

LaidLine& TextLayout::Next() {
  if (count_ == lines_.size()) lines_.emplace_back();
  LaidLine& line = lines_[count_++];
  line.chars.clear();
  line.advances.clear();
  line.underlined.clear();
  line.width = 0;
  return line;
}

void LayOutText(const TextLayoutInput& input, TextLayout& out) {
  out.count_ = 0;
  if (input.length <= 0) return;
  const UINT flags = DrawTextFlags(input.format);
  TakePrefixes(input.text, input.length, flags, out.marked_);
  LineBuilder builder(input, out.marked_);
  const bool wrap = (flags & DT_WORDBREAK) && !(flags & DT_SINGLELINE);
  SplitParagraphs(out.marked_.chars, flags, out.paragraphs_);
  for (const Paragraph& p : out.paragraphs_) {
    if (wrap)
      builder.BreakWords(p, out);
    else
      builder.Build(p.begin, p.end, out);
  }
  if (flags & DT_END_ELLIPSIS)
    for (size_t i = 0; i < out.count_; ++i) EndWithEllipsis(out.lines_[i], input);
}

std::vector<LaidLine> LayOutText(const TextLayoutInput& input) {
  TextLayout layout;
  LayOutText(input, layout);
  const std::span<const LaidLine> lines = layout.lines();
  return std::vector<LaidLine>(lines.begin(), lines.end());
}

}  // namespace standin::text
