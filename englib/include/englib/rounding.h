#pragma once
// The rounding rule of the batch programs: every computed value is rounded
// to a fixed number of decimals at the step that computes it.

namespace englib {

// 0: halves to even within the band 0.4999..0.5001 of the scaled fraction,
// half up outside it; any other value: plain round half up (away from zero).
// Set from the calculation input (record add_2); 0 at program start.
extern int round_half_up;

// x rounded to `decimals` places (a negative count rounds to tens,
// hundreds, ...). A relative epsilon of about one unit in the fourteenth
// significant digit absorbs the binary error of decimal inputs.
double round_digits(double x, double decimals);

}  // namespace englib
