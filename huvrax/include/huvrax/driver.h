#pragma once
// HUVRAX: wave pressure on the wall in the construction stage. One case
// per examined tide level t (0 H.H.W.L., 1 H.W.L., 2 L.W.L., 3 the
// arbitrary tide level), state s (0 persistent, 1 variable) and kind k
// (0 characteristic values, 1 design values), k fastest; each case writes
// one block to "WAV_DATA.PRN" and one to "GAIRYOK.DAT".
#include "englib/calinput.h"
#include "huvrax/landlayers.h"
#include "huvrax/wavecase.h"

namespace huvrax {

// The states studied are [first, end): the persistent state only, unless
// the program switch is 1, when swdat slot 6 chooses (1 persistent only,
// 2 variable only, else both). The wave report builder uses the same rule.
void get_wave_state_range(int program_switch, int situations, int& first, int& end);

// The top of the wall for the wave: the top of the sheet pile under the
// construction-stage wording (program switch 0), else the top of the
// superstructure.
double wave_crest_level(const englib::CalInput& in, int program_switch);

// Factors of case kind k: the wave-pressure and ground-constant factors of
// skbbn for design values, 1.0 for characteristic values; `factored` 1 for
// design values, and for characteristic values when the wave-pressure
// factor of the input is not exactly 1.0.
struct WaveCaseFactors {
  double wave = 1.0;
  double ground_constant = 1.0;
  int factored = 0;
};
WaveCaseFactors wave_case_factors(const englib::CalInput& in, int kind);

// The land layers of a case, from the layers as read (englib's input
// buffers) to the subgrade coefficients: level checks, closing row, N from
// cohesion, the seabed boundary. Leaves englib's land_layers and
// sea_layers reshaped and returns the land row at the seabed level of the
// construction stage (-1 when there is none).
int prepare_wave_land_layers(const englib::CalInput& in, double ground_constant_factor,
                             WaveLayerTable& layers);

// The wave part of a case of tide level `tide`: the formula of the run,
// its rows with the crest (and for Hiroi/Kuroda h' and the formula's
// seabed) inserted, the factored pressures, the hydrostatic pressure and
// the resultant.
void compute_wave_case(const englib::CalInput& in, int tide, const WaveCaseFactors& f,
                       double crest_level, WaveCase& c);

// The whole program run: reads "PRG_SW.DAT" and the calculation input,
// runs every case and writes the two result files. Every error ends the
// program inside (exit code 1).
int run_wave_pressure_calculation();

}  // namespace huvrax
