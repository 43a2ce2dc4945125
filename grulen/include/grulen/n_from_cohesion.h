#pragma once
// A cohesive layer whose method needs an N value but that has none gets
// its N from its cohesion at mid-layer. The earth-pressure calculator runs
// this on the sea-side layers, the wave calculator on the land-side layers.
#include "englib/calinput.h"

namespace grulen {

// For `layer` (with `next`, the layer below it, for its bottom level):
// nothing when its method code is 1, its soil is sandy or solidified, or it
// has an N value above 0. Otherwise the cohesion at mid-layer, 3 decimals,
// goes to cell 20 and N = compute_n_from_cohesion to cell 9, and cell 19
// marks the layer. With `liquefaction_switch` 1 a liquefying layer cannot
// get its N this way, and an N below 0.00001 is refused: both end the
// program with their message.
void set_layer_n_from_cohesion(englib::LayerRow& layer, const englib::LayerRow& next,
                               double reference_level, double divisor, int liquefaction_switch);

}  // namespace grulen
