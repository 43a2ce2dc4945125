#pragma once
// The driver of the earth-pressure calculator GRULEN: reads the run
// information and the calculation input, then runs the calculation once per
// case, a case being a design situation (0 persistent, 1 variable) with a
// kind of values (0 characteristic, 1 design), in the order
// (0,0), (0,1), (1,0), (1,1), leaving out the situation the input excludes.

namespace grulen {

// Situation of the running case; the seismic and surcharge stages read it.
extern int current_state;

// The whole program run. Returns 0 after every case; every error ends the
// process inside (exit code 1).
int run_earth_pressure_calculation();

}  // namespace grulen
