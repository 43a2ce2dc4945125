#pragma once
// The lateral subgrade reaction coefficient kh (kN/m3) of a soil layer, or
// for the C-type chart the lateral resistance constant kc, as far as the
// layer's own values decide it: the method chosen for the layer and its N
// value. The earth-pressure and wave calculators take these values; the
// soil grids show them in the cells the method locks. The rule that gives a
// cohesive layer without an N value its N from the cohesion lives here too.
//
// Every function takes the rounding rule of the calculation (0 halves to
// even, else half up; see rounding.h) instead of reading a global.
#include <optional>

namespace designrules {

// Method codes of the coefficient, as the calculation input carries them
// (the soil-layer record's method slot). The front end keeps a numbering
// of its own in the project file and maps it to these in one place.
inline constexpr int kGivenCoefficient = 1;     // 直接入力: the typed coefficient
inline constexpr int kFifteenHundredN = 2;      // k=1500N
inline constexpr int kYokoyamaChart = 3;        // N→kh図(横山), port methods
inline constexpr int kKcChart = 4;              // N→kc図
inline constexpr int kRoadBridgeFromN = 5;      // 道示 N→k: through E0 = 2800 N
inline constexpr int kRoadBridgeFromE0 = 6;     // 道示 E0→k: the typed E0
inline constexpr int kFukuokaUtoChart = 7;      // N→kh図(福岡･宇都), river methods
inline constexpr int kCorrelationFormula = 8;   // N→kh(相関式), port methods

// Soil types of a layer.
inline constexpr int kSandySoil = 0;
inline constexpr int kCohesiveSoil = 1;
inline constexpr int kCPhiSoil = 2;
inline constexpr int kSolidifiedSoil = 3;

// The published relations themselves, unrounded, for any N > 0 (the
// report's charts draw them as they are):
// the 横山 chart, a straight line in log-log scale through N 1 → 2000 and
// N 50 → 100000, extended beyond both points;
double yokoyama_chart_kh(double n);
// the 福岡･宇都 chart, 0.691 × 10^4 × N^0.406;
double fukuoka_uto_chart_kh(double n);
// the correlation kh = 3910 N^0.733;
double correlation_kh(double n);
// the C-type constant kc = 540 N^0.648 (from the layer's N, or from the
// average N of the standard-curve method);
double kc_relation(double n);
// the S-type constant ks = 592 N^0.654 from the rate at which N increases
// with depth (the standard-curve method).
double ks_relation(double n);

// The coefficient the calculation takes for a layer of method `method`
// from its N value alone, rounded as the calculation rounds it:
// k=1500N 1500 N to 2 decimals; the charts and formulas (codes 3, 4, 7, 8)
// to 1 decimal, and 0 for an N below 0.0001. Nothing for the given
// coefficient, for both 道示 methods (they take the loading width and α of
// the case as well) and for a code outside 1..8.
std::optional<double> coefficient_from_n(int method, double n, int half_up);

// kc and ks of the standard-curve method as constants: the relation to 1
// decimal, 0 for an N (or a rate) below 0.0001.
double kc_from_n(double n, int half_up);
double ks_from_n_rate(double rate, int half_up);

// E0 = 2800 N to 1 decimal, the deformation modulus 道示 N→k works from.
double e0_from_n(double n, int half_up);

// Whether the embedment method works with the layers' coefficients: 1
// Chang's method, 2 the transfer matrix with linear springs and 4 the
// transfer matrix with non-linear springs do; 3 and 5, the standard curves
// of the C-type and S-type ground, take the ground constant instead. Only
// then is an N taken from the cohesion, and a coefficient of 0 refused.
bool embedment_takes_layer_coefficients(int embedment_method);

// Whether the calculation takes a layer's N from its cohesion instead of
// the N given: a cohesive layer (粘性土 or ｃ－φ) of any method but the
// given coefficient whose N is not above 0.
bool n_from_cohesion_applies(int soil_type, int method, double n);

// The cohesion of a clay or c-phi layer at `level`, growing with depth from
// the reference level: c = K (reference - level) + C0, unrounded (the
// calculators round it where they keep it, and refuse it below 0).
double cohesion_at_level(double c0, double k, double level, double reference);

// The cohesion at the middle of a layer from top level `top` down to
// `next_top`: c = K (reference - (top + next_top) / 2) + C0, 3 decimals.
double cohesion_at_mid_layer(double c0, double k, double top, double next_top, double reference, int half_up);

// The N value the cohesion at mid-layer gives, N = X × 0.001 × 2c, 3
// decimals (c unrounded, X the multiplier of the input).
double n_from_cohesion(double c0, double k, double top, double next_top, double reference, double x,
                       int half_up);

// The road-bridge (道示) methods: kh = (α / 0.3) E0 (B_H / 0.3)^(-3/4), 1
// decimal, from the deformation modulus E0 worked out of what the layer
// gives.
enum class E0Basis {
  kN,         // 道示 N→k: E0 = 2800 N, 1 decimal
  kCohesion,  // 道示 N→k of a layer whose N comes from its cohesion: E0 = 210 c / α, 1 decimal
  kGiven,     // 道示 E0→k: the E0 typed
};

// α of situation s (0 persistent, 1 variable): the one given where above 0,
// else the method's own, s + 1 from N and 4 (s + 1) otherwise.
double road_bridge_alpha(int situation, E0Basis basis, double alpha);

// E0 from `value` (N, the cohesion at mid-layer or E0) with α as used.
double road_bridge_e0(E0Basis basis, double value, double alpha_used, int half_up);

// kh from E0, α as used and the converted loading width B_H (> 0).
double road_bridge_kh(double e0, double alpha_used, double loading_width, int half_up);

// What a layer gives for its coefficient, as the calculators take it for
// one situation (a layer liquefied in it gives its liquefied cells).
struct CoefficientSource {
  int method = kGivenCoefficient;
  double n = 0;                  // the N value (the one worked out of the cohesion where it was)
  bool n_from_cohesion = false;  // N was worked out of the cohesion
  double given = 0;              // the coefficient typed (method 1)
  double e0 = 0;                 // E0 typed (method 6)
  double mid_cohesion = 0;       // the cohesion at mid-layer (method 5 with N from the cohesion)
};

struct WorkedCoefficient {
  double kh = 0;  // before the partial factor
  double e0 = 0;  // E0 of the road-bridge methods, else 0
};

// The coefficient of a layer in situation s by its method, with the loading
// width B_H and the α given for the side (0 for the method's own). Nothing
// for a code outside 1..8. The road-bridge methods need B_H above 0.
std::optional<WorkedCoefficient> layer_coefficient(const CoefficientSource& source, int situation,
                                                   double loading_width, double alpha, int half_up);

}  // namespace designrules
