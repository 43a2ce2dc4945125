// Chang's method, the stresses, the head-deflection sum and the joint
// stress, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "nemrat/chang.h"
#include "nemrat/checks.h"
#include "nemrat/results.h"
#include "nemrat/stress.h"
#include "nemrat_test_util.h"

namespace {

using namespace nemrat;

// Rows below the virtual seabed at `seabed`: each {top level, kh}; the last
// row only closes the one above it.
void set_layers(double seabed, std::initializer_list<std::pair<double, double>> rows) {
  GairyokWork& w = gairyok_work;
  w.seabed_layer_row = 0;
  w.work_layer_count = static_cast<int>(rows.size());
  int i = 0;
  double previous = seabed;
  for (const auto& [level, kh] : rows) {
    WorkLayerRow& r = w.work_layers[static_cast<std::size_t>(i)];
    r.level = level;
    r.kh_reduced = {kh, kh};
    if (i > 0) w.work_layers[static_cast<std::size_t>(i - 1)].thickness = previous - level;
    previous = level;
    ++i;
  }
  w.virtual_seabed_level = {seabed, seabed};
}

// The worked case: EI = 1e5 kN.m2/m, one layer of kh = 1e4 kN/m3 below the
// virtual seabed at -10 m, P = 100 kN/m at h = 5 m (M0 = 500 kN.m/m), head
// 8 m above the virtual seabed.
//   beta = round((1e4 / 4 / 1e5)^0.25, 3) = round(0.397635, 3) = 0.398
void worked_case() {
  nemrat_test::reset_run(1);
  set_layers(-10.0, {{-10.0, 1e4}, {-30.0, 0.0}});
  gairyok_work.force_resultant = {100.0, 500.0, 5.0};
  gairyok_work.force_segment_count = 1;
  gairyok_work.force_segments[0] = {5.0, 100.0};
  englib::cal_input.tjkn1.superstructure_top = -2.0;
  tide_record = NeireTideRecord{};
  chang_part = ChangPart{};
}

TEST(Chang, WorkedCaseByHand) {
  worked_case();
  const BetaDepth b = find_beta_depth(0, 1e5);
  EXPECT_EQ(b.status, 0);
  EXPECT_DOUBLE_EQ(b.kh, 10000.0);
  EXPECT_DOUBLE_EQ(b.beta, 0.398);
  // t = 2 beta h = 3.98; sqrt(4.98^2 + 1) = 5.079409; exp(-atan(1/4.98)) =
  // exp(-0.198177) = 0.820228: -500 x 5.079409 x 0.820228 / 3.98 = -523.404.
  EXPECT_DOUBLE_EQ(compute_chang_max_moment(0.398, 5.0, 500.0, 100.0), -523.404);
  // atan(1/4.98) / 0.398 = 0.49793.
  EXPECT_DOUBLE_EQ(compute_max_moment_depth(0, 0.398, 5.0), 0.498);
  // (pi - atan(1.99/2.99)) / 0.398 = (3.141593 - 0.587165) / 0.398 = 6.41816.
  EXPECT_DOUBLE_EQ(compute_first_zero_depth(2, 0.398, 5.0), 6.418);
  // Column 1 (the sea-water section) has neither.
  EXPECT_DOUBLE_EQ(compute_max_moment_depth(1, 0.398, 5.0), 0.0);
  EXPECT_DOUBLE_EQ(compute_first_zero_depth(1, 0.398, 5.0), 0.0);

  // A load at the seabed itself: -(100 / 0.796) sqrt(2) exp(-pi/4) =
  // -125.6281 x 1.414214 x 0.455938 = -81.004.
  EXPECT_DOUBLE_EQ(compute_chang_max_moment(0.398, 0.0, 0.0, 100.0), -81.004);
}

TEST(Chang, DeflectionsByHand) {
  worked_case();
  // One force segment of 100 kN/m at 5 m under a free height of 8 m:
  // ratio 0.625, coefficient round(0.390625 x 2.375 / 6, 3) = 0.155, term 15.5.
  tide_record.displacements.head_coefficient_sum[0] = compute_head_deflection(0, gairyok_work.other_forces);
  EXPECT_DOUBLE_EQ(tide_record.displacements.head_coefficient_sum[0], 15.5);
  compute_chang_deflections(0, 0, 0.398, 1e5, 1e5);
  const TideDisplacements& d = tide_record.displacements;
  // y0 = (0.00398 x 500 + 1) / (0.00398^3 x 2e12) x 1e5 = 2.99 / 126090.2 x 1e5 = 2.3713
  EXPECT_DOUBLE_EQ(d.seabed_deflection[0][0], 2.371);
  // H theta = 1e5 x 800 x 4.98 / (0.00398^2 x 2e12) = 3.984e8 / 3.16808e7 = 12.5754
  EXPECT_DOUBLE_EQ(d.rotation_deflection[0][0], 12.575);
  // 800^3 x 1000 x 15.5 / (1e5 x 1e7) = 7.936
  EXPECT_DOUBLE_EQ(d.cantilever_deflection[0][0], 7.936);
  EXPECT_DOUBLE_EQ(d.head_deflection[0][0], 2.371 + 12.575 + 7.936);
  EXPECT_DOUBLE_EQ(d.seabed_reaction[0][0], 1e4 * 2.371 / 100.0);
}

TEST(Chang, EmbedmentRules) {
  worked_case();
  // m / beta: round(3 / 0.398, 3) = 7.538; the layered rule counts the one
  // layer as 999.9 m long and reaches sum beta L = 3 at 3 / 0.398 = 7.53769.
  EXPECT_DOUBLE_EQ(compute_beta_embedment_depth(0, 1e5).depth, 7.538);
  EXPECT_NEAR(find_layered_embedment_depth(0, 1e5), 3.0 / 0.398, 1e-12);
  englib::cal_input.cstm2.embedment_numerator = 2.5;
  EXPECT_DOUBLE_EQ(compute_beta_embedment_depth(0, 1e5).depth, 6.281);  // 2.5 / 0.398 = 6.2814
  englib::cal_input.cstm2.embedment_numerator = -1.0;  // 0 or less means 3
  EXPECT_DOUBLE_EQ(compute_beta_embedment_depth(0, 1e5).depth, 7.538);

  // Two layers: 2 m of kh 1e4 (beta 0.398, beta L = 0.796), then kh 8.1e4:
  // beta = round((8.1e4 / 4e5)^0.25, 3) = round(0.670820, 3) = 0.671;
  // depth = 2 + (3 - 0.796) / 0.671 = 5.284650.
  set_layers(-10.0, {{-10.0, 1e4}, {-12.0, 8.1e4}, {-40.0, 0.0}});
  EXPECT_NEAR(find_layered_embedment_depth(0, 1e5), 2.0 + 2.204 / 0.671, 1e-12);
}

TEST(Chang, OneOverBetaExactlyOnARowBoundary) {
  // kh 4 and EI 1 give beta = 1 exactly; the first row is exactly 1 m long.
  // The test is strict: the search does not stop in that row.
  nemrat_test::reset_run(1);
  set_layers(0.0, {{0.0, 4.0}, {-1.0, 0.0}});
  EXPECT_EQ(find_beta_depth(0, 1.0).status, 1);  // no row below to continue in

  // With a row of kh 8 below, the bisection in that row closes on the
  // boundary from below it: mean kh -> 4.0, beta 1.0.
  set_layers(0.0, {{0.0, 4.0}, {-1.0, 8.0}, {-5.0, 0.0}});
  const BetaDepth b = find_beta_depth(0, 1.0);
  EXPECT_EQ(b.status, 0);
  EXPECT_DOUBLE_EQ(b.kh, 4.0);
  EXPECT_DOUBLE_EQ(b.beta, 1.0);
}

TEST(Chang, SolveBothStatesWithMomentCurve) {
  worked_case();
  PileCandidate c;
  c.name = "test";
  c.section_modulus = {2000.0, 1800.0, 1900.0};
  c.moment_of_inertia = {50000.0, 50000.0, 50000.0};
  c.bending_stiffness = {1e5, 1e5, 1e5};
  pile_candidates = {c};
  current_candidate = 0;
  englib::cal_input.cstm2.multilayer_embedment_rule = 1;
  // Free part 8 m: one segment from depth 0 to 8 (the virtual seabed).
  LoadDiagram diagram;
  diagram.segment_count = 2;
  diagram.depth[0] = {-999.9, 0.0};
  diagram.depth[1] = {0.0, 8.0};
  diagram.pressure[1] = {10.0, 20.0};
  MomentCurve curve;
  MomentCurve at_depths;
  const double analysis[2] = {1.0, 1.0};
  solve_chang(0, 0, 0, diagram, curve, at_depths, 1.0, 1.0, 1.0, analysis);
  EXPECT_DOUBLE_EQ(tide_record.displacements.embedment_depth[0][0], 7.538);
  EXPECT_DOUBLE_EQ(tide_record.displacements.seabed_deflection[0][0], 2.371);

  englib::cal_input.kopmn.count = 2;
  englib::cal_input.kopmd.depth[0] = 4.0;
  englib::cal_input.kopmd.depth[1] = 8.5;
  solve_chang(0, 0, 1, diagram, curve, at_depths, 1.2, 1.0, 1.0, analysis);
  const TideResults& r = tide_record.results;
  EXPECT_DOUBLE_EQ(r.negated_max_moment[0][0], 523.404);
  EXPECT_DOUBLE_EQ(r.negated_max_moment[0][1], 500.0);  // the moment at the virtual seabed
  // 523.404 x 1.2 x 1e6 / 2000 / 1000 = 314.04 -> 314.0; unfactored 261.7.
  EXPECT_DOUBLE_EQ(r.stress_factored[0][0], 314.0);
  EXPECT_DOUBLE_EQ(r.stress[0][0], 261.7);
  // Points: depth 0, 16 steps of 0.5 m down to 8, then 15 steps of 0.5 m
  // and one of 0.038 m down to 8 + 7.538.
  ASSERT_EQ(curve.count, 33);
  EXPECT_DOUBLE_EQ(curve.depth[16], 8.0);
  EXPECT_NEAR(curve.depth[32], 15.538, 1e-9);
  // M(0.5) = (sin 0.199 x 2.99 + cos 0.199 x 1.99) exp(-0.199) x (-100/0.398) = -523.4036
  EXPECT_DOUBLE_EQ(curve.moment[17], -523.404);
  EXPECT_DOUBLE_EQ(curve.moment[33], -523.404);  // the maximum, one past the last point
  EXPECT_EQ(curve.count_copy, 33);
  // At depth 4 (inside the free part) the load diagram: 10 kN/m2 to 15
  // kN/m2 over 4 m: -(20 x 8/3 + 30 x 4/3) = -93.333.
  ASSERT_EQ(at_depths.count, 2);
  EXPECT_NEAR(at_depths.moment[0], -93.333333, 1e-6);
  EXPECT_DOUBLE_EQ(at_depths.moment[1], -523.404);
}

TEST(Chang, JointEfficienciesReduceTheWorkingSection) {
  struct Row {
    double e1, e2, e3;
    double section_i, embedment_i, z;
  };
  // I = 50000 cm4/m, Z = 2000 cm3/m, E = 200 kN/mm2. Efficiencies within
  // 0.001 of 1.0 leave the section as it is; otherwise
  // I2 = round(0.9 x 50000) = 45000, I1 = round(0.95 x 50000) = 47500,
  // Z3 = round(0.8 x 2000) = 1600.
  for (const Row& row : {Row{1.0005, 1.0005, 0.9995, 50000.0, 50000.0, 2000.0},
                         Row{0.95, 0.9, 0.8, 45000.0, 47500.0, 1600.0}}) {
    worked_case();
    englib::cal_input.tugit = {row.e1, row.e2, row.e3};
    adjust_inputs();
    design_values.young_modulus = 200.0;
    PileCandidate c;
    c.section_modulus = {2000.0, 2000.0, 2000.0};
    c.moment_of_inertia = {50000.0, 50000.0, 50000.0};
    c.bending_stiffness = {1e5, 1e5, 1e5};
    pile_candidates = {c};
    current_candidate = 0;
    LoadDiagram diagram;
    MomentCurve curve;
    MomentCurve at_depths;
    const double analysis[2] = {1.0, 1.0};
    solve_chang(0, 0, 0, diagram, curve, at_depths, 1.0, 1.0, 1.0, analysis);
    EXPECT_DOUBLE_EQ(method_section.section_inertia[2], row.section_i) << row.e1;
    EXPECT_DOUBLE_EQ(method_section.embedment_inertia[0], row.embedment_i) << row.e1;
    EXPECT_DOUBLE_EQ(method_section.stress_modulus[1], row.z) << row.e1;
    // 200 x 1e6 x I x 1e-8; untouched, the candidate's own EI.
    EXPECT_DOUBLE_EQ(method_section.section_stiffness[0], row.e2 == 0.9 ? 90000.0 : 1e5) << row.e1;
  }
}

TEST(Chang, NaNResultNamesTheCandidate) {
  worked_case();
  PileCandidate c;
  c.name = "零剛性";
  pile_candidates = {c};  // EI = 0: beta is infinite
  current_candidate = 0;
  LoadDiagram diagram;
  MomentCurve curve;
  MomentCurve at_depths;
  const double analysis[2] = {1.0, 1.0};
  const std::string err = nemrat_test::fatal_text(
      [&] { solve_chang(0, 0, 0, diagram, curve, at_depths, 1.0, 1.0, 1.0, analysis); });
  EXPECT_NE(err.find("零剛性"), std::string::npos) << err;
}

TEST(Stress, BendingStress) {
  // M = -120 kN.m/m, Z = 1500 cm3/m, factor 1.2: 120e6 / 1500 / 1000 = 80.0.
  const BendingStress s = compute_bending_stress(1.2, -120.0, 1500.0);
  EXPECT_DOUBLE_EQ(s.plain, 80.0);
  EXPECT_DOUBLE_EQ(s.factored, 96.0);
}

TEST(Stress, HeadDeflectionTerms) {
  nemrat_test::reset_run(1);
  gairyok_work.virtual_seabed_level = {-8.0, -8.0};
  englib::cal_input.tjkn1.superstructure_top = 3.0;  // H = 11 m
  englib::cal_input.etcjo.count = 1;
  OtherForceList forces;
  forces.count = 1;
  forces.level[0] = -2.5;   // a = 5.5: ratio 0.5, coefficient round(0.25 x 2.5 / 6, 3) = 0.104
  forces.force[0] = 20.0;   // term 2.08
  gairyok_work.force_segment_count = 2;
  gairyok_work.force_segments[0] = {11.0, 10.0};  // at the head: ratio 1, coefficient 0.333, term 3.33
  gairyok_work.force_segments[1] = {0.0, 50.0};   // at the seabed: nothing
  EXPECT_NEAR(compute_head_deflection(0, forces), 2.08 + 3.33, 1e-12);
  ASSERT_EQ(deflection_terms.size(), 3u);
  EXPECT_DOUBLE_EQ(deflection_terms[1].influence_coefficient, 0.333);
  EXPECT_DOUBLE_EQ(deflection_terms[2].term, 0.0);

  // Construction stage without hydrostatic pressure: the segments only.
  stage = 1;
  englib::cal_input.tjkn1.pile_top = 3.0;
  EXPECT_NEAR(compute_head_deflection(0, forces), 3.33, 1e-12);
}

// A steel pipe sheet pile D = 800 mm, t = 12 mm with the joint check on.
void pipe_joint_case(int mode) {
  nemrat_test::reset_run(4);
  englib::CalInput& in = englib::cal_input;
  in.nirt.secondary_stress_check = 1;
  in.nirt.secondary_stress_alpha = 0.2;
  in.nirt.secondary_load_mode = mode;
  in.nirt.secondary_load = {50.0, 50.0};
  joint_stress = JointStress{};
}

TEST(JointStress, GivenPressureByHand) {
  pipe_joint_case(1);
  // No corrosion: q = 800 / 12 on both sides, the back side recorded;
  // 50 x 0.2 x 0.001 x 66.667^2 = 44.444.
  EXPECT_DOUBLE_EQ(compute_joint_stress(0, 0, 1, 0.5, -8.0, 800.0, 12.0, 0.0, 0.0), 44.4);
  EXPECT_EQ(joint_stress.joint_source[0], -1);
  EXPECT_DOUBLE_EQ(joint_stress.moment_level[0], -999.9);
  EXPECT_DOUBLE_EQ(joint_stress.ratio_numerator[0], 800.0);
  // Corroded 2 mm in front, 1 mm behind: q_f = 796 / 10 = 79.6 > q_b = 798 / 11:
  // 50 x 0.2 x 0.001 x 79.6^2 = 63.36.
  EXPECT_DOUBLE_EQ(compute_joint_stress(0, 1, 1, 0.5, -8.0, 800.0, 12.0, 2.0, 1.0), 63.4);
  EXPECT_DOUBLE_EQ(joint_stress.ratio_denominator[1], 10.0);
  // sqrt(150^2 + 44.4^2 - 150 x 44.4) x 1.12 x 1.0 = 133.4592 x 1.12 = 149.474.
  EXPECT_DOUBLE_EQ(combine_joint_stresses(1.12, 1.0, 150.0, 44.4), 149.5);

  // Not a pipe, or the construction stage: nothing.
  englib::cal_input.joken.pile_kind = 1;
  EXPECT_DOUBLE_EQ(compute_joint_stress(0, 0, 1, 0.5, -8.0, 800.0, 12.0, 0.0, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(combine_joint_stresses(1.12, 1.0, 150.0, 44.4), 0.0);
  englib::cal_input.joken.pile_kind = 4;
  stage = 1;
  EXPECT_DOUBLE_EQ(compute_joint_stress(0, 0, 1, 0.5, -8.0, 800.0, 12.0, 0.0, 0.0), 0.0);
}

TEST(JointStress, PressureFromTheLevelList) {
  pipe_joint_case(0);
  GairyokWork& w = gairyok_work;
  w.active_level_count = 3;
  w.active_seabed_index = 0;
  w.active_levels[0] = {-8.0, {30.0, 50.0}};
  w.active_levels[1] = {-12.0, {60.0, 70.0}};
  w.active_levels[2] = {-20.0, {0.0, 0.0}};
  w.passive_level_values[0] = {10.0, 40.0};  // net 20 at -8, 10 at -12
  w.passive_level_values[1] = {45.0, 90.0};  // net 15 at -12
  struct Row {
    double l_m;
    int source;
    double pressure;
  };
  // l_m 1.0: level -9, inside the first interval: (1 x (10 - 20) / 4) + 20 = 17.5.
  // l_m 4.0: level -12 exactly: 10 above, 15 below; the larger, 15.
  // l_m 3.999: 0.001 off the level: interpolated, 3.999 x (-2.5) + 20 = 10.0025.
  for (const Row& row : {Row{1.0, 2, 17.5}, Row{4.0, 1, 15.0}, Row{3.999, 2, 10.0025}}) {
    compute_joint_stress(0, 0, 0, row.l_m, -8.0, 800.0, 12.0, 0.0, 0.0);
    EXPECT_EQ(joint_stress.joint_source[0], row.source) << row.l_m;
    EXPECT_NEAR(joint_stress.joint_pressure[0], row.pressure, 1e-3) << row.l_m;
  }
  // Below every interval.
  const std::string err =
      nemrat_test::fatal_text([] { compute_joint_stress(0, 0, 0, 30.0, -8.0, 800.0, 12.0, 0.0, 0.0); });
  EXPECT_EQ(err, "error: (ERROR)lmMAX位置が検索できません.\n");
}

}  // namespace
