// The subgrade reaction coefficient a layer's N value decides, E0 from N
// and the N a cohesive layer takes from its cohesion: one table each, by
// the method codes of the calculation input. The numbers are worked by
// hand with a pocket calculator (the powers to six decimals, then the
// product rounded as the rule says).
#include <gtest/gtest.h>

#include <optional>

#include "designrules/subgrade.h"

namespace {

using namespace designrules;

// k=1500N: 1500 × 10 = 15000; 1500 × 12.345 = 18517.5; 1500 × 10.333 =
// 15499.5 (2 decimals). 1500 × 0.00003 = 0.045: an exact half at 2
// decimals, 0.04 to the even neighbour, 0.05 half up.
// 横山: the line through (1, 2000) and (50, 100000) in log-log scale has
// the slope log(100000 / 2000) / log 50 = 1, so k = 2000 N, not capped
// beyond N 50: 2000 × 10 = 20000, 2000 × 0.3 = 600, 2000 × 100 = 200000.
// N→kc: 10^0.648 = 4.446313, 540 × 4.446313 = 2401.01 → 2401.0;
// 25^0.648 = 8.051284, 540 × 8.051284 = 4347.69 → 4347.7.
// 福岡･宇都: 10^0.406 = 2.546830, 6910 × 2.546830 = 17598.60 → 17598.6;
// 2.5^0.406 = 1.450653, 6910 × 1.450653 = 10024.01 → 10024.0.
// 相関式: 10^0.733 = 5.407543, 3910 × 5.407543 = 21143.49 → 21143.5;
// 0.5^0.733 = 0.601652, 3910 × 0.601652 = 2352.46 → 2352.5.
// At N 1 every power is 1: the formulas give their factors.
TEST(CoefficientFromN, EveryMethodCodeAsTheCalculationTakesIt) {
  struct Case {
    int method;
    double n;
    int half_up;
    std::optional<double> k;
  };
  const Case cases[] = {
      {kFifteenHundredN, 10, 0, 15000.0},
      {kFifteenHundredN, 12.345, 0, 18517.5},
      {kFifteenHundredN, 10.333, 0, 15499.5},
      {kFifteenHundredN, -2, 0, -3000.0},
      {kFifteenHundredN, 0.00003, 0, 0.04},
      {kFifteenHundredN, 0.00003, 1, 0.05},
      {kYokoyamaChart, 1, 0, 2000.0},
      {kYokoyamaChart, 10, 0, 20000.0},
      {kYokoyamaChart, 50, 0, 100000.0},
      {kYokoyamaChart, 100, 0, 200000.0},
      {kYokoyamaChart, 0.3, 0, 600.0},
      {kYokoyamaChart, 0.00009, 0, 0.0},
      {kKcChart, 10, 0, 2401.0},
      {kKcChart, 25, 1, 4347.7},
      {kKcChart, 1, 0, 540.0},
      {kKcChart, 0.00009, 0, 0.0},
      {kFukuokaUtoChart, 10, 0, 17598.6},
      {kFukuokaUtoChart, 2.5, 0, 10024.0},
      {kFukuokaUtoChart, 1, 0, 6910.0},
      {kFukuokaUtoChart, -1, 0, 0.0},
      {kCorrelationFormula, 10, 0, 21143.5},
      {kCorrelationFormula, 0.5, 0, 2352.5},
      {kCorrelationFormula, 1, 1, 3910.0},
      {kCorrelationFormula, 0, 0, 0.0},
      // The typed coefficient, both 道示 methods (they need the case's
      // loading width and α) and codes outside 1..8: nothing from N.
      {kGivenCoefficient, 10, 0, std::nullopt},
      {kRoadBridgeFromN, 10, 0, std::nullopt},
      {kRoadBridgeFromE0, 10, 0, std::nullopt},
      {0, 10, 0, std::nullopt},
      {9, 10, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.method << " N " << c.n << " rule " << c.half_up);
    const std::optional<double> k = coefficient_from_n(c.method, c.n, c.half_up);
    ASSERT_EQ(k.has_value(), c.k.has_value());
    if (k) {
      EXPECT_DOUBLE_EQ(*k, *c.k);
    }
  }
}

// E0 = 2800 N to 1 decimal: 2800 × 10 = 28000; 2800 × 12.345 = 34566;
// 2800 × 0.000375 = 1.05, an exact half: 1.0 to even, 1.1 half up. The
// standard-curve constants: kc as above; ks = 592 × 10^0.654 = 592 ×
// 4.508167 = 2668.83 → 2668.8, 592 × 1.5^0.654 = 592 × 1.303658 = 771.77
// → 771.8; nothing below 0.0001.
TEST(ModulusAndConstantsFromN, HandWorkedValues) {
  struct Case {
    double (*rule)(double, int);
    double n;
    int half_up;
    double expected;
  };
  const Case cases[] = {
      {e0_from_n, 10, 0, 28000.0},     {e0_from_n, 12.345, 0, 34566.0}, {e0_from_n, 0.000375, 0, 1.0},
      {e0_from_n, 0.000375, 1, 1.1},   {kc_from_n, 10, 0, 2401.0},      {kc_from_n, 0.00005, 0, 0.0},
      {ks_from_n_rate, 10, 0, 2668.8}, {ks_from_n_rate, 1.5, 1, 771.8}, {ks_from_n_rate, 1, 0, 592.0},
      {ks_from_n_rate, -4, 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "N " << c.n << " rule " << c.half_up);
    EXPECT_DOUBLE_EQ(c.rule(c.n, c.half_up), c.expected);
  }
}

// A cohesive layer (粘性土 or ｃ－φ) of a method that takes an N gets its N
// from the cohesion when it has none above 0; only the embedment methods
// that work with the layers' coefficients (Chang's and the two transfer
// matrices) need it. Worked by hand, mid = (top + next top) / 2,
// c = K (reference - mid) + C0, N = X × 0.001 × 2c:
// C0 30, K 2, -5 / -8, reference 0, X 50: mid -6.5, c = 43, N = 4.3;
// C0 10, K 1.5, -4 / -7.3, reference 0, X 40: mid -5.65, c = 18.475,
// N = 0.04 × 36.95 = 1.478;
// C0 12.5, K 1.25, -3.1 / -4.2, reference 1, X 35: mid -3.65, c = 12.5 +
// 1.25 × 4.65 = 18.3125, an exact half at 3 decimals (18.312 to even,
// 18.313 half up); N = 0.035 × 36.625 = 1.281875 → 1.282 either way.
TEST(NFromCohesion, WhenItAppliesAndWhatItGives) {
  struct Applies {
    int soil, method;
    double n;
    bool applies;
  };
  const Applies applies[] = {
      {kCohesiveSoil, kFifteenHundredN, 0, true},   {kCPhiSoil, kRoadBridgeFromN, -3, true},
      {kCohesiveSoil, kRoadBridgeFromE0, 0, true},  {kCohesiveSoil, kFifteenHundredN, 0.5, false},
      {kSandySoil, kFifteenHundredN, 0, false},     {kSolidifiedSoil, kYokoyamaChart, 0, false},
      {kCohesiveSoil, kGivenCoefficient, 0, false},
  };
  for (const Applies& a : applies) {
    SCOPED_TRACE(testing::Message() << "soil " << a.soil << " code " << a.method << " N " << a.n);
    EXPECT_EQ(n_from_cohesion_applies(a.soil, a.method, a.n), a.applies);
  }
  for (int method = 0; method <= 5; ++method)
    EXPECT_EQ(embedment_takes_layer_coefficients(method), method == 1 || method == 2 || method == 4) << method;

  struct Layer {
    double c0, k, top, next_top, reference, x;
    int half_up;
    double cohesion, n;
  };
  const Layer layers[] = {
      {30, 2, -5, -8, 0, 50, 0, 43.0, 4.3},
      {10, 1.5, -4, -7.3, 0, 40, 0, 18.475, 1.478},
      {12.5, 1.25, -3.1, -4.2, 1, 35, 0, 18.312, 1.282},
      {12.5, 1.25, -3.1, -4.2, 1, 35, 1, 18.313, 1.282},
  };
  for (const Layer& l : layers) {
    SCOPED_TRACE(testing::Message() << "C0 " << l.c0 << " rule " << l.half_up);
    EXPECT_DOUBLE_EQ(cohesion_at_mid_layer(l.c0, l.k, l.top, l.next_top, l.reference, l.half_up), l.cohesion);
    EXPECT_DOUBLE_EQ(n_from_cohesion(l.c0, l.k, l.top, l.next_top, l.reference, l.x, l.half_up), l.n);
  }
}

}  // namespace
