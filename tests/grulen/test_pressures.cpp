// Layer pressures of both sides on rows set up by hand, as the surcharge
// conversion hands them over (surcharges, seismic angles and the values at
// DL and DL - 10 m given). Expected values are worked out by hand from the
// Mononobe-Okabe, cohesion and modified Okabe formulas; the arithmetic is
// in the comments.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "englib/frame.h"
#include "grulen/pressures.h"
#include "grulen/seismic.h"
#include "grulen_test_util.h"
#include "test_support.h"

using namespace grulen;

namespace {

double deg(double d) { return to_radians(d); }

// The angle as the rows store it, rounded to 0.1 degree.
double stored_deg(double d) { return round_angle_degrees(deg(d), 1); }

constexpr double kDl = -5.0;
constexpr double kTheta = 11.3;    // seismic angle of the variable situation (tan = 0.199820)
constexpr double kThetaDl = 12.0;  // at DL (tan = 0.212557)

struct Tables {
  ActiveRowTable active;
  PassiveRowTable passive;
  std::array<ActiveLayerPressure, kMaxRows> active_pressures{};
  std::array<PassiveLayerPressure, kMaxRows> passive_pressures{};
};

// Clay between DL and DL - 10 m under DL rule 4, compare-near on.
ActivePressureInputs clay_inputs() {
  ActivePressureInputs p;
  p.dl = kDl;
  p.default_angle_persistent = 50.0;
  p.default_angle_variable = 45.0;
  p.negative_root_rule = 0;
  p.dl_rule = 4;
  p.persistent_choice = 0;
  p.k2 = 0.2;
  p.seismic_choice = 1;
  p.compare_near = 1;
  p.compare_deep = 0;
  return p;
}

// Land side: sand 3 .. -5 (phi 30, delta 15), clay -5 .. -10 (the DL band),
// c-phi -10 .. -14 (phi 20, delta 10, c 10); surcharge 10 everywhere; seismic
// angle 11.3 degrees in the variable situation, 12.0 at DL.
// Sea side from DL: sand -5 .. -8 (phi 30, delta -15), clay -8 .. -12,
// solidified -12 .. -15; surcharge 6.
std::unique_ptr<Tables> fixture(int situation) {
  auto t = std::make_unique<Tables>();
  const double theta = situation == 1 ? deg(kTheta) : 0.0;
  auto& a = t->active;
  a.count = 4;
  auto& sand = a.rows[0];
  sand.level = 3.0;
  sand.thickness = 8.0;
  sand.soil_type = 0;
  sand.friction_angle = deg(30);
  sand.wall_friction = {deg(15), deg(15)};
  sand.overburden = {0.0, 144.0};
  sand.surcharge = {10.0, 10.0};
  sand.seismic_angle = {theta, theta};

  auto& clay = a.rows[1];
  clay.level = -5.0;
  clay.thickness = 5.0;
  clay.soil_type = 1;
  clay.wall_friction = {deg(15), deg(15)};
  clay.overburden = {80.0, 120.0};
  clay.cohesion = {40.0, 50.0};
  clay.dl_overburden = {80.0, 160.0};
  clay.dl_cohesion = {40.0, 60.0};
  clay.surcharge = {10.0, 10.0};
  clay.seismic_angle = {theta, theta};
  clay.dl_seismic_angle = {situation == 1 ? deg(kThetaDl) : 0.0, 0.0};

  auto& cphi = a.rows[2];
  cphi.level = -10.0;
  cphi.thickness = 4.0;
  cphi.soil_type = 2;
  cphi.friction_angle = deg(20);
  cphi.wall_friction = {deg(10), deg(10)};
  cphi.overburden = {120.0, 160.0};
  cphi.cohesion = {10.0, 10.0};
  cphi.surcharge = {10.0, 10.0};
  cphi.seismic_angle = {theta, theta};
  a.rows[3].level = -14.0;

  auto& p = t->passive;
  p.count = 4;
  const double levels[] = {-5.0, -8.0, -12.0, -15.0};
  const int types[] = {0, 1, 3};
  const Pair overburden[] = {{0.0, 29.7}, {29.7, 69.7}, {69.7, 99.7}};
  for (int i = 0; i < 3; ++i) {
    auto& r = p.rows[i];
    r.level = levels[i];
    r.thickness = levels[i] - levels[i + 1];
    r.soil_type = types[i];
    r.friction_angle = deg(30);
    r.wall_friction = {deg(-15), deg(-15)};
    r.overburden = overburden[i];
    r.surcharge = {6.0, 6.0};
    r.seismic_angle = {theta, theta};
  }
  p.rows[1].cohesion = {20.0, 28.0};
  p.rows[3].level = -15.0;
  return t;
}

void run(Tables& t, int situation, const ActivePressureInputs& p, NegativeRootLog* log = nullptr) {
  compute_active_side_layers(log, situation, p, 0, t.active, t.active_pressures);
  compute_passive_side_layers(situation, 45.0, 45.0, 0, t.passive, t.passive_pressures);
}

}  // namespace

