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
//   depths than depths are listed, in a stage studied;
// - refuse_unphysical_input (below) refuses a value.
// `land` and `sea` are the soil layers of the two sides as read. Returns 0
// otherwise.
int refuse_unusable_input(const CalInput& in, const LayerTable& land, const LayerTable& sea);

// Ends the program (error box, exit code 1, the message naming the field as
// the screens caption it, its value and what it must be) when a value the
// run uses is one no wall can have:
// - water levels out of order: H.W.L. below L.W.L., the residual water level
//   (joken slot 4, as the run takes it) below L.W.L., H.H.W.L. below H.W.L.
//   (each pair where both levels are in use, inputscope.h), or, in the
//   completed state, H.W.L., L.W.L. or the residual water level above the
//   top of the superstructure;
// - a land slope (straight ground) or a seabed slope of 90 degrees or more
//   in size;
// - a wall friction angle of an examined situation larger in size than the
//   friction angle of a layer of its side that the situation reaches (values
//   as typed; layers of friction angle 0 and given earth pressures left out);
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
