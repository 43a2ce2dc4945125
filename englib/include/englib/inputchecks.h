#pragma once
// Values of the calculation input that no batch program can compute with.
// They are refused once, where the input is read, so that every program
// stops on them with the same message instead of each finding its own way
// round them (or none).
#include "englib/calinput.h"

namespace englib {

// Ends the program (error box, exit code 1) when
// - a tide level's examine flag is other than 1 (examined) or 2 (not
//   examined), or a joint efficiency of tugit is 0 or less (or not a number);
// - a partial factor the run uses is 0 or less (or not a number): kbbn0 and
//   kbbn1 of the situations the completed state examines, skbbn when the
//   construction stage is studied, gsbbn when the joint stress of a steel
//   pipe sheet pile is checked (in the completed state with the persistent
//   situation examined; slots 3 and 4 by examined situation);
// - the pile top (tjkn1 slot 4) lies at or below the design seabed of an
//   examined situation (joken slots 6, 7; tjkn1 slot 10 for the
//   construction stage);
// - the variable situation is examined with a design seismic coefficient
//   above 0, the apparent coefficient is given directly (neire slot 10 = 0)
//   as 0 or less, and soil of `land` lies below the residual water level or
//   soil of `sea` below the L.W.L.;
// - the construction stage is studied and an examined tide level has no wave
//   record, an incident angle outside 0 to 90 degrees, a wave height of 0 or
//   less that its formula takes, or H1/3 above 1/7 of the wave length;
// - a transfer-matrix run is given a toe (joken slot 8) below the lower limit
//   of the calculation range (slot 9), or the non-linear one a division pitch
//   below 0.01 m;
// - Chang's method or the transfer matrix is to print more moments at given
//   depths than depths are listed, in a stage studied.
// `land` and `sea` are the soil layers of the two sides as read. Returns 0
// otherwise.
int refuse_unusable_input(const CalInput& in, const LayerTable& land, const LayerTable& sea);

}  // namespace englib
