#pragma once
// What the level selection dialog shows, and the answers of its headless
// form. Kept apart from the window so that the program can answer without
// a display and the tests can check the texts without one.
#include <string>
#include <string_view>

#include "kolbex/exchange.h"

namespace kolbex {

inline constexpr const char* kCaption = "換算上載荷重の選択";
inline constexpr const char* kMessage =
    "上載荷重の換算は収束しませんでした。 下の値のうち、どちらかを選択してください。";
inline constexpr const char* kLargestLabel = "最大値";
inline constexpr const char* kSmallestLabel = "最小値";
inline constexpr const char* kUnitLabel = "kN/m2";
inline constexpr const char* kApplyAllLabel = "全ての結果に対して上の設定を有効にする";
inline constexpr const char* kOkLabel = "OK";

// A number in a display mask of the form "###0.000": no grouping, at least
// one digit before the point, `decimals` digits after it, rounded half away
// from zero on the number's shortest decimal form (so 30.12345 read from the
// file shows as 30.1235, not as the binary neighbour's 30.1234). A value
// that rounds to zero shows without a sign.
std::string format_fixed(double value, int decimals);

// "12.500 m 面": the level as the dialog shows it ("###0.000").
std::string level_text(double level);
// "30.1000": a surcharge as the dialog shows it ("###0.0000").
std::string surcharge_text(double value);

// The question as one line, for the headless form:
// "<caption>: <message> <level> 最大値 <largest> kN/m2 最小値 <smallest> kN/m2".
std::string headless_prompt(const SurchargeChoiceRequest& request);

// Answers of the headless form (case does not matter, blanks around are
// ignored):
//   ""         nothing given: what the dialog starts with, as when it is
//              closed untouched (the largest value, not for all)
//   "max"      the largest value          -> 1, 0
//   "min"      the smallest value         -> 2, 0
//   "max-all"  the largest, for all later -> 1, 1
//   "min-all"  the smallest, for all later-> 2, 1
// False for any other text.
bool parse_headless_answer(std::string_view answer, SurchargeChoiceReply& reply);

}  // namespace kolbex
