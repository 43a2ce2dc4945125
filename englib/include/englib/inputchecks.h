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
// - refuse_unphysical_input (below) refuses a value;
// - the construction stage is studied and an examined tide level has no wave
//   record, an incident angle outside 0 to 90 degrees or a wave height of 0
//   or less that its formula takes;
// - the non-linear transfer matrix is given a division pitch below 0.01 m;
// - the input breaks one of the relations between fields (inputrules.h).
// `land` and `sea` are the soil layers of the two sides as read. Returns 0
// otherwise.
int refuse_unusable_input(const CalInput& in, const LayerTable& land, const LayerTable& sea);

// Ends the program (error box, exit code 1, the message naming the field as
// the screens caption it, its value and what it must be) when a value the
// run uses is one no wall can have:
// - a land slope (straight ground) or a seabed slope of 90 degrees or more
//   in size;
// - a surcharge below 0 (land side straight or by range, sea side) of an
//   examined situation, or a seismic coefficient below 0;
// - a code outside the values it can take: the apparent seismic coefficient
//   rule (0 to 3), the decimals of the seismic coefficient (2 or 3), the
//   earth-pressure source, the liquefaction switch and the embankment
//   collapse angle (0 or 1), a soil type (0 to 3), a layer's liquefaction
//   flag (0 or 1), the steel grade of chosen or hat-type steel sheet piles
//   (1 to 3);
// - a joint efficiency above 1.0, a retention ratio of user sections outside
//   0 to 100 %, a unit weight of water other than 0 outside 9.0 to 11.0, a
//   negative N value of a layer whose subgrade reaction is worked out from N.
// Returns 0 otherwise.
int refuse_unphysical_input(const CalInput& in, const LayerTable& land, const LayerTable& sea);

}  // namespace englib
