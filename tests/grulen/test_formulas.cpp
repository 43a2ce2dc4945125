// Earth-pressure formulas and plane geometry against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "englib/frame.h"
#include "grulen/formulas.h"
#include "grulen/seismic.h"
#include "grulen_test_util.h"

using namespace grulen;

namespace {

double deg(double d) { return to_radians(d); }

struct SandyCase {
  const char* name;
  double phi, delta, beta, theta;       // degrees
  double active_angle, passive_angle;   // degrees, not rounded (NAN: not checked)
  double ka, kp;                        // horizontal components, 4 decimals (NAN: not checked)
};

// Hand values (textbook Coulomb / Mononobe-Okabe with a vertical wall):
//  30/15 flat: Ka = cos²30 / (cos15 (1 + sqrt(sin45 sin30 / cos15))²) = 0.30142,
//    x cos15 = 0.2911; Kp = cos²30 / (cos15 (1 - sqrt(sin15 sin30 / cos15))²)
//    = 1.93185, x cos15 = 1.8660; active angle atan(1/(sqrt(1.36603)/cos45 - 1))
//    = 56.86, passive atan(1/(sqrt(0.5)/cos15 + tan15)) = 45.0.
//  30/0 flat: Rankine, 45 + 30/2 = 60, 45 - 30/2 = 30, Ka 1/3, Kp 3.
//  30/15 with the ground rising 10 degrees: Ka = 0.75 / (cos15 (1 + sqrt(
//    sin45 sin20 / (cos15 cos10)))²) = 0.34316, x cos15 = 0.3315.
//  30/15 seismic, k' = 0.2 (theta = 11.31): cos²18.69 / (cos11.31 cos26.31
//    (1 + sqrt(sin45 sin18.69 / cos26.31))²) = 0.45203, x cos15 = 0.4366.
const SandyCase kSandyCases[] = {
    {"phi30_delta15_flat", 30, 15, 0, 0, 56.86, 45.0, 0.2911, 1.8660},
    {"phi30_delta0_flat", 30, 0, 0, 0, 60.0, 30.0, 0.3333, 3.0000},
    {"phi30_delta15_slope10", 30, 15, 10, 0, NAN, NAN, 0.3315, NAN},
    {"phi30_delta15_k0.2", 30, 15, 0, 11.309932474020215, NAN, NAN, 0.4366, NAN},
};

}  // namespace

TEST(SandyLayer, CollapseAnglesAndCoefficientsMatchHandValues) {
  for (const SandyCase& c : kSandyCases) {
    SCOPED_TRACE(c.name);
    const double b = deg(c.beta), p = deg(c.phi), d = deg(c.delta), t = deg(c.theta);
    if (!std::isnan(c.active_angle)) {
      EXPECT_NEAR(to_degrees(compute_sandy_collapse_angle(b, p, d, 0, t, kActiveSide)), c.active_angle, 0.005);
      EXPECT_NEAR(to_degrees(compute_sandy_collapse_angle(b, p, d, 0, t, kPassiveSide)), c.passive_angle, 0.005);
    }
    EXPECT_DOUBLE_EQ(compute_active_earth_pressure_coefficient(b, p, d, 0, t), c.ka);
    if (!std::isnan(c.kp)) {
      EXPECT_DOUBLE_EQ(compute_passive_earth_pressure_coefficient(b, p, d, 0, t), c.kp);
    }
  }
}

TEST(SandyLayer, IntensityUsesTheSurchargeAlongTheSlope) {
  // 0.2911 x (50 + 10 cos0 / cos(0 - 10)) = 0.2911 x 60.15427 = 17.511
  EXPECT_DOUBLE_EQ(compute_earth_pressure_intensity(0.2911, 50.0, 10.0, 0.0, 0.0, deg(10)), 17.511);
  // S + w + 2c = 20 + 5 + 2 x 12.5 = 50
  EXPECT_DOUBLE_EQ(compute_passive_cohesive_intensity(20.0, 5.0, 12.5), 50.0);
}

