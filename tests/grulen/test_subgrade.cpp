// Lateral subgrade reaction coefficients: the road-bridge formulas and the
// method codes by hand values, the sea-side step on a small list, and the
// refusals of the running program. (What the N value alone decides is the
// shared rule's, tested with it.)
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "grulen/subgrade.h"
#include "grulen_test_util.h"
#include "test_support.h"

using namespace grulen;

TEST(SubgradeFormulas, CoefficientFromE0) {
  struct Case {
    int situation, kind;
    double value, width, alpha, kh, e0;
  };
  // (alpha / 0.3) E0 (B_H / 0.3)^(-3/4); B_H 4.8 gives 16^(-3/4) = 1/8.
  const Case cases[] = {
      // E0 = 2800 x 10 = 28000, alpha 1 (persistent): 28000 / 0.3 / 8 = 11666.7
      {0, kE0FromN, 10, 4.8, 0, 11666.7, 28000},
      // variable: alpha 2: 23333.3; B_H 0.3: (1/0.3) x 28000 = 93333.3
      {1, kE0FromN, 10, 4.8, 0, 23333.3, 28000},
      {0, kE0FromN, 10, 0.3, 0, 93333.3, 28000},
      // c 30: E0 = 210 x 30 / 4 = 1575, alpha 4: 4 / 0.3 x 1575 / 8 = 2625.0
      {0, kE0FromCohesion, 30, 4.8, 0, 2625.0, 1575},
      // E0 5000 given, variable: alpha 8: 8 / 0.3 x 5000 / 8 = 16666.7
      {1, kE0Given, 5000, 4.8, 0, 16666.7, 5000},
      // alpha given 2.5: 2.5 / 0.3 x 3000 / 8 = 3125.0
      {0, kE0Given, 3000, 4.8, 2.5, 3125.0, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.value << " " << c.width);
    double e0 = -1;
    EXPECT_DOUBLE_EQ(compute_kh_from_e0(c.situation, c.kind, c.value, c.width, c.alpha, e0), c.kh);
    EXPECT_DOUBLE_EQ(e0, c.e0);
  }
}

TEST(SubgradeFormulas, MethodCodes) {
  SubgradeGroups groups;
  double e0 = -1;
  SubgradeSource src;
  src.method = 2;
  src.n = 12.345;
  // 1500 x 12.345 = 18517.5
  EXPECT_DOUBLE_EQ(compute_kh_by_method(src, 0, 0.0, 0.0, e0, groups), 18517.5);
  EXPECT_EQ(e0, 0.0);
  src.method = 1;
  src.given = 20000.0;
  EXPECT_DOUBLE_EQ(compute_kh_by_method(src, 0, 0.0, 0.0, e0, groups), 20000.0);
  EXPECT_FALSE(groups.port || groups.river);
  // Code 5 with the N worked out from the cohesion takes the cohesion at
  // mid-layer (30: 2625.0 as above), not the N (10 would give 11666.7).
  src.method = 5;
  src.n = 10;
  src.n_from_cohesion = 1;
  src.mid_cohesion = 30;
  EXPECT_DOUBLE_EQ(compute_kh_by_method(src, 0, 4.8, 0.0, e0, groups), 2625.0);
  EXPECT_DOUBLE_EQ(e0, 1575.0);
  src.method = 3;
  compute_kh_by_method(src, 0, 0.0, 0.0, e0, groups);
  EXPECT_TRUE(groups.port);
  EXPECT_FALSE(groups.river);
  src.method = 7;
  compute_kh_by_method(src, 0, 0.0, 0.0, e0, groups);
  EXPECT_TRUE(groups.river);
}

namespace {

struct SeaCase {
  englib::CalInput in;
  englib::LayerTable sea;
  PassiveRowTable rows;
};

// Two sea layers and the closing row.
std::unique_ptr<SeaCase> sea_case() {
  auto c = std::make_unique<SeaCase>();
  c->sea.count = 3;
  c->rows.count = 3;
  for (int i = 0; i < 3; ++i) c->sea.rows[i].top_level = -5.0 - 3.0 * i;
  auto& a = c->sea.rows[0];
  a.subgrade_method = 1;
  a.n_value = 10;
  a.subgrade_coefficient = 1000.04;
  a.liquefied_n_value = 2;
  a.liquefied_coefficient = 500.0;
  auto& b = c->sea.rows[1];
  b.subgrade_method = 2;
  b.n_value = 12.345;
  b.liquefied_n_value = 4;
  return c;
}

}  // namespace

