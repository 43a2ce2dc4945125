#pragma once
// The seismic coefficient of the variable situation worked out of its
// factors under the port standard: the front end writes it into the
// calculation input beside the factors, and the input check holds the two
// together by the same rounding.
namespace designrules {

// regional x ground-type x importance, rounded to `decimals` (2 or 3) by the
// rounding rule `half_up` (see rounding.h); where `steps_of_five` is not 0
// (二捨三入、七捨八入) to steps of 5 in the last decimal: twice the product
// rounded to one decimal less, halved.
double seismic_coefficient_from_factors(double regional, double ground_type, double importance, int decimals,
                                        int steps_of_five, int half_up);

}  // namespace designrules
