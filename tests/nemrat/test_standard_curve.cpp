// Standard-curve method (methods 3 and 5): the table lookup, the similarity
// laws, the inputs it refuses, and agreement with the non-linear
// transfer-matrix method on a uniform C-type ground.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "englib/calinput.h"
#include "nemrat/candidates.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "nemrat/standard_curve.h"
#include "nemrat/transfer_matrix.h"
#include "nemrat_test_util.h"
#include "test_support.h"
#include "test_transfer_matrix_fixture.h"

namespace {

using nemrat_test::fatal_text;

// A small table: log Ts 2, 1, 0 with easy numbers in columns 3, 4, 5, 7.
constexpr const char* kSmallTable =
    "# test table\n"
    "2.0,0,1.0,0.5,-1.0,0,-2.0\n"
    "1.0,0,0.8,0.4,-1.2,0,-2.2\n"
    "0.0,0,0.6,0.3,-1.4,0,-2.4\n";

TEST(StandardCurveLookup, OnARowBetweenRowsAndOutside) {
  vkstest::ScratchDir dir;
  vkstest::write_bytes("CGATA.MST", kSmallTable);
  // Exactly on a row: that row is the upper one, the next the lower one.
  nemrat::CurveBracket b = nemrat::lookup_standard_curve("CGATA.MST", 1.0);
  EXPECT_DOUBLE_EQ(b.upper.log_ts, 1.0);
  EXPECT_DOUBLE_EQ(b.lower.log_ts, 0.0);
  EXPECT_DOUBLE_EQ(b.upper.moment, 0.8);
  EXPECT_DOUBLE_EQ(b.lower.slope, -2.4);
  // Between rows; the interpolation 0.8 + (1.5 - 1.0) x 0.2 / 1.0 = 0.9.
  b = nemrat::lookup_standard_curve("CGATA.MST", 1.5);
  EXPECT_DOUBLE_EQ(b.upper.log_ts, 2.0);
  EXPECT_DOUBLE_EQ(b.lower.depth, 0.4);
  nemrat::curve_decimals = 3;
  EXPECT_DOUBLE_EQ(nemrat::interpolate_curve(b.lower.moment, 1.5, b.lower.log_ts, b.upper.moment - b.lower.moment,
                                             b.upper.log_ts - b.lower.log_ts),
                   0.9);
  // Above the first row, below the last, and on the last row (no lower
  // row): message 42.
  for (double x : {2.5, -0.5, 0.0})
    EXPECT_NE(fatal_text([&] { nemrat::lookup_standard_curve("CGATA.MST", x); }).find("基準曲線表内に収まっていません"),
              std::string::npos)
        << x;
  EXPECT_NE(fatal_text([] { nemrat::lookup_standard_curve("SGATA.MST", 1.0); }).find("基準曲線表ファイルがオープンできません"),
            std::string::npos);
  vkstest::write_bytes("SGATA.MST", "2.0,0,1.0,0.5\n");
  EXPECT_NE(fatal_text([] { nemrat::lookup_standard_curve("SGATA.MST", 1.0); }).find("数値が足りません"),
            std::string::npos);
}

// One case of the method on a pile of rigidity ei, load p at height h and
// ground constant k, completed state, persistent situation.
void set_curve_case(int method, double p, double h, double ei, double k) {
  nemrat_test::reset_run();
  englib::CalInput& in = englib::cal_input;
  in.swdat.embedment_method = method;
  in.neire.sea_ground_constant = k;
  in.tjkn1.superstructure_top = h + 1.0;
  nemrat::PileCandidate c;
  c.bending_stiffness = {ei, ei, ei};
  c.moment_of_inertia = {ei / 2e-3, ei / 2e-3, ei / 2e-3};
  c.section_modulus = {2000, 1800, 1800};
  nemrat::pile_candidates = {c};
  nemrat::joint_efficiency_flag = 0;
  nemrat::curve_decimals = 4;
  nemrat::tide_record = nemrat::NeireTideRecord{};
  nemrat::GairyokWork& w = nemrat::gairyok_work;
  w.force_resultant = {p, p * h, h};
  w.virtual_seabed_level = {0.0, 0.0};
}

const double kAnalysis[2] = {1.0, 1.0};

nemrat::CurveValues run_curve_case(int p) {
  nemrat::alloc_curve_memory(0);
  nemrat::solve_standard_curve(0, 0, p, 1.0, 1.0, 1.0, kAnalysis);
  return nemrat::curve_part.values;
}

// The similarity laws of p = K x^n sqrt(y): with x = l xi and
// y = K^2 l^(2n+8) / EI^2 eta, the pile of (h, EI, K, P) and that of
// (lambda h, mu EI, kappa K, P lambda^(2n+5) kappa^2 / mu) share log Ts, and
// their moments, first zeros, seabed displacements and slopes differ by
// lambda^(2n+6) kappa^2 / mu, lambda, lambda^(2n+8) kappa^2 / mu^2 and
// lambda^(2n+7) kappa^2 / mu^2. Powers of ten keep every logarithm exact.
TEST(StandardCurve, SimilarityLawsLeaveLogTsAndTheScaledResults) {
  nemrat_test::copy_shipped({"CGATA.MST", "SGATA.MST"});
  const double lambda = 10, mu = 100, kappa = 10;
  for (int method : {3, 5}) {
    const double n = method == 3 ? 0 : 1;
    const double p = 100, h = 2, ei = 50000, k = 2000;
    set_curve_case(method, p, h, ei, k);
    const nemrat::CurveValues a = run_curve_case(1);
    const double log_ts = nemrat::curve_part.lookup.log_ts[0][0];
    set_curve_case(method, p * std::pow(lambda, 2 * n + 5) * kappa * kappa / mu, lambda * h, mu * ei, kappa * k);
    const nemrat::CurveValues b = run_curve_case(1);
    EXPECT_NEAR(nemrat::curve_part.lookup.log_ts[0][0], log_ts, 1e-12) << method;
    EXPECT_NEAR(b.moment[0][0] / a.moment[0][0], std::pow(lambda, 2 * n + 6) * kappa * kappa / mu, 1e-3 * b.moment[0][0] / a.moment[0][0]);
    EXPECT_NEAR(b.depth[0][1] / a.depth[0][1], lambda, 1e-3 * lambda);
    const double yr = std::pow(lambda, 2 * n + 8) * kappa * kappa / (mu * mu);
    EXPECT_NEAR(b.seabed_displacement[0][0] / a.seabed_displacement[0][0], yr, 1e-3 * yr);
    const double tr = std::pow(lambda, 2 * n + 7) * kappa * kappa / (mu * mu);
    EXPECT_NEAR(b.seabed_slope[0][0] / a.seabed_slope[0][0], tr, 1e-3 * tr);
  }
}

// Method 3 against method 4 on the same wall: a uniform ground of
// p = 2000 sqrt(y) (C-type, K = ks = 2000), EI = 50000 kN.m2/m, P = 100 kN/m
// at h = 2 m, a free-tipped pile 25 m long (long enough to count as
// infinite). The transfer-matrix side runs at a pitch of 0.0625 m. The two
// agree within 1 % (found: M 0.01 %, l1 0.3 %, y0 0.7 %, theta0 0.2 %): the
// curve side carries its logs to 4 decimals (0.01 %) and interpolates the
// table linearly in log Ts; the transfer matrices take each spring at its
// element's middle and stop when y0 moves by less than 0.1 mm, which is
// 1 % of the 10 mm here.
TEST(StandardCurve, AgreesWithTheNonlinearTransferMatrix) {
  nemrat_test::copy_shipped({"CGATA.MST"});
  const double p = 100, h = 2, ei = 50000, k = 2000;
  set_curve_case(3, p, h, ei, k);
  const nemrat::CurveValues curve = run_curve_case(1);

  nemrat_test::set_wall({{40, k}}, 25.0, 1, 0.0625);
  nemrat::ColumnSolution& col = nemrat_test::solve_column(ei, p * h, p, true);
  nemrat::StateTrace tr;
  const nemrat::MaximumMoment mm = nemrat::trace_pile_states(col, tr);
  const double zero = nemrat::find_first_zero_point(col, tr);

  EXPECT_NEAR(curve.moment[0][0] / -mm.moment, 1.0, 0.01);
  EXPECT_NEAR(curve.depth[0][1] / zero, 1.0, 0.01);
  EXPECT_NEAR(curve.seabed_displacement[0][0] / (100 * tr.displacement[0]), 1.0, 0.01);
  EXPECT_NEAR(curve.seabed_slope[0][0] / tr.slope[0], 1.0, 0.01);
}

TEST(StandardCurve, CharacteristicValuesGiveEmbedmentAndDisplacements) {
  nemrat_test::copy_shipped({"CGATA.MST", "SGATA.MST"});
  for (int method : {3, 5}) {
    set_curve_case(method, 100, 2, 50000, 2000);
    const nemrat::CurveValues v = run_curve_case(0);
    const nemrat::TideDisplacements& d = nemrat::tide_record.displacements;
    // Embedment 1.5 times the first zero (rigidity for the embedment).
    EXPECT_NEAR(d.embedment_depth[0][0], 1.5 * v.depth[0][1], 0.0011);
    EXPECT_DOUBLE_EQ(d.seabed_deflection[0][0], v.seabed_displacement[0][0]);
    // Free height 3 m above the virtual seabed: H theta in cm.
    EXPECT_NEAR(d.rotation_deflection[0][0], v.seabed_slope[0][0] * 300.0, 0.0011);
    // The reaction K sqrt(y) for C-type ground; none for S-type ground.
    if (method == 3)
      EXPECT_NEAR(d.seabed_reaction[0][0], 2000 * std::sqrt(d.seabed_deflection[0][0] / 100), 1e-9);
    else
      EXPECT_EQ(d.seabed_reaction[0][0], 0.0);
  }
}

TEST(StandardCurve, DesignValuesOfTheColumns) {
  nemrat_test::copy_shipped({"CGATA.MST"});
  const double p = 100, h = 2, ei = 50000;
  set_curve_case(3, p, h, ei, 2000);
  englib::cal_input.nirt.secondary_stress_kh = 20000;
  const nemrat::CurveValues v = run_curve_case(1);
  const nemrat::TideResults& r = nemrat::tide_record.results;
  // Column 1 (sea-water zone) reports the moment at the virtual seabed,
  // M0 = P h, when the in-water stress is taken there (cstm2 slot 5 = 0).
  EXPECT_DOUBLE_EQ(r.negated_max_moment[0][1], p * h);
  EXPECT_DOUBLE_EQ(r.negated_max_moment[0][0], v.moment[0][0]);
  EXPECT_DOUBLE_EQ(r.first_zero_depth[0][2], v.depth[2][1]);
  // Depth of the maximum moment by Chang: beta = (20000 / 4 / 50000)^0.25
  // = 0.5623 (3 decimals: 0.562), atan(1 / (2 beta h + 1)) / beta = 0.4934.
  EXPECT_NEAR(r.max_moment_depth[0][0], std::atan(1 / (2 * 0.562 * h + 1)) / 0.562, 0.0006);
  EXPECT_EQ(r.max_moment_depth[0][1], 0.0);
  // Without a kh for it the depth is not computed (never infinite).
  set_curve_case(3, p, h, ei, 2000);
  run_curve_case(1);
  EXPECT_EQ(nemrat::tide_record.results.max_moment_depth[0][0], -999.9);
  // Four decimals of the logs against three (h = 3 m, EI = 60000): the
  // logs change, the constant ratio (3 decimals by rule) does not.
  set_curve_case(3, p, 3.0, 60000, 2000);
  const nemrat::CurveValues four = run_curve_case(1);
  set_curve_case(3, p, 3.0, 60000, 2000);
  nemrat::curve_decimals = 3;
  nemrat::alloc_curve_memory(0);
  nemrat::solve_standard_curve(0, 0, 1, 1.0, 1.0, 1.0, kAnalysis);
  const nemrat::CurveValues& three = nemrat::curve_part.values;
  EXPECT_DOUBLE_EQ(four.log_height, 0.4771);
  EXPECT_DOUBLE_EQ(three.log_height, 0.477);
  EXPECT_DOUBLE_EQ(four.log_rigidity[0][0], 0.7782);
  EXPECT_DOUBLE_EQ(three.log_rigidity[0][0], 0.778);
  EXPECT_DOUBLE_EQ(three.constant_ratio, four.constant_ratio);
}

TEST(StandardCurve, GroundConstantWithTheThreeQuarterSwitch) {
  nemrat_test::copy_shipped({"CGATA.MST"});
  set_curve_case(3, 100, 2, 50000, 2111);
  englib::cal_input.nirt.sea_three_quarter = 1;
  nemrat::alloc_curve_memory(0);
  nemrat::solve_standard_curve(0, 0, 1, 1.0, 1.3, 1.0, kAnalysis);
  // round(1.3 x 2111, 1) = 2744.3; round(2744.3 x 3/4, 1) = 2058.2
  EXPECT_DOUBLE_EQ(nemrat::design_values.curve_constant_factored[0], 2744.3);
  EXPECT_DOUBLE_EQ(nemrat::design_values.curve_constant_reduced[0], 2058.2);
  EXPECT_DOUBLE_EQ(nemrat::curve_part.values.constant_ratio, 2.058);
}

TEST(StandardCurve, RefusesWhatHasNoLogarithm) {
  nemrat_test::copy_shipped({"CGATA.MST"});
  struct Case {
    double p, h, k;
    const char* text;
  };
  for (const Case c : {Case{0.0, 2.0, 2000, "作用高さ"}, Case{-5.0, 2.0, 2000, "作用高さ"},
                       Case{100, 0.0, 2000, "作用高さ"}, Case{100, 2.0, 0.0, "K値が0.0となっています"}}) {
    set_curve_case(3, c.p, c.h, 50000, c.k);
    const std::string err = fatal_text([] { run_curve_case(1); });
    EXPECT_NE(err.find(c.text), std::string::npos) << err;
    EXPECT_EQ(err.find("基準曲線表内"), std::string::npos) << err;
  }
}

TEST(StandardCurvePart, EncodesTheFileLayout) {
  nemrat::alloc_curve_memory(0);
  nemrat::curve_part.values.moment_depth[2] = 1.25;
  const std::string bytes = nemrat::encode_curve_part();
  ASSERT_EQ(bytes.size(), 24u + 528 + 968);
  double v = 0;
  std::memcpy(&v, bytes.data() + 24 + 528 + 944 + 16, 8);
  EXPECT_EQ(v, 1.25);
  std::memcpy(&v, bytes.data() + 8, 8);
  EXPECT_EQ(v, 10000.0);
}

}  // namespace
