#include "registry/regedit_format.h"

#include "registry/names.h"

#include <cstdio>
#include <cstring>
#include <optional>

namespace standin::registry {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";
// A comment, so that the editor imports the file as before.
constexpr std::string_view kEndMarker = "; end of the file";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNewline = "\r\n";
// The editor breaks long hex lists so that no line passes 80 columns.
constexpr size_t kLineLimit = 80;

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
}

// A REG_SZ can be written in quotes only when it reads back as the same bytes: exactly one
// terminator, at the end, and no line breaks.
bool IsQuotableString(const std::vector<BYTE>& data) {
  if (data.empty() || data.back() != 0) return false;
  for (size_t i = 0; i + 1 < data.size(); ++i)
    if (data[i] == 0 || data[i] == '\r' || data[i] == '\n') return false;
  return true;
}

void AppendHex(std::string& out, std::string line, const std::vector<BYTE>& data) {
  char piece[4];
  for (size_t i = 0; i < data.size(); ++i) {
    const bool last = i + 1 == data.size();
    std::snprintf(piece, sizeof piece, last ? "%02x" : "%02x,", data[i]);
    // Room for the piece and, should another follow, the continuation mark.
    if (line.size() + std::strlen(piece) + 1 > kLineLimit && i > 0) {
      out += line;
      out += '\\';
      out += kNewline;
      line = "  ";
    }
    line += piece;
  }
  out += line;
  out += kNewline;
}

void AppendValue(std::string& out, const Value& value) {
  std::string line;
  if (value.name.empty())
    line = "@";
  else
    AppendQuoted(line, value.name);
  line += '=';
  if (value.type == REG_SZ && IsQuotableString(value.data)) {
    AppendQuoted(line, std::string_view(reinterpret_cast<const char*>(value.data.data()),
                                        value.data.size() - 1));
    out += line;
    out += kNewline;
  } else if (value.type == REG_DWORD && value.data.size() == 4) {
    const DWORD n = value.data[0] | value.data[1] << 8 | value.data[2] << 16 |
                    static_cast<DWORD>(value.data[3]) << 24;
    char digits[16];
    std::snprintf(digits, sizeof digits, "dword:%08lx", n);
    out += line + digits;
    out += kNewline;
  } else if (value.type == REG_BINARY) {
    AppendHex(out, line + "hex:", value.data);
  } else {
    char prefix[24];
    std::snprintf(prefix, sizeof prefix, "hex(%lx):", value.type);
    AppendHex(out, line + prefix, value.data);
  }
}

void AppendKey(std::string& out, const Key& key, const std::string& path, bool isRoot) {
  if (!isRoot || !key.Values().empty()) {
    out += kNewline;
    out += '[' + path + ']';
    out += kNewline;
    for (const Value& value : key.Values()) AppendValue(out, value);
  }
  for (const auto& [folded, child] : key.subkeys)
    AppendKey(out, *child, path + '\\' + child->name, false);
}

// --- Reading ---

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (IsBlank(s.front()))) s.remove_prefix(1);
  while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool StartsWithFolded(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameName(s.substr(0, prefix.size()), prefix);
}

class Reader {
 public:
  Reader(std::string_view rootName, Key& root, ParseError& error)
      : rootName_(rootName), root_(root), error_(error) {}

  bool Run(std::string_view text) {
    size_t pos = 0;
    int physical = 0;
    while (pos < text.size()) {
      std::string logical;
      const int first = physical + 1;
      // Join continuation lines: a line whose last character is a backslash goes on below.
      for (;;) {
        const size_t end = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() : end + 1;
        ++physical;
        std::string_view part = Trim(raw);
        const std::string_view start = logical.empty() ? part : std::string_view(logical);
        const bool continues = !part.empty() && part.back() == '\\' && !start.starts_with(';') &&
                               !start.starts_with('[') && pos < text.size();
        if (continues) part.remove_suffix(1);
        logical += part;
        if (!continues) break;
      }
      if (!Line(logical, first)) return false;
    }
    return true;
  }

 private:
  bool Fail(int line, std::string reason) {
    error_.line = line;
    error_.reason = std::move(reason);
    return false;
  }

  bool Line(std::string_view line, int number) {
    if (line.empty()) return true;
    if (!sawHeader_) {
      if (line != kHeader) return Fail(number, "the first line is not REGEDIT4");
      sawHeader_ = true;
      return true;
    }
    if (line.front() == ';') return true;
    if (line.front() == '[') return Section(line, number);
    if (line.front() == '"' || line.front() == '@') return ValueLine(line, number);
    return Fail(number, "a line that is neither a [key] nor a value");
  }

  bool Section(std::string_view line, int number) {
    const size_t close = line.rfind(']');
    if (close == std::string_view::npos || !Trim(line.substr(close + 1)).empty())
      return Fail(number, "a key line without its closing bracket");
    std::string_view path = line.substr(1, close - 1);
    const bool remove = !path.empty() && path.front() == '-';
    if (remove) path.remove_prefix(1);
    std::vector<std::string_view> parts;
    while (true) {
      const size_t slash = path.find('\\');
      parts.push_back(path.substr(0, slash));
      if (slash == std::string_view::npos) break;
      path.remove_prefix(slash + 1);
    }
    if (!SameName(parts.front(), rootName_))
      return Fail(number, "a key outside " + std::string(rootName_));
    for (size_t i = 1; i < parts.size(); ++i)
      if (parts[i].empty() || parts[i].size() > kMaxKeyNameLength)
        return Fail(number, "a malformed key name");
    current_ = nullptr;
    skipping_ = remove;
    if (remove) {
      if (parts.size() == 1) return Fail(number, "deleting the root key");
      Key* parent = &root_;
      for (size_t i = 1; parent && i + 1 < parts.size(); ++i) parent = parent->FindSubkey(parts[i]);
      if (parent) parent->RemoveSubkey(parts.back());
      return true;
    }
    Key* key = &root_;
    bool created = false;
    for (size_t i = 1; i < parts.size(); ++i) key = &key->CreateSubkey(parts[i], created);
    current_ = key;
    return true;
  }

