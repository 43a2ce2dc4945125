// The uniform surcharges of the land layers and the collapse angles of their
// wedges, on whole cases built from small inputs:
//   quay_clay.dat         straight ground, given surcharges 10 / 5
//   embankment_strip.dat  two embankment rows from the wall and a strip load
//   strip_unsettled.dat   a strip load on clay whose variable conversion swings
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "englib/calinput.h"
#include "grulen/case.h"
#include "grulen/checks.h"
#include "grulen/surcharge.h"
#include "grulen_test_util.h"

using namespace grulen;

namespace {

using Fixture = testutil::CaseFixture;
using testutil::read_case_fixture;

const ActiveLayerRow& land_row(const Fixture& f, int i) { return f.state.tables.active_layer_rows.rows[i]; }
const PassiveLayerRow& sea_row(const Fixture& f, int i) { return f.state.tables.passive_layer_rows.rows[i]; }

kolbex::SurchargeChoiceReply never_asked(const kolbex::SurchargeChoiceRequest& r) {
  ADD_FAILURE() << "the user was asked at " << r.level;
  return {};
}

// One case as the driver runs it up to this step; the surcharge part of the
// print records is emptied once per situation, before its first kind.
void run_case(Fixture& f, int s, int k, const SurchargeChooser& ask = never_asked) {
  if (k == 0) {
    clear_print_record_surcharges(f.state.land_print);
    clear_print_record_surcharges(f.state.sea_print);
  }
  prepare_case(f.in, s, k, f.land_input, f.sea_input, f.land, f.sea, f.state);
  compute_collapse_angles_and_surcharges(f.in, s, k, f.state, ask);
}

double degrees_of(double radians) { return to_degrees(radians); }

}  // namespace

TEST(Surcharge, StraightGroundCarriesTheGivenSurchargeInEveryCase) {
  auto f = read_case_fixture("quay_clay.dat", [](englib::CalInput& in) { in.add3.sea_surcharge = {3.0, 2.0}; });
  // Land: given 10 (persistent) and 5 (variable); sea: 3 and 2. Surcharge
  // factors: 1.2 persistent (kbbn0), 1.0 variable (kbbn1); characteristic
  // cases 1.0.
  struct Case {
    int s, k;
    double land, sea, factor;
  };
  for (const Case& c : {Case{0, 0, 10.0, 3.0, 1.0}, Case{0, 1, 10.0, 3.0, 1.2}, Case{1, 0, 5.0, 2.0, 1.0},
                        Case{1, 1, 5.0, 2.0, 1.0}}) {
    SCOPED_TRACE(testing::Message() << "case " << c.s << c.k);
    run_case(*f, c.s, c.k);
    const CaseRows& rows = f->state.tables.rows;
    const int land_count = f->state.tables.active_layer_rows.count;
    ASSERT_EQ(rows.ground_top_row, 1);
    EXPECT_EQ(f->state.land_print.surcharge_count, land_count - 2);
    for (int L = rows.ground_top_row, r = 0; L < land_count - 1; ++L, ++r) {
      EXPECT_DOUBLE_EQ(land_row(*f, L).surcharge[0], c.land * c.factor);
      EXPECT_DOUBLE_EQ(land_row(*f, L).surcharge[1], c.land * c.factor);
      EXPECT_DOUBLE_EQ(f->state.land_print.surcharge_unfactored[r][1], c.land);
      EXPECT_DOUBLE_EQ(f->state.land_print.surcharge_factored[r][1], c.land * c.factor);
      EXPECT_EQ(land_row(*f, L).embankment_weight, (Pair{0.0, 0.0}));  // no wedge on a straight ground
    }
    const int sea_count = f->state.tables.passive_layer_rows.count;
    EXPECT_EQ(f->state.sea_print.surcharge_count, sea_count - 1);
    for (int L = rows.passive_dl_row; L < sea_count - 1; ++L) {
      EXPECT_DOUBLE_EQ(sea_row(*f, L).surcharge[0], c.sea * c.factor);
    }
    if (c.s == 0) {
      EXPECT_EQ(land_row(*f, 1).layer_wedge_angle, 0.0);
    } else {
      // Variable situation: kh 0.12 above R.W.L. (air value), below it
      // gamma_sat / (gamma_sat - 10) kh = 20 / 10 x 0.12 = 0.24 (sand) on
      // both sides; theta = atan 0.12 = 6.84 -> 6.8 degrees.
      EXPECT_EQ(land_row(*f, 1).seismic_coefficient_kind, (std::array<int, 2>{1, 1}));
      EXPECT_DOUBLE_EQ(land_row(*f, 1).seismic_coefficient[0], 0.12);
      EXPECT_NEAR(degrees_of(land_row(*f, 1).seismic_angle[0]), 6.8, 1e-9);
      EXPECT_DOUBLE_EQ(land_row(*f, 2).seismic_coefficient[0], 0.24);
      EXPECT_DOUBLE_EQ(sea_row(*f, rows.passive_dl_row).seismic_coefficient[0], 0.24);
      // Sand phi 30, delta 15, theta 6.8 degrees: the collapse angle to 0.1
      // degree (the pressures' rounding) and the wedge angle to the second.
      EXPECT_NEAR(degrees_of(land_row(*f, 1).collapse_angle_top) * 10.0,
                  std::round(degrees_of(land_row(*f, 1).collapse_angle_top) * 10.0), 1e-9);
      EXPECT_NEAR(degrees_of(land_row(*f, 1).layer_wedge_angle) * 3600.0,
                  std::round(degrees_of(land_row(*f, 1).layer_wedge_angle) * 3600.0), 1e-6);
    }
  }
}

