// Materials, design values and corrosion allowances.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nemrat_test_util.h"

using namespace nemrat;
using nemrat_test::fatal_text;
using nemrat_test::reset_run;

TEST(Materials, SteelYieldAndDesignStrengths) {
  reset_run(1);
  englib::cal_input.joken.steel_grade = 2;
  englib::cal_input.gsbbn.material = 1.2;
  DesignValues& d = design_values;
  set_yield_strength(1, d.yield_strength, d.reference_yield);
  EXPECT_EQ(d.yield_strength, (std::array<double, 3>{390.0, 390.0, 390.0}));
  EXPECT_EQ(d.reference_yield, (std::array<double, 3>{390.0, 390.0, 390.0}));
  apply_partial_factors(1.0, 0.9, 1.0, d.yield_strength, d.design_strength, d.material_factors);
  EXPECT_EQ(d.design_strength, (std::array<double, 3>{390.0, 351.0, 390.0}));
  EXPECT_EQ(d.allowable_joint_stress, 325.0);  // 390 / 1.2

  // Each situation takes its own given value; 0 falls back to the default
  // of that situation only.
  englib::cal_input.tjkn1.yield_stress = {355.0, 0.0, 320.0};
  set_yield_strength(1, d.yield_strength, d.reference_yield);
  EXPECT_EQ(d.yield_strength, (std::array<double, 3>{355.0, 390.0, 320.0}));
  EXPECT_EQ(d.reference_yield[2], 355.0);

  // The construction stage: only [0], from its own given value.
  stage = 1;
  set_yield_strength(1, d.yield_strength, d.reference_yield);
  EXPECT_EQ(d.yield_strength, (std::array<double, 3>{320.0, 0.0, 0.0}));
  EXPECT_EQ(d.reference_yield, (std::array<double, 3>{0.0, 0.0, 0.0}));
}

TEST(Materials, DefaultYieldByKindAndSwitch) {
  struct Case {
    int kind, grade;
    double yield;
  };
  for (const Case c : {Case{1, 1, 295.0}, Case{2, 2, 390.0}, Case{3, 3, 430.0}, Case{10, 1, 295.0},
                       Case{4, 1, 235.0}, Case{4, 2, 315.0}}) {
    SCOPED_TRACE(testing::Message() << c.kind << "/" << c.grade);
    reset_run(c.kind);
    englib::cal_input.joken.steel_grade = c.grade;
    set_yield_strength(1, design_values.yield_strength, design_values.reference_yield);
    EXPECT_EQ(design_values.yield_strength[0], c.yield);
  }
  reset_run(4);
  englib::cal_input.joken.steel_grade = 3;
  EXPECT_EQ(fatal_text([] { set_yield_strength(1, design_values.yield_strength, design_values.reference_yield); }),
            "error: 鋼管矢板・鋼管杭では無効な材質のスイッチが選択されています.\n");
  reset_run(2);
  englib::cal_input.joken.steel_grade = 3;
  EXPECT_EQ(fatal_text([] { set_yield_strength(1, design_values.yield_strength, design_values.reference_yield); }),
            "error: U形・Z形鋼矢板では無効な材質のスイッチが選択されています.\n");
}

