#pragma once
// A design moved up or down as a whole: the same wall on another datum.
#include "input_lines.h"

namespace chaintest {

// `input` with every level it carries raised by `metres`: each slot whose
// domain the input declaration gives as a level (the water and tide
// levels, the ground, seabed, pile and coping tops, the layer tops, the
// cohesion reference, the ground points and embankment tops, the levels of
// the earth-pressure tables, the wave levels d, h', h and hb, the heights
// of the other forces, the given toe and virtual seabeds). Depths, lengths
// and heights measured from a level stay as they are.
InputLines moved_up(const InputLines& input, double metres);

}  // namespace chaintest
