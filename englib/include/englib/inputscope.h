#pragma once
// What a run studies, as the calculators decide it from the switches: the
// stages, the design situations of the completed state, how the earth
// pressures and the embedment are worked out, and the tide levels of the
// construction stage. The input checks ask here, so that they refuse only
// what the run uses.
#include <array>
#include <cstddef>

#include "englib/calinput.h"
#include "englib/tidelevel.h"

namespace englib {

// The stages (swdat slot 13) are 1 to 3: the declaration of the fields
// refuses any other value before anything is judged by them.
inline bool completed_state_studied(const CalInput& in) { return in.swdat.stages != 2; }
inline bool construction_stage_studied(const CalInput& in) {
  return in.swdat.stages == 2 || in.swdat.stages == 3;
}

// Steel piles (U, Z and chosen steel sections, steel pipe sheet piles, the
// hat-type): the kinds that have a yield stress and corrode; the others
// are concrete.
inline bool steel_pile(const CalInput& in) {
  const int k = in.joken.pile_kind;
  return k == 1 || k == 2 || k == 3 || k == 4 || k == 10;
}

// The design situations of the completed state as the screens name them,
// 0 persistent, 1 variable.
inline constexpr std::array<const char*, 2> kSituationNames = {"永続状態", "変動状態"};

// Situation s (0 persistent, 1 variable) of the completed state; a
// situation switch (swdat slot 6) other than 1 or 2 studies both.
inline bool situation_examined(const CalInput& in, int s) {
  return completed_state_studied(in) && in.swdat.situations != (s == 0 ? 2 : 1);
}

// The earth pressures of the completed state are computed from the soil,
// not given by the tables ndat1 .. ndat8 (add_3 slot 6).
inline bool earth_pressure_computed(const CalInput& in) {
  return completed_state_studied(in) && in.add3.pressure_by_tables != 1;
}

// The transfer-matrix methods (swdat slot 2: 2 linear, 4 non-linear).
inline bool transfer_matrix_method(const CalInput& in) {
  return in.swdat.embedment_method == 2 || in.swdat.embedment_method == 4;
}

// Chang's method and the transfer-matrix methods print the moments at the
// depths listed (kopmn/kopmd, sopmn/sopmd); the standard curves print none.
inline bool moment_depths_printed(const CalInput& in) {
  return in.swdat.embedment_method == 1 || transfer_matrix_method(in);
}

// Tide level t (0 H.H.W.L., 1 H.W.L., 2 L.W.L., 3 arbitrary) is worked with
// by the construction stage: a level it examines or draws.
inline bool construction_tide_level_in_use(const CalInput& in, int t) {
  if (t < 0 || t >= kTideLevelCount) return false;
  return construction_stage_studied(in) &&
         (tide_level_examined(in, t) || in.wavsw.draw[static_cast<std::size_t>(t)] == 1);
}

// Tide level t is worked with: the completed state takes H.W.L. and L.W.L.,
// the construction stage every level it examines or draws.
inline bool tide_level_in_use(const CalInput& in, int t) {
  if ((t == 1 || t == 2) && completed_state_studied(in)) return true;
  return construction_tide_level_in_use(in, t);
}

// Hiroi's formula takes a wave as breaking at the wall when twice its
// significant height H1/3 exceeds the water depth at the mound top d (the
// tide level less the mound top); under the fishing-port standard (swdat
// slot 1 not 1) when it reaches it. A breaking wave's uniform pressure needs
// no wave length.
inline bool hiroi_wave_breaks(const CalInput& in, double significant_height, double depth_d) {
  const double twice = 2.0 * significant_height;
  return in.swdat.design_standard == 1 ? twice > depth_d : twice >= depth_d;
}

}  // namespace englib