TEST(ActivePressures, PersistentSituation) {
  auto t = fixture(0);
  run(*t, 0, clay_inputs());
  const auto& r = t->active.rows;
  const auto& pr = t->active_pressures;

  // Sand, theta 0: v = sin45 sin30 / cos15 = 0.366025;
  // Ka = cos²30 / (cos15 (1 + 0.605010)²) = 0.301417, horizontal x cos15 = 0.2911;
  // collapse angle atan(1 / (sqrt(1.366025) / cos45 - tan45)) = 56.86 -> 56.9.
  EXPECT_DOUBLE_EQ(pr[0].ka_top, 0.2911);
  EXPECT_DOUBLE_EQ(pr[0].ka_bottom, 0.2911);
  EXPECT_DOUBLE_EQ(r[0].collapse_angle_top, stored_deg(56.9));
  // 0.2911 x (0 + 10) = 2.911; 0.2911 x (144 + 10) = 44.8294
  EXPECT_DOUBLE_EQ(pr[0].intensity_top, 2.911);
  EXPECT_DOUBLE_EQ(pr[0].intensity_bottom, 44.829);

  // Clay, persistent: default angle 50 at both ends; compare formula 1
  // (S + w - 2c) with formula 2 ((S + w) K2):
  // top 90 - 80 = 10 against 90 x 0.2 = 18 -> 18; bottom (own values)
  // 130 - 100 = 30 against 26 -> 30. The DL rule does nothing.
  EXPECT_DOUBLE_EQ(r[1].collapse_angle_top, stored_deg(50.0));
  EXPECT_DOUBLE_EQ(r[1].collapse_angle_bottom, stored_deg(50.0));
  EXPECT_DOUBLE_EQ(pr[1].part1_top, 10.0);
  EXPECT_DOUBLE_EQ(pr[1].part2_top, 18.0);
  EXPECT_DOUBLE_EQ(pr[1].intensity_top, 18.0);
  EXPECT_DOUBLE_EQ(pr[1].intensity_bottom, 30.0);
  EXPECT_EQ(pr[1].dl_intensity, 0.0);
  EXPECT_EQ(r[1].dl_span_code, 0);
  EXPECT_EQ(pr[1].ka_top, 0.0);

  // c-phi, theta 0, S + w = 130 at the top: s1 = sin10 = 0.173648;
  // A = sin30 + sin20 cos10 = 0.836824; B = -sin20 sin10 = -0.059391;
  // D = 120/2 + 10 = 70; Cc = 2 x 10 cos20 cos10 / 70 = 0.264405,
  // Cs = 2 x 10 cos20 sin10 / 70 = 0.046622; P = 1.101229, Q = -0.106013;
  // v = P² - s1² + Q² = 1.193790; mu = atan2(PQ + s1 sqrt v, P² - s1²) = 3.5317;
  // zeta = (20 - 3.5317 + 90) / 2 = 53.23 -> 53.2.
  // part1 = 130 sin33.2 cos53.2 / cos(-23.2) / sin53.2 = 57.937;
  // part2 = 10 cos20 / cos(-23.2) / sin53.2 = 12.768;
  // intensity cos10 x (57.937 - 12.768) = 44.483.
  EXPECT_DOUBLE_EQ(r[2].collapse_angle_top, stored_deg(53.2));
  EXPECT_DOUBLE_EQ(pr[2].part1_top, 57.937);
  EXPECT_DOUBLE_EQ(pr[2].part2_top, 12.768);
  EXPECT_DOUBLE_EQ(pr[2].intensity_top, 44.483);
  // Bottom, S + w = 170, D = 90: Cc = 0.205648, Cs = 0.036261, mu = 4.3056,
  // zeta = 52.85 -> 52.8; part1 = 170 sin32.8 cos52.8 / cos(-22.8) / sin52.8
  // = 75.825; part2 = 12.797; cos10 x 63.028 = 62.070.
  EXPECT_DOUBLE_EQ(r[2].collapse_angle_bottom, stored_deg(52.8));
  EXPECT_DOUBLE_EQ(pr[2].part1_bottom, 75.825);
  EXPECT_DOUBLE_EQ(pr[2].intensity_bottom, 62.070);
}

