// Goda and Hiroi/Kuroda wave pressures of a case, with the crest and the
// lower levels inserted as the driver does. Expected numbers are the
// published worked cases of the wave-pressure method, or the hand
// calculations written beside them (half-even rounding at every step).
#include <gtest/gtest.h>

#include <vector>

#include "englib/frame.h"
#include "huvrax/formulas.h"
#include "huvrax_test_util.h"

using namespace huvraxtest;
using huvrax::WaveCase;

namespace {

struct RowValues {
  double level, p_top, p_bottom;
};

void expect_rows(const WaveCase& c, const std::vector<RowValues>& rows) {
  ASSERT_EQ(c.pressure_row_count + 1, static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(c.rows[i].level, rows[i].level, 1e-9);
    EXPECT_NEAR(c.rows[i].p_top, rows[i].p_top, 1e-9);
    EXPECT_NEAR(c.rows[i].p_bottom, rows[i].p_bottom, 1e-9);
  }
}

}  // namespace

TEST(Goda, WorkedCaseCoefficientsRowsAndPieces) {
  const WaveCase c = run_wave_case(goda_worked_input(), 5.0);
  EXPECT_DOUBLE_EQ(c.common.design_wave_height, 5.4);
  EXPECT_DOUBLE_EQ(c.goda.hb, 14.0);
  EXPECT_DOUBLE_EQ(c.goda.eta_star, 8.1);
  EXPECT_DOUBLE_EQ(c.goda.alpha1, 0.772);
  EXPECT_DOUBLE_EQ(c.goda.alpha2_first, 0.028);
  EXPECT_DOUBLE_EQ(c.goda.alpha2_second, 3.704);
  EXPECT_DOUBLE_EQ(c.goda.alpha2, 0.028);
  EXPECT_EQ(c.goda.alpha2_choice, 0);
  EXPECT_DOUBLE_EQ(c.goda.alpha3, 0.731);
  EXPECT_DOUBLE_EQ(c.goda.p1, 43.651);
  EXPECT_DOUBLE_EQ(c.goda.p2, 29.544);
  EXPECT_DOUBLE_EQ(c.goda.p3, 31.909);
  expect_rows(c, {{10.1, 0, 27.484}, {5.0, 27.484, 43.651}, {2.0, 43.651, 31.909},
                  {-8.0, 31.909, 29.544}, {-10.0, 29.544, 29.544}});
  EXPECT_NEAR(c.rows[0].thickness, 5.1, 1e-9);
  EXPECT_NEAR(c.rows[1].thickness, 3.0, 1e-9);
  EXPECT_EQ(c.crest_row, 1);
  EXPECT_EQ(c.lower_row, 3);
  EXPECT_EQ(c.first_pressure_row, 1);
  // Rows 1 and 2 are trapezoids: two triangles each; 65.4765 rounds to even.
  ASSERT_EQ(c.force_count, 4);
  const double forces[] = {41.226, 65.476, 218.255, 159.545};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(c.forces[i].force, forces[i]) << i;
}