TEST(SeaSubgrade, FactorAndReduction) {
  auto c = sea_case();
  c->in.nirt.sea_three_quarter = 1;
  compute_sea_subgrade_coefficients(c->in, 0, 1.2, c->sea, c->rows);
  const auto& a = c->rows.rows[0];
  // 1.2 x 1000.04 = 1200.048 -> 1200.0; x 3/4 = 900.0
  EXPECT_EQ(a.kh_method, 1);
  EXPECT_DOUBLE_EQ(a.kh_input, 10.0);
  EXPECT_DOUBLE_EQ(a.kh_raw, 1000.04);
  EXPECT_DOUBLE_EQ(a.kh_factor, 1.2);
  EXPECT_DOUBLE_EQ(a.kh_design, 1200.0);
  EXPECT_DOUBLE_EQ(a.kh_reduced, 900.0);
  const auto& b = c->rows.rows[1];
  // 1500 x 12.345 = 18517.5; x 1.2 = 22221.0; x 3/4 = 16665.75 -> 16665.8
  EXPECT_DOUBLE_EQ(b.kh_raw, 18517.5);
  EXPECT_DOUBLE_EQ(b.kh_design, 22221.0);
  EXPECT_DOUBLE_EQ(b.kh_reduced, 16665.8);
  // The closing row is left as cleared.
  EXPECT_EQ(c->rows.rows[2].kh_method, 1);
  EXPECT_EQ(c->rows.rows[2].kh_design, 0.0);
}

TEST(SeaSubgrade, LiquefiedLayerTakesItsLiquefiedCellsInTheVariableSituationOnly) {
  for (int situation : {0, 1}) {
    SCOPED_TRACE(situation);
    auto c = sea_case();
    c->in.add3.liquefaction = 1;
    // The driver marks a row liquefied in the variable situation only.
    c->rows.rows[0].liquefied = c->rows.rows[1].liquefied = situation;
    compute_sea_subgrade_coefficients(c->in, situation, 1.0, c->sea, c->rows);
    // Code 1: 500.0 liquefied, 1000.04 otherwise (1000.0 after the factor
    // 1.0 and 1 decimal); code 2: 1500 x 4 = 6000.0 or 18517.5.
    EXPECT_DOUBLE_EQ(c->rows.rows[0].kh_design, situation == 1 ? 500.0 : 1000.0);
    EXPECT_DOUBLE_EQ(c->rows.rows[1].kh_design, situation == 1 ? 6000.0 : 18517.5);
    EXPECT_DOUBLE_EQ(c->rows.rows[0].kh_reduced, c->rows.rows[0].kh_design);
  }
}

TEST(SeaSubgrade, ZeroCoefficientOfTheLandSideIsMessage80) {
  testing::internal::CaptureStderr();
  EXPECT_THROW(require_nonzero_coefficient(0.0, 2, kLandSide), englib::BatchExit);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: (ERROR)-陸側の横抵抗定数が0.0になっています.\n");
  // The standard-curve methods do not use the layers' coefficients.
  require_nonzero_coefficient(0.0, 3, kLandSide);
  require_nonzero_coefficient(0.0, 5, kSeaSide);
}

// The running program: the first sea layer of the quay fixture is
// "jdatu,-5 , ... , 3 , 10 , 20000 , 0" (code 3, N 10, kh 20000, E0 0),
// the second one code 3 as well; embedment by Chang's method.
namespace {

const std::string kFirstSeaLayer = "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0";
const std::string kSecondSeaLayer = "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 ,";

}  // namespace

TEST(SeaSubgradeProgram, RefusalsAndTheirMessages) {
  vkstest::ScratchDir dir;
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> edits;
    int exit_code;
    std::string err;
  };
  const std::string swdat = "swdat, 1 , 1 ,";
  const Case cases[] = {
      {"code 5 without a loading width",
       {{kFirstSeaLayer, "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 5 , 10 , 20000 , 0"}},
       1,
       "error: (ERROR)-海側土層のBH：矢板壁の場合の換算載荷幅(0m)が1～30mの範囲にありません.\n"},
      // The input check names the layer and the value the coefficient
      // comes from.
      {"given coefficient 0",
       {{kFirstSeaLayer, "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 1 , 10 , 0 , 0"}},
       1,
       "error: (ERROR)-海側土層 1 層目の地盤反力係数(0kN/m3)が150～1000000kN/m3の範囲にありません.\n"},
      {"N 0 with a chart",
       {{kFirstSeaLayer, "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 4 , 0 , 20000 , 0"}},
       1,
       "error: (ERROR)-海側土層 1 層目のN値(0)が0.1～1000の範囲にありません.\n"},
      // (with the ground constant the standard curves take)
      {"coefficient 0 with the standard-curve method",
       {{kFirstSeaLayer, "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 1 , 10 , 0 , 0"},
        {swdat, "swdat, 1 , 3 ,"},
        {"neire, 1 , 10 , 0 , 0 ,", "neire, 1 , 10 , 0 , 5000 ,"}},
       0,
       ""},
      {"unknown code",
       {{kFirstSeaLayer, "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 9 , 10 , 20000 , 0"}},
       1,
       "error: (ERROR)-海側土層 1 層目のK値計算方法(9)が1～8の範囲にありません.\n"},
      {"port and river methods",
       {{kSecondSeaLayer, "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 7 ,"}},
       1,
       "error: (ERROR)-Kh計算方法で港湾・漁港の方法・河川の方法が混同しています.\n"},
      {"river method with codes that mix with either group",
       {{kFirstSeaLayer, "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 2 , 10 , 20000 , 0"},
        {kSecondSeaLayer, "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 7 ,"}},
       0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testutil::write_quay_input(c.edits);
    const auto r = vkstest::run_capture(testutil::kGrulen);
    EXPECT_EQ(r.exit_code, c.exit_code);
    EXPECT_EQ(r.err, c.err);
  }
}
