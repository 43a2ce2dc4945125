#include "kolbex/exchange.h"

#include <cmath>
#include <string_view>

#include "platform/numeric.h"
#include "platform/text.h"

namespace kolbex {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_blanks(std::string_view s, std::size_t i) {
  while (i < s.size() && is_blank(s[i])) ++i;
  return i;
}

// True when the line starts, after blanks, with a decimal number as the C
// library reads one ("12", "-3.5", ".5", "1e3"); "nan", "inf" and text are
// not numbers here.
bool starts_with_number(std::string_view line) {
  std::size_t i = skip_blanks(line, 0);
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  if (i < line.size() && is_digit(line[i])) return true;
  return i + 1 < line.size() && line[i] == '.' && is_digit(line[i + 1]);
}

// The line is one decimal integer with optional blanks around it and an
// optional sign; anything else (a decimal point, a second number, text)
// makes it no integer line.
bool parse_integer_line(std::string_view line, int& value) {
  std::size_t i = skip_blanks(line, 0);
  std::size_t start = i;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  std::size_t digits = i;
  while (i < line.size() && is_digit(line[i])) ++i;
  if (i == digits || i - digits > 9) return false;
  std::size_t end = i;
  if (skip_blanks(line, i) != line.size()) return false;
  value = platform::c_atoi(line.substr(start, end - start));
  return true;
}

bool is_blank_line(std::string_view line) { return skip_blanks(line, 0) == line.size(); }

}  // namespace

std::string request_text(const SurchargeChoiceRequest& request) {
  return platform::cformat("%lf\n%lf\n%lf\n", request.level, request.largest, request.smallest);
}

std::string reply_text(const SurchargeChoiceReply& reply) {
  return platform::cformat("%d\n%d\n", reply.choice, reply.apply_all);
}

bool write_request(const std::filesystem::path& file, const SurchargeChoiceRequest& request) {
  return platform::write_file_atomic(file, request_text(request), platform::Durability::RenameOnly);
}

bool write_reply(const std::filesystem::path& file, const SurchargeChoiceReply& reply) {
  return platform::write_file_atomic(file, reply_text(reply), platform::Durability::RenameOnly);
}

ReadStatus read_request(const std::filesystem::path& file, SurchargeChoiceRequest& request) {
  platform::LineReader in(file);
  if (!in.is_open()) return ReadStatus::Missing;
  double values[3];
  std::string line;
  for (double& v : values) {
    if (!in.next(line) || !starts_with_number(line)) return ReadStatus::Malformed;
    v = platform::c_atof(line);
    if (!std::isfinite(v)) return ReadStatus::Malformed;
  }
  request = SurchargeChoiceRequest{values[0], values[1], values[2]};
  return ReadStatus::Ok;
}

ReadStatus read_reply(const std::filesystem::path& file, SurchargeChoiceReply& reply) {
  platform::LineReader in(file);
  if (!in.is_open()) return ReadStatus::Missing;
  std::string line;
  SurchargeChoiceReply r;
  if (!in.next(line) || !parse_integer_line(line, r.choice)) return ReadStatus::Malformed;
  if (!in.next(line) || !parse_integer_line(line, r.apply_all)) return ReadStatus::Malformed;
  if (r.choice != SurchargeChoiceReply::kLargest && r.choice != SurchargeChoiceReply::kSmallest)
    return ReadStatus::Malformed;
  if (r.apply_all != 0 && r.apply_all != 1) return ReadStatus::Malformed;
  while (in.next(line))
    if (!is_blank_line(line)) return ReadStatus::Malformed;
  reply = r;
  return ReadStatus::Ok;
}

}  // namespace kolbex