TEST(Materials, ConcretePileCapacitiesAndModulus) {
  reset_run(6);
  DesignValues& d = design_values;
  set_yield_strength(1, d.yield_strength, d.reference_yield);
  EXPECT_EQ(d.yield_strength, (std::array<double, 3>{0, 0, 0}));
  set_young_modulus(1, d.young_value, d.young_exponent, d.young_modulus);
  EXPECT_EQ(d.young_modulus, 35.0);

  PileCandidate jis;
  jis.cracking_moment = 60.83;
  PileCandidate port;
  port.pc_type = 1;
  port.capacity = {150.0, 300.0};
  pile_candidates = {jis, port};
  set_moment_capacities(0, d.design_strength, 1.0);
  EXPECT_EQ(d.design_strength, (std::array<double, 3>{60.83, 121.66, 121.66}));
  set_moment_capacities(1, d.design_strength, 1.0);
  EXPECT_EQ(d.design_strength, (std::array<double, 3>{150.0, 300.0, 150.0}));
  stage = 1;
  set_moment_capacities(0, d.design_strength, 1.0);
  EXPECT_EQ(d.design_strength, (std::array<double, 3>{121.66, 0, 0}));
  set_moment_capacities(1, d.design_strength, 1.0);
  EXPECT_EQ(d.design_strength, (std::array<double, 3>{150.0, 0, 0}));

  // Steel: 200 by default; a given value with its exponent: 2.05 x 10^2.
  reset_run(1);
  set_young_modulus(1, d.young_value, d.young_exponent, d.young_modulus);
  EXPECT_EQ(d.young_modulus, 200.0);
  englib::cal_input.tjkn1.young_modulus = 2.05;
  englib::cal_input.tjkn1.young_modulus_exponent = 2;
  set_young_modulus(1, d.young_value, d.young_exponent, d.young_modulus);
  EXPECT_DOUBLE_EQ(d.young_modulus, 205.0);
}

TEST(Materials, AllowableDisplacementsByStage) {
  reset_run(1);
  englib::cal_input.joken.allowable_head_displacement = {15.0, 20.0};
  englib::cal_input.joken.allowable_seabed_displacement = {5.0, 7.5};
  englib::cal_input.tjkn1.allowable_head_displacement_construction = 30.0;
  englib::cal_input.tjkn1.allowable_seabed_displacement_construction = 10.0;
  for (int s : {0, 2}) {
    stage = s;
    set_allowable_displacements();
    EXPECT_EQ(design_values.allowable_head_displacement, (std::array<double, 2>{15.0, 20.0}));
    EXPECT_EQ(design_values.allowable_seabed_displacement, (std::array<double, 2>{5.0, 7.5}));
  }
  stage = 1;
  set_allowable_displacements();
  EXPECT_EQ(design_values.allowable_head_displacement, (std::array<double, 2>{30.0, 30.0}));
  EXPECT_EQ(design_values.allowable_seabed_displacement, (std::array<double, 2>{10.0, 10.0}));
}

namespace {

// Rates 0.03 (front, zone A), 0.02 (front, zone B) and small back rates
// over 50 years, allowances computed from the rates.
void rates_input() {
  reset_run(1);
  auto& f = englib::cal_input.fsyok;
  f.sea_rate_tidal = 0.03;
  f.sea_rate_in_water = 0.01;
  f.sea_rate_in_mud = 0.02;
  f.land_rate_in_water = 0.01;
  f.land_rate_in_mud = 0.01;
  f.service_life = 50.0;
  englib::cal_input.swdat.design_standard = 1;
}

}  // namespace

TEST(CorrosionAllowance, FromRatesWithAndWithoutProtection) {
  rates_input();
  fill_corrosion_inputs(0);
  EXPECT_EQ(corrosion.rate_a, 0.03);  // the larger of slots 2 and 3
  compute_corrosion_allowance();
  EXPECT_EQ(corrosion.allowance, (std::array<double, 4>{1.50, 1.00, 0.50, 0.50}));
  EXPECT_EQ(corrosion.corrosion_case_count, 0);

  // Zone A protected for 20 of the 50 years at 90 %:
  // round((0.1 x 20 + 30) x 0.03, 2) = 0.96; the back faces keep theirs.
  englib::cal_input.cstm2.cathodic_protection = 1;
  englib::cal_input.cstm2.protection_rate = 90.0;
  englib::cal_input.cstm2.protection_years = 20.0;
  fill_corrosion_inputs(0);
  EXPECT_EQ(corrosion.protection_efficiency, 0.9);
  compute_corrosion_allowance();
  EXPECT_EQ(corrosion.allowance, (std::array<double, 4>{0.96, 1.00, 0.50, 0.50}));

  // Both zones: zone B round(32 x 0.02, 2) = 0.64.
  englib::cal_input.cstm2.cathodic_protection = 3;
  fill_corrosion_inputs(0);
  compute_corrosion_allowance();
  EXPECT_EQ(corrosion.allowance, (std::array<double, 4>{0.96, 0.64, 0.50, 0.50}));
}

