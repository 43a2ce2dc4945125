/*
 * Rewrites the text of condition boxes through display masks when the focus leaves them, and
 * builds the ranges of numbers those boxes accept. A mask function picks a format by array index,
 * and the leaving handlers pass it to one of two formatters. LimitToMasks uses such a function for
 * the checks, so display and limit follow one choice. The range helpers take a range by value,
 * tighten one end where another field demands it and return it, so calls can be chained. Each
 * tightened end carries a refusal text naming the field that set it.
 */
#include "screens/condition_field_formats.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "grids/grid_procedures.h"
#include "platform/numeric.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"

namespace vorenta::condition_formats {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void SelectWholeText(TextBox& box) {
  box.SetSelStart(0);
  // The length comes from char_count, not from the string's size(), which counts bytes and would
  // overrun a text with full-width characters.
  box.SetSelLength(static_cast<int>(platform::qt::char_count(box.Text())));
}

bool IsNumberText(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  bool point = false;
  // A second point ends the loop as a letter does; "1.2.3" stops at the second point and fails the
  // end test below.
  for (; i < s.size(); ++i) {
    if (is_digit(s[i])) {
      ++digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // At least one digit is needed on either side of the point: "5." and ".5" pass, while "", "-"
  // and "." do not.
  if (digits == 0) return false;
  // D marks an exponent just as E does, so "1.5D3" passes; "1E" and "1E+" fail for want of
  // exponent digits.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    for (; i < s.size() && is_digit(s[i]); ++i) ++exp_digits;
    if (exp_digits == 0) return false;
  }
  return i == s.size();
}

// The mask rounds as the box's check rounds (grids::RoundToMask), so the
// box shows, and a store then takes, the number its check saw.
void FormatTypedText(TextBox& box, std::string_view mask) {
  if (!platform::qt::CheckNumberBox(box)) return;
  const std::string text = box.Text();
  if (!IsNumberText(text)) return;
  const double value = platform::qt::Val(text);
  // IsNumberText sets no limit on the exponent, so a text such as "1E999" gets this far; a value
  // that is not finite leaves the text as typed.
  if (std::isfinite(value)) box.SetText(platform::qt::format_mask(grids::RoundToMask(value, mask), mask));
}

void FormatReadValue(TextBox& box, std::string_view mask) {
  if (!platform::qt::CheckNumberBox(box)) return;
  box.SetText(platform::qt::format_mask(grids::RoundToMask(grids::NumberOfText(box.Text()), mask), mask));
}

const char* txt_gm1_Mask(int Index) {
  if (Index == 1 || Index == 11 || Index == 12) return "###0.00";
  if (Index >= 2 && Index <= 10) return "###0.0";
  return nullptr;
}

const char* txt_gm2_Mask(int Index) { return Index == 4 ? nullptr : "###0.00"; }

const char* txt_gm3_Mask(int Index) { return Index == 0 || Index == 1 ? "###0.000" : nullptr; }

// The digits list is read at each call, so a changed choice takes effect at the next formatting or
// check.
const char* txt_gm4_Mask(int Index, const ComboBox& digits_list) {
  if (Index == 0 || Index == 4) {
    if (digits_list.ListIndex() == 0) return "###0.00";
    if (digits_list.ListIndex() == 1) return "###0.000";
    return nullptr;
  }
  return "###0.00";
}

const char* txt_gm5_Mask(int /*Index*/) { return "###0.00"; }

void txt_gm1_LostFocus(TextBox& box, int Index) {
  if (const char* mask = txt_gm1_Mask(Index)) FormatReadValue(box, mask);
}

void txt_gm2_LostFocus(TextBox& box, int Index) {
  if (const char* mask = txt_gm2_Mask(Index)) FormatTypedText(box, mask);
}

void txt_gm3_LostFocus(TextBox& box, int Index) {
  if (const char* mask = txt_gm3_Mask(Index)) FormatReadValue(box, mask);
}

void txt_gm4_LostFocus(TextBox& box, int Index, const ComboBox& digits_list) {
  if (const char* mask = txt_gm4_Mask(Index, digits_list)) FormatReadValue(box, mask);
}

// No null test is needed here, since txt_gm5_Mask returns a mask for every index.
void txt_gm5_LostFocus(TextBox& box, int Index) { FormatReadValue(box, txt_gm5_Mask(Index)); }

void LimitToMasks(ControlArray<TextBox>& boxes, const std::function<const char*(int Index)>& mask,
                  const std::function<grids::Domain(int Index)>& domain) {
  // The checks run after this function has returned, so each closure holds its own copies of both
  // functions and of the index.
  for (int i : boxes.Indexes())
    platform::qt::LimitNumberBox(boxes(i), [mask, domain, i] {
      const char* m = mask(i);
      return grids::ColumnRange(m ? m : "", domain ? domain(i) : grids::Domain::Any);
    });
}

std::optional<double> BoundingNumber(const TextBox& other) {
  if (!other.Enabled()) return std::nullopt;
  // Full-width input is converted first because IsNumberText accepts only ASCII digits and signs.
  // A text with a tail, such as "12abc", then sets no bound, instead of counting as 12.
  const std::string text = platform::qt::HalfWidthNumberText(other.Text());
  if (!IsNumberText(text)) return std::nullopt;
  const double v = grids::NumberOfText(text);
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

namespace {

// The refusal of a level beyond the other field's names that field and its
// value, so that the user sees which of the two to mend:
// 「天端高（m） 上部工」(2.50) より高くできません。
std::string BoundNote(const std::string& name, int decimals, double value, const std::string& beyond,
                      const std::string& why) {
  return "「" + name + "」(" + platform::cformat("%.*f", decimals, value) + ") " + beyond + why;
}

// One unit of the last decimal shown: 2 decimals give 0.01, and 0 decimals give 1.
double Step(const platform::qt::NumberRange& range) { return std::pow(10.0, -range.decimals); }

// The value as the range shows it: the bound it sets lies on its steps.
double Shown(const platform::qt::NumberRange& range, double value) {
  // Printing and reading back rounds to the range's decimals: 2.504 at 2 decimals becomes 2.5.
  return platform::qt::Val(platform::cformat("%.*f", range.decimals, value));
}

}  // namespace

platform::qt::NumberRange AtMost(platform::qt::NumberRange range, std::optional<double> v, const std::string& name,
                                 const BoundWords& words) {
  // Only a tighter bound replaces the end and its note. After 2.50, a further call with 3.00
  // changes nothing, and an equal value keeps the first field's note.
  if (v && *v < range.highest) {
    range.highest = *v;
    range.above_highest = BoundNote(name, range.decimals, *v, std::string("より") + words.beyond + "できません。",
                                    words.why);
  }
  return range;
}

platform::qt::NumberRange AtLeast(platform::qt::NumberRange range, std::optional<double> v, const std::string& name,
                                  const BoundWords& words) {
  if (v && *v > range.lowest) {
    range.lowest = *v;
    range.below_lowest = BoundNote(name, range.decimals, *v, std::string("より") + words.beyond + "できません。",
                                   words.why);
  }
  return range;
}

// The other box is read at the time of the call, so a range must be built anew at each check to
// follow that box.
platform::qt::NumberRange AtMost(platform::qt::NumberRange range, const TextBox& other, const BoundWords& words) {
  return AtMost(range, BoundingNumber(other), platform::qt::NumberBoxField(other), words);
}

platform::qt::NumberRange AtLeast(platform::qt::NumberRange range, const TextBox& other, const BoundWords& words) {
  return AtLeast(range, BoundingNumber(other), platform::qt::NumberBoxField(other), words);
}

platform::qt::NumberRange Below(platform::qt::NumberRange range, std::optional<double> v, const std::string& name,
                                const std::string& why) {
  if (!v) return range;
  // The highest number allowed is one step under the value: 2.50 at 2 decimals gives 2.49, so 2.50
  // itself is refused.
  const double highest = Shown(range, *v) - Step(range);
  if (highest < range.highest) {
    // Rounded again because the subtraction can leave a binary remainder, and an end a hair under
    // 2.49 would shut out a typed 2.49.
    range.highest = Shown(range, highest);
    // The note quotes the other field's value, not the end derived from it: the user reads 2.50,
    // not 2.49.
    range.above_highest = BoundNote(name, range.decimals, *v, "以上にはできません。", why);
  }
  return range;
}

// Mirror of Below: the lowest number allowed is one step over the value, so 2.50 at 2 decimals
// gives 2.51.
platform::qt::NumberRange Above(platform::qt::NumberRange range, std::optional<double> v, const std::string& name,
                                const std::string& why) {
  if (!v) return range;
  const double lowest = Shown(range, *v) + Step(range);
  if (lowest > range.lowest) {
    range.lowest = Shown(range, lowest);
    range.below_lowest = BoundNote(name, range.decimals, *v, "以下にはできません。", why);
  }
  return range;
}

}  // namespace vorenta::condition_formats