TEST(ActivePressures, VariableSituationWithTheClayInTheDlBand) {
  auto t = fixture(1);
  run(*t, 1, clay_inputs());
  const auto& r = t->active.rows;
  const auto& pr = t->active_pressures;

  // Sand, theta 11.3: v = sin45 sin18.7 / cos26.3 = 0.252885;
  // Ka = cos²18.7 / (cos11.3 cos26.3 (1 + 0.502877)²) = 0.451860,
  // x cos15 = 0.4365. Collapse angle: v' = sin45 cos26.3 / sin18.7 = 1.977,
  // atan(1 / (sqrt v' / cos45 - tan45)) = 45.33 -> 45.3.
  EXPECT_DOUBLE_EQ(pr[0].ka_top, 0.4365);
  EXPECT_DOUBLE_EQ(r[0].collapse_angle_bottom, stored_deg(45.3));
  // 0.4365 x 10 = 4.365; 0.4365 x 154 = 67.221
  EXPECT_DOUBLE_EQ(pr[0].intensity_top, 4.365);
  EXPECT_DOUBLE_EQ(pr[0].intensity_bottom, 67.221);

  // Clay top at DL (rule 4: values at DL, S 80, c 40, w 10):
  // v = 1 - tan11.3 (80 + 20) / 80 = 0.750225, zeta = atan(0.866156) = 40.90 -> 40.9;
  // formula 1 seismic: 90 sin52.2 / (cos11.3 sin40.9) - 40 / (sin40.9 cos40.9)
  // = 110.761 - 80.826 = 29.935 against 90 x 0.2 = 18 -> 29.935.
  EXPECT_DOUBLE_EQ(r[1].collapse_angle_top, stored_deg(40.9));
  EXPECT_DOUBLE_EQ(pr[1].part1_top, 29.935);
  EXPECT_DOUBLE_EQ(pr[1].part2_top, 18.0);
  // DL point, theta 12.0: v = 1 - 0.212557 x 100 / 80 = 0.734304,
  // zeta = 40.59 -> 40.6; 90 sin52.6 / (cos12 sin40.6) - 40 / (sin40.6 cos40.6)
  // = 112.319 - 80.953 = 31.367.
  EXPECT_DOUBLE_EQ(pr[1].dl_part1, 31.367);
  EXPECT_DOUBLE_EQ(pr[1].dl_intensity, 31.367);
  // Bottom -10 inside the band: values at DL - 10 m (S 160, c 60), depth 5,
  // so the persistent forms: 170 - 120 = 50 against 34 -> 50. Its angle:
  // v = 1 - 0.199820 x 180 / 120 = 0.700270, zeta = 39.92 -> 39.9.
  EXPECT_EQ(r[1].dl_span_code, 2);
  EXPECT_DOUBLE_EQ(r[1].collapse_angle_bottom, stored_deg(39.9));
  EXPECT_DOUBLE_EQ(pr[1].part1_bottom, 50.0);
  // Rule 4 with the top at DL: p0 = 29.935 + 20.065 x 0 / 10 = 29.935,
  // p1 = 29.935 + 20.065 x 5 / 10 = 39.9675 -> 39.968; compare-near raises
  // p0 to the DL value 31.367, p1 stays.
  EXPECT_DOUBLE_EQ(pr[1].intensity_top, 31.367);
  EXPECT_DOUBLE_EQ(pr[1].intensity_bottom, 39.968);

  // c-phi, theta 11.3, top: s1 = sin21.3 = 0.363251;
  // A = sin30 cos11.3 - sin(-8.7) cos10 = 0.639270;
  // B = sin30 sin11.3 + sin(-8.7) sin10 = 0.071707; Cc = 0.259279, Cs = 0.045718;
  // P = 0.898549, Q = 0.025989, v = 0.676115, mu = 25.49,
  // zeta = (20 - 25.49 + 90) / 2 = 42.25 -> 42.3;
  // part1 = 130 sin33.6 cos42.3 / cos11.3 / cos(-12.3) / sin42.3 = 82.519,
  // part2 = 10 cos20 / cos(-12.3) / sin42.3 = 14.291; cos10 x 68.228 = 67.191.
  EXPECT_DOUBLE_EQ(r[2].collapse_angle_top, stored_deg(42.3));
  EXPECT_DOUBLE_EQ(pr[2].intensity_top, 67.191);
  // Bottom, D = 90: mu = 28.03, zeta = 40.99 -> 41.0; part1 = 108.560,
  // part2 = 14.591; cos10 x 93.969 = 92.541.
  EXPECT_DOUBLE_EQ(r[2].collapse_angle_bottom, stored_deg(41.0));
  EXPECT_DOUBLE_EQ(pr[2].intensity_bottom, 92.541);
}