  // A quoted string at the start of `s`, with \\ and \" unescaped; advances `s` past it.
  std::optional<std::string> Quoted(std::string_view& s) {
    std::string text;
    size_t i = 1;
    for (; i < s.size() && s[i] != '"'; ++i) {
      if (s[i] == '\\') {
        if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return std::nullopt;
        ++i;
      }
      text += s[i];
    }
    if (i >= s.size()) return std::nullopt;
    s.remove_prefix(i + 1);
    return text;
  }

  bool ValueLine(std::string_view line, int number) {
    std::string name;
    if (line.front() == '@') {
      line.remove_prefix(1);
    } else {
      auto quoted = Quoted(line);
      if (!quoted) return Fail(number, "a value name with a bad escape or no closing quote");
      name = std::move(*quoted);
      if (name.size() > kMaxValueNameLength) return Fail(number, "a value name that is too long");
    }
    line = Trim(line);
    if (line.empty() || line.front() != '=') return Fail(number, "a value without '='");
    line = Trim(line.substr(1));
    if (!current_ && !skipping_) return Fail(number, "a value before any key");

    DWORD type = REG_SZ;
    std::vector<BYTE> data;
    if (line == "-") {
      if (current_) current_->RemoveValue(name);
      return true;
    }
    if (!line.empty() && line.front() == '"') {
      auto text = Quoted(line);
      if (!text || !Trim(line).empty())
        return Fail(number, "a string with a bad escape or text after it");
      data.assign(text->begin(), text->end());
      data.push_back(0);
    } else if (StartsWithFolded(line, "dword:")) {
      std::string_view digits = line.substr(6);
      if (digits.empty() || digits.size() > 8)
        return Fail(number, "a dword that is not 1 to 8 hex digits");
      DWORD n = 0;
      for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return Fail(number, "a dword that is not 1 to 8 hex digits");
        n = n << 4 | static_cast<DWORD>(d);
      }
      type = REG_DWORD;
      data = {static_cast<BYTE>(n), static_cast<BYTE>(n >> 8), static_cast<BYTE>(n >> 16),
              static_cast<BYTE>(n >> 24)};
    } else if (StartsWithFolded(line, "hex")) {
      line.remove_prefix(3);
      type = REG_BINARY;
      if (!line.empty() && line.front() == '(') {
        const size_t close = line.find(')');
        if (close == std::string_view::npos || close == 1 || close > 9)
          return Fail(number, "a bad hex(type)");
        type = 0;
        for (char c : line.substr(1, close - 1)) {
          const int d = HexDigit(c);
          if (d < 0) return Fail(number, "a bad hex(type)");
          type = type << 4 | static_cast<DWORD>(d);
        }
        line.remove_prefix(close + 1);
      }
      if (line.empty() || line.front() != ':') return Fail(number, "a hex value without ':'");
      line = Trim(line.substr(1));
      if (!HexBytes(line, data))
        return Fail(number, "a hex list that is not bytes separated by commas");
    } else {
      return Fail(number, "a value that is neither a string, a dword nor hex");
    }
    if (current_) current_->SetValue(name, type, std::move(data));
    return true;
  }

  static bool HexBytes(std::string_view list, std::vector<BYTE>& data) {
    if (list.empty()) return true;
    while (true) {
      const size_t comma = list.find(',');
      const std::string_view item = Trim(list.substr(0, comma));
      if (item.empty() || item.size() > 2) return false;
      int byte = 0;
      for (char c : item) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        byte = byte << 4 | d;
      }
      data.push_back(static_cast<BYTE>(byte));
      if (comma == std::string_view::npos) return true;
      list.remove_prefix(comma + 1);
    }
  }

  std::string_view rootName_;
  Key& root_;
  ParseError& error_;
  bool sawHeader_ = false;
  bool skipping_ = false;
  Key* current_ = nullptr;
};

}  // namespace

std::string WriteRegedit4(const Key& root, std::string_view rootName) {
  std::string out(kHeader);
  out += kNewline;
  AppendKey(out, root, std::string(rootName), true);
  out += kNewline;
  out += kEndMarker;
  out += kNewline;
  return out;
}

bool ReadRegedit4(std::string_view text, std::string_view rootName, Key& root, ParseError& error) {
  // Editors that save as UTF-8 put a mark first; the file is no less a REGEDIT4 file for it.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return true;
  return Reader(rootName, root, error).Run(text);
}

bool EndsWithEndMarker(std::string_view text) {
  const size_t last = text.find_last_not_of(" \t\r\n");
  if (last == std::string_view::npos) return false;
  text = text.substr(0, last + 1);
  const size_t start = text.rfind('\n');
  return Trim(start == std::string_view::npos ? text : text.substr(start + 1)) == kEndMarker;
}

}  // namespace standin::registry