TEST(CorrosionAllowance, ProtectionInputsOutsideTheirRangeAreRefused) {
  rates_input();
  englib::cal_input.cstm2.cathodic_protection = 1;
  englib::cal_input.cstm2.protection_years = 20.0;
  for (double rate : {150.0, -10.0}) {
    SCOPED_TRACE(rate);
    englib::cal_input.cstm2.protection_rate = rate;
    fill_corrosion_inputs(0);
    EXPECT_EQ(fatal_text([] { compute_corrosion_allowance(); }),
              "error: (ERROR)-電気防食率は0～100%の範囲で指定して下さい.\n");
  }
  englib::cal_input.cstm2.protection_rate = 90.0;
  englib::cal_input.cstm2.protection_years = 60.0;
  fill_corrosion_inputs(0);
  EXPECT_EQ(fatal_text([] { compute_corrosion_allowance(); }),
            "error: (ERROR)-実際の耐用年数よりも電気防食年数の方が長くなっています.\n\n"
            "電気防食年数は耐用年数以内にして下さい.\n");
  englib::cal_input.cstm2.protection_years = 20.0;
  englib::cal_input.fsyok.corroded_check = 1;
  fill_corrosion_inputs(0);
  EXPECT_EQ(fatal_text([] { compute_corrosion_allowance(); }),
            "error: (ERROR)-腐食後の検討が海底泥層中のみで電気防食が海中部のみに設定されています.\n");
  // A negative rate would give a negative allowance.
  englib::cal_input.fsyok.corroded_check = 0;
  englib::cal_input.cstm2.cathodic_protection = 0;
  englib::cal_input.fsyok.sea_rate_in_mud = -0.01;
  fill_corrosion_inputs(0);
  EXPECT_NE(fatal_text([] { compute_corrosion_allowance(); }).find("腐食しろが負の値になりました."), std::string::npos);
}

TEST(CorrosionAllowance, ExchangeAndCaseCounts) {
  rates_input();
  englib::cal_input.swdat.design_standard = 3;  // given allowances
  auto& f = englib::cal_input.fsyok;
  struct Case {
    double front, back;
    int mud_only, stage, user;
    double retention_a, retention_b;
    std::array<double, 4> allowance;
    std::array<int, 2> exchanged;
    int count;
  };
  const Case cases[] = {
      // A back face larger than the front: the pair is exchanged.
      {1.0, 2.0, 0, 0, 0, 100, 100, {2.0, 2.0, 1.0, 1.0}, {1, 1}, 1},
      // Equal zones give one corroded case.
      {2.0, 1.0, 0, 0, 0, 100, 100, {2.0, 2.0, 1.0, 1.0}, {0, 0}, 1},
      // No corrosion at all: none.
      {0.0, 0.0, 0, 0, 0, 100, 100, {0, 0, 0, 0}, {0, 0}, -1},
      // The construction stage has none.
      {2.0, 1.0, 0, 1, 0, 100, 100, {2.0, 2.0, 1.0, 1.0}, {0, 0}, -1},
      // User sections: retentions 100 / 100 none, 90 / 80 two, 90 / 90 one,
      // and none in the construction stage.
      {2.0, 1.0, 0, 0, 1, 100, 100, {0, 0, 0, 0}, {0, 0}, -1},
      {2.0, 1.0, 0, 0, 1, 90, 80, {0, 0, 0, 0}, {0, 0}, 0},
      {2.0, 1.0, 0, 0, 1, 90, 90, {0, 0, 0, 0}, {0, 0}, 1},
      {2.0, 1.0, 0, 1, 1, 90, 90, {0, 0, 0, 0}, {0, 0}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.front << "/" << c.back << " stage " << c.stage << " user " << c.user
                                    << " " << c.retention_a << "/" << c.retention_b);
    f.allowance_water_side = c.front;
    f.allowance_land_side = c.back;
    f.corroded_check = c.mud_only;
    f.reduction_in_water = c.retention_a;
    f.reduction_in_mud = c.retention_b;
    stage = c.stage;
    fill_corrosion_inputs(c.user);
    compute_corrosion_allowance();
    EXPECT_EQ(corrosion.allowance, c.allowance);
    EXPECT_EQ(corrosion.exchanged, c.exchanged);
    EXPECT_EQ(corrosion.corrosion_case_count, c.count);
  }

  // From rates with the mud zone only: zone A takes the zone-B values.
  rates_input();
  f.corroded_check = 1;
  fill_corrosion_inputs(0);
  compute_corrosion_allowance();
  EXPECT_EQ(corrosion.allowance, (std::array<double, 4>{1.00, 1.00, 0.50, 0.50}));
  EXPECT_EQ(corrosion.corrosion_case_count, 1);

  // River mode takes the given allowances whatever slot 1 says.
  rates_input();
  englib::cal_input.swdat.mode = 1;
  fill_corrosion_inputs(0);
  EXPECT_EQ(corrosion.allowance_mode, 3);

  reset_run(5);
  fill_corrosion_inputs(0);
  compute_corrosion_allowance();
  EXPECT_EQ(corrosion.corrosion_case_count, -1);
}

