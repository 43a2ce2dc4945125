#pragma once
// Focus behaviour of the text boxes of the three condition screens: entering
// a text box selects its whole text, so that typing replaces the value;
// leaving it writes the value again through the box's display mask. Two
// ways of re-formatting are in use, fixed per control array:
//  - typed-text formatting (txt_gm2): a text that as a whole is a number is
//    rewritten with the mask, any other text (the empty one too, and a
//    number beyond the range of a Double) stays as typed, and the store
//    later reads its leading number;
//  - read-value formatting (txt_gm1, txt_gm3, txt_gm4, txt_gm5): the text's
//    leading number (0 when there is none) is written with the mask, so a
//    text that is no number becomes the mask's zero at once.
// A box of a number that is watched (platform/qt/number_entry.h) first
// refuses a text that is not a number, which puts its text before the entry
// back; the mask then has nothing left to do.
// None of these touches the status bar.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "grids/grid_procedures.h"
#include "platform/qt/controls.h"

namespace vorenta::condition_formats {

using platform::qt::ComboBox;
using platform::qt::ControlArray;
using platform::qt::TextBox;

// Selection start 0, length the whole text.
void SelectWholeText(TextBox& box);

// True when the text, blanks around it aside, is one decimal number: an
// optional sign, digits with at most one point, an optional exponent.
bool IsNumberText(std::string_view text);

void FormatTypedText(TextBox& box, std::string_view mask);
void FormatReadValue(TextBox& box, std::string_view mask);

// Masks by array, nullptr for a box left alone. txt_gm1 (basic conditions):
// index 1, 11, 12 "###0.00", 2 to 10 "###0.0", 0 (the title) none.
// txt_gm2 (heights): every index but 4 (the tide name) "###0.00".
// txt_gm3 (completed state): index 0 and 1 "###0.000". txt_gm4 (seismic):
// index 0 and 4 "###0.00" or "###0.000" as the digits list cbo_gm4(3) shows
// its first or second item, none with no item; the others "###0.00".
// txt_gm5 (construction stage): "###0.00" for every index.
const char* txt_gm1_Mask(int Index);
const char* txt_gm2_Mask(int Index);
const char* txt_gm3_Mask(int Index);
const char* txt_gm4_Mask(int Index, const ComboBox& digits_list);
const char* txt_gm5_Mask(int Index);

// Leaving handlers by array: the array's mask, typed-text formatting for
// txt_gm2, read-value formatting for the others; a box without a mask is
// left as it is.
void txt_gm1_LostFocus(TextBox& box, int Index);
void txt_gm2_LostFocus(TextBox& box, int Index);
void txt_gm3_LostFocus(TextBox& box, int Index);
void txt_gm4_LostFocus(TextBox& box, int Index, const ComboBox& digits_list);
void txt_gm5_LostFocus(TextBox& box, int Index);

// Gives every watched number box of `boxes` the range of numbers its mask
// holds (grids::FieldRange; a box without a mask is held to whole digits),
// the mask asked at each check so a mask that follows a choice is followed.
// `domain`, when given, holds a box further to what its value can be
// (grids::ColumnRange), as the calculation holds it.
void LimitToMasks(ControlArray<TextBox>& boxes, const std::function<const char*(int Index)>& mask,
                  const std::function<grids::Domain(int Index)>& domain = nullptr);

// How a refusal tells a bound that another field sets: the word of the
// side beyond it ("高く": 「…」(2.50) より高くできません。) and, where the run
// gives one, the reason after it, in the run's words.
struct BoundWords {
  const char* beyond = "高く";
  std::string why = {};
};

// The number a box holds as a bound of another: none when the box is
// disabled (its value not in use) or holds no number.
std::optional<double> BoundingNumber(const TextBox& box);

// `range` held to the number another box of the same screen holds, where
// the two stand in a relation the run requires (a level at or below
// another): at most (AtMost) or at least (AtLeast) that box's number. A
// box that is disabled (its value not in use) or holds no number bounds
// nothing. Where the other box is the bound, a number beyond it is refused
// naming that box and its number (「…」(2.50) より高くできません。).
platform::qt::NumberRange AtMost(platform::qt::NumberRange range, const TextBox& other,
                                 const BoundWords& words = {"高く"});
platform::qt::NumberRange AtLeast(platform::qt::NumberRange range, const TextBox& other,
                                  const BoundWords& words = {"低く"});

// The same for a value another screen holds (stored in the design data),
// named as that screen names it; none bounds nothing.
platform::qt::NumberRange AtMost(platform::qt::NumberRange range, std::optional<double> value,
                                 const std::string& name, const BoundWords& words = {"高く"});
platform::qt::NumberRange AtLeast(platform::qt::NumberRange range, std::optional<double> value,
                                  const std::string& name, const BoundWords& words = {"低く"});

// Strictly below (Below) or above (Above) that value, at the decimals the
// range shows: 「…」(2.50) 以上にはできません。 / 以下にはできません。
platform::qt::NumberRange Below(platform::qt::NumberRange range, std::optional<double> value,
                                const std::string& name, const std::string& why = {});
platform::qt::NumberRange Above(platform::qt::NumberRange range, std::optional<double> value,
                                const std::string& name, const std::string& why = {});

}  // namespace vorenta::condition_formats
