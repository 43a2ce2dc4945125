#include "grulen/guard.h"

#include <cmath>
#include <string>

#include "englib/frame.h"
#include "englib/rounding.h"
#include "platform/numeric.h"

namespace grulen {

double finite_or_fatal(double v, std::string_view step) {
  if (!std::isfinite(v)) {
    englib::fatal_error(-1, "(ERROR)-" + std::string(step) + "の計算結果が数値になりません.");
  }
  return v;
}

void require_capacity(int needed, int capacity, std::string_view what) {
  if (needed > capacity) {
    englib::fatal_error(-1, "(ERROR)-" + std::string(what) +
                                platform::cformat("が上限(%d件)を超えました.", capacity));
  }
}

double round_checked(double x, int decimals, std::string_view step) {
  return englib::round_digits(finite_or_fatal(x, step), decimals);
}

}  // namespace grulen
