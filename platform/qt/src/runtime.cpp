#include "platform/qt/runtime.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/numeric.h"

namespace platform::qt {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Rounds the decimal digit string `digits` (most significant first) to its
// first `keep` digits, half away from zero; returns true when the carry runs
// out of the front (999.. became 1000..).
bool round_digits_at(std::string& digits, int keep) {
  if (keep >= static_cast<int>(digits.size())) return false;
  const bool up = keep >= 0 && digits[keep] >= '5';
  digits.resize(keep < 0 ? 0 : keep);
  if (!up) return false;
  for (int i = keep - 1; i >= 0; --i) {
    if (digits[i] == '9') {
      digits[i] = '0';
    } else {
      ++digits[i];
      return false;
    }
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// The decimals a mask shows: its '0' after the point.
int mask_decimals(std::string_view mask) {
  int decimals = 0;
  if (const auto point = mask.find('.'); point != std::string_view::npos)
    for (char c : mask.substr(point + 1))
      if (c == '0') ++decimals;
  return decimals;
}

// |value| at 15 significant digits, the precision a Double shows in
// decimal: its digits (most significant first) and the exponent of the
// first, |value| = d.ddd x 10^exponent.
struct SignificantDigits {
  std::string digits;
  int exponent = 0;
};
SignificantDigits significant_digits(double value) {
  const std::string sci = platform::cformat("%.14e", std::fabs(value));
  const auto e_pos = sci.find('e');
  return {sci.substr(0, 1) + sci.substr(2, e_pos - 2), std::atoi(sci.c_str() + e_pos + 1)};
}

}  // namespace

std::string format_mask(double value, std::string_view mask) {
  if (!std::isfinite(value)) return platform::cformat("%g", value);
  if (mask.empty()) return platform::cformat("%.15g", value);
  const int decimals = mask_decimals(mask);

  const bool negative = std::signbit(value);
  auto [digits, exponent] = significant_digits(value);
  if (value == 0) exponent = 0;

  int int_digits = exponent + 1;                      // digits before the point
  int keep = int_digits + decimals;
  if (keep < 0) {
    digits.clear();
    keep = 0;
  } else if (round_digits_at(digits, keep)) {
    ++int_digits;
    ++keep;
  }
  digits.resize(std::max(keep, 0), '0');

  std::string int_part, frac_part;
  if (int_digits <= 0) {
    int_part = "0";
    frac_part = std::string(-int_digits, '0') + digits;
  } else {
    int_part = digits.substr(0, int_digits);
    frac_part = digits.substr(int_digits);
  }
  frac_part.resize(decimals, '0');
  std::size_t nz = int_part.find_first_not_of('0');
  int_part = nz == std::string::npos ? "0" : int_part.substr(nz);

  const bool shown_zero = int_part == "0" && frac_part.find_first_not_of('0') == std::string::npos;
  std::string out = (negative && !shown_zero) ? "-" : "";
  out += int_part;
  if (decimals > 0) out += "." + frac_part;
  return out;
}

std::string format_mask_keeping(double value, std::string_view mask) {
  if (!std::isfinite(value) || value == 0 || mask.empty()) return format_mask(value, mask);
  // The decimals of the value's 15-significant-digit decimal form.
  auto [digits, exponent] = significant_digits(value);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int held = static_cast<int>(digits.size()) - 1 - exponent;
  if (held <= mask_decimals(mask)) return format_mask(value, mask);
  return format_mask(value, "0." + std::string(static_cast<std::size_t>(held), '0'));
}

double Val(std::string_view text) {
  std::string number;
  std::size_t i = 0;
  auto skip = [&] { while (i < text.size() && is_blank(text[i])) ++i; };
  skip();
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool any_digit = false, seen_point = false;
  for (skip(); i < text.size(); skip()) {
    char c = text[i];
    if (is_digit(c)) {
      number += c;
      any_digit = true;
    } else if (c == '.' && !seen_point) {
      number += c;
      seen_point = true;
    } else {
      break;
    }
    ++i;
  }
  if (!any_digit) return 0.0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    while (j < text.size() && is_blank(text[j])) ++j;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp += text[j++];
    bool exp_digit = false;
    for (; j < text.size(); ++j) {
      if (is_digit(text[j])) {
        exp += text[j];
        exp_digit = true;
      } else if (!is_blank(text[j])) {
        break;
      }
    }
    if (exp_digit) number += exp;
  }
  return platform::c_atof(number);
}

bool is_number_text(std::string_view text) {
  std::size_t i = 0, end = text.size();
  while (i < end && is_blank(text[i])) ++i;
  while (end > i && is_blank(text[end - 1])) --end;
  return platform::is_number_text(text.substr(i, end - i), true);
}

bool is_whole_number(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && is_blank(text[b])) ++b;
  while (e > b && is_blank(text[e - 1])) --e;
  if (b < e && (text[b] == '+' || text[b] == '-')) ++b;
  if (b == e) return false;
  for (std::size_t i = b; i < e; ++i)
    if (!is_digit(text[i])) return false;
  return true;
}

bool is_whole_number(double value) { return std::isfinite(value) && std::floor(value) == value; }

int to_integer16(double value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(value);  // the default rounding mode: half to even
  if (r > 32767) return 32767;
  if (r < -32768) return -32768;
  return static_cast<int>(r);
}

std::size_t char_count(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string fixed_text(std::string_view text, std::size_t length) {
  std::size_t chars = 0, i = 0;
  while (i < text.size() && chars < length) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    ++chars;
  }
  std::string out(text.substr(0, i));
  out.append(length - chars, ' ');
  return out;
}

int twips_to_px(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
int px_to_twips(int px) { return px * kTwipsPerPixel; }

}  // namespace platform::qt
