#pragma once
// The wave-pressure formulas of a case: Goda's formula, and the Hiroi
// (breaking wave) and Kuroda (standing wave) formulas. Each prepares its
// part of the case data, computes its coefficients and builds the first
// pressure rows; the driver then inserts the crest and the lower levels.
//
// 12.56, 6.28 and 3.14 stand for 4 pi, 2 pi and pi as the system has always
// written them, and the unit weight of sea water in Goda's formula is the
// fixed 1.03 x 9.81: changing either would change the published digits.
#include "englib/calinput.h"
#include "huvrax/wavecase.h"

namespace huvrax {

// Goda part of the case data: the design wave height H (1.8 H1/3 rounded to
// 2 when Hmax is not affected by breaking, else Hmax as given) and the
// depth hb at the level given for the tide level (the input check keeps it
// at 0.0001 or more). The depths h and d and the wave length L below 0.0001
// end the program with a message naming the tide level.
void set_goda_conditions(const englib::CalInput& in, int tide, WaveCase& c);

// eta*, alpha1 to alpha3 and p1 to p3.
void compute_goda_wave_pressure(const englib::CalInput& in, int tide, WaveCase& c);

// Rows from row 0: a zero row from the crest when the crest lies above
// eta*, 0 to p1 from eta* to the still water level, p1 to p3 down to h',
// p3 to p2 down to h (unless h and h' are one level).
void build_goda_pressure_rows(const englib::CalInput& in, double crest_level, WaveCase& c);

// Hiroi/Kuroda part of the case data: H = HD, the formula depth K1 (at h or
// at d by wlvl_ slot 1) and the breaking and oblique-incidence tests of the
// port or the fishing-port standard. For a standing wave, K1 or L below
// 0.0001 ends the program with a message naming the tide level.
void set_kuroda_conditions(const englib::CalInput& in, int tide, WaveCase& c);

// pb, and for a standing wave p1, p2 and delta0.
void compute_hiroi_kuroda_wave_pressure(const englib::CalInput& in, WaveCase& c);

// Rows from row 0: the uniform Hiroi pressure for a breaking wave, the
// standing-wave profile raised to pb within H/2 of the still water level
// (apply_kuroda_pressure_band) for a standing wave.
void build_hiroi_kuroda_pressure_rows(const englib::CalInput& in, double crest_level, WaveCase& c);
void apply_kuroda_pressure_band(WaveCase& c);

}  // namespace huvrax
