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
  box.SetSelLength(static_cast<int>(platform::qt::char_count(box.Text())));
}

bool IsNumberText(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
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

void txt_gm5_LostFocus(TextBox& box, int Index) { FormatReadValue(box, txt_gm5_Mask(Index)); }

void LimitToMasks(ControlArray<TextBox>& boxes, const std::function<const char*(int Index)>& mask,
                  const std::function<grids::Domain(int Index)>& domain) {
  for (int i : boxes.Indexes())
    platform::qt::LimitNumberBox(boxes(i), [mask, domain, i] {
      const char* m = mask(i);
      return grids::ColumnRange(m ? m : "", domain ? domain(i) : grids::Domain::Any);
    });
}

namespace {

std::optional<double> BoundingNumber(const TextBox& other) {
  if (!other.Enabled()) return std::nullopt;
  const std::string text = platform::qt::HalfWidthNumberText(other.Text());
  if (!IsNumberText(text)) return std::nullopt;
  const double v = grids::NumberOfText(text);
  return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

// The refusal of a level beyond the other box's names that box and its
// value, so that the user sees which of the two to mend:
// 「天端高（m） 上部工」(2.50) より高くできません。
std::string BoundNote(const TextBox& other, int decimals, double value, const char* beyond) {
  return "「" + platform::qt::NumberBoxField(other) + "」(" + platform::cformat("%.*f", decimals, value) + ") より" +
         beyond + "できません。";
}

}  // namespace

platform::qt::NumberRange AtMost(platform::qt::NumberRange range, const TextBox& other) {
  const std::optional<double> v = BoundingNumber(other);
  if (v && *v < range.highest) {
    range.highest = *v;
    range.above_highest = BoundNote(other, range.decimals, *v, "高く");
  }
  return range;
}

platform::qt::NumberRange AtLeast(platform::qt::NumberRange range, const TextBox& other) {
  const std::optional<double> v = BoundingNumber(other);
  if (v && *v > range.lowest) {
    range.lowest = *v;
    range.below_lowest = BoundNote(other, range.decimals, *v, "低く");
  }
  return range;
}

}  // namespace vorenta::condition_formats
