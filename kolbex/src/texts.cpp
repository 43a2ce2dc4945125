#include "kolbex/texts.h"

#include <charconv>
#include <cmath>

#include "platform/numeric.h"

namespace kolbex {

std::string format_fixed(double value, int decimals) {
  if (!std::isfinite(value) || decimals < 0) return platform::cformat("%.*f", decimals < 0 ? 0 : decimals, value);
  // Shortest fixed form that reads back as the same double: the digits the
  // number was written with.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string text(buf, res.ptr);
  std::size_t point = text.find('.');
  std::string whole = point == std::string::npos ? text : text.substr(0, point);
  std::string frac = point == std::string::npos ? std::string() : text.substr(point + 1);
  const std::size_t want = static_cast<std::size_t>(decimals);
  bool round_up = frac.size() > want && frac[want] >= '5';
  frac.resize(want, '0');

  std::string digits = whole + frac;
  if (round_up) {
    std::size_t i = digits.size();
    while (i > 0) {
      --i;
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        break;
      }
      if (i == 0) digits.insert(digits.begin(), '1');
    }
  }
  std::string out = digits.substr(0, digits.size() - want);
  if (want > 0) out += "." + digits.substr(digits.size() - want);
  bool zero = digits.find_first_not_of('0') == std::string::npos;
  return (value < 0 && !zero) ? "-" + out : out;
}

std::string level_text(double level) { return format_fixed(level, 3) + " m 面"; }

std::string surcharge_text(double value) { return format_fixed(value, 4); }

std::string headless_prompt(const SurchargeChoiceRequest& request) {
  std::string s = kCaption;
  s += ": ";
  s += kMessage;
  s += " " + level_text(request.level);
  s += std::string(" ") + kLargestLabel + " " + surcharge_text(request.largest) + " " + kUnitLabel;
  s += std::string(" ") + kSmallestLabel + " " + surcharge_text(request.smallest) + " " + kUnitLabel;
  return s;
}

bool parse_headless_answer(std::string_view answer, SurchargeChoiceReply& reply) {
  while (!answer.empty() && (answer.front() == ' ' || answer.front() == '\t')) answer.remove_prefix(1);
  while (!answer.empty() && (answer.back() == ' ' || answer.back() == '\t')) answer.remove_suffix(1);
  std::string a;
  for (char c : answer) a += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  struct Known {
    const char* text;
    int choice;
    int apply_all;
  };
  static constexpr Known kKnown[] = {
      {"", SurchargeChoiceReply::kLargest, 0},       {"max", SurchargeChoiceReply::kLargest, 0},
      {"min", SurchargeChoiceReply::kSmallest, 0},   {"max-all", SurchargeChoiceReply::kLargest, 1},
      {"min-all", SurchargeChoiceReply::kSmallest, 1},
  };
  for (const Known& k : kKnown) {
    if (a == k.text) {
      reply = SurchargeChoiceReply{k.choice, k.apply_all};
      return true;
    }
  }
  return false;
}

}  // namespace kolbex