TEST(SandyLayer, NegativeRootAsksAndNoEndsTheProgram) {
  // phi 20 under a slope of 30 degrees: sin(phi - beta) < 0 in both roots.
  // The question names the layer and the angles typed that cause it.
  testing::internal::CaptureStderr();
  EXPECT_THROW(compute_sandy_collapse_angle(deg(30), deg(20), 0, 0, 0, kActiveSide, -2.0), englib::BatchExit);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "waring: 【陸側 土層 -2.000m】\n陸側-直線形状の地表面傾斜角(30.0度)が、この層の内部摩擦角φ(20.0度)を超えています."
            "\n\n砂質土主働崩壊角計算式の√内が負の値になりました．\n\n        "
            "主働崩壊角を0.0として計算を続行しますか？\n");
  // The passive side: the seabed slope as typed (the row holds it negated),
  // with the seismic angle.
  testing::internal::CaptureStderr();
  EXPECT_THROW(compute_passive_earth_pressure_coefficient(deg(-25), deg(30), deg(-15), 0, deg(6.8), -5.0),
               englib::BatchExit);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "waring: 【海側 土層 -5.000m】\n海側の設計海底面傾斜角(25.0度)と地震時合成角θ(6.8度)の和が、この層の"
            "内部摩擦角φ(30.0度)を超えています.\n\n受働土圧係数計算式の√内が負の値になりました．\n\n      "
            "0.0として計算を続行しますか？\n");

  testutil::AnswerAll yes("yes");
  EXPECT_EQ(compute_sandy_collapse_angle(deg(30), deg(20), 0, 0, 0, kActiveSide), 0.0);
  // Ka with the root term 0: cos²20 / cos0 = 0.88302
  EXPECT_DOUBLE_EQ(compute_active_earth_pressure_coefficient(deg(30), deg(20), 0, 0, 0), 0.8830);
}

TEST(SandyLayer, PassiveRootAtOrBeyondOneIsTreatedLikeANegativeRoot) {
  // phi 85, seabed term beta 20, delta 0: v = sin85 sin105 / cos20 = 1.024, so
  // (1 - sqrt v)² would be a wrong or zero divisor.
  testing::internal::CaptureStderr();
  EXPECT_THROW(compute_passive_earth_pressure_coefficient(deg(20), deg(85), 0, 0, 0), englib::BatchExit);
  const std::string question = testing::internal::GetCapturedStderr();
  EXPECT_NE(question.find("この層の内部摩擦角φ(85.0度)、壁面摩擦角δ(0.0度)と海側の設計海底面傾斜角(-20.0度)の組合せでは、"
                          "土圧係数の式が値を持ちません."),
            std::string::npos)
      << question;
  EXPECT_NE(question.find("受働土圧係数計算式の√内が負の値"), std::string::npos);
  testutil::AnswerAll yes("yes");
  // Root term 0: Kp = cos²85 = 0.0075961
  EXPECT_DOUBLE_EQ(compute_passive_earth_pressure_coefficient(deg(20), deg(85), 0, 0, 0), 0.0076);
}

TEST(SandyLayer, PassiveRootWithinRoundingOfOneIsTreatedLikeANegativeRoot) {
  // phi 45, delta -45, level ground: v = sin90 sin45 / cos(-45) = 1 exactly,
  // computed as 0.9999999999999999; (1 - sqrt v)^2 = 1.2e-32 made Kp 4e31.
  testing::internal::CaptureStderr();
  EXPECT_THROW(compute_passive_earth_pressure_coefficient(0, deg(45), deg(-45), 0, 0), englib::BatchExit);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("受働土圧係数計算式の√内が負の値"), std::string::npos);
  testutil::AnswerAll yes("yes");
  // Root term 0: Kp = cos²45 / cos(-45) = 0.70711, horizontal cos(-45) x Kp = 0.5.
  EXPECT_DOUBLE_EQ(compute_passive_earth_pressure_coefficient(0, deg(45), deg(-45), 0, 0), 0.5);
  // A root within 0.2 % below 1 is no better: phi 44.95, delta -44.95 gives
  // v = 2 sin²44.95 = 0.998255, (1 - sqrt v)^2 = 7.6e-7 and Kp near a
  // million; taken like the root 1, the horizontal Kp is cos²44.95 = 0.50087.
  EXPECT_DOUBLE_EQ(compute_passive_earth_pressure_coefficient(0, deg(44.95), deg(-44.95), 0, 0), 0.5009);
  // Well below 1 the formula stands: phi 30, delta -30, v = 2 sin²30 = 0.5,
  // Kp = cos30 / (1 - sqrt 0.5)^2 = 10.0951, horizontal cos30 x Kp = 8.7426.
  EXPECT_DOUBLE_EQ(compute_passive_earth_pressure_coefficient(0, deg(30), deg(-30), 0, 0), 8.7426);
}

