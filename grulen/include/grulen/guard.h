#pragma once
// Guards that keep impossible numbers and overfull tables out of the
// results: a value that is not finite, or a table that would grow past its
// capacity, ends the program with a message naming the step.
#include <string_view>

namespace grulen {

// Returns v when it is finite; otherwise shows
// "(ERROR)-<step>の計算結果が数値になりません." and ends with exit code 1.
double finite_or_fatal(double v, std::string_view step);

// Ends the program with "(ERROR)-<what>が上限(<capacity>件)を超えました."
// when `needed` exceeds `capacity`.
void require_capacity(int needed, int capacity, std::string_view what);

// Shorthand for englib::round_digits(x, decimals) that refuses a value that
// is not finite (step names the computation for the message).
double round_checked(double x, int decimals, std::string_view step);

}  // namespace grulen
