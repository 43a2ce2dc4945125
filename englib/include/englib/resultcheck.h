#pragma once
// Checks of what a later step reads back from the result files of an
// earlier one. A result file that does not belong to this input (another
// run's, another method's, cut short, with bytes added, or a value that is
// no number or that no wall gives) must end the program with a message naming the file, never
// lead a reader out of its tables or put garbage on a report page. Every
// reader of a result file hands its counts and values through these.
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

namespace englib {

// "(ERROR)-計算結果ファイル(file)の内容がこの入力データの計算結果と合いません."
// (what the file holds is not what this input makes), then exit code 1.
[[noreturn]] void result_file_mismatch(std::string_view file);

// "(ERROR)-計算結果ファイル(file)のwhatが正しくありません.", then exit code 1.
[[noreturn]] void result_file_broken(std::string_view file, std::string_view what);

// A count or index read from a file: returned when it lies in
// [low, high], else the file is broken (`what` names the value).
int checked_count(long long value, long long low, long long high, std::string_view file, std::string_view what);

// What a result file of a wall can hold, beside being a number:
//   a level, a depth or a length in metres: the levels of the input are at
//   most ±99999.99 m (the widest its fields hold) and every level the
//   programs work out lies among them, so no level and no distance between
//   two of them is larger than kMaxResultLength;
//   any other value (a pressure, force, moment, coefficient): far beyond
//   what any wall gives (a force of 1e9 kN/m would take a wall kilometres
//   high), so that a damaged value is refused before it reaches a page.
inline constexpr double kMaxResultLength = 2.0e5;
inline constexpr double kMaxResultValue = 1.0e9;

// A value read from a file: returned when it is a finite number whose size
// is within `limit`; else the file is broken (a value out of range is
// named: "(ERROR)-計算結果ファイル(file)の数値(v)が範囲を超えています(±limit以内).").
double checked_value(double value, std::string_view file, double limit = kMaxResultValue);

// Every double of a block of doubles is such a value.
inline void check_values(const double* first, std::size_t count, std::string_view file,
                         double limit = kMaxResultValue) {
  for (std::size_t i = 0; i < count; ++i) checked_value(first[i], file, limit);
}

// Value `value` of line `line` of a text result file (its kind, as
// "外力計算結果ファイル", and name), written there as `text`: returned when
// its size is within `limit`, else
// "(ERROR)-kind(file)のN行目の値(text)が範囲を超えています(±limit以内)."
// and exit code 1.
double checked_size(double value, double limit, std::string_view kind, std::string_view file, std::size_t line,
                    std::string_view text);

// A field of a text result file that the writer prints as a whole number
// ("%d"): returned when it is one (blanks around it allowed) within
// [low, high], else
// "(ERROR)-kind(file)のN行目の値(text)が正しくありません(low～highの整数)."
// and exit code 1.
int checked_whole(std::string_view text, long long low, long long high, std::string_view kind,
                  std::string_view file, std::size_t line);

struct SplitLine;

// A line of a text result file whose first `fields` numeric slots each hold
// one finite number and nothing else (blanks around it allowed), and no
// quoted text; else the file is broken.
void check_line_numbers(const SplitLine& line, int fields, std::string_view file);

// A text result file read line by line against the cases of the input,
// named by its kind ("外力計算結果ファイル") and its file name:
// "(ERROR)-kind(file)が途中で終わっています(N行目)." where line N, the one
// the cases still call for, is missing (cut short, or written for an input
// with fewer cases), then exit code 1.
[[noreturn]] void result_file_ends_before(std::string_view kind, std::string_view file, std::size_t line);
// "(ERROR)-kind(file)のN行目が計算のケースと合いません." where line N is not
// the line the case calls for (another input's file, or a damaged one).
[[noreturn]] void result_file_line_mismatch(std::string_view kind, std::string_view file, std::size_t line);

// A text result file whose last line has no line end was cut while it was
// written: "(ERROR)-計算結果ファイル(file)が途中で終わっています.", then exit 1.
[[noreturn]] void result_file_cut(std::string_view file);

}  // namespace englib