TEST(CohesiveLayer, SeismicCollapseAngleAndIntensity) {
  // S 100, w 10, c 50, theta 8.5: v = 1 - tan8.5 x 120 / 100 = 0.820659,
  // zeta = atan(sqrt v) = 42.17, 42.2 to 0.1 degree.
  const double theta = deg(8.5);
  const double zeta = compute_cohesive_collapse_angle_seismic(nullptr, 1, -3.0, 100, 10, 50, theta, 0, 1, 0);
  EXPECT_DOUBLE_EQ(round_angle_degrees(zeta, 1), deg(42.2));
  // f1s with zeta 42.2: 110 sin50.7 / (cos8.5 sin42.2) - 50 / (sin42.2 cos42.2)
  // = 128.131 - 100.480 = 27.651; formula 2 with K2 0.5 gives 55.0.
  double part1 = 0, part2 = 0;
  const double p = compute_cohesive_earth_pressure(1, 3.0, 100, 10, 50, deg(42.2), theta, 0, 0, 0.5, 2, 2,
                                                   1.0, part1, part2);
  EXPECT_DOUBLE_EQ(p, 27.651);
  EXPECT_DOUBLE_EQ(part1, 27.651);
  EXPECT_DOUBLE_EQ(part2, kNotComputed);
  EXPECT_DOUBLE_EQ(compute_cohesive_earth_pressure(1, 3.0, 100, 10, 50, deg(42.2), theta, 0, 0, 0.5, 1, 2,
                                                   1.0, part1, part2),
                   55.0);
}

TEST(CohesiveLayer, CollapseAngleEdgeCases) {
  // theta 0: both formulas give 45 degrees.
  EXPECT_NEAR(to_degrees(compute_cohesive_collapse_angle_seismic(nullptr, 0, 0, 50, 0, 20, 0, 0, 1, 0)), 45.0, 1e-9);
  EXPECT_NEAR(to_degrees(compute_cohesive_collapse_angle_seismic(nullptr, 0, 0, 50, 0, 20, 0, 1, 1, 0)), 45.0, 1e-9);
  // No cohesion: -1 without a box; choice 3 returns the given angle even then.
  EXPECT_EQ(compute_cohesive_collapse_angle_seismic(nullptr, 1, 0, 50, 0, 0, deg(10), 0, 1, 0), -1.0);
  EXPECT_DOUBLE_EQ(compute_cohesive_collapse_angle_seismic(nullptr, 1, 0, 50, 0, 0, deg(10), 0, 3, 35.0), deg(35.0));
}

TEST(CohesiveLayer, NegativeStandardRootIsLoggedOnYes) {
  // theta 20, S 200, c 10: v = 1 - tan20 x 200 / 20 = -2.64.
  testutil::AnswerAll yes("yes");
  std::string log = "-1.000\n";
  const double v = compute_cohesive_collapse_angle_seismic(&log, 1, -4.25, 200, 0, 10, deg(20), 0, 1, 0);
  EXPECT_LT(v, 0.0);
  EXPECT_EQ(log, "-1.000\n-4.250\n");
}