TEST(PassivePressures, SandClayAndSolidifiedInBothSituations) {
  struct Expected {
    int situation;
    double kp, angle, sand_top, sand_bottom;
  };
  // theta 0: v = sin45 sin30 / cos15 = 0.366025; Kp = cos²30 / (cos15
  // (1 - 0.605010)²) = 4.976500, x cos15 = 4.8069; collapse angle
  // v' = sin45 cos15 / sin30 = 1.366025, o = 45: atan(1 / (1.168771 / cos45
  // + 1)) = 20.65 -> 20.7. Intensities 4.8069 x 6 = 28.841,
  // 4.8069 x 35.7 = 171.606.
  // theta 11.3: v = sin45 sin18.7 / cos26.3 = 0.252885; Kp = cos²18.7 /
  // (cos11.3 cos26.3 (1 - 0.502877)²) = 4.129732, x cos15 = 3.9890; v' =
  // sin45 cos26.3 / sin18.7 = 1.977186: 18.50 -> 18.5. Intensities 23.934,
  // 3.989 x 35.7 = 142.407.
  for (const Expected& e : {Expected{0, 4.8069, 20.7, 28.841, 171.606},
                            Expected{1, 3.9890, 18.5, 23.934, 142.407}}) {
    SCOPED_TRACE(e.situation);
    auto t = fixture(e.situation);
    run(*t, e.situation, clay_inputs());
    const auto& r = t->passive.rows;
    const auto& pr = t->passive_pressures;
    EXPECT_DOUBLE_EQ(pr[0].kp_top, e.kp);
    EXPECT_DOUBLE_EQ(r[0].collapse_angle_top, stored_deg(e.angle));
    EXPECT_DOUBLE_EQ(pr[0].intensity_top, e.sand_top);
    EXPECT_DOUBLE_EQ(pr[0].intensity_bottom, e.sand_bottom);
    // Clay: 45 degrees and S + w + 2c whatever the seismic angle:
    // 29.7 + 6 + 40 = 75.7; 69.7 + 6 + 56 = 131.7.
    EXPECT_DOUBLE_EQ(r[1].collapse_angle_top, stored_deg(45.0));
    EXPECT_DOUBLE_EQ(r[1].collapse_angle_bottom, stored_deg(45.0));
    EXPECT_DOUBLE_EQ(pr[1].intensity_top, 75.7);
    EXPECT_DOUBLE_EQ(pr[1].intensity_bottom, 131.7);
    EXPECT_EQ(pr[1].kp_top, 0.0);
    // Solidified soil: Kp and angles as sand, no intensity.
    EXPECT_DOUBLE_EQ(pr[2].kp_bottom, e.kp);
    EXPECT_DOUBLE_EQ(r[2].collapse_angle_bottom, stored_deg(e.angle));
    EXPECT_EQ(pr[2].intensity_top, 0.0);
    EXPECT_EQ(pr[2].intensity_bottom, 0.0);
  }
}

