#include "platform/numeric.h"

#include <clocale>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace platform {
namespace {

locale_t c_locale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// Switches the calling thread to the C locale for the life of the guard.
class CLocaleScope {
 public:
  CLocaleScope() : old_(uselocale(c_locale())) {}
  ~CLocaleScope() { uselocale(old_); }

 private:
  locale_t old_;
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

void force_c_numeric() { std::setlocale(LC_NUMERIC, "C"); }

double c_atof(std::string_view text) {
  std::string s(text);  // strtod needs a terminated string
  return strtod_l(s.c_str(), nullptr, c_locale());
}

int c_atoi(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  bool neg = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
  long long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (neg) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN) v = INT_MIN;
  return static_cast<int>(v);
}

std::string vcformat(const char* fmt, va_list ap) {
  CLocaleScope scope;
  va_list copy;
  va_copy(copy, ap);
  char small[256];
  int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) return {};
  if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, n);
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), fmt, ap);
  out.resize(n);
  return out;
}

std::string cformat(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string s = vcformat(fmt, ap);
  va_end(ap);
  return s;
}

bool is_number_text(std::string_view s, bool d_exponent) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool any_digit = false, point = false;
  for (; i < s.size(); ++i) {
    if (digit(s[i])) {
      any_digit = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || (d_exponent && (s[i] == 'D' || s[i] == 'd')))) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool exp_digit = false;
    for (; i < s.size() && digit(s[i]); ++i) exp_digit = true;
    if (!exp_digit) return false;
  }
  return i == s.size();
}

}  // namespace platform
