#include "englib/rounding.h"

#include "designrules/rounding.h"

namespace englib {

int round_half_up = 0;

double round_digits(double x, double decimals) { return designrules::round_digits(x, decimals, round_half_up); }

}  // namespace englib
