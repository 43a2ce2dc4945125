#include "tables/table_text.h"

#include <cmath>

#include "platform/numeric.h"
#include "platform/text.h"

namespace vorenta::tables {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The number forms our writers and the shipped tables use.
bool is_number_text(std::string_view s) { return platform::is_number_text(s); }

std::size_t utf8_unit(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::optional<std::vector<ListItem>> SplitListLine(std::string_view line, std::size_t line_no,
                                                   TextFault& fault) {
  std::vector<ListItem> items;
  if (trim(line).empty()) return items;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && is_blank(line[i])) ++i;
    ListItem item;
    item.line = line_no;
    if (i < line.size() && line[i] == '"') {
      // CP932 trail bytes never take the values of '"' or ',', so the raw
      // bytes can be scanned as they stand.
      item.quoted = true;
      std::string raw;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            raw += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        raw += line[i++];
      }
      if (!closed) {
        fault = {line_no, "文字列の引用符が閉じていません"};
        return std::nullopt;
      }
      while (i < line.size() && is_blank(line[i])) ++i;
      if (i < line.size() && line[i] != ',') {
        fault = {line_no, "引用符の後に余分な文字があります"};
        return std::nullopt;
      }
      item.text = platform::cp932_to_utf8(raw);
    } else {
      const std::size_t end = std::min(line.find(',', i), line.size());
      item.text = platform::cp932_to_utf8(trim(line.substr(i, end - i)));
      i = end;
    }
    items.push_back(std::move(item));
    if (i >= line.size()) break;
    ++i;  // the comma; a comma at the end of the line leaves one empty item
  }
  return items;
}

std::optional<std::vector<ListItem>> SplitListItems(std::string_view bytes, TextFault& fault) {
  std::vector<ListItem> all;
  std::size_t pos = 0;
  std::size_t line_no = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    ++line_no;
    auto items = SplitListLine(line, line_no, fault);
    if (!items) return std::nullopt;
    for (auto& it : *items) all.push_back(std::move(it));
  }
  return all;
}

bool ParseReal(const ListItem& item, double& value) {
  if (item.quoted || !is_number_text(item.text)) return false;
  const double v = platform::c_atof(item.text);
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

bool ParseInteger(const ListItem& item, long& value) {
  if (item.quoted) return false;
  std::string_view s = item.text;
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  if (i == s.size() || s.size() - i > 9) return false;
  for (std::size_t k = i; k < s.size(); ++k)
    if (!is_digit(s[k])) return false;
  value = platform::c_atoi(s);
  return true;
}

bool ParseInteger16(const ListItem& item, std::int16_t& value) {
  long v = 0;
  if (!ParseInteger(item, v) || v < -32768 || v > 32767) return false;
  value = static_cast<std::int16_t>(v);
  return true;
}

std::optional<std::string> NumberText(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return std::string("0");  // -0 too
  std::string s = platform::cformat("%.15G", value);
  return s;
}

std::string QuotedText(std::string_view utf8) {
  std::string clean(utf8);
  for (char& c : clean)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  std::string out = "\"";
  for (char c : trim(clean)) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

std::string CutToChars(std::string_view utf8, std::size_t max_chars) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < max_chars && i < utf8.size(); ++n)
    i += std::min(utf8_unit(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
  std::string out(utf8.substr(0, i));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string UnsavableCharacters(std::string_view utf8) {
  std::string bad;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t n = std::min(utf8_unit(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
    const std::string_view ch = utf8.substr(i, n);
    i += n;
    if (ch == "?" || platform::utf8_to_cp932(ch) != "?") continue;
    if (bad.find(ch) == std::string::npos) bad += ch;
  }
  return bad;
}

}  // namespace vorenta::tables
