#pragma once
// What each field of the calculation input may hold on its own, declared
// once. Every field a batch program reads from "CAL_FILE.DAT" has a row in
// the table of input_fields() (englib/src/inputdomain.cpp): its record and
// slot, the caption the screens give it, its unit, where the run uses it and
// what it may hold. The input check every batch program runs walks the table
// (refuse_out_of_domain) and words its messages from it; the relations
// between fields stand apart as named rules (inputrules.h).
//
// What a field may hold is written as a short text a reader can take in at
// a glance:
//   "[9.0, 11.0]", "(0, 1.0]", "[0, +inf)"  a range, "[" / "]" closed ends,
//                                            "(" / ")" open ends
//   "0 | [9.0, 11.0]"                        0 (not given: the program's own
//   "<=0 | [200, 600]"                       choice) or the range
//   "<=0: 矢板の材質の値を用います | [200, 600]"   the same, and what the program
//                                            takes then, as its messages say it
//   "{1, 2, 3}"                              a list of codes
//   "digits 4"                               up to four decimal digits, each
//                                            0 or 1 (the deciding checks)
//   "any: <why>"                             any number, and why
//   "text: <why>"                            any text (a quoted field)
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "englib/calinput.h"

namespace englib {

// The input as the checks see it: the records and the soil layers of both
// sides as read (before any program reshapes them).
struct InputView {
  const CalInput& in;
  const LayerTable& land;  // sdatu + ekisd rows
  const LayerTable& sea;   // jdatu + ekijd rows
};

// How the lines of a record make the rows of a field. A row is a place the
// value can stand: the record of a one-line tag, a soil layer, a tide level,
// a line of a list. A field's tags (below) name one tag per group of rows.
struct FieldRows {
  int capacity;                                      // rows 0 .. capacity - 1
  bool (*present)(const InputView&, int row);        // the input holds the row
  int (*group)(int row);                             // which of the field's tags the row's line carries
  std::string (*name)(const InputView&, int row);    // how a message names the row ("陸側土層 2 層目の")
};

// The slot of a field that every slot of its lines holds (tyait, apdyt:
// a number each).
inline constexpr int kEverySlot = -1;

struct InputField {
  const char* tags;           // the record tag, or tags by group separated by blanks ("sdatu jdatu")
  int slot;                   // the field after the tag (1 .. 24); 0 the quoted text; kEverySlot
  const FieldRows* rows;
  bool whole;                 // an int field
  const char* caption;        // as the screens caption it, in port wording
  const char* river_caption;  // in river wording, where it differs (else nullptr)
  const char* unit;           // printed after the value in messages
  const char* domain;         // what it may hold (notation above)
  bool (*used)(const InputView&, int row);            // the run uses the value of the row
  double (*value)(const InputView&, int row);         // the field in CalInput / the layer rows
  std::string (*text)(const InputView&, int row);     // the same for a quoted text (else nullptr)
};

// Every field of the calculation input, record by record.
std::span<const InputField> input_fields();

// What a domain text means.
struct FieldDomain {
  enum class Kind { kRange, kCodes, kDigits, kAny, kText };
  enum class NotGiven { kNone, kZero, kZeroOrLess };
  Kind kind = Kind::kAny;
  NotGiven not_given = NotGiven::kNone;
  bool has_low = false, has_high = false;
  bool low_closed = false, high_closed = false;
  double low = 0, high = 0;
  std::string low_text, high_text;   // the bounds as written
  std::vector<int> codes;
  int digits = 0;
  std::string reason;                // of "any" and "text"
  std::string not_given_means;       // what 0 (or less) stands for, where the text says it

  // The value lies in the domain (always true for "any" and "text").
  bool holds(double v) const;
};

// The domain text of a field, parsed. A text that is not in the notation
// above is a fault of the table: the program ends naming it.
const FieldDomain& field_domain(const InputField& f);

// The tags of a field, one per group of rows.
std::vector<std::string_view> field_tags(const InputField& f);

// The caption of slot `slot` of the lines of `tag` (any case), as the first
// row of the declaration that reads it words it in port wording, without
// the "の" that joins it to a row's name ("土質"); empty for a slot no row
// reads. The reader names a field by it before the rows are known.
std::string field_caption(std::string_view tag, int slot);

// The field's name in a message: the row's name and the caption in the
// wording of the input's mode ("陸側土層 2 層目の土質").
std::string field_name(const InputField& f, const InputView& v, int row);

// The message that refuses `value` for the field at `row`:
// "(ERROR)-<name>(<value as typed><unit>)<what it must be>".
std::string out_of_domain_message(const InputField& f, const InputView& v, int row, double value);

// Ends the program (error box, exit code 1, out_of_domain_message) at the
// first field of input_fields() whose value lies outside its domain in a row
// the run uses. The switches that decide what the run uses (fields used
// everywhere) are walked first, so the others are judged by sound switches.
void refuse_out_of_domain(const CalInput& in, const LayerTable& land, const LayerTable& sea);

}  // namespace englib