TEST(CorrosionWarning, QuietCases) {
  reset_run(1);
  testing::internal::CaptureStderr();
  // Within the table: no question.
  EXPECT_EQ(warn_corrosion_limits(5.0, 400.0, 0, 0, 1.5, 800.0, "II型"), 0);
  // No corroded case, a user section or a pipe: no question either.
  EXPECT_EQ(warn_corrosion_limits(1.0, 400.0, -1, 0, 1.5, 800.0, "II型"), 0);
  EXPECT_EQ(warn_corrosion_limits(1.0, 400.0, 0, 1, 1.5, 800.0, "II型"), 0);
  englib::cal_input.joken.pile_kind = 4;
  EXPECT_EQ(warn_corrosion_limits(1.0, 400.0, 0, 0, 1.5, 800.0, "φ"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CorrosionWarning, AnswerDecidesWhetherTheRunGoesOn) {
  vkstest::ScratchDir dir;
  const auto probe = std::filesystem::path(VKS_TEST_BIN) / "nemrat_probe";
  const std::string allowance_text =
      "waring: [II型                            ]\n"
      "腐食しろ(計算) t1=   6.000mm > 腐食しろ(最大) t1=   5.250mm\n\n"
      "腐食しろが断面性能表の最大値を越えています.\n計算を続行しますか？\n";
  const auto no = vkstest::run_capture(probe, {"warn-allowance"}, {"VKS_HEADLESS_ANSWERS=no"});
  EXPECT_EQ(no.exit_code, 1);
  EXPECT_EQ(no.err, allowance_text);
  const auto yes = vkstest::run_capture(probe, {"warn-allowance"}, {"VKS_HEADLESS_ANSWERS=yes"});
  EXPECT_EQ(yes.exit_code, 0);  // the probe's driver returned after the answer 1
  EXPECT_EQ(yes.err, allowance_text + "answer 1\n");

  const auto z = vkstest::run_capture(probe, {"warn-modulus"}, {});
  EXPECT_EQ(z.exit_code, 1);
  EXPECT_EQ(z.err,
            "waring: [II型                            ]\n"
            "断面係数(計算) Z=       400cm3/m < 断面係数(最小) Z=約       437cm3/m\n\n"
            "腐食後のＺが断面性能表の範囲外の可能性があります.\n計算を続行しますか？\n");
}
