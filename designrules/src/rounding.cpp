#include "designrules/rounding.h"

#include <cmath>

namespace designrules {

double round_digits(double x, double decimals, int half_up) {
  if (x == 0.0) return 0.0;  // negative zero too
  const bool negative = x < 0.0;
  const double scale = std::pow(10.0, decimals);
  volatile double v = std::fabs(x) * scale;  // stored as a double between steps
  if (v == 0.0 || !std::isfinite(v)) return negative ? -std::fabs(x) : std::fabs(x);
  const int k = static_cast<int>(std::trunc(std::log10(v)));
  const double epsilon = 1.0 / std::pow(10.0, 14.0 - k);
  double r;
  if (half_up != 0) {
    volatile double half = v + 0.5;
    r = std::floor(half + epsilon);
  } else {
    volatile double c = std::floor(v + epsilon);
    const double f = v - c;
    if (f > 0.4999 && f < 0.5001) {
      r = std::fmod(c, 2.0) == 0.0 ? c : c + 1.0;
    } else {
      volatile double half = v + 0.5;
      r = std::floor(half + epsilon);
    }
  }
  const double result = r / scale;
  // A negative value that rounds to zero gives +0.0, never a printed "-0.000".
  if (result == 0.0) return 0.0;
  return negative ? -result : result;
}

}  // namespace designrules
