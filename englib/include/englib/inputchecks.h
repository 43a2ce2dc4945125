#pragma once
// Values of the calculation input that no batch program can compute with.
// They are refused once, where the input is read, so that every program
// stops on them with the same message instead of each finding its own way
// round them (or none).
#include "englib/calinput.h"

namespace englib {

// Ends the program (error box, exit code 1) when a tide level's examine
// flag is other than 1 (examined) or 2 (not examined), or when a joint
// efficiency of tugit is 0 or less (or not a number). Returns 0 otherwise.
int refuse_unusable_input(const CalInput& in);

}  // namespace englib
