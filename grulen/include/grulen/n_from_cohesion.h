#pragma once
// A cohesive layer whose method needs an N value but that has none gets
// its N from its cohesion at mid-layer. The earth-pressure calculator runs
// this on the sea-side layers, the wave calculator on the land-side layers.
#include "englib/calinput.h"

namespace grulen {

// For `layer` (with `next`, the layer below it, for its bottom level):
// nothing unless designrules::n_from_cohesion_applies (a cohesive layer of
// a method that takes an N, without one). Otherwise the cohesion at
// mid-layer goes to cell 20 and the N it gives to cell 9, and cell 19
// marks the layer. With `liquefaction_switch` 1 a liquefying layer cannot
// get its N this way, and an N below 0.00001 is refused: both end the
// program with their message.
void set_layer_n_from_cohesion(englib::LayerRow& layer, const englib::LayerRow& next,
                               double reference_level, double divisor, int liquefaction_switch);

}  // namespace grulen
