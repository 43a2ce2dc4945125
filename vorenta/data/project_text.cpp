/*
 * Turns values into the comma-separated lines of a project file and takes them back in the same
 * order. The writer appends each item to one byte string, with a flag that tells whether the
 * current line already holds an item. The reader splits the whole input in its constructor and
 * then only moves an index forward, so a caller must ask for items in the order they were written.
 * Each failure leaves as an exception, a format error carrying the line it concerns.
 */
#include "data/project_text.h"

#include <optional>

#include "platform/text.h"

namespace vorenta {
std::string ProjectNumberText(double value) {
  const std::optional<std::string> text = tables::NumberText(value);
  if (!text) throw std::invalid_argument("数値ではない値があります。");
  return *text;
}

void ProjectTextWriter::Separator() {
  // The comma goes before an item, not after it, so a line has no trailing comma; EndLine clears
  // the flag for the next line.
  if (open_) bytes_ += ',';
  open_ = true;
}

ProjectTextWriter& ProjectTextWriter::T(std::string_view utf8) {
  Separator();
  std::string text;
  for (char c : utf8) {
    // A control character would end the line inside the text.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    // The extra quote makes a"b come out as "a""b". Testing single bytes works because every byte
    // of a multi-byte UTF-8 character is 0x80 or above.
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
  tables::TextFault fault;
  auto items = tables::SplitListItems(bytes, fault);
  if (!items) throw ProjectFormatError(fault.line, fault.what + "。");
  items_ = std::move(*items);
}

std::size_t ProjectTextReader::Line() const {
  if (items_.empty()) return 0;
  // The index already stands one past the item read last; before the first read the line of the
  // first item is given.
  return items_[next_ == 0 ? 0 : next_ - 1].line;
}

const tables::ListItem& ProjectTextReader::Take(const char* kind) {
  if (next_ >= items_.size())
    throw ProjectFormatError(items_.empty() ? 0 : items_.back().line,
                             std::string("ファイルが途中で終わっています（") + kind + "が足りません）。");
  return items_[next_++];
}

std::string ProjectTextReader::Text() { return Take("文字列").text; }

std::size_t ProjectTextReader::PlaceInLine() const {
  const std::size_t taken = next_ - 1;
  std::size_t place = 1;
  // Walks back while the line stays the same: with items 20 to 22 on one line and item 22 just
  // taken, the place is 3.
  for (std::size_t i = taken; i > 0 && items_[i - 1].line == items_[taken].line; --i) ++place;
  return place;
}

// An item with nothing in it (a line cut short, a comma too many) has no
// text to quote: the message names its place instead.
ProjectFormatError ProjectTextReader::WrongItem(const tables::ListItem& it, const char* kind) const {
  if (it.text.empty() && !it.quoted)
    return ProjectFormatError(it.line, std::to_string(PlaceInLine()) + " 番目の項目（" + kind +
                                           "）が空です。行が途中で切れている可能性があります。");
  return ProjectFormatError(it.line, std::string(kind) + "であるべき項目「" + it.text + "」が" + kind +
                                         "ではありません。");
}

Integer ProjectTextReader::Int() {
  const tables::ListItem& it = Take("整数");
  Integer v = 0;
  if (!tables::ParseInteger16(it, v)) throw WrongItem(it, "整数");
  return v;
}

double ProjectTextReader::Dbl() {
  const tables::ListItem& it = Take("数値");
  double v = 0;
  if (!tables::ParseReal(it, v)) throw WrongItem(it, "数値");
  return v;
}

std::string FixedWidthText(std::string_view utf8, std::size_t width) {
  std::string s = tables::CutToChars(utf8, width);
  std::size_t chars = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;  // lead bytes only
  // Padding counts characters, not bytes: three 3-byte characters at width 20 get 17 blanks, 26
  // bytes in all. The subtraction is unsigned, so it relies on the cut above leaving at most width
  // characters.
  s.append(width - chars, ' ');
  return s;
}

}  // namespace vorenta