TEST(CohesiveLayer, FormulaChoices) {
  double p1 = 0, p2 = 0;
  // S 50, w 10, c 20, K2 0.5: f1 = 60 - 40 = 20, f2 = 30.
  EXPECT_EQ(compute_cohesive_earth_pressure(0, 0, 50, 10, 20, 0, 0, 0, 0, 0.5, 1, 2, 1, p1, p2), 30.0);
  EXPECT_EQ(p1, 20.0);
  EXPECT_EQ(p2, 30.0);
  EXPECT_EQ(compute_cohesive_earth_pressure(0, 0, 50, 10, 20, 0, 0, 0, 1, 0.5, 1, 2, 1, p1, p2), 20.0);
  EXPECT_EQ(p2, kNotComputed);
  EXPECT_EQ(compute_cohesive_earth_pressure(0, 0, 50, 10, 20, 0, 0, 0, 2, 0.5, 1, 2, 1, p1, p2), 30.0);
  EXPECT_EQ(p1, kNotComputed);
  // Variable situation 10 m or more below DL: the persistent forms by the seismic choice.
  EXPECT_EQ(compute_cohesive_earth_pressure(1, 10.0, 50, 10, 20, 0, 0, 0, 0, 0.5, 2, 2, 1, p1, p2), 20.0);
  // A layer bottom inside the band under DL rule 1 too, with no collapse angle needed.
  EXPECT_EQ(compute_cohesive_earth_pressure(1, 5.0, 50, 10, 20, 0, 0, 1, 0, 0.5, 1, 1, 1, p1, p2), 30.0);
  // Elsewhere the seismic form needs a collapse angle: none ends the program.
  testing::internal::CaptureStderr();
  EXPECT_THROW(compute_cohesive_earth_pressure(1, 5.0, 50, 10, 20, 0, 0, 0, 0, 0.5, 1, 1, 1, p1, p2),
               englib::BatchExit);
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("error: 地震時粘性土の崩壊角が0.0", 0), 0u);
}

TEST(CohesiveLayer, DlRuleReshapesTheIntensityPair) {
  struct Case {
    const char* name;
    int state;
    double z_top, h, p0, p1, p_dl;
    int rule, near, deep;
    double want0, want1;
  };
  // DL = -10, DL - 10 = -20.
  const Case cases[] = {
      // Rule 1: 20 + (40 - 20) x 5 / (-10 - (-20)) = 30.
      {"rule1", 1, -10, 5, 20, 40, 0, 1, 0, 0, 20, 30},
      // Rule 4: 20 + 20 x (-10 + 12) / 10 = 24; 20 + 20 x (-10 + 16) / 10 = 32.
      {"rule4", 1, -12, 4, 20, 40, 0, 4, 0, 0, 24, 32},
      // Rule 4 with the near comparison: both at least p_DL 28.
      {"rule4_near", 1, -12, 4, 20, 40, 28, 4, 1, 0, 28, 32},
      // Rule 2 with the bottom exactly at DL - 10 belongs to the band.
      {"rule2_bottom_at_dl10", 1, -15, 5, 30, 20, 0, 2, 1, 0, 30, 30},
      // Rule 3 raises the top to p_DL, then the bottom to the top.
      {"rule3_near", 1, -12, 4, 10, 12, 15, 3, 1, 0, 15, 15},
      // Bottom 0.00005 above DL: left alone.
      {"bottom_above_dl", 1, -5, 4.99995, 20, 10, 0, 1, 1, 1, 20, 10},
      // Bottom below DL - 10: only the deep comparison.
      {"deep", 1, -15, 10, 20, 10, 0, 1, 1, 1, 20, 20},
      // Persistent situation: nothing.
      {"persistent", 0, -10, 5, 20, 40, 0, 1, 0, 0, 20, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double p0 = c.p0, p1 = c.p1;
    apply_dl_rule_to_cohesive_pressure(c.state, c.z_top, c.h, p0, p1, c.p_dl, -10.0, c.rule, c.near, c.deep);
    EXPECT_DOUBLE_EQ(p0, c.want0);
    EXPECT_DOUBLE_EQ(p1, c.want1);
  }
}

// A slope of 25 degrees with a seismic angle of 11.3 on c-phi soil of 30
// degrees and little cohesion: with psi 0, P = sin(30 + 15 - 25) cos 11.3 -
// sin(-30 + 11.3) cos 40 + Cc, Q likewise, and P^2 + Q^2 - sin^2 51.3 < 0
// (-0.175 with c 2 under S 100). The error names the layer and the angles.
TEST(CPhiLayer, ModifiedOkabeWithoutARootNamesTheLayerAndItsAngles) {
  ActiveLayerRow row;
  row.level = -2.0;
  row.ground_slope = deg(25);
  row.friction_angle = deg(30);
  row.wall_friction = {deg(15), deg(15)};
  row.seismic_angle = {deg(11.3), deg(11.3)};
  row.cohesion = {2.0, 2.0};
  row.overburden = {100.0, 100.0};
  testing::internal::CaptureStderr();
  EXPECT_THROW(compute_modified_okabe_collapse_angle(row, 1, 0), englib::BatchExit);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "error: (ERROR)-【陸側 土層 -2.000m】\n陸側-直線形状の地表面傾斜角(25.0度)、壁面摩擦角δ(15.0度)、"
            "地震時合成角θ(11.3度)に対し、この層の内部摩擦角φ(30.0度)と粘着力c(2.000kN/m2)では崩壊角が求まりません"
            "(修正岡部式μの計算でルートの中がマイナス値になりました).\n");
}

