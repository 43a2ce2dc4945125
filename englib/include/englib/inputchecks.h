#pragma once
// Values of the calculation input that no batch program can compute with.
// They are refused once, where the input is read, so that every program
// stops on them with the same message instead of each finding its own way
// round them (or none).
#include "englib/calinput.h"

namespace englib {

// Ends the program (error box, exit code 1) when
// - the construction stage is studied and a tide level it examines has no
//   wave record (the record's defaults would read as a wave of nothing);
// - a field holds a value outside what it may hold, where the run uses it:
//   the declaration of every field's domain (inputdomain.h: ranges, codes,
//   the deciding-check digits; the message names the field as the screens
//   caption it, gives its value as typed and says what it must be);
// - the input breaks one of the relations between fields (inputrules.h).
// `land` and `sea` are the soil layers of the two sides as read. Returns 0
// otherwise.
int refuse_unusable_input(const CalInput& in, const LayerTable& land, const LayerTable& sea);

}  // namespace englib
