#pragma once
// The line splitter of the comma-separated work and table files: the
// calculation input "CAL_FILE.DAT", the sheet-pile tables, "OK_YAITA.DAT",
// "GAIRYOK.DAT", the standard-curve tables and the wave results are all read
// line by line through read_record_line.
//
// A line is a first field (the tag, numeric slot 0), then comma-separated
// fields. An unquoted field takes the next numeric slot (1 to 24); a field
// in double quotes takes the next string slot (0 to 3) and no numeric slot,
// so in `etcjo,"name", 12.5 , 3 ` the name is string slot 0 and the numbers
// are numeric slots 1 and 2. Inside quotes a doubled quote stands for one
// and a comma is text. Fields are kept whole, whatever their length.
//
// Limits (a line beyond them ends the program with an error box naming the
// file and the line, exit code 1; nothing is ever cut or dropped):
//   at most 24 unquoted fields after the tag, at most 4 quoted fields,
//   at most 64 bytes (CP932) in a quoted field; a quote must open a field
//   (stand right after a comma), and only a comma may follow a closing quote.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace englib {

struct SplitLine {
  static constexpr int kNumericSlots = 25;      // slot 0 the tag, 1..24 the fields
  static constexpr int kStringSlots = 4;        // quoted fields 0..3
  static constexpr std::size_t kMaxQuotedBytes = 64;

  // Raw CP932 bytes of each field as it stands in the line (blanks kept).
  std::array<std::string, kNumericSlots> fields;
  std::array<std::string, kStringSlots> texts;
  // Slots the last split line reached: numeric slots 0..field_count-1 and
  // string slots 0..text_count-1 were written by it.
  int field_count = 0;
  int text_count = 0;
  // Where numeric slot n stands among the fields after the tag, counting
  // the quoted ones too (1 for the first field), so messages can name the
  // field as a reader of the line counts it; 0 for slots the line did not
  // reach.
  std::array<int, kNumericSlots> position{};

  // Empties every slot, so fields a line does not reach read as empty (0).
  void clear();

  // Slot 0, the tag, as it stands.
  const std::string& tag() const { return fields[0]; }
  // True when numeric slot `slot` is empty (an unreached slot too).
  bool empty(int slot) const;
  // The field of numeric slot `slot` converted as the input files are read
  // (platform::c_atof / c_atoi: leading blanks skipped, conversion stops at
  // the first character that is not part of the number, empty = 0).
  // A slot outside 0..24 reads as empty.
  double real(int slot) const;
  int integer(int slot) const;
  std::string_view field(int slot) const;
  // String slot `i` (0..3): raw CP932 bytes, or converted to UTF-8.
  std::string_view text_raw(int i) const;
  std::string text(int i) const;
};

// Reads one line of `in` and splits it into `out`.
// Result -1 at the end of the file (out untouched), 1 for a comment line
// (first character "#"; out untouched), 0 for any other line, an empty line
// too (its tag is then empty).
// The splitter writes only what the line holds: slot 0 is
// emptied first, each numeric slot when the comma before it is met and each
// string slot when its opening quote is met; slots the line does not reach
// keep what they held. Call out.clear() before the call to read unreached
// fields as empty (read_input_records does).
// Lines end at LF; a CR before it is dropped; a last line without a line end
// is read like any other. A line beyond the limits above is a fatal error:
// box "(ERROR)-<file_name> <n>行目: ..." and exit code 1 (fatal_error).
int read_record_line(platform::LineReader& in, std::string_view file_name, SplitLine& out);

// Splits one line already read (no line end) the same way; `line_number` is
// only used in the error text. Returns 1 for a comment line, else 0.
int split_record_line(std::string_view line, std::string_view file_name, std::size_t line_number,
                      SplitLine& out);

}  // namespace englib