TEST(CPhiLayer, ModifiedOkabeWithoutCohesionIsCoulomb) {
  ActiveLayerRow row;
  row.friction_angle = deg(30);
  row.wall_friction = {deg(15), deg(15)};
  row.overburden = {10.0, 10.0};
  // Same angle as the sandy routine: 56.86 degrees.
  const double zeta = compute_modified_okabe_collapse_angle(row, 0, 0);
  EXPECT_NEAR(zeta, compute_sandy_collapse_angle(0, deg(30), deg(15), 0, 0, kActiveSide), 1e-12);
  // Intensity = Ka_h x S: 0.30142 x 10 = 3.014 before the horizontal
  // component, 0.2911 x 10 = 2.911 after it.
  row.collapse_angle_top = zeta;
  ActiveLayerPressure pressure;
  compute_wedge_earth_pressure_intensity(row, pressure, 0, 0);
  EXPECT_DOUBLE_EQ(pressure.part1_top, 3.014);
  EXPECT_DOUBLE_EQ(pressure.part2_top, 0.0);
  EXPECT_DOUBLE_EQ(pressure.intensity_top, 2.911);
  // Cohesion lowers the pressure: c 5 gives part2 = 5 cos30 / (cos(-11.86) sin56.86) = 5.284.
  row.cohesion = {5.0, 5.0};
  compute_wedge_earth_pressure_intensity(row, pressure, 0, 0);
  EXPECT_DOUBLE_EQ(pressure.part2_top, 5.284);
  // cos15 x (3.014 - 5.284) = -2.1927
  EXPECT_DOUBLE_EQ(pressure.intensity_top, -2.193);
  // No collapse angle: the end stays 0.
  row.collapse_angle_top = 0.0;
  compute_wedge_earth_pressure_intensity(row, pressure, 0, 0);
  EXPECT_EQ(pressure.intensity_top, 0.0);
}

TEST(PlaneGeometry, PolygonAreaAndPoint) {
  const double sx[] = {0, 1, 1, 0}, sy[] = {0, 0, 1, 1};
  double px = -1, py = -1;
  EXPECT_DOUBLE_EQ(compute_polygon_area_centroid(sx, sy, 4, px, py), 1.0);
  EXPECT_DOUBLE_EQ(px, 0.5);
  EXPECT_DOUBLE_EQ(py, 0.5);
  const double rx[] = {1, 3, 3, 1}, ry[] = {1, 1, 2, 2};
  EXPECT_DOUBLE_EQ(compute_polygon_area_centroid(rx, ry, 4, px, py), 2.0);
  EXPECT_DOUBLE_EQ(px, 2.0);
  EXPECT_DOUBLE_EQ(py, 1.5);
  EXPECT_EQ(compute_polygon_area_centroid(sx, sy, 2, px, py), 0.0);
  // Terms of the unit square: 0, 0, 1, 1.
  EXPECT_EQ(compute_polygon_area_term(sx, sy, 4, 3), 1.0);
}

TEST(PlaneGeometry, SegmentIntersection) {
  double x = -1, y = -1;
  EXPECT_EQ(intersect_segments({0, 0}, {1, 1}, {2, 2}, {3, 3}, x, y), -1);
  EXPECT_EQ(intersect_segments({0, 0}, {1, 1}, {1, 1}, {2, 0}, x, y), 0);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 1.0);
  // The lines meet at (2, 0): beyond the first segment only.
  EXPECT_EQ(intersect_segments({0, 0}, {1, 0}, {2, -1}, {2, 1}, x, y), 1);
  EXPECT_DOUBLE_EQ(x, 2.0);
  EXPECT_EQ(intersect_segments({0, 0}, {1, 0}, {2, 1}, {2, 3}, x, y), 3);
}
