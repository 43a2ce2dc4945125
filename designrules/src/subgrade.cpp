/*
 * Works out a layer's subgrade reaction coefficient, either straight from N or through a modulus
 * e0. The paths meet in layer_coefficient: a given coefficient passes through unrounded, the road
 * bridge methods work out alpha, then e0, then kh, and the other methods go to coefficient_from_n.
 * Cohesion can stand in for N, taken at mid-layer from a linear profile. A worked-out e0 is
 * rounded before kh uses it, so the order of the steps affects the last digit.
 */
#include "designrules/subgrade.h"

#include <cmath>

#include "designrules/rounding.h"

namespace designrules {
namespace {

// Below this N the charts and formulas give no coefficient at all.
constexpr double kSmallestN = 0.0001;

double chart_value(double relation, int half_up) { return round_digits(relation, 1, half_up); }

}  // namespace

// A straight line on log-log axes through (1, 2000) and (50, 100000), so n = 10 gives 20000. A
// negative n has no logarithm; coefficient_from_n screens out small values first.
double yokoyama_chart_kh(double n) {
  return std::pow(10.0, std::log10(2000.0) + (std::log10(100000.0) - std::log10(2000.0)) *
                                                 (std::log10(n) - std::log10(1.0)) /
                                                 (std::log10(50.0) - std::log10(1.0)));
}

double fukuoka_uto_chart_kh(double n) { return std::pow(n, 0.406) * 0.691 * 10000.0; }

double correlation_kh(double n) { return 3910.0 * std::pow(n, 0.733); }

double kc_relation(double n) { return 540.0 * std::pow(n, 0.648); }

double ks_relation(double n) { return 592.0 * std::pow(n, 0.654); }

// An empty result means the method does not work from N here; 0.0 means it does, but N is too
// small.
std::optional<double> coefficient_from_n(int method, double n, int half_up) {
  switch (method) {
    case kFifteenHundredN:
      return round_digits(1500.0 * n, 2, half_up);
    case kYokoyamaChart:
      return n < kSmallestN ? 0.0 : chart_value(yokoyama_chart_kh(n), half_up);
    case kKcChart:
      return kc_from_n(n, half_up);
    case kFukuokaUtoChart:
      return n < kSmallestN ? 0.0 : chart_value(fukuoka_uto_chart_kh(n), half_up);
    case kCorrelationFormula:
      return n < kSmallestN ? 0.0 : chart_value(correlation_kh(n), half_up);
    default:
      return std::nullopt;
  }
}

double kc_from_n(double n, int half_up) { return n < kSmallestN ? 0.0 : chart_value(kc_relation(n), half_up); }

double ks_from_n_rate(double rate, int half_up) {
  return rate < kSmallestN ? 0.0 : chart_value(ks_relation(rate), half_up);
}

double e0_from_n(double n, int half_up) { return round_digits(2800.0 * n, 1, half_up); }

bool embedment_takes_layer_coefficients(int embedment_method) {
  return embedment_method == 1 || embedment_method == 2 || embedment_method == 4;
}

// Written as !(n > 0) so that a NaN counts as no N, just like zero or a negative value.
bool n_from_cohesion_applies(int soil_type, int method, double n) {
  if (method == kGivenCoefficient) return false;
  if (soil_type == kSandySoil || soil_type == kSolidifiedSoil) return false;
  return !(n > 0);
}

// Levels are positive upward, so cohesion grows with depth when k is positive: c0 10, k 2,
// reference 0 and level -4 give 18.
double cohesion_at_level(double c0, double k, double level, double reference) {
  return (reference - level) * k + c0;
}

namespace {

double cohesion_at(double c0, double k, double top, double next_top, double reference) {
  const double mid = (top + next_top) * 0.5;
  return cohesion_at_level(c0, k, mid, reference);
}

}  // namespace

double cohesion_at_mid_layer(double c0, double k, double top, double next_top, double reference, int half_up) {
  return round_digits(cohesion_at(c0, k, top, next_top, reference), 3, half_up);
}

double n_from_cohesion(double c0, double k, double top, double next_top, double reference, double x,
                       int half_up) {
  return round_digits(x * 0.001 * 2.0 * cohesion_at(c0, k, top, next_top, reference), 3, half_up);
}

// Without a positive alpha, situations 0 and 1 give 1 and 2 for N, and 4 and 8 for the other
// bases.
double road_bridge_alpha(int situation, E0Basis basis, double alpha) {
  if (alpha > 0.0) return alpha;
  return basis == E0Basis::kN ? situation + 1.0 : 4.0 * (situation + 1.0);
}

double road_bridge_e0(E0Basis basis, double value, double alpha_used, int half_up) {
  switch (basis) {
    case E0Basis::kN: return e0_from_n(value, half_up);
    // Dividing by alpha here cancels the multiplication in road_bridge_kh, so kh from cohesion
    // depends on alpha only through rounding. Both calls must get the same alpha.
    case E0Basis::kCohesion: return round_digits(210.0 * value / alpha_used, 1, half_up);
    default: return value;
  }
}

double road_bridge_kh(double e0, double alpha_used, double loading_width, int half_up) {
  // The width factor is 1 at 0.3 and falls as the width grows: 4.8 gives 16^-0.75 = 1/8. A zero
  // width would make it infinite.
  return round_digits((alpha_used / 0.3) * e0 * std::pow(loading_width / 0.3, -0.75), 1, half_up);
}

std::optional<WorkedCoefficient> layer_coefficient(const CoefficientSource& source, int situation,
                                                   double loading_width, double alpha, int half_up) {
  auto road_bridge = [&](E0Basis basis, double value) {
    const double a = road_bridge_alpha(situation, basis, alpha);
    const double e0 = road_bridge_e0(basis, value, a, half_up);
    return WorkedCoefficient{road_bridge_kh(e0, a, loading_width, half_up), e0};
  };
  switch (source.method) {
    case kGivenCoefficient:
      return WorkedCoefficient{source.given, 0.0};
    case kRoadBridgeFromN:
      return source.n_from_cohesion ? road_bridge(E0Basis::kCohesion, source.mid_cohesion)
                                    : road_bridge(E0Basis::kN, source.n);
    case kRoadBridgeFromE0:
      return road_bridge(E0Basis::kGiven, source.e0);
    default:
      break;
  }
  const std::optional<double> kh = coefficient_from_n(source.method, source.n, half_up);
  if (!kh) return std::nullopt;
  return WorkedCoefficient{*kh, 0.0};
}

}  // namespace designrules