// An independent vertical wall: h = d = h' = 10 m below the still water
// level (0.0), crest 3 m above it, Hmax = 5.4 m given, beta = 0, hb = 10.3 m,
// L = 81.73 m (T = 9 s). Textbook values with 4 pi and w0 = 10.1: alpha1
// 0.8400, alpha2 0.0028, alpha3 0.7631, eta* 8.100, p1 45.97, p2 35.08,
// p3 35.08. With the system's constants (12.56, 6.28, 1.03 x 9.81) and
// 3-decimal rounding at each step:
//   a = 12.56 x 10 / 81.73 = 1.53677, sinh a = 2.21723, alpha1 = 0.6 +
//   0.5 (0.69310)^2 = 0.84020 -> 0.840
//   alpha2 = min((0.3 / 3 / 10.3)(0.54)^2 = 0.002831, 2 x 10 / 5.4) -> 0.003
//   cosh(6.28 x 10 / 81.73) = 1.31002, alpha3 = 1 - (1 - 1 / 1.31002) =
//   0.76335 -> 0.763
//   p1 = 0.5 x 2 x (0.840 + 0.003) x 10.1043 x 5.4 = 45.99679 -> 45.997
//   p2 = 45.997 / 1.31002 = 35.1117 -> 35.112; p3 = 0.763 x 45.997 =
//   35.0957 -> 35.096
// Rows 8.1 (0 .. p1), 0.0 (p1 .. p3), terminal -10.0 (h = h'); the crest
// 3.0 splits the top row at 45.997 x 5.1 / 8.1 = 28.96107 -> 28.961.
// Pieces (seabed -10): 0.5 x 28.961 x 3 = 43.4415 -> 43.442 (arm 12),
// 0.5 x 45.997 x 3 = 68.9955 -> 68.996 (arm 11), 0.5 x 45.997 x 10 =
// 229.985 (arm 10 - 3.333 = 6.667), 0.5 x 35.096 x 10 = 175.48 (arm 3.333);
// moments 521.304, 758.956, 1533.310, 584.875; totals 517.903 and 3398.445,
// action height 6.56194 -> 6.562.
TEST(Goda, IndependentVerticalWallByHand) {
  englib::CalInput in = goda_worked_input();
  in.joken.hwl = 0.0;
  in.wlvl.front_ground_level = -10.0;
  in.wlvl.pressure_lower_limit = -10.0;
  in.wlvl.mound_top = -10.0;
  in.wlvl.breaking_depth[kHwl] = -10.3;
  auto& w = in.tide_wave[kHwl];
  w.breaking = 2;
  w.max_height = 5.4;
  w.period = 9.0;
  w.wave_length = 81.73;
  const WaveCase c = run_wave_case(in, 3.0);
  EXPECT_DOUBLE_EQ(c.goda.eta_star, 8.1);
  EXPECT_DOUBLE_EQ(c.goda.alpha1, 0.840);
  EXPECT_DOUBLE_EQ(c.goda.alpha2, 0.003);
  EXPECT_DOUBLE_EQ(c.goda.alpha3, 0.763);
  EXPECT_DOUBLE_EQ(c.goda.p1, 45.997);
  EXPECT_DOUBLE_EQ(c.goda.p2, 35.112);
  EXPECT_DOUBLE_EQ(c.goda.p3, 35.096);
  expect_rows(c, {{8.1, 0, 28.961}, {3.0, 28.961, 45.997}, {0.0, 45.997, 35.096}, {-10.0, 0, 0}});
  ASSERT_EQ(c.force_count, 4);
  const double forces[] = {43.442, 68.996, 229.985, 175.48};
  const double moments[] = {521.304, 758.956, 1533.310, 584.875};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(c.forces[i].force, forces[i]) << i;
    EXPECT_DOUBLE_EQ(c.forces[i].moment, moments[i]) << i;
  }
  EXPECT_NEAR(c.resultant.total_force, 517.903, 1e-9);
  EXPECT_NEAR(c.resultant.total_moment, 3398.445, 1e-9);
  EXPECT_DOUBLE_EQ(c.resultant.action_height, 6.562);
}

TEST(Goda, EdgesOfThePreparationAndTheRows) {
  {  // Hmax affected by breaking is taken as given, not rounded.
    englib::CalInput in = goda_worked_input();
    in.tide_wave[kHwl].breaking = 2;
    in.tide_wave[kHwl].max_height = 5.4321;
    EXPECT_DOUBLE_EQ(run_wave_case(in, 5.0).common.design_wave_height, 5.4321);
  }
  {  // A crest above eta* gives a zero row 0; the pressure starts at row 1
     // (from 0 at eta*), so the first row with a positive top is row 2.
    const WaveCase c = run_wave_case(goda_worked_input(), 12.0);
    EXPECT_NEAR(c.rows[0].level, 12.0, 1e-9);
    EXPECT_NEAR(c.rows[0].thickness, 1.9, 1e-9);
    EXPECT_EQ(c.rows[0].p_top, 0.0);
    EXPECT_EQ(c.rows[0].p_bottom, 0.0);
    EXPECT_EQ(c.rows[1].p_top, 0.0);
    EXPECT_DOUBLE_EQ(c.rows[1].p_bottom, 43.651);
    EXPECT_EQ(c.crest_row, 0);
    EXPECT_EQ(c.first_pressure_row, 2);
  }
  {  // h and h' within 0.001: the rows end at h' with zero pressures.
    englib::CalInput in = goda_worked_input();
    in.wlvl.front_ground_level = -8.0005;
    const WaveCase c = run_wave_case(in, 5.0);
    EXPECT_EQ(c.pressure_row_count, 3);
    EXPECT_NEAR(c.rows[3].level, -8.0, 1e-9);
    EXPECT_EQ(c.rows[3].p_top, 0.0);
  }
}

