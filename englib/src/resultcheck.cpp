#include "englib/resultcheck.h"

#include <string>

#include "englib/frame.h"
#include "englib/recordline.h"
#include "platform/numeric.h"

namespace englib {

void result_file_mismatch(std::string_view file) {
  fatal_error(-1, "(ERROR)-計算結果ファイル(" + std::string(file) + ")の内容がこの入力データの計算結果と合いません.");
}

void result_file_broken(std::string_view file, std::string_view what) {
  fatal_error(-1, "(ERROR)-計算結果ファイル(" + std::string(file) + ")の" + std::string(what) + "が正しくありません.");
}

int checked_count(long long value, long long low, long long high, std::string_view file, std::string_view what) {
  if (value < low || value > high) result_file_broken(file, what);
  return static_cast<int>(value);
}

double checked_value(double value, std::string_view file) {
  if (!std::isfinite(value)) result_file_broken(file, "数値");
  return value;
}

void check_line_numbers(const SplitLine& line, int fields, std::string_view file) {
  if (line.field_count < fields || line.text_count != 0) result_file_broken(file, "行の値の数");
  for (int k = 0; k < fields; ++k) {
    std::string_view f = line.field(k);
    while (!f.empty() && (f.front() == ' ' || f.front() == '\t')) f.remove_prefix(1);
    while (!f.empty() && (f.back() == ' ' || f.back() == '\t')) f.remove_suffix(1);
    if (!platform::is_number_text(f)) result_file_broken(file, "数値");
    checked_value(line.real(k), file);
  }
}

void result_file_ends_before(std::string_view kind, std::string_view file, std::size_t line) {
  fatal_error(-1, "(ERROR)-" + std::string(kind) + "(" + std::string(file) + ")が途中で終わっています(" +
                      std::to_string(line) + "行目).");
}

void result_file_line_mismatch(std::string_view kind, std::string_view file, std::size_t line) {
  fatal_error(-1, "(ERROR)-" + std::string(kind) + "(" + std::string(file) + ")の" + std::to_string(line) +
                      "行目が計算のケースと合いません.");
}

void result_file_cut(std::string_view file) {
  fatal_error(-1, "(ERROR)-計算結果ファイル(" + std::string(file) + ")が途中で終わっています.");
}

}  // namespace englib
