#pragma once
// Lateral subgrade reaction coefficient kh (kN/m3), or for the C-type chart
// the lateral resistance constant kc, of a layer from the method the user
// chose for it (the method codes of designrules/subgrade.h):
//   1 the given coefficient          5 road-bridge formula from N (or from
//   2 1500 N                           the cohesion at mid-layer)
//   3 chart N -> kh (port)           6 road-bridge formula from E0
//   4 chart N -> kc                  7 chart N -> kh (river)
//                                    8 correlation formula N -> kh (port)
// then the partial factor of the ground constants and, on request, the
// reduction to three quarters. What a layer's N value alone decides is the
// shared rule of designrules, which the soil grids show as well; the
// road-bridge formulas, which need the case's loading width and alpha, are
// worked out here.
//
// The per-layer method takes plain values, so the wave calculator runs it
// on its own land layers; only compute_sea_subgrade_coefficients works on
// GRULEN's case tables.
#include "englib/calinput.h"
#include "grulen/types.h"

namespace grulen {

// Kinds of compute_kh_from_e0: what `value` is.
inline constexpr int kE0FromN = 1;
inline constexpr int kE0FromCohesion = 2;
inline constexpr int kE0Given = 3;

// Side of the layers, for the message of a zero coefficient.
inline constexpr int kLandSide = 0;
inline constexpr int kSeaSide = 1;

// The coefficient from the deformation modulus E0 for situation 0 or 1:
// (alpha / 0.3) E0 (B_H / 0.3)^(-3/4), rounded to 1 decimal; E0 (the given
// one for kind 3) goes to `e0`. alpha 0 (or less) takes the default: s + 1
// for kind 1, 4 (s + 1) for kinds 2 and 3. A loading width B_H of 0 or less,
// or a result that is not finite, ends the program (message 67).
double compute_kh_from_e0(int situation, int kind, double value, double loading_width, double alpha,
                          double& e0);

// What a layer gives for its coefficient.
struct SubgradeSource {
  int method = 1;             // code 1..8
  double n = 0;               // N value
  int n_from_cohesion = 0;    // 1: N was worked out from the cohesion
  double given = 0;           // given coefficient (method 1)
  double e0_input = 0;        // given E0 (method 6)
  double mid_cohesion = 0;    // cohesion at mid-layer (method 5 with n_from_cohesion)
};

// Port and river methods marked so far; they must not mix in one run.
struct SubgradeGroups {
  bool port = false;
  bool river = false;
};

// kh before the factor by the method code of `src`; E0 of methods 5 and 6
// goes to `e0` (0 otherwise). Marks the group of the method. An unknown code,
// or a coefficient that is not a number, ends the program.
double compute_kh_by_method(const SubgradeSource& src, int situation, double loading_width,
                            double alpha, double& e0, SubgradeGroups& groups);

// Ends the program when port and river methods were mixed.
void check_subgrade_groups(const SubgradeGroups& groups);

// Ends the program when a coefficient that the embedment method uses is
// 0 (message 79 on the sea side, 80 on the land side).
void require_nonzero_coefficient(double kh_design, int embedment_method, int side);

// kh_design x 3/4 (1 decimal) when `reduce` is 1, else kh_design.
double reduced_coefficient(double kh_design, int reduce);

// The subgrade columns of every sea row of the case (situation s) from the
// sea layer list, with the ground-constant factor of the case. A layer that
// liquefies in the variable situation takes its liquefied N, coefficient
// and E0.
void compute_sea_subgrade_coefficients(const englib::CalInput& in, int situation,
                                       double ground_constant_factor, const englib::LayerTable& sea,
                                       PassiveRowTable& rows);

}  // namespace grulen
