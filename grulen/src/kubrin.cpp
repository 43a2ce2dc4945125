#include "grulen/kubrin.h"

#include <cmath>

#include "platform/numeric.h"
#include "platform/text.h"

namespace grulen {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A lone decimal integer with optional blanks and sign.
bool parse_integer_line(const std::string& line, int& value) {
  std::size_t i = 0;
  while (i < line.size() && is_blank(line[i])) ++i;
  const std::size_t start = i;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  const std::size_t digits = i;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  if (i == digits || i - digits > 9) return false;
  const std::size_t end = i;
  while (i < line.size() && is_blank(line[i])) ++i;
  if (i != line.size()) return false;
  value = platform::c_atoi(line.substr(start, end - start));
  return true;
}

}  // namespace

std::string seabed_request_text(const SeabedChoiceRequest& r) {
  std::string text = platform::cformat("%d\n%d\n0\n", r.situation, r.request_value);
  for (double level : r.levels) text += platform::cformat("%8.3lf\n", level);
  return text;
}

bool read_seabed_request(const std::filesystem::path& file, SeabedChoiceRequest& request) {
  platform::LineReader in(file);
  if (!in.is_open()) return false;
  std::string line;
  SeabedChoiceRequest r;
  int zero = 0;
  if (!in.next(line) || !parse_integer_line(line, r.situation)) return false;
  if (!in.next(line) || !parse_integer_line(line, r.request_value)) return false;
  if (!in.next(line) || !parse_integer_line(line, zero)) return false;
  while (in.next(line)) {
    std::string t = line;
    while (!t.empty() && is_blank(t.back())) t.pop_back();
    if (t.empty()) continue;
    const double v = platform::c_atof(t);
    if (!std::isfinite(v)) return false;
    r.levels.push_back(v);
  }
  request = r;
  return true;
}

std::string seabed_reply_text(int index, double level) {
  return platform::cformat("%d\n%8.3lf\n", index, level);
}

SeabedReplyStatus read_seabed_reply(const std::filesystem::path& file, const std::string& request_text,
                                    int candidate_count, int& index) {
  std::string bytes;
  if (!platform::read_file_bytes(file, bytes)) return SeabedReplyStatus::Missing;
  if (bytes == request_text) return SeabedReplyStatus::Unanswered;
  platform::LineReader in(file);
  if (!in.is_open()) return SeabedReplyStatus::Missing;
  std::string line;
  int i = -1;
  if (!in.next(line) || !parse_integer_line(line, i)) return SeabedReplyStatus::Malformed;
  if (i < 0 || i >= candidate_count) return SeabedReplyStatus::Malformed;
  index = i;
  return SeabedReplyStatus::Ok;
}

}  // namespace grulen