TEST(PassivePressures, OnlyTheClosingRowBelowDlComputesNothing) {
  auto t = fixture(0);
  compute_passive_side_layers(0, 45.0, 45.0, 3, t->passive, t->passive_pressures);
  EXPECT_EQ(t->passive_pressures[3].intensity_top, 0.0);
  EXPECT_EQ(t->passive.rows[3].collapse_angle_top, 0.0);
}

TEST(ActivePressures, SolidifiedLayerHasAnglesAndKaButNoIntensity) {
  auto t = fixture(0);
  t->active.rows[0].soil_type = 3;
  run(*t, 0, clay_inputs());
  EXPECT_DOUBLE_EQ(t->active_pressures[0].ka_top, 0.2911);
  EXPECT_DOUBLE_EQ(t->active.rows[0].collapse_angle_top, stored_deg(56.9));
  EXPECT_EQ(t->active_pressures[0].intensity_top, 0.0);
  EXPECT_EQ(t->active_pressures[0].intensity_bottom, 0.0);
}

// The clay of the fixture with a cohesion so small that the standard seismic
// root fails at its points: v = 1 - 0.199820 (S + 20) / (2c) < 0.
std::unique_ptr<Tables> failing_clay() {
  auto t = fixture(1);
  auto& clay = t->active.rows[1];
  clay.cohesion = clay.dl_cohesion = {1.0, 1.0};
  // Above DL so that both ends use their own values and the seismic form.
  clay.level = 0.0;
  clay.thickness = 2.0;
  clay.overburden = {20.0, 36.0};
  t->active.rows[2].level = -2.0;
  return t;
}

TEST(ActivePressures, NegativeRootFallbacksOfTheClayCollapseAngle) {
  testutil::AnswerAll yes("yes");
  struct Case {
    int rule;
    double angle, top, bottom;
  };
  // With formula 1 only (seismic choice 2):
  // Fallback 2: 45 degrees without theta: S + w - 2c = 30 - 2 = 28 and
  // 46 - 2 = 44. Fallback 3 also drops the cohesion term: S + w = 30, 46.
  // Fallback 0 with a default angle of 45 keeps theta 11.3:
  // sin(45 + theta) / (cos theta sin45) = 1 + tan theta = 1.199820, so
  // 30 x 1.199820 - 1 / (sin45 cos45) = 35.995 - 2 = 33.995 and
  // 46 x 1.199820 - 2 = 53.192.
  // Fallback 1, Okabe's formula at the top: R = 2 cos11.3 / 30 + sin11.3
  // = 0.261320, v = R² - sin²11.3 = 0.029893, zeta = (90 - atan(0.195946 /
  // 0.172897)) / 2 = 20.71 -> 20.7; 30 sin32 / (cos11.3 sin20.7) -
  // 1 / (sin20.7 cos20.7) = 45.864 - 3.024 = 42.840. Bottom (S 36):
  // R = 0.238582, v = 0.018526, zeta = 17.39 -> 17.4;
  // 75.331 - 3.504 = 71.826.
  for (const Case& c : {Case{2, 45.0, 28.0, 44.0}, Case{3, 45.0, 30.0, 46.0},
                        Case{0, 45.0, 33.995, 53.192}, Case{1, 20.7, 42.840, 71.826}}) {
    SCOPED_TRACE(c.rule);
    auto t = failing_clay();
    ActivePressureInputs p = clay_inputs();
    p.negative_root_rule = c.rule;
    p.seismic_choice = 2;
    p.compare_near = 0;
    run(*t, 1, p);
    EXPECT_DOUBLE_EQ(t->active.rows[1].collapse_angle_top, stored_deg(c.angle));
    EXPECT_DOUBLE_EQ(t->active_pressures[1].intensity_top, c.top);
    EXPECT_DOUBLE_EQ(t->active_pressures[1].intensity_bottom, c.bottom);
  }
}

