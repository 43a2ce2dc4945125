// Transfer-matrix method (methods 2 and 4): element division, the field
// matrices against the closed-form solution of a long pile, the tip
// conditions, equilibrium, the trace and its failures, the non-linear
// springs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "englib/calinput.h"
#include "nemrat/gairyok.h"
#include "nemrat/runstate.h"
#include "nemrat/transfer_matrix.h"
#include "nemrat_test_util.h"
#include "test_transfer_matrix_fixture.h"

namespace {

using nemrat::ColumnSolution;
using nemrat::StateTrace;
using nemrat::StateVector;
using nemrat_test::fatal_text;
using nemrat_test::Layer;
using nemrat_test::set_wall;
using nemrat_test::solve_column;

TEST(TransferMatrixDivision, ElementsPerLayerAndPitch) {
  // 2.5 m with pitch 1.0: three elements of 0.8333 m; 2.0 m: two of 1.0 m
  // (remainder within 1e-5); the toe at the bottom of the second layer ends
  // the walk there.
  set_wall({{2.5, 1000}, {2.0, 2000}, {3.0, 3000}}, 4.5);
  nemrat::alloc_matrix_memory(2, 0);
  nemrat::ElementTable t;
  ASSERT_EQ(nemrat::divide_pile(0, 1e4, true, t), 5);
  for (int e = 0; e < 3; ++e) EXPECT_NEAR(t.length[static_cast<std::size_t>(e)], 2.5 / 3, 1e-12);
  EXPECT_DOUBLE_EQ(t.length[3], 1.0);
  EXPECT_DOUBLE_EQ(t.spring[3], 2000);
  EXPECT_DOUBLE_EQ(t.embedded_length, 4.5);
  // Method 2: one element per layer; a toe inside the first layer gives one
  // element from the seabed to the toe.
  nemrat::alloc_matrix_memory(1, 0);
  ASSERT_EQ(nemrat::divide_pile(0, 1e4, false, t), 2);
  set_wall({{2.5, 1000}, {2.0, 2000}}, 1.2);
  nemrat::alloc_matrix_memory(1, 0);
  ASSERT_EQ(nemrat::divide_pile(0, 1e4, false, t), 1);
  EXPECT_DOUBLE_EQ(t.length[0], 1.2);
  // beta = (kh B / 4 EI)^0.25
  EXPECT_NEAR(t.beta[0], std::pow(1000.0 / 4e4, 0.25), 1e-12);
}

TEST(TransferMatrixDivision, ToeOutsideTheLayersEndsTheRun) {
  set_wall({{2.0, 1000}}, 1500.0);
  EXPECT_NE(fatal_text([] { nemrat::alloc_matrix_memory(1, 0); }).find("最終土層が根入れ深さよりも浅く"),
            std::string::npos);
  set_wall({{2.0, 1000}}, -0.5);  // toe above the virtual seabed
  nemrat::alloc_matrix_memory(1, 0);
  nemrat::ElementTable t;
  EXPECT_NE(fatal_text([&] { nemrat::divide_pile(0, 1e4, false, t); }).find("矢板の下端位置がセットされていません"),
            std::string::npos);
}

// Chang's solution of a semi-infinite beam on a Winkler foundation (modulus
// kh B) under a horizontal force P applied at the height h above its end
// (Chang 1937, as given in Hetenyi, Beams on Elastic Foundation, 1946, and
// in the commentaries of the port design standards):
//   beta = (kh B / 4 EI)^(1/4)
//   y0 = P (1 + beta h) / (2 EI beta^3)               displacement at the seabed
//   theta0 = P (1 + 2 beta h) / (2 EI beta^2)          slope at the seabed
//   M(x) = -(P / beta) e^(-beta x) (beta h cos bx + (1 + beta h) sin bx)
//   l_m = atan(1 / (1 + 2 beta h)) / beta             depth of the maximum moment
//   Mmax = P / (2 beta) sqrt((1 + 2 beta h)^2 + 1) exp(-atan(1 / (1 + 2 beta h)))
//   l_0 = (pi - atan(beta h / (1 + beta h))) / beta   first zero of the moment
// A pile of beta L >= 2 pi with a free tip differs from it by terms of
// order e^(-beta L).
TEST(TransferMatrix, LongUniformPileMatchesChang) {
  const double kh = 20000, ei = 50000, p = 100, h = 3.0;
  const double beta = std::pow(kh / (4 * ei), 0.25);   // 0.5623 1/m
  const double length = 18.0;                          // beta L = 10.1
  ASSERT_GE(beta * length, 2 * std::numbers::pi);
  const double y0 = p * (1 + beta * h) / (2 * ei * beta * beta * beta);
  const double theta0 = p * (1 + 2 * beta * h) / (2 * ei * beta * beta);
  const double t = 1 + 2 * beta * h;
  const double mmax = p / (2 * beta) * std::sqrt(t * t + 1) * std::exp(-std::atan(1 / t));
  const double lm = std::atan(1 / t) / beta;
  const double l0 = (std::numbers::pi - std::atan(beta * h / (1 + beta * h))) / beta;

  // One layer, and the same ground cut into three layers of equal kh.
  for (const auto& layers : {std::vector<Layer>{{30, kh}}, std::vector<Layer>{{4.0, kh}, {7.5, kh}, {30, kh}}}) {
    set_wall(layers, length);
    ColumnSolution& col = solve_column(ei, p * h, p);
    StateTrace tr;
    const nemrat::MaximumMoment mm = nemrat::trace_pile_states(col, tr);
    const double zero = nemrat::find_first_zero_point(col, tr);
    EXPECT_NEAR(tr.displacement[0] / y0, 1.0, 1e-3);
    EXPECT_NEAR(tr.slope[0] / theta0, 1.0, 1e-3);
    EXPECT_NEAR(-mm.moment / mmax, 1.0, 1e-3);
    EXPECT_NEAR(mm.depth / lm, 1.0, 1e-3);
    EXPECT_NEAR(zero / l0, 1.0, 1e-3);
    EXPECT_DOUBLE_EQ(tr.moment[0], -p * h);
    EXPECT_DOUBLE_EQ(tr.shear[0], -p);
  }
}

TEST(TransferMatrix, TipConditionsMakeTheirRowsVanish) {
  // A short pile (beta L about 1.7) where the tip condition matters, and a
  // long stiff one (beta L about 42, one element of 35 m) whose decaying
  // solution a plain product of field matrices would lose to rounding
  // (e^42 x 1e-16 is about 170 times the load).
  const double ei = 50000, p = 80, m0 = 160;
  struct Case {
    int tip;
    std::size_t a, b;   // state rows that vanish at the toe
    double length, kh;
  };
  for (const Case c : {Case{1, 2, 3, 4.0, 30000}, Case{2, 0, 2, 4.0, 30000}, Case{3, 0, 1, 4.0, 30000},
                       Case{1, 2, 3, 35.0, 4e5}, Case{3, 0, 1, 35.0, 4e5}}) {
    set_wall({{1.5, 10000}, {40, c.kh}}, c.length, c.tip);
    ColumnSolution& col = solve_column(ei, m0, p);
    const StateVector toe = col.states.back();
    const StateVector top = col.states.front();
    // Relative to the size of the same component at the top.
    EXPECT_NEAR(toe[c.a], 0.0, 1e-9 * std::max(std::fabs(top[c.a]), 1.0)) << "tip " << c.tip;
    EXPECT_NEAR(toe[c.b], 0.0, 1e-9 * std::max(std::fabs(top[c.b]), 1.0)) << "tip " << c.tip;
  }
  set_wall({{30, 10000}}, 4.0, 4);
  EXPECT_NE(fatal_text([&] { solve_column(ei, m0, p); }).find("杭先端条件がおかしい"), std::string::npos);
}

TEST(TransferMatrix, ReactionsBalanceTheLoad) {
  // Free tip, three layers of different kh: the spring reactions kh y
  // integrated over the pile equal P, and their moment about the seabed
  // balances M0 (from M' = Q, Q' = kh y with M = Q = 0 at the free tip:
  // integral of kh y x dx = -M0).
  const double ei = 40000, p = 120, m0 = 300;
  set_wall({{1.0, 5000}, {2.0, 15000}, {30, 40000}}, 6.0);
  ColumnSolution& col = solve_column(ei, m0, p);
  double force = 0;
  double moment = 0;
  double top = 0;
  for (int e = 0; e < col.elements.count; ++e) {
    const double len = col.elements.length[static_cast<std::size_t>(e)];
    const double kh = col.elements.spring[static_cast<std::size_t>(e)];
    const int n = 200;   // Simpson over the element
    for (int i = 0; i <= n; ++i) {
      const double x = top + len * i / n;
      const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
      const double r = kh * nemrat::find_state_at_depth(col, x)[0] * w * len / n / 3;
      force += r;
      moment += r * x;
    }
    top += len;
  }
  EXPECT_NEAR(force / p, 1.0, 1e-6);
  EXPECT_NEAR(moment / -m0, 1.0, 1e-6);
}

TEST(TransferMatrixTrace, PointsEveryMetreAndTheToe) {
  struct Case {
    double length;
    int points;
  };
  for (const Case c : {Case{10.3, 12}, Case{10.0005, 11}}) {
    set_wall({{40, 30000}}, c.length);
    ColumnSolution& col = solve_column(50000, 200, 80);
    StateTrace tr;
    nemrat::trace_pile_states(col, tr);
    EXPECT_EQ(tr.point_count, c.points) << c.length;
    EXPECT_DOUBLE_EQ(tr.depth[10], 10.0);
    EXPECT_DOUBLE_EQ(tr.depth[static_cast<std::size_t>(c.points - 1)], c.points == 12 ? 10.3 : 10.0);
    // The maximum moment entry lies where the shear vanishes (20 halvings of
    // a metre leave about 1e-6 m).
    EXPECT_NEAR(tr.shear[static_cast<std::size_t>(c.points)], 0.0, 1e-3);
  }
}

// A short free pile (beta 0.56 1/m, beta L 1.7 to 2.8) keeps the sign of
// its moment down to the toe, where the tip condition takes it to
// nothing: the first zero point is the toe, whether the toe is a point of
// the metre-by-metre trace (a whole number of metres deep) or one of its
// own.
TEST(TransferMatrixTrace, ShortFreePileHasItsFirstZeroAtTheToe) {
  for (const double length : {3.0, 4.0, 5.0, 4.5}) {
    for (const double m0 : {100.0, 200.0, 300.0}) {
      set_wall({{40, 20000}}, length);
      ColumnSolution& col = solve_column(50000, m0, 80);
      StateTrace tr;
      nemrat::trace_pile_states(col, tr);
      EXPECT_NEAR(nemrat::find_first_zero_point(col, tr), length, 1e-3) << length << " m, M0 " << m0;
    }
  }
}

TEST(TransferMatrixTrace, FailuresEndTheRun) {
  // An embedded length beyond the 45 entries of the trace.
  set_wall({{80, 30000}}, 44.0);
  EXPECT_NE(fatal_text([] {
              ColumnSolution& col = solve_column(50000, 200, 80);
              StateTrace tr;
              nemrat::trace_pile_states(col, tr);
            }).find("出力点の数が上限(45)"),
            std::string::npos);
  // No load: the shear never changes sign (58).
  set_wall({{30, 30000}}, 10.0);
  EXPECT_NE(fatal_text([] {
              ColumnSolution& col = solve_column(50000, 0, 0);
              StateTrace tr;
              nemrat::trace_pile_states(col, tr);
            }).find("杭の中間部に最大モーメントが存在しません"),
            std::string::npos);
  // A depth beyond the toe (59).
  set_wall({{30, 30000}}, 10.0);
  EXPECT_NE(fatal_text([] { nemrat::find_state_at_depth(solve_column(50000, 200, 80), 10.5); })
                .find("杭の全長を越えても該当する深さが求まりません"),
            std::string::npos);
}

// A layer of no thickness at the virtual seabed (external forces whose
// levels meet there) makes an element of no length: the states in it are
// those at its top, never a division by its zero length.
TEST(TransferMatrixTrace, ElementOfNoLengthTakesTheStateAtItsTop) {
  set_wall({{0.0, 1000}, {8.0, 30000}}, 8.0);
  ColumnSolution& col = solve_column(50000, 200, 80);
  ASSERT_EQ(col.elements.count, 2);
  ASSERT_EQ(col.elements.length[0], 0.0);
  const nemrat::StateVector top = nemrat::find_state_at_depth(col, 0.0);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(top[k], col.states[0][k]) << k;
  StateTrace tr;
  nemrat::trace_pile_states(col, tr);
  for (int i = 0; i < tr.point_count; ++i) EXPECT_TRUE(std::isfinite(tr.moment[static_cast<std::size_t>(i)])) << i;
}

// Method 4 on a uniform layer of ks = 2000 (p = ks sqrt(y), y in m): the
// iteration settles, and from a pitch of 0.25 m down to 0.0625 m the
// maximum moment, its depth, y0 and theta0 move by less than 1 %. (The
// spring of an element is taken at its middle and the maximum lies about
// 0.3 m deep, so a pitch of 0.5 m is 3 % off in y0; the iteration stops
// when y0 moves by less than 0.1 mm, under 1 % of the 12 mm here.)
TEST(TransferMatrixNonlinear, SettlesAndDoesNotDependOnThePitch) {
  const double ei = 30000, p = 60, m0 = 240;
  struct Result {
    double moment, depth, y0, theta0;
  };
  std::vector<Result> results;
  for (double pitch : {0.25, 0.125, 0.0625}) {
    set_wall({{40, 2000}}, 20.0, 1, pitch);
    ColumnSolution& col = solve_column(ei, m0, p, true);
    StateTrace tr;
    const nemrat::MaximumMoment mm = nemrat::trace_pile_states(col, tr);
    results.push_back({mm.moment, mm.depth, tr.displacement[0], tr.slope[0]});
    EXPECT_GT(tr.displacement[0], 0.0);
  }
  for (std::size_t k = 1; k < results.size(); ++k) {
    EXPECT_NEAR(results[k].moment / results[0].moment, 1.0, 0.01);
    EXPECT_NEAR(results[k].depth / results[0].depth, 1.0, 0.01);
    EXPECT_NEAR(results[k].y0 / results[0].y0, 1.0, 0.01);
    EXPECT_NEAR(results[k].theta0 / results[0].theta0, 1.0, 0.01);
  }
  // The dead tail of the pile stays dead down to the free toe (the secant
  // springs there are very stiff).
  const nemrat::ColumnSolution& last = nemrat::matrix_part.columns[0];
  EXPECT_NEAR(last.states.back()[2], 0.0, 1e-9 * m0);
  EXPECT_NEAR(last.states.back()[3], 0.0, 1e-9 * m0);
  StateTrace tail;
  nemrat::trace_pile_states(last, tail);
  for (int i = 10; i < tail.point_count; ++i) EXPECT_LT(std::fabs(tail.moment[static_cast<std::size_t>(i)]), 1e-3 * m0) << i;
  // The secant springs hold the last update: ks / sqrt(|y|) at an element
  // middle, which is stiffer than ks wherever |y| < 1 m.
  const ColumnSolution& col = nemrat::matrix_part.columns[0];
  EXPECT_GT(col.elements.beta[0], std::pow(2000 / (4 * ei), 0.25));
}

TEST(TransferMatrixNonlinear, ZeroPitchIsRefused) {
  set_wall({{40, 2000}}, 20.0, 1, 0.0);
  EXPECT_NE(fatal_text([] { nemrat::alloc_matrix_memory(2, 0); }).find("分割ピッチが0.0以下"), std::string::npos);
}

TEST(TransferMatrixPart, EncodesTheFileLayout) {
  // Three counts, nine doubles, then per column count, two doubles, five
  // arrays of count doubles and a trace of 1808 bytes.
  set_wall({{2.5, 1000}, {2.0, 2000}, {30, 3000}}, 6.0);
  nemrat::alloc_matrix_memory(1, 0);
  nemrat::divide_pile(0, 1e4, false, nemrat::matrix_part.columns[0].elements);
  const std::string bytes = nemrat::encode_matrix_part();
  EXPECT_EQ(bytes.size(), 12u + 72 + (4 + 16 + 5 * 3 * 8 + 1808) + 2 * (4 + 16 + 1808));
}

}  // namespace
