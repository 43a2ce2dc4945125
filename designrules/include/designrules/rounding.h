#pragma once
// The rounding rule of the calculation. Every value the calculation works
// out is rounded to a fixed number of decimals at the step that computes
// it; a screen that shows such a value rounds it the same way.

namespace designrules {

// x rounded to `decimals` places (a negative count rounds to tens,
// hundreds, ...). half_up 0: a scaled fraction within 0.4999..0.5001 counts
// as an exact half and goes to the even neighbour, any other fraction
// rounds half up; any other value: plain round half up, away from zero.
// A relative epsilon of about one unit in the fourteenth significant digit
// absorbs the binary error of decimal inputs. A value that is not finite
// comes back as it is; a result of zero is always +0.0.
double round_digits(double x, double decimals, int half_up);

}  // namespace designrules
