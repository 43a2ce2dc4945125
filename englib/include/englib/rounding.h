#pragma once
// The rounding rule of the batch programs: every computed value is rounded
// to a fixed number of decimals at the step that computes it.

namespace englib {

// 0: halves to even within the band 0.4999..0.5001 of the scaled fraction,
// half up outside it; any other value: plain round half up (away from zero).
// Set from the calculation input (record add_2); 0 at program start.
extern int round_half_up;

// x rounded to `decimals` places under round_half_up: the rule the front
// end shares (designrules::round_digits), so a value a screen works out is
// rounded as the calculation rounds it.
double round_digits(double x, double decimals);

}  // namespace englib
