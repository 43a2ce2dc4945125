/*
 * Works out the horizontal subgrade reaction coefficient of soil layers from each layer's chosen
 * method and inputs, and stops the run when a result is unusable.
 * compute_sea_subgrade_coefficients drives the sea side: it fills each row, calls
 * compute_kh_by_method, then scales, rounds, checks and reduces the result. The port and river
 * flags gather in one SubgradeGroups across the layers, so the check for mixed methods has to
 * follow the loop. compute_kh_from_e0 is a separate entry that goes straight to the road bridge
 * formula.
 */
#include "grulen/subgrade.h"

#include <cmath>
#include <optional>

#include "designrules/subgrade.h"
#include "englib/frame.h"
#include "englib/rounding.h"

namespace grulen {
namespace {

constexpr int kCoefficientZero = 67;       // kh or kc is 0.0 (or cannot be had)
constexpr int kSeaCoefficientZero = 79;
constexpr int kLandCoefficientZero = 80;

constexpr const char* kUnknownMethod =
    "(ERROR)-指定されたスイッチでは、横方向地盤反力係数(Kh)・横抵抗定数(Kc)が計算できません.";
constexpr const char* kMixedGroups =
    "(ERROR)-Kh計算方法で港湾・漁港の方法・河川の方法が混同しています.";

// Passes a finite value through unchanged, so it can wrap an expression; NaN or infinity ends the
// run.
double finite_coefficient(double v) {
  if (!std::isfinite(v)) englib::fatal_error(kCoefficientZero);
  return v;
}

}  // namespace

double compute_kh_from_e0(int situation, int kind, double value, double loading_width, double alpha,
                          double& e0) {
  // The width enters as a power of -3/4: no width, no coefficient.
  if (!(loading_width > 0.0)) englib::fatal_error(kCoefficientZero);
  // Any kind other than the N value and the cohesion is treated as a given E0.
  const designrules::E0Basis basis = kind == kE0FromN           ? designrules::E0Basis::kN
                                     : kind == kE0FromCohesion ? designrules::E0Basis::kCohesion
                                                               : designrules::E0Basis::kGiven;
  const double a = designrules::road_bridge_alpha(situation, basis, alpha);
  // The caller gets the checked e0, and the same e0 feeds the coefficient below.
  e0 = finite_coefficient(designrules::road_bridge_e0(basis, value, a, englib::round_half_up));
  return finite_coefficient(designrules::road_bridge_kh(e0, a, loading_width, englib::round_half_up));
}

double compute_kh_by_method(const SubgradeSource& src, int situation, double loading_width,
                            double alpha, double& e0, SubgradeGroups& groups) {
  e0 = 0.0;
  switch (src.method) {
    // A given coefficient bypasses the lookup and its checks and leaves e0 at 0; the sea loop
    // tests it for finiteness after applying the factor.
    case designrules::kGivenCoefficient:
      return src.given;
    case designrules::kRoadBridgeFromN:
    case designrules::kRoadBridgeFromE0:
      // The width enters as a power of -3/4: no width, no coefficient.
      if (!(loading_width > 0.0)) englib::fatal_error(kCoefficientZero);
      break;
    // The port and river methods set a flag that is never cleared here, so one SubgradeGroups
    // remembers the methods of earlier layers.
    case designrules::kYokoyamaChart:
    case designrules::kCorrelationFormula:
      groups.port = true;
      break;
    case designrules::kFukuokaUtoChart:
      groups.river = true;
      break;
    default:
      break;
  }
  // The one rule the input check works the coefficient out by as well.
  const designrules::CoefficientSource source{src.method, src.n, src.n_from_cohesion == 1, src.given, src.e0_input,
                                              src.mid_cohesion};
  const std::optional<designrules::WorkedCoefficient> kh =
      designrules::layer_coefficient(source, situation, loading_width, alpha, englib::round_half_up);
  // The lines below read the optional, so they rely on this call not returning.
  if (!kh) englib::fatal_error(-1, kUnknownMethod);
  e0 = finite_coefficient(kh->e0);
  return finite_coefficient(kh->kh);
}

void check_subgrade_groups(const SubgradeGroups& groups) {
  if (groups.port && groups.river) englib::fatal_error(-1, kMixedGroups);
}

void require_nonzero_coefficient(double kh_design, int embedment_method, int side) {
  finite_coefficient(kh_design);
  // The zero test is limited to embedment methods that use layer coefficients; the finiteness test
  // above applies to all of them. Negative values fail here too.
  if (designrules::embedment_takes_layer_coefficients(embedment_method) && kh_design < 0.0001) {
    englib::fatal_error(side == kSeaSide ? kSeaCoefficientZero : kLandCoefficientZero);
  }
}

double reduced_coefficient(double kh_design, int reduce) {
  // With the reduction on, 1000 becomes 750 before rounding.
  return reduce == 1 ? englib::round_digits(kh_design * 3.0 / 4.0, 1) : kh_design;
}

void compute_sea_subgrade_coefficients(const englib::CalInput& in, int situation,
                                       double ground_constant_factor, const englib::LayerTable& sea,
                                       PassiveRowTable& rows) {
  SubgradeGroups groups;
  for (int i = 0; i < rows.count - 1; ++i) {
    const englib::LayerRow& cell = sea.rows[i];
    PassiveLayerRow& row = rows.rows[i];
    // The liquefied inputs need all three: situation 1, the liquefaction switch and the row's own
    // flag.
    const bool liquefied = situation == 1 && in.add3.liquefaction == 1 && row.liquefied == 1;
    row.kh_method = cell.subgrade_method;
    row.kh_input = liquefied ? cell.liquefied_n_value : cell.n_value;
    row.n_from_cohesion = cell.n_from_cohesion;
    row.kh_raw = liquefied ? cell.liquefied_coefficient : cell.subgrade_coefficient;
    row.e0_input = liquefied ? cell.liquefied_deformation_modulus : cell.deformation_modulus;
    row.mid_cohesion = cell.mid_cohesion;
    row.kh_factor = ground_constant_factor;

    const SubgradeSource src{row.kh_method, row.kh_input,  row.n_from_cohesion,
                             row.kh_raw,    row.e0_input, row.mid_cohesion};
    // kh_raw held the input value until now; src has already taken it, so the result can replace
    // it.
    row.kh_raw = compute_kh_by_method(src, situation, in.nirt.sea_loading_width,
                                      in.nirt.sea_alpha[situation], row.e0, groups);
    const double design = englib::round_digits(finite_coefficient(row.kh_factor * row.kh_raw), 1);
    require_nonzero_coefficient(design, in.swdat.embedment_method, kSeaSide);
    // The unreduced value is what was checked above and is kept beside the reduced one.
    row.kh_design = design;
    row.kh_reduced = reduced_coefficient(design, in.nirt.sea_three_quarter);
  }
  check_subgrade_groups(groups);
}

}  // namespace grulen
