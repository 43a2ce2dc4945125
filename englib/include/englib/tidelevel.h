#pragma once
// Which tide levels the construction stage examines. The wave-pressure
// calculator writes one group of cases per examined tide level and the
// embedment calculator reads them back in the same order, so both ask here.
#include <string>

#include "englib/calinput.h"

namespace englib {

// Tide levels 0 H.H.W.L., 1 H.W.L., 2 L.W.L., 3 the arbitrary tide level.
inline constexpr int kTideLevelCount = 4;

// True when tide level `tide` (0 to 3) is examined: its flag in wavsw is 1.
// Any other flag, or an index outside 0 to 3, is not examined.
bool tide_level_examined(const CalInput& in, int tide);

// The still water level of tide level t as the input gives it: H.H.W.L.
// (tjkn1), H.W.L. or L.W.L. (joken), the arbitrary tide level (tjkn1) for
// any other index.
double tide_level_elevation(const CalInput& in, int tide);

// The name of tide level t in messages: "H.H.W.L.", "H.W.L.", "L.W.L." or
// the arbitrary tide level's own name ("任意潮位" when it has none).
std::string tide_level_label(const CalInput& in, int tide);

// The number of examined tide levels (0 to 4).
int examined_tide_level_count(const CalInput& in);

// A construction stage without an examined tide level has no case at all:
// ends the program with the input message "(ERROR)-どこか１潮位Levelは、
// 「検討する」を指定してください." (exit code 1). Returns 0 otherwise.
int require_examined_tide_level(const CalInput& in);

}  // namespace englib
