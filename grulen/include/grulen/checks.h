#pragma once
// Input checks of the earth-pressure calculation: switches that make input
// values irrelevant are applied once after reading; the combinations the
// calculation cannot handle and the order of the levels are checked at the
// start of every case. A failed check ends the program with its message and
// exit code 1; two doubtful values only ask whether to go on.
#include "englib/calinput.h"
#include "grulen/factors.h"
#include "grulen/layers.h"

namespace grulen {

// Once after reading: zero the values that a switch makes irrelevant.
void normalize_switch_inputs(englib::CalInput& in);

// Mode combinations, surcharge ranges, ground points, the two Yes/No
// questions and the partial factors of a liquefaction study. Sets
// rows.clay_straddles_dl from the land list as read.
void check_calculation_inputs(const englib::CalInput& in, int situation, int kind,
                              const PartialFactorSet& set, const englib::LayerTable& land,
                              double dl, CaseRows& rows);

// Order of the levels of the soil layers (as read, before the closing row),
// of the calculation range, of the arbitrary earth-pressure tables and of
// the embankment.
void check_level_order(const englib::CalInput& in, const englib::LayerTable& land,
                       const englib::LayerTable& sea, double dl);

}  // namespace grulen