TEST(Goda, HbAtOrAboveTheStillWaterLevelStops) {
  englib::CalInput in = goda_worked_input();
  in.wlvl.breaking_depth[kHwl] = 2.0;
  EXPECT_THROW(run_wave_case(in, 5.0), englib::BatchExit);
}

// The published Hiroi/Kuroda cases (w = 10.1, still water 2.0, port
// standard), rows after every insertion of the driver.
TEST(HiroiKuroda, StandingWaveRaisedToTheHiroiPressureInTheBand) {
  const WaveCase c = run_wave_case(kuroda_standing_input(), 5.0);
  EXPECT_EQ(c.kuroda.breaking_wave, 0);
  EXPECT_DOUBLE_EQ(c.kuroda.formula_depth, 12.0);
  EXPECT_DOUBLE_EQ(c.kuroda.hiroi_pressure, 75.75);
  EXPECT_DOUBLE_EQ(c.kuroda.standing_p1, 53.675);
  EXPECT_DOUBLE_EQ(c.kuroda.standing_p2, 34.18);
  EXPECT_DOUBLE_EQ(c.kuroda.mean_level_rise, 1.333);
  expect_rows(c, {{8.333, 0, 28.248}, {5.0, 28.248, 32.486}, {4.5, 75.75, 75.75},
                  {2.0, 75.75, 75.75}, {-0.5, 49.614, 37.429}, {-8.0, 37.429, 34.18},
                  {-10.0, 34.18, 34.18}});
  EXPECT_EQ(c.crest_row, 1);
  EXPECT_EQ(c.lower_row, 5);
}

TEST(HiroiKuroda, ObliqueStandingWaveStaysBelowTheProfile) {
  englib::CalInput in = kuroda_standing_input();
  in.tide_wave[kHwl].incident_angle = 60.0;
  const WaveCase c = run_wave_case(in, 5.0);
  EXPECT_EQ(c.kuroda.oblique_incidence, 1);
  EXPECT_DOUBLE_EQ(c.kuroda.hiroi_pressure, 18.938);
  expect_rows(c, {{8.333, 0, 28.248}, {5.0, 28.248, 32.486}, {4.5, 32.486, 53.675},
                  {2.0, 53.675, 49.614}, {-0.5, 49.614, 37.429}, {-8.0, 37.429, 34.18},
                  {-10.0, 34.18, 34.18}});
}

// The crest goes in after the band: a crest inside the band (3.0, between
// T + H/2 = 4.5 and T) splits a row that already carries pb at both ends.
// Inserted before the band it would leave the row 3.0 .. 2.0 at the profile
// pressure 53.675 x (8.333 - 3.0) / 6.333 = 45.200 on top.
TEST(HiroiKuroda, CrestInsideTheBandTakesTheHiroiPressure) {
  const WaveCase c = run_wave_case(kuroda_standing_input(), 3.0);
  expect_rows(c, {{8.333, 0, 32.486}, {4.5, 75.75, 75.75}, {3.0, 75.75, 75.75},
                  {2.0, 75.75, 75.75}, {-0.5, 49.614, 37.429}, {-8.0, 37.429, 34.18},
                  {-10.0, 34.18, 34.18}});
  EXPECT_EQ(c.crest_row, 2);
}

