#pragma once
// Inputs of the published worked wave cases, built in code so each test
// shows the few values it changes.
#include "englib/calinput.h"
#include "englib/rounding.h"
#include "huvrax/driver.h"
#include "huvrax/wavecase.h"

namespace huvraxtest {

inline constexpr int kHwl = 1;  // the worked cases use the H.W.L. tide level

// Goda: still water 2.0, h at -10.0, h' and d at -8.0, hb level -12.0,
// H1/3 = 3.0 (Hmax = 1.8 H1/3), L = 80.0, beta = 0, lambda1 = lambda2 = 1.0,
// seabed of the construction stage -10.0.
inline englib::CalInput goda_worked_input() {
  englib::CalInput in;
  englib::round_half_up = 0;
  in.wavsw.wave_formula = 1;
  in.joken.hwl = 2.0;
  in.joken.water_unit_weight = 10.1;
  in.wlvl.front_ground_level = -10.0;
  in.wlvl.pressure_lower_limit = -8.0;
  in.wlvl.mound_top = -8.0;
  in.wlvl.breaking_depth[kHwl] = -12.0;
  auto& w = in.tide_wave[kHwl];
  w.breaking = 1;
  w.significant_height = 3.0;
  w.wave_length = 80.0;
  w.incident_angle = 0.0;
  w.lambda1 = 1.0;
  w.lambda2 = 1.0;
  in.tjkn1.construction_seabed = -10.0;
  in.wavt.still_water_pressure = 0;
  return in;
}

// Hiroi/Kuroda, port standard, w = 10.1, still water 2.0; the standing-wave
// case: h at -10.0, h' and d at -8.0, H1/3 = 3.0, HD = 5.0, L = 80.0,
// beta = 0, depth at h (wlvl_ slot 1 = 1).
inline englib::CalInput kuroda_standing_input() {
  englib::CalInput in;
  englib::round_half_up = 0;
  in.wavsw.wave_formula = 2;
  in.wavsw.dissipating_works = 2;
  in.swdat.design_standard = 1;
  in.joken.hwl = 2.0;
  in.joken.water_unit_weight = 10.1;
  in.wlvl.depth_option = 1;
  in.wlvl.front_ground_level = -10.0;
  in.wlvl.pressure_lower_limit = -8.0;
  in.wlvl.mound_top = -8.0;
  auto& w = in.tide_wave[kHwl];
  w.significant_height = 3.0;
  w.max_height = 5.0;
  w.wave_length = 80.0;
  w.incident_angle = 0.0;
  in.tjkn1.construction_seabed = -10.0;
  return in;
}

// The breaking-wave case: h at -6.0, h' at -5.0, d at -4.0, H1/3 = 4.0,
// HD = 5.0, L = 60.0, beta = 30, depth at d (wlvl_ slot 1 = 2).
inline englib::CalInput kuroda_breaking_input() {
  englib::CalInput in = kuroda_standing_input();
  in.wlvl.depth_option = 2;
  in.wlvl.front_ground_level = -6.0;
  in.wlvl.pressure_lower_limit = -5.0;
  in.wlvl.mound_top = -4.0;
  auto& w = in.tide_wave[kHwl];
  w.significant_height = 4.0;
  w.max_height = 5.0;
  w.wave_length = 60.0;
  w.incident_angle = 30.0;
  in.tjkn1.construction_seabed = -6.0;
  return in;
}

inline huvrax::WaveCaseFactors unit_factors() { return huvrax::WaveCaseFactors{1.0, 1.0, 0}; }

inline huvrax::WaveCase run_wave_case(const englib::CalInput& in, double crest,
                                      huvrax::WaveCaseFactors f = unit_factors()) {
  huvrax::WaveCase c;
  huvrax::compute_wave_case(in, kHwl, f, crest, c);
  return c;
}

}  // namespace huvraxtest
