#include "englib/resultcheck.h"

#include <cmath>
#include <string>

#include "englib/frame.h"
#include "englib/recordline.h"
#include "platform/numeric.h"

namespace englib {
namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A limit as the messages give it: no more decimals than it needs.
std::string limit_text(double limit) {
  std::string t = platform::cformat("%.6f", limit);
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

}  // namespace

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

double checked_value(double value, std::string_view file, double limit) {
  if (!std::isfinite(value)) result_file_broken(file, "数値");
  if (std::fabs(value) > limit) {
    fatal_error(-1, "(ERROR)-計算結果ファイル(" + std::string(file) + ")の数値(" + platform::cformat("%.15g", value) +
                        ")が範囲を超えています(±" + limit_text(limit) + "以内).");
  }
  return value;
}

double checked_size(double value, double limit, std::string_view kind, std::string_view file, std::size_t line,
                    std::string_view text) {
  if (!(std::fabs(value) <= limit)) {
    fatal_error(-1, "(ERROR)-" + std::string(kind) + "(" + std::string(file) + ")の" + std::to_string(line) +
                        "行目の値(" + std::string(trimmed(text)) + ")が範囲を超えています(±" +
                        limit_text(limit) + "以内).");
  }
  return value;
}

int checked_whole(std::string_view text, long long low, long long high, std::string_view kind,
                  std::string_view file, std::size_t line) {
  const std::string_view t = trimmed(text);
  std::size_t digits = t.size();
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) --digits;
  // More digits than any bound here has: no whole number of the file.
  const bool whole = digits > 0 && digits <= 12 && t.find_first_not_of("0123456789", t.size() - digits) == std::string_view::npos;
  const long long v = whole ? std::stoll(std::string(t)) : 0;
  if (!whole || v < low || v > high) {
    fatal_error(-1, "(ERROR)-" + std::string(kind) + "(" + std::string(file) + ")の" + std::to_string(line) +
                        "行目の値(" + std::string(t) + ")が正しくありません(" + std::to_string(low) + "～" +
                        std::to_string(high) + "の整数).");
  }
  return static_cast<int>(v);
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