TEST(ActivePressures, DlBandEdges) {
  // Rule 1, the clay bottom exactly at DL - 10 m: values at DL - 10 m and
  // span code 1; the bottom is then interpolated between the top and the
  // value at DL - 10 m: persistent forms at the bottom (depth 10):
  // 170 - 120 = 50; top 29.935 (seismic form as in the variable fixture);
  // 29.935 + 20.065 x 10 / 10 = 50.
  {
    auto t = fixture(1);
    t->active.rows[1].thickness = 10.0;
    t->active.rows[2].level = -15.0;
    ActivePressureInputs p = clay_inputs();
    p.dl_rule = 1;
    run(*t, 1, p);
    EXPECT_EQ(t->active.rows[1].dl_span_code, 1);
    EXPECT_DOUBLE_EQ(t->active_pressures[1].intensity_top, 29.935);
    EXPECT_DOUBLE_EQ(t->active_pressures[1].intensity_bottom, 50.0);
    // Rule 1 computes no DL point.
    EXPECT_EQ(t->active_pressures[1].dl_intensity, 0.0);
  }
  // A clay whose bottom is DL uses its own bottom values (span code 0).
  {
    auto t = fixture(1);
    auto& clay = t->active.rows[1];
    clay.level = -2.0;
    clay.thickness = 3.0;
    ActivePressureInputs p = clay_inputs();
    p.dl_rule = 1;
    run(*t, 1, p);
    EXPECT_EQ(clay.dl_span_code, 0);
    // Bottom at DL with its own values S 120, c 50: depth 0, seismic form;
    // v = 1 - 0.199820 x 140 / 100 = 0.720252, zeta = 40.31 -> 40.3;
    // 130 sin51.6 / (cos11.3 sin40.3) - 50 / (sin40.3 cos40.3) = 160.631 - 101.361 = 59.269
    EXPECT_DOUBLE_EQ(t->active_pressures[1].part1_bottom, 59.269);
  }
  // Rule 3 with compare-near 0: no DL point.
  {
    auto t = fixture(1);
    ActivePressureInputs p = clay_inputs();
    p.dl_rule = 3;
    p.compare_near = 0;
    run(*t, 1, p);
    EXPECT_EQ(t->active_pressures[1].dl_intensity, 0.0);
    EXPECT_EQ(t->active_pressures[1].dl_part1, 0.0);
  }
}

TEST(NegativeRootLevels, WrittenInTheOrderOfThePoints) {
  vkstest::ScratchDir dir;
  testutil::AnswerAll yes("yes");
  {
    NegativeRootLog log;
    // Persistent pass first: nothing to write.
    auto persistent = failing_clay();
    run(*persistent, 0, clay_inputs(), &log);
    // Variable pass with rule 4, the clay top moved to DL: top point, DL
    // point (the same level) and bottom point all fail.
    auto t = failing_clay();
    auto& clay = t->active.rows[1];
    clay.level = -5.0;
    clay.thickness = 5.0;
    clay.overburden = clay.dl_overburden = {80.0, 120.0};
    ActivePressureInputs p = clay_inputs();
    p.negative_root_rule = 2;
    run(*t, 1, p, &log);
    log.close();
  }
  EXPECT_EQ(vkstest::read_bytes(kNenrtfuFile), "-5.000\n-5.000\n-10.000\n");
}

// The running program on the quay fixture (clay -2 .. -8 with C0 30 and
// K 2, DL -5, DL rule 1, kh 0.12).
TEST(NegativeRootLevelsProgram, EmptyWhenNoRootFails) {
  vkstest::ScratchDir dir;
  testutil::write_quay_input();
  const auto r = vkstest::run_capture(testutil::kGrulen);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  ASSERT_TRUE(std::filesystem::exists(kNenrtfuFile));
  EXPECT_EQ(vkstest::read_bytes(kNenrtfuFile), "");
}

TEST(NegativeRootLevelsProgram, AFileThatCannotBeCreatedEndsTheRun) {
  vkstest::ScratchDir dir;
  testutil::write_quay_input();
  std::filesystem::create_directory(kNenrtfuFile);
  const auto r = vkstest::run_capture(testutil::kGrulen);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-粘性土層レベルファイル(NENRTFU.DAT)がオープンできません.\n");
}

// Cohesion 1 throughout the clay: v = 1 - tan theta (S + 2w) / 2 < 0 at
// the clay points of the variable situation; default angle 45 after Yes.
void write_weak_clay_input() {
  testutil::write_quay_input({{"sdatu,-2 , 16 , 6 , 16 , 1 , 0 , 30 , 2 ,", "sdatu,-2 , 16 , 6 , 16 , 1 , 0 , 1 , 0 ,"},
                              {"add_2, 0 , 0 , 0 ,", "add_2, 0 , 0 , 45 ,"}});
}