// Rows: 999.99 (embankment, 20 kN/m3), 4.0 (embankment, 18), 3.0 ground top
// (clay, 45 degrees), 1.2 (R.W.L., clay), -2.0 sand, -8.0 sand, -20.0.
// Ground surface: (0, 3) at the wall up to (0, 5), level 5 beyond; the
// strip of 20 kN/m2 (variable 10) from x 0 to x 1.
//
// Layer 3.0 .. 1.2 (row 2), wedge at 45 degrees: X = 1.8, the face goes on
// through the embankment and meets level 5 at x 3.8. Embankment pieces:
// 4.0 .. 3.0 a trapezoid 1.8 / 2.8 wide, 2.3 m2 x 18 = 41.4; 5.0 .. 4.0
// 2.8 / 3.8 wide, 3.3 m2 x 20 = 66.0; W = 107.4. Q = 20 x 1 = 20.
//   w = (107.4 + 20) / 1.8 = 70.7778; variable (107.4 + 10) / 1.8 = 65.2222.
// Layer 1.2 .. -2.0 (row 3): X = 5.0, hit x 7.0; pieces 5 / 6 wide, 5.5 m2
// x 18 = 99; 6 / 7 wide, 6.5 m2 x 20 = 130; W = 229.
//   w = (229 + 20) / 5 = 49.8; variable (229 + 10) / 5 = 47.8.
TEST(Surcharge, StripLoadAndTwoEmbankmentRowsSpreadOverTheWedge) {
  auto f = read_case_fixture("embankment_strip.dat");
  run_case(*f, 0, 0);
  ASSERT_EQ(f->state.tables.rows.ground_top_row, 2);
  const ActiveLayerRow& first = land_row(*f, 2);
  const ActiveLayerRow& second = land_row(*f, 3);
  EXPECT_NEAR(degrees_of(first.layer_wedge_angle), 45.0, 1e-9);
  EXPECT_NEAR(degrees_of(first.collapse_angle_bottom), 45.0, 1e-9);
  EXPECT_NEAR(degrees_of(land_row(*f, 2).wedge_angle[3]), 45.0, 1e-9);  // layer 3's wedge inside row 2

  EXPECT_DOUBLE_EQ(first.surcharge[0], 20.0);  // the strip at the wall
  EXPECT_NEAR(first.wedge_width[1], 1.8, 1e-9);
  EXPECT_NEAR(first.embankment_weight[1], 107.4, 1e-9);
  EXPECT_NEAR(first.surcharge_load[1], 20.0, 1e-9);
  EXPECT_NEAR(first.surface_hit_x[1], 3.8, 1e-9);
  EXPECT_NEAR(first.surface_hit_level[1], 5.0, 1e-9);
  EXPECT_NEAR(first.surcharge[1], 127.4 / 1.8, 1e-9);

  // The next layer's top is this layer's bottom, with all its values.
  EXPECT_EQ(second.surcharge[0], first.surcharge[1]);
  EXPECT_EQ(second.embankment_weight[0], first.embankment_weight[1]);
  EXPECT_EQ(second.surface_hit_x[0], first.surface_hit_x[1]);
  EXPECT_NEAR(second.wedge_width[1], 5.0, 1e-9);
  EXPECT_NEAR(second.embankment_weight[1], 229.0, 1e-9);
  EXPECT_NEAR(second.surface_hit_x[1], 7.0, 1e-9);
  EXPECT_NEAR(second.surcharge[1], 49.8, 1e-9);

  // The design pass takes the unfactored values back and applies 1.2.
  run_case(*f, 0, 1);
  EXPECT_NEAR(land_row(*f, 2).surcharge[1], 127.4 / 1.8 * 1.2, 1e-9);
  EXPECT_DOUBLE_EQ(f->state.land_print.surcharge_factored[0][1], 84.93);  // 84.9333
  EXPECT_DOUBLE_EQ(f->state.land_print.surcharge_factored[1][1], 59.76);  // 49.8 x 1.2
  EXPECT_NEAR(f->state.land_print.surcharge_unfactored[1][1], 49.8, 1e-9);

  // Variable situation: with formula 2 only the clay angle is the given 45
  // degrees, so the iteration settles at once on the variable strip.
  run_case(*f, 1, 0);
  EXPECT_NEAR(land_row(*f, 2).surcharge[1], 117.4 / 1.8, 1e-9);
  EXPECT_NEAR(land_row(*f, 3).surcharge[1], 47.8, 1e-9);
  EXPECT_DOUBLE_EQ(land_row(*f, 2).surcharge[0], 10.0);
  EXPECT_EQ(land_row(*f, 2).wedge_angle_case, 3);  // both end angles computed
}

