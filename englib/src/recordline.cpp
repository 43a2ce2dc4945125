#include "englib/recordline.h"

#include <string>

#include "englib/frame.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace englib {

void SplitLine::clear() {
  for (auto& f : fields) f.clear();
  for (auto& t : texts) t.clear();
  field_count = 0;
  text_count = 0;
  position = {};
}

bool SplitLine::empty(int slot) const { return field(slot).empty(); }

std::string_view SplitLine::field(int slot) const {
  if (slot < 0 || slot >= kNumericSlots) return {};
  return fields[static_cast<std::size_t>(slot)];
}

double SplitLine::real(int slot) const { return platform::c_atof(field(slot)); }

int SplitLine::integer(int slot) const { return platform::c_atoi(field(slot)); }

std::string_view SplitLine::text_raw(int i) const {
  if (i < 0 || i >= kStringSlots) return {};
  return texts[static_cast<std::size_t>(i)];
}

std::string SplitLine::text(int i) const { return platform::cp932_to_utf8(text_raw(i)); }

namespace {

[[noreturn]] void line_error(std::string_view file_name, std::size_t line_number, const char* what) {
  std::string text = "(ERROR)-";
  text += file_name;
  text += ' ';
  text += std::to_string(line_number);
  text += "行目: ";
  text += what;
  fatal_error(-1, text);
}

}  // namespace

int split_record_line(std::string_view line, std::string_view file_name, std::size_t line_number,
                      SplitLine& out) {
  if (!line.empty() && line[0] == '#') return 1;

  auto fail = [&](const char* what) { line_error(file_name, line_number, what); };

  int field = 0;           // numeric slot being written
  int item = 0;            // fields after the tag met so far, quoted ones too
  int text = -1;           // string slot being written while in quotes
  int texts_seen = 0;      // quoted fields met so far
  bool in_quote = false;
  bool after_close = false;  // a closing quote was met; only a comma may follow
  bool field_start = false;  // right after a comma: a quote may open a quoted field
  out.fields[0].clear();

  const std::size_t n = line.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = line[i];
    if (in_quote) {
      if (c == '"') {
        if (i + 1 < n && line[i + 1] == '"') {  // doubled quote: one quote
          out.texts[static_cast<std::size_t>(text)] += '"';
          ++i;
        } else {
          in_quote = false;
          after_close = true;
        }
      } else {
        std::string& s = out.texts[static_cast<std::size_t>(text)];
        s += c;
        // A double-byte character goes in whole; its second byte is never
        // taken for a quote (it cannot be one, nor a comma, in CP932).
        if (platform::is_cp932_lead_byte(static_cast<unsigned char>(c)) && i + 1 < n) s += line[++i];
      }
      if (in_quote && out.texts[static_cast<std::size_t>(text)].size() > SplitLine::kMaxQuotedBytes)
        fail("文字項目が64バイトを超えています.");
      continue;
    }
    if (c == ',') {
      after_close = false;
      field_start = true;
      ++item;
      if (i + 1 < n && line[i + 1] == '"') {
        // A quoted field follows: it takes no numeric slot, but the slot
        // after the comma is emptied all the same, as readers of these files
        // have always seen it.
        if (field + 1 < SplitLine::kNumericSlots) out.fields[static_cast<std::size_t>(field + 1)].clear();
        continue;
      }
      ++field;
      if (field >= SplitLine::kNumericSlots) fail("項目の数が24を超えています.");
      out.fields[static_cast<std::size_t>(field)].clear();
      out.position[static_cast<std::size_t>(field)] = item;
      continue;
    }
    if (after_close) fail("引用符で囲んだ項目の後に文字があります.");
    if (c == '"') {
      if (!field_start) fail("引用符の位置が正しくありません.");
      if (texts_seen >= SplitLine::kStringSlots) fail("文字項目の数が4を超えています.");
      text = texts_seen++;
      out.texts[static_cast<std::size_t>(text)].clear();
      in_quote = true;
      field_start = false;
      continue;
    }
    out.fields[static_cast<std::size_t>(field)] += c;
    if (platform::is_cp932_lead_byte(static_cast<unsigned char>(c)) && i + 1 < n)
      out.fields[static_cast<std::size_t>(field)] += line[++i];
    field_start = false;
  }
  if (in_quote) fail("引用符が閉じていません.");
  // A line that ends right after a comma has opened that slot (empty).
  // field_count counts the tag and the unquoted fields.
  out.field_count = field + 1;
  out.text_count = texts_seen;
  return 0;
}

int read_record_line(platform::LineReader& in, std::string_view file_name, SplitLine& out) {
  std::string line;
  if (!in.next(line)) return -1;
  return split_record_line(line, file_name, in.line_number(), out);
}

}  // namespace englib