TEST(NegativeRootLevelsProgram, LevelsOfBothVariablePasses) {
  vkstest::ScratchDir dir;
  write_weak_clay_input();
  const auto r = vkstest::run_capture(testutil::kGrulen, {}, {"VKS_HEADLESS_ANSWERS=yes,yes,yes,yes,yes,yes,yes,yes"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  // Per variable pass, characteristic then design values: the clay rows
  // -2 .. -5 (top, bottom at DL with its own values) and -5 (top); the
  // bottom -8 takes the values at DL - 10 m under rule 1, where the seismic
  // angle is 0 and the root 1. DL rule 1 has no DL point. The persistent
  // passes write nothing.
  const std::string pass = "-2.000\n-5.000\n-5.000\n";
  EXPECT_EQ(vkstest::read_bytes(kNenrtfuFile), pass + pass);
}

// No ends the run; what it wrote goes with it, and an earlier run's levels
// stay as they were.
TEST(NegativeRootLevelsProgram, NoEndsTheRunAndLeavesTheEarlierLevels) {
  vkstest::ScratchDir dir;
  write_weak_clay_input();
  vkstest::write_bytes(kNenrtfuFile, "-1.000\n");
  const auto earlier = vkstest::folder_files();
  const auto r = vkstest::run_capture(testutil::kGrulen, {}, {"VKS_HEADLESS_ANSWERS=yes,no"});
  EXPECT_EQ(r.exit_code, 1);
  const std::string question =
      "\n\n基準の方法による計算式の√内が負の値になりました．\n"
      "港湾基準では地盤改良を行うなどの対策が必要とされています．\n\n"
      "指定の崩壊角計算方法で処理を続行しますか？\n";
  // Each names the cohesion that is too small for the seismic share of the
  // load. By hand: the overburden at -2 is 1.8 x 18 + 3.2 x 9.9 = 64.08, at
  // -5 3 x 6 more, 82.08; w = 5 (variable). Under water k' = 16 / (16 - 10)
  // x 0.12 = 0.32, theta = atan 0.32 = 17.7 degrees, tan 17.7 = 0.31914:
  // 0.31914 x 74.08 = 23.642, x 92.08 = 29.386.
  const std::string cause = "この深さの粘着力c(1.000kN/m2)の2倍が、有効上載圧と上載荷重の2倍の和";
  EXPECT_EQ(r.err, "（地震時）粘性土崩壊角計算: 【土層 -2.000m】\n" + cause +
                       "(74.080kN/m2)に地震時合成角θ(17.7度)の正接を乗じた値(23.642kN/m2)より小さくなっています." +
                       question + "（地震時）粘性土崩壊角計算: 【土層 -5.000m】\n" + cause +
                       "(92.080kN/m2)に地震時合成角θ(17.7度)の正接を乗じた値(29.386kN/m2)より小さくなっています." +
                       question);
  EXPECT_EQ(vkstest::folder_files(), earlier);
}

TEST(NegativeRootLevels, ALineThatCannotBeWrittenEndsTheRun) {
  vkstest::ScratchDir dir;
  testutil::AnswerAll yes("yes");
  NegativeRootLog log;
  EXPECT_EQ(vkstest::read_bytes(kNenrtfuFile), "");
  // The file is rewritten whole for each line, through a temporary twin
  // beside it; a folder in the twin's place makes the write fail as a full
  // disk would.
  std::filesystem::create_directory(std::string(kNenrtfuFile) + ".tmp~");
  auto t = failing_clay();
  ActivePressureInputs p = clay_inputs();
  p.negative_root_rule = 2;
  testing::internal::CaptureStderr();
  EXPECT_THROW(run(*t, 1, p, &log), englib::BatchExit);
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string last = "error: (ERROR)-粘性土層レベルファイル(NENRTFU.DAT)に書き込めません.\n";
  ASSERT_GE(err.size(), last.size()) << err;
  EXPECT_EQ(err.substr(err.size() - last.size()), last);
  EXPECT_EQ(vkstest::read_bytes(kNenrtfuFile), "");
}