// Without embankment rows (strip_unsettled.dat, persistent): the clay
// layer 3.0 .. 1.2 at 45 degrees has X = 1.8, its face meets the ground at
// (1.8, 3.0), no embankment weight; the strip of 150 from x 0 to 2 covers the
// whole width: Q = 150 x 1.8 = 270, w = 270 / 1.8 = 150.
TEST(Surcharge, WithoutEmbankmentTheWedgeEndsAtTheGroundTop) {
  auto f = read_case_fixture("strip_unsettled.dat");
  run_case(*f, 0, 0);
  ASSERT_EQ(f->state.tables.rows.ground_top_row, 1);
  const ActiveLayerRow& row = land_row(*f, 1);
  EXPECT_NEAR(row.surface_hit_x[1], 1.8, 1e-9);
  EXPECT_NEAR(row.surface_hit_level[1], 3.0, 1e-9);
  EXPECT_EQ(row.embankment_weight[1], 0.0);
  EXPECT_NEAR(row.surcharge_load[1], 270.0, 1e-9);
  EXPECT_NEAR(row.surcharge[1], 150.0, 1e-9);
}

// Surcharge at the seabed for all layers: DL -5 splits the sand at -2 .. -8;
// the last layer above DL (row 4, -2 .. -5, sand phi 30, delta 15) gives its
// bottom value to every layer, at both ends.
// Sand collapse angle: v = sin 45 cos 15 / sin 30 = 1.366025, zeta =
// atan(1 / (sqrt v / cos 45 - 1)) = 56.8598 -> 56 deg 51' 35", tan = 1.531642.
// X = 8 / 1.531642 = 5.22315; the face meets levels 4 and 5 at 5.87605 and
// 6.52894: W = 18 (5.22315 + 5.87605) / 2 + 20 (5.87605 + 6.52894) / 2 =
// 223.9426; Q = 20: w = 243.9426 / 5.22315 = 46.7041.
TEST(Surcharge, SeabedSurchargeHoldsForEveryLayer) {
  auto f = read_case_fixture("embankment_strip.dat", [](englib::CalInput& in) { in.swdat.surcharge_method = 1; });
  run_case(*f, 0, 0);
  const CaseRows& rows = f->state.tables.rows;
  ASSERT_EQ(rows.active_dl_row, 5);
  const int land_count = f->state.tables.active_layer_rows.count;
  for (int L = rows.ground_top_row; L < land_count - 1; ++L) {
    SCOPED_TRACE(L);
    for (int e = 0; e < 2; ++e) {
      EXPECT_NEAR(land_row(*f, L).surcharge[e], 46.7041, 1e-4);
      EXPECT_NEAR(land_row(*f, L).wedge_width[e], 5.22315, 1e-5);
      EXPECT_NEAR(land_row(*f, L).embankment_weight[e], 223.9426, 1e-4);
      EXPECT_NEAR(land_row(*f, L).surface_hit_x[e], 6.52894, 1e-5);
    }
  }
}

// Variable situation of strip_unsettled.dat, layer 3.0 .. 1.2 (clay c 10,
// 16 kN/m3, above R.W.L.: theta = atan 0.12; standard formula, negative
// roots kept, default angle 10 degrees); strip 150 x 2 = 300 kN/m.
//   top:    tan^2 zeta = 1 - 0.12 (0 + 2g) / 20 = 1 - 0.012 g
//   bottom: tan^2 zeta = 1 - 0.12 (28.8 + 2g) / 20 = 0.8272 - 0.012 g
// g above 83.3: both roots negative, 10 degrees, X = 1.8 / tan 10 = 10.2081,
//   w = 300 / 10.2081 = 29.3878;
// g = 29.3878: 38.8194 and 34.5619 degrees (to the second), mean 36.6907,
//   X = 1.8 / tan 36.6907 = 2.41570, w = 300 / 2.41570 = 124.1874;
// so the trial swings between the two for good.
constexpr double kLargest = 124.1874;
constexpr double kSmallest = 29.3878;

