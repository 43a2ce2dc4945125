#include "data/project_text.h"

#include <cmath>

#include "platform/numeric.h"
#include "platform/text.h"

namespace vorenta {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Sign, digits with at most one point (a digit at least), optional exponent.
bool is_real_text(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < s.size(); ++i) {
    if (is_digit(s[i])) {
      ++digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    for (; i < s.size() && is_digit(s[i]); ++i) ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

std::size_t utf8_unit(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::string ProjectNumberText(double value) {
  if (!std::isfinite(value)) throw std::invalid_argument("number is not finite");
  if (value == 0) return "0";
  return platform::cformat("%.15G", value);
}

void ProjectTextWriter::Separator() {
  if (open_) bytes_ += ',';
  open_ = true;
}

ProjectTextWriter& ProjectTextWriter::T(std::string_view utf8) {
  Separator();
  std::string text;
  for (char c : utf8) {
    // A control character would end the line inside the text.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (c == '"') text += '"';
    text += c;
  }
  bytes_ += '"';
  bytes_ += platform::utf8_to_cp932(text);
  bytes_ += '"';
  return *this;
}

ProjectTextWriter& ProjectTextWriter::I(long value) {
  Separator();
  bytes_ += std::to_string(value);
  return *this;
}

ProjectTextWriter& ProjectTextWriter::D(double value) {
  Separator();
  bytes_ += ProjectNumberText(value);
  return *this;
}

void ProjectTextWriter::EndLine() {
  bytes_ += "\r\n";
  open_ = false;
  ++lines_;
}

ProjectTextReader::ProjectTextReader(std::string_view bytes) {
  std::size_t pos = 0;
  std::size_t line_no = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    ++line_no;
    if (trim(line).empty()) continue;
    std::size_t i = 0;
    while (true) {
      while (i < line.size() && is_blank(line[i])) ++i;
      Item item;
      item.line = line_no;
      if (i < line.size() && line[i] == '"') {
        // Trail bytes of CP932 never take the values of '"' or ',', so the
        // raw bytes can be scanned as they stand.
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
        if (!closed) throw ProjectFormatError(line_no, "文字列の引用符が閉じていません。");
        while (i < line.size() && is_blank(line[i])) ++i;
        if (i < line.size() && line[i] != ',')
          throw ProjectFormatError(line_no, "文字列の後に余分な文字があります。");
        item.text = platform::cp932_to_utf8(raw);
      } else {
        const std::size_t end_item = std::min(line.find(',', i), line.size());
        item.text = platform::cp932_to_utf8(trim(line.substr(i, end_item - i)));
        i = end_item;
      }
      items_.push_back(std::move(item));
      if (i >= line.size()) break;
      ++i;  // the comma
    }
  }
}

std::size_t ProjectTextReader::Line() const {
  if (items_.empty()) return 0;
  return items_[next_ == 0 ? 0 : next_ - 1].line;
}

const ProjectTextReader::Item& ProjectTextReader::Take(const char* kind) {
  if (next_ >= items_.size())
    throw ProjectFormatError(items_.empty() ? 0 : items_.back().line,
                             std::string("ファイルが途中で終わっています（") + kind + "が足りません）。");
  return items_[next_++];
}

std::string ProjectTextReader::Text() { return Take("文字列").text; }

Integer ProjectTextReader::Int() {
  const Item& it = Take("整数");
  std::string_view s = it.text;
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  bool ok = !it.quoted && i < s.size() && s.size() - i <= 6;
  for (std::size_t k = i; ok && k < s.size(); ++k) ok = is_digit(s[k]);
  const int v = ok ? platform::c_atoi(s) : 0;
  if (!ok || v < -32768 || v > 32767)
    throw ProjectFormatError(it.line, "整数であるべき項目「" + it.text + "」が整数ではありません。");
  return static_cast<Integer>(v);
}

double ProjectTextReader::Dbl() {
  const Item& it = Take("数値");
  const double v = (!it.quoted && is_real_text(it.text)) ? platform::c_atof(it.text) : NAN;
  if (!std::isfinite(v))
    throw ProjectFormatError(it.line, "数値であるべき項目「" + it.text + "」が数値ではありません。");
  return v;
}

std::string FirstChars(std::string_view utf8, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < utf8.size(); ++n)
    i = std::min(utf8.size(), i + utf8_unit(static_cast<unsigned char>(utf8[i])));
  return std::string(utf8.substr(0, i));
}

std::string FixedWidthText(std::string_view utf8, std::size_t width) {
  std::string s = FirstChars(utf8, width);
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); i += utf8_unit(static_cast<unsigned char>(s[i]))) ++chars;
  s.append(width - chars, ' ');
  return s;
}

}  // namespace vorenta