TEST(HiroiKuroda, BreakingWaveWithAndWithoutDissipatingWorks) {
  {
    const WaveCase c = run_wave_case(kuroda_breaking_input(), 5.0);
    EXPECT_EQ(c.kuroda.breaking_wave, 1);  // 2 x 4.0 > 6.0
    EXPECT_DOUBLE_EQ(c.kuroda.hiroi_pressure, 56.812);  // 1.5 x 10.1 x 5 x 0.75 = 56.8125
    const double pb = 56.812;
    expect_rows(c, {{8.25, pb, pb}, {5.0, pb, pb}, {2.0, pb, pb}, {-4.0, pb, pb}, {-5.0, pb, pb}});
  }
  {
    englib::CalInput in = kuroda_breaking_input();
    in.wavsw.dissipating_works = 1;
    const WaveCase c = run_wave_case(in, 9.0);
    EXPECT_DOUBLE_EQ(c.kuroda.hiroi_pressure, 43.734);  // 10.1 x 5 x cos 30
    const double pb = 43.734;
    expect_rows(c, {{9.0, 0, 0}, {7.0, pb, pb}, {2.0, pb, pb}, {-4.0, pb, pb}, {-5.0, pb, pb}});
  }
}

TEST(HiroiKuroda, FishingPortStandardCountsTheLimitsThemselves) {
  // 2 H1/3 equal to the depth at d, and beta = 45: breaking and oblique
  // under the fishing-port standard, neither under the port standard.
  for (int standard : {1, 2}) {
    SCOPED_TRACE(standard);
    englib::CalInput in = kuroda_breaking_input();
    in.swdat.design_standard = standard;
    in.tide_wave[kHwl].significant_height = 3.0;  // 2 x 3.0 = 6.0 = depth at d
    in.tide_wave[kHwl].incident_angle = 45.0;
    WaveCase c;
    huvrax::set_wave_conditions(in, kHwl, huvrax::kFormulaKuroda, 1.0, 0, c);
    EXPECT_EQ(c.kuroda.breaking_wave, standard == 2 ? 1 : 0);
    EXPECT_EQ(c.kuroda.oblique_incidence, standard == 2 ? 1 : 0);
  }
}

// beta = 35 degrees puts pb between the profile at T - H/2 and p1, so both
// lines of the profile cross it inside the band (hand calculation):
//   pb = 1.5 x 10.1 x 5 x cos^2 35 = 50.82901 -> 50.829
//   upper crossing: T + (53.675 - 50.829) x 6.333 / 53.675 = 2 + 0.336;
//   there the row 4.5 .. 2.0 (32.486 .. 53.675) gives 32.486 + 2.164 / 2.5
//   x 21.189 = 50.827; row 4.5 then starts at pb
//   lower crossing: T - (53.675 - 50.829) x 12 / 19.495 = 2 - 1.752 =
//   0.248; the row 2.0 .. -0.5 (53.675 .. 49.614) gives 53.675 - 1.752 /
//   2.5 x 4.061 = 50.829; the row from 0.248 to -0.5 ends at pb
//   pb < p1: the still water level keeps the profile's 53.675.
TEST(HiroiKuroda, BandEndsWhereTheProfileReachesTheHiroiPressure) {
  englib::CalInput in = kuroda_standing_input();
  in.tide_wave[kHwl].incident_angle = 35.0;
  const WaveCase c = run_wave_case(in, 5.0);
  EXPECT_DOUBLE_EQ(c.kuroda.hiroi_pressure, 50.829);
  expect_rows(c, {{8.333, 0, 28.248}, {5.0, 28.248, 32.486}, {4.5, 50.829, 50.827},
                  {2.336, 50.827, 53.675}, {2.0, 53.675, 50.829}, {0.248, 50.829, 50.829},
                  {-0.5, 49.614, 37.429}, {-8.0, 37.429, 34.18}, {-10.0, 34.18, 34.18}});
}