TEST(Surcharge, UnsettledLayersTakeTheChosenValue) {
  struct Case {
    const char* what;
    int choice, all;
    std::size_t asked;   // layers 1.2 and -2.0 do not settle
    double first_bottom;
    double first_angle;  // degrees, the wedge angle that gave the value
  };
  const Case cases[] = {
      {"largest", 1, 0, 2, kLargest, 36.6907},
      {"smallest", 2, 0, 2, kSmallest, 10.0},
      {"largest for all", 1, 1, 1, kLargest, 36.6907},
      {"smallest for all", 2, 1, 1, kSmallest, 10.0},
  };
  double second_bottom[3] = {0, 0, 0};  // by choice, from the runs that asked at layer 2
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = read_case_fixture("strip_unsettled.dat");
    std::vector<kolbex::SurchargeChoiceRequest> requests;
    auto ask = [&](const kolbex::SurchargeChoiceRequest& r) {
      requests.push_back(r);
      kolbex::SurchargeChoiceReply reply;
      reply.choice = c.choice;
      reply.apply_all = c.all;
      return reply;
    };
    testing::internal::CaptureStderr();
    run_case(*f, 1, 0, ask);
    const std::string err = testing::internal::GetCapturedStderr();

    ASSERT_EQ(requests.size(), c.asked);
    EXPECT_DOUBLE_EQ(requests[0].level, 1.2);
    EXPECT_NEAR(requests[0].largest, kLargest, 1e-3);
    EXPECT_NEAR(requests[0].smallest, kSmallest, 1e-3);
    const ActiveLayerRow& first = land_row(*f, 1);
    EXPECT_NEAR(first.surcharge[1], c.first_bottom, 1e-3);
    EXPECT_NEAR(degrees_of(first.wedge_angle[1]), c.first_angle, 1e-4);
    EXPECT_EQ(land_row(*f, 2).surcharge[0], first.surcharge[1]);

    // The first attempt's message is shown for every layer that could still
    // ask, not once the answer holds for all.
    const std::string message = "error: (ERROR)-上載荷重の換算で崩壊角の変動が大きいため収束できません.\n";
    EXPECT_EQ(testutil::count_of(err, message), c.all ? 1u : 3u) << err;

    if (c.asked == 2) {
      EXPECT_DOUBLE_EQ(requests[1].level, -2.0);
      EXPECT_LT(requests[1].smallest, requests[1].largest);
      const double expected = c.choice == 1 ? requests[1].largest : requests[1].smallest;
      EXPECT_DOUBLE_EQ(land_row(*f, 2).surcharge[1], expected);
      second_bottom[c.choice] = expected;
    } else {
      // Unasked, the later layer takes the same choice as when asked.
      EXPECT_DOUBLE_EQ(land_row(*f, 2).surcharge[1], second_bottom[c.choice]);
    }

    // The design pass reuses the values through the print record.
    run_case(*f, 1, 1, never_asked);
    EXPECT_NEAR(land_row(*f, 1).surcharge[1], c.first_bottom, 1e-3);
  }
}

TEST(Surcharge, AnswerForAllHoldsForTheRestOfTheRun) {
  auto f = read_case_fixture("strip_unsettled.dat");
  f->state.surcharge_choice = {true, false};  // "smallest for all" given earlier in the run
  testing::internal::CaptureStderr();
  run_case(*f, 1, 0, never_asked);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_NEAR(land_row(*f, 1).surcharge[1], kSmallest, 1e-3);
}

TEST(Surcharge, CohesiveWedgeAngleFromItsEndAngles) {
  const double e = 0.2;
  struct Case {
    double top, bottom, angle;
    int which;
  };
  for (const Case& c : {Case{-1.0, -0.5, 0.2, 0}, Case{-1.0, 0.6, 0.4, 1}, Case{0.8, -0.1, 0.5, 2},
                        Case{0.8, 0.6, 0.7, 3}, Case{0.0, 0.0, 0.0, 3}}) {
    double angle = -9;
    int which = -9;
    average_collapse_angles(c.top, c.bottom, e, angle, which);
    EXPECT_DOUBLE_EQ(angle, c.angle);
    EXPECT_EQ(which, c.which);
  }
}
