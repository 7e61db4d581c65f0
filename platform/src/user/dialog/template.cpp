/*
 * Turns the packed bytes of a dialog template into a DialogTemplate and names the class an item
 * asks for. ReadTemplate tells the two layouts apart by their first two words, then pulls header,
 * optional font and items through one Reader in stored order, since the variable-length names and
 * strings leave no fixed positions after them. A read that would pass the limit marks the reader
 * as failed and later reads yield zeros or nothing, so validity is tested once, at the end.
 */
#include "user/dialog/template.h"

#include "text/code_page.h"

#include <cstring>

namespace standin::user::dialog {
namespace {

// A cursor over the template's bytes that refuses to run past the known end.
class Reader {
 public:
  Reader(const BYTE* base, size_t limit) : base_(base), limit_(limit) {}

  bool Ok() const { return ok_; }
  size_t Offset() const { return offset_; }

  bool Has(size_t n) {
    // The subtraction runs only once offset_ is known not to exceed limit_, so it cannot wrap;
    // adding n to offset_ instead could overflow when the limit is SIZE_MAX.
    if (!ok_ || offset_ > limit_ || limit_ - offset_ < n) ok_ = false;
    return ok_;
  }
  WORD Word() {
    WORD v = 0;
    if (Has(2)) std::memcpy(&v, base_ + offset_, 2), offset_ += 2;
    return v;
  }
  DWORD Dword() {
    DWORD v = 0;
    if (Has(4)) std::memcpy(&v, base_ + offset_, 4), offset_ += 4;
    return v;
  }
  short Short() { return static_cast<short>(Word()); }
  BYTE Byte() {
    BYTE v = 0;
    if (Has(1)) v = base_[offset_++];
    return v;
  }
  void AlignDword() {
    // Alignment counts from the start of the template, not from the memory address: offset 29
    // moves to 32, and 32 stays.
    size_t aligned = (offset_ + 3) & ~static_cast<size_t>(3);
    if (Has(aligned - offset_)) offset_ = aligned;
  }
  // A zero-terminated UTF-16 string, in the ANSI code page.
  std::string String() {
    std::string out;
    for (;;) {
      WORD unit = Word();
      if (!ok_ || unit == 0) return out;
      out.push_back(ToAnsi(unit));
    }
  }
  TemplateName Name() {
    TemplateName name;
    WORD first = Word();
    if (!ok_ || first == 0x0000) return name;
    name.present = true;
    // 0xFFFF announces an ordinal in the next word; another nonzero word is already the first
    // character of the string.
    if (first == 0xFFFF) {
      name.ordinal = Word();
      return name;
    }
    name.text.push_back(ToAnsi(first));
    name.text += String();
    return name;
  }
  std::vector<BYTE> Bytes(size_t n) {
    std::vector<BYTE> out;
    if (!Has(n)) return out;
    out.assign(base_ + offset_, base_ + offset_ + n);
    offset_ += n;
    return out;
  }

 private:
  static char ToAnsi(WORD unit) {
    if (unit < 0x80) return static_cast<char>(unit);
    // There is no reverse table, so the upper half is searched for the byte that decodes to this
    // unit.
    for (int b = 0x80; b <= 0xFF; ++b)
      if (text::CharToUnicode(ANSI_CHARSET, static_cast<unsigned char>(b)) == unit)
        return static_cast<char>(b);
    return '?';
  }

  const BYTE* base_;
  size_t limit_;
  size_t offset_ = 0;
  bool ok_ = true;
};

void ReadItem(Reader& r, bool extended, ItemTemplate* item) {
  r.AlignDword();
  if (extended) {
    r.Dword();  // help identifier
    item->exStyle = r.Dword();
    item->style = r.Dword();
  } else {
    item->style = r.Dword();
    item->exStyle = r.Dword();
  }
  item->x = r.Short();
  item->y = r.Short();
  item->cx = r.Short();
  item->cy = r.Short();
  item->id = extended ? r.Dword() : r.Word();
  item->cls = r.Name();
  item->title = r.Name();
  WORD size = r.Word();
  if (size) {
    std::vector<BYTE> data = r.Bytes(size);
    // The size word counts only the bytes after it, so a size of 4 gives 6 bytes here.
    item->creationData.resize(2 + data.size());
    std::memcpy(item->creationData.data(), &size, 2);
    std::memcpy(item->creationData.data() + 2, data.data(), data.size());
  }
}

}  // namespace

std::optional<DialogTemplate> ReadTemplate(const void* data, size_t limit) {
  if (!data) return std::nullopt;
  Reader r(static_cast<const BYTE*>(data), limit);
  DialogTemplate t;
  WORD version = r.Word();
  WORD signature = r.Word();
  t.extended = version == 1 && signature == 0xFFFF;
  Reader header(static_cast<const BYTE*>(data), limit);
  if (t.extended) {
    r.Dword();  // help identifier
    t.exStyle = r.Dword();
    t.style = r.Dword();
  } else {
    // In the plain layout the two words just read were the style, so reading starts again from the
    // copy still at offset 0.
    r = header;
    t.style = r.Dword();
    t.exStyle = r.Dword();
  }
  WORD count = r.Word();
  t.x = r.Short();
  t.y = r.Short();
  t.cx = r.Short();
  t.cy = r.Short();
  t.menu = r.Name();
  t.cls = r.Name();
  t.title = r.String();
  if (t.style & DS_SETFONT) {
    t.hasFont = true;
    t.pointSize = r.Word();
    if (t.extended) {
      t.weight = r.Word();
      t.italic = r.Byte();
      t.charset = r.Byte();
    }
    t.face = r.String();
  }
  t.items.resize(count);
  for (ItemTemplate& item : t.items) ReadItem(r, t.extended, &item);
  if (!r.Ok()) return std::nullopt;
  return t;
}

std::string ItemClassName(const ItemTemplate& item) {
  if (!item.cls.ordinal) return item.cls.text;
  switch (item.cls.ordinal) {
    case 0x0080: return "Button";
    case 0x0082: return "Static";
    default: return std::string();
  }
}

}  // namespace standin::user::dialog
