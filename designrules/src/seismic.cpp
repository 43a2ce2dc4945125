/*
 * Rounds the product of three seismic factors to decimals or to steps of five.
 */
#include "designrules/seismic.h"

#include "designrules/rounding.h"

namespace designrules {

double seismic_coefficient_from_factors(double regional, double ground_type, double importance, int decimals,
                                        int steps_of_five, int half_up) {
  const double product = regional * ground_type * importance;
  if (steps_of_five == 0) return round_digits(product, decimals, half_up);
  // With decimals 2, a product of 0.137 doubles to 0.274, rounds to 0.3 and halves to 0.15.
  return round_digits(2 * product, decimals - 1, half_up) * 0.5;
}

}  // namespace designrules
