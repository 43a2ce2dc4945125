// The calculation input reader and its records.
#include <gtest/gtest.h>

#include <string>

#include "englib/calinput.h"
#include "englib/calparsers.h"
#include "englib/rounding.h"
#include "englib/runinfo.h"
#include "test_support.h"

using namespace englib;

namespace {

const std::filesystem::path kFixture = std::filesystem::path(VKS_FIXTURES) / "quay_sand.dat";

struct Read {
  int result = -1;
  LayerTable land;
  LayerTable sea;
};

// Writes `utf8` as a CP932 file and reads it as a driver does.
Read read_text(const std::string& utf8, const char* name = "CAL_FILE.DAT") {
  vkstest::write_cp932(name, utf8);
  Read r;
  set_input_defaults();
  reset_input_lists();
  r.result = read_input_records(name, r.land, r.sea);
  return r;
}

std::string ekisd_lines(const char* tag, int n, int liquefies) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += std::string(tag) + ", " + std::to_string(liquefies) + " , " + std::to_string(17 + i) + " , " +
         std::to_string(i + 1) + " , 100" + std::to_string(i) + " , 5" + std::to_string(i) + " \r\n";
  return s;
}

}  // namespace

TEST(InputTags, FiftyTagsInTheReadersOrder) {
  ASSERT_EQ(input_tags.size(), 50u);
  const char* expected[50] = {"gyonm", "swdat", "wavsw", "joken", "tjkn1", "neire", "ekine", "fsyok", "tugit",
                              "tyait", "apdyt", "josai", "etcjo", "etcjs", "kokan", "sdatu", "jdatu", "ekisd",
                              "ekijd", "tikei", "morid", "wlvl_", "hhwl_", "hwl__", "lwl__", "ewl__", "nir_t",
                              "wav_t", "versi", "add_1", "add_2", "add_3", "ndat1", "ndat2", "ndat3", "ndat4",
                              "ndat5", "ndat6", "ndat7", "ndat8", "cstm1", "cstm2", "kopmn", "kopmd", "sopmn",
                              "sopmd", "kbbn0", "kbbn1", "skbbn", "gsbbn"};
  for (int i = 0; i < 50; ++i) EXPECT_STREQ(input_tags[static_cast<std::size_t>(i)].tag, expected[i]);
  EXPECT_EQ(find_input_tag("SWDAT"), &input_tags[1]);
  EXPECT_EQ(find_input_tag("Ndat8")->index, 7);
  EXPECT_EQ(find_input_tag("lwl__")->index, 2);
  EXPECT_EQ(find_input_tag("kbbn1")->index, 1);
  EXPECT_EQ(find_input_tag("caldt"), nullptr);
  EXPECT_EQ(find_input_tag("swdat "), nullptr);
  EXPECT_EQ(find_input_tag(""), nullptr);
}

TEST(InputDefaults, EveryRecordHasItsDefault) {
  set_input_defaults();
  const CalInput& c = cal_input;
  EXPECT_EQ(c.gyonm.title, "");
  EXPECT_EQ(c.versi.version_text, "");
  EXPECT_EQ(c.versi.version_number, 0);
  const SwdatRecord& s = c.swdat;
  EXPECT_EQ(s.design_standard, 1);
  EXPECT_EQ(s.embedment_method, 1);
  EXPECT_EQ(s.decide_by_stress, 1);
  EXPECT_EQ(s.decide_by_head_displacement, 1);
  EXPECT_EQ(s.decide_by_seabed_reaction, 2);
  EXPECT_EQ(s.situations, 3);
  EXPECT_EQ(s.ground_shape, 1);
  EXPECT_EQ(s.surcharge_method, 1);
  EXPECT_EQ(s.deciding_checks, 1111);
  EXPECT_EQ(s.seismic_at_rwl, 1);
  EXPECT_EQ(s.clay_formula_variable, 1);
  EXPECT_EQ(s.clay_near_seabed_rule, 2);
  EXPECT_EQ(s.stages, 1);
  EXPECT_EQ(s.seismic_at_lwl, 1);
  EXPECT_EQ(s.decide_by_seabed_displacement, 1);
  EXPECT_EQ(s.mode, 0);
  EXPECT_EQ(c.wavsw.tide_name, "");
  EXPECT_EQ(c.wavsw.wave_formula, 1);
  EXPECT_EQ(c.wavsw.dissipating_works, 2);
  EXPECT_EQ(c.wavsw.examine, (std::array<int, 5>{1, 1, 1, 1, 1}));
  EXPECT_EQ(c.wavsw.draw, (std::array<int, 5>{1, 1, 1, 1, 1}));
  const JokenRecord& j = c.joken;
  EXPECT_EQ(j.residual_level_rule, 1);
  EXPECT_EQ(j.pile_kind, 1);
  EXPECT_EQ(j.u_subkind, 1);
  EXPECT_EQ(j.steel_grade, 1);
  EXPECT_EQ(j.hwl, 0.0);
  EXPECT_EQ(j.calculation_lower_limit, 0.0);
  EXPECT_EQ(c.tjkn1, Tjkn1Record{});
  EXPECT_EQ(c.tjkn1.young_modulus, 0.0);
  const NeireRecord& n = c.neire;
  EXPECT_EQ(n.sea_constant_source, 1);
  EXPECT_EQ(n.sea_n_average, 1.0);
  EXPECT_EQ(n.sea_n_increase, 1.0);
  EXPECT_EQ(n.sea_ground_constant, 0.0);
  EXPECT_EQ(n.seismic_input_rule, 0);
  EXPECT_EQ(n.apparent_seismic_rule, 0);
  EXPECT_EQ(n.land_constant_source, 1);
  EXPECT_EQ(n.land_n_average, 1.0);
  EXPECT_EQ(n.land_n_increase, 1.0);
  EXPECT_EQ(n.land_ground_constant, 0.0);
  EXPECT_EQ(c.ekine, EkineRecord{});
  const FsyokRecord& f = c.fsyok;
  EXPECT_EQ(f.sea_rate_above_hwl, 0.03);
  EXPECT_EQ(f.sea_rate_tidal, 0.03);
  EXPECT_EQ(f.sea_rate_in_water, 0.03);
  EXPECT_EQ(f.sea_rate_in_mud, 0.03);
  EXPECT_EQ(f.land_rate_in_air, 0.03);
  EXPECT_EQ(f.land_rate_in_water, 0.03);
  EXPECT_EQ(f.land_rate_in_mud, 0.02);
  EXPECT_EQ(f.allowance_water_side, 1.0);
  EXPECT_EQ(f.allowance_land_side, 1.0);
  EXPECT_EQ(f.service_life, 30.0);
  EXPECT_EQ(f.reduction_in_water, 100.0);
  EXPECT_EQ(f.reduction_in_mud, 100.0);
  EXPECT_EQ(f.corroded_check, 0);
  EXPECT_EQ(c.tugit.embedment_inertia, 1.0);
  EXPECT_EQ(c.tugit.section_inertia, 1.0);
  EXPECT_EQ(c.tugit.section_modulus, 1.0);
  EXPECT_EQ(c.tyait.count, 0);
  EXPECT_EQ(c.tyait.numbers, (std::array<int, kMaxPileNumbers>{}));
  EXPECT_EQ(c.apdyt.count, 0);
  EXPECT_EQ(c.josai.count, 0);
  EXPECT_EQ(c.etcjo.count, 0);
  EXPECT_EQ(c.etcjs.count, 0);
  EXPECT_EQ(c.etcjo.rows[4].name, "");
  for (const KokanRecord& k : c.kokan.rows) {
    EXPECT_EQ(k.outer_diameter, 0.0);
    EXPECT_EQ(k.thickness, 0.0);
    EXPECT_EQ(k.joint, 1.0);
  }
  EXPECT_EQ(c.tikei.count, 0);
  EXPECT_EQ(c.morid.count, 0);
  EXPECT_EQ(c.wlvl.depth_option, 1);
  EXPECT_EQ(c.wlvl.breaking_depth_input, 2);
  EXPECT_EQ(c.wlvl.mound_top, 0.0);
  for (const TideWaveRecord& t : c.tide_wave) {
    EXPECT_EQ(t.breaking, 1);
    EXPECT_EQ(t.length_input, 2);
    EXPECT_EQ(t.lambda1, 1.0);
    EXPECT_EQ(t.lambda2, 1.0);
    EXPECT_EQ(t.significant_height, 0.0);
  }
  EXPECT_EQ(c.nirt, NirtRecord{});
  EXPECT_EQ(c.nirt.hydrodynamic_pressure, 0);
  EXPECT_EQ(c.wavt.still_water_pressure, 0);
  EXPECT_EQ(c.add1, Add1Record{});
  EXPECT_EQ(c.add2.rounding_rule, 0);
  EXPECT_EQ(c.add3, Add3Record{});
  for (const NdatTable& t : c.ndat) EXPECT_EQ(t.count, 0);
  EXPECT_EQ(c.cstm1, Cstm1Record{});
  EXPECT_EQ(c.cstm2, Cstm2Record{});
  EXPECT_EQ(c.kopmn.count, 0);
  EXPECT_EQ(c.sopmn.count, 0);
  EXPECT_EQ(c.kopmd.depth, (std::array<double, kMaxMomentDepths>{}));
  for (const KbbnRecord& k : c.kbbn) EXPECT_EQ(k.tan_phi, 0.0);
  EXPECT_EQ(c.skbbn, SkbbnRecord{});
  EXPECT_EQ(c.gsbbn, GsbbnRecord{});
  EXPECT_EQ(c.ekine.sea_ground_constant, 0.0);
}

TEST(InputDefaults, ClearRunInfoAndTheRoundingSwitch) {
  run_info = RunInfo{"name", "title", {1, 2, 3, 4, 5, 6}};
  round_half_up = 1;
  cal_input.joken.hwl = 5;
  set_input_defaults();
  EXPECT_EQ(run_info.data_name, "");
  EXPECT_EQ(run_info.title, "");
  EXPECT_EQ(run_info.stamp, (std::array<int, 6>{}));
  EXPECT_EQ(round_half_up, 0);
  EXPECT_EQ(cal_input, CalInput{});
}

TEST(InputReader, OnlyASwdatLineLeavesEveryOtherRecordAtItsDefault) {
  vkstest::ScratchDir dir;
  Read r = read_text("swdat, 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 \r\n");
  ASSERT_EQ(r.result, 0);
  SwdatRecord ones;
  ones.design_standard = ones.embedment_method = ones.decide_by_stress = ones.decide_by_head_displacement = 1;
  ones.decide_by_seabed_reaction = ones.situations = ones.ground_shape = ones.surcharge_method = 1;
  ones.deciding_checks = ones.seismic_at_rwl = ones.clay_formula_variable = ones.clay_near_seabed_rule = 1;
  ones.stages = ones.seismic_at_lwl = ones.decide_by_seabed_displacement = ones.mode = 1;
  EXPECT_EQ(cal_input.swdat, ones);
  CalInput expected;
  expected.swdat = ones;
  // No tjkn1 line: derived from the (default) joken, which gives the defaults again.
  EXPECT_FALSE(cal_input.tjkn1_present);
  EXPECT_EQ(cal_input, expected);
  EXPECT_EQ(cal_input.fsyok.service_life, 30.0);
  EXPECT_EQ(cal_input.wlvl.breaking_depth_input, 2);
  EXPECT_EQ(r.land.count, 0);
  EXPECT_EQ(r.sea.count, 0);
}

TEST(InputReader, MissingFileIsResultOne) {
  vkstest::ScratchDir dir;
  LayerTable land, sea;
  set_input_defaults();
  EXPECT_EQ(read_input_records("CAL_FILE.DAT", land, sea), 1);
  std::filesystem::create_directory("DIR.DAT");
  EXPECT_EQ(read_input_records("DIR.DAT", land, sea), 1);
  EXPECT_EQ(read_input_records("", land, sea), 1);
  EXPECT_EQ(cal_input, CalInput{});
}

TEST(InputReader, SkipsCommentsEmptyLinesUnknownTagsAndIgnoresTagCase) {
  vkstest::ScratchDir dir;
  Read r = read_text(
      "# comment, \"x\"\r\n"
      "\r\n"
      "caldt, 12.5 , 20 \r\n"
      "SWDAT, 2 , 3 , 2 , 2 , 1 , 1 , 2 , 2 , 11 , 2 , 3 , 4 , 2 , 2 , 2 , 1 \r\n"
      "Joken, 1.8 \r\n"
      "zzzzz, 1 \r\n");
  ASSERT_EQ(r.result, 0);
  EXPECT_EQ(cal_input.swdat.design_standard, 2);
  EXPECT_EQ(cal_input.swdat.embedment_method, 3);
  EXPECT_EQ(cal_input.swdat.deciding_checks, 11);
  EXPECT_EQ(cal_input.swdat.stages, 2);
  EXPECT_EQ(cal_input.swdat.mode, 1);
  EXPECT_DOUBLE_EQ(cal_input.joken.hwl, 1.8);
  // Unreached joken fields read as empty (0), not as the defaults.
  EXPECT_EQ(cal_input.joken.pile_kind, 0);
}

// The stages and the seismic rule at L.W.L. are stored as the file gives
// them: a value outside their codes is the input check's to refuse, not
// the reader's to take as the first choice.
TEST(InputReader, SwdatStagesAndLwlSeismicAreStoredAsGiven) {
  vkstest::ScratchDir dir;
  for (int stages : {0, 4, -1}) {
    read_text("swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , " + std::to_string(stages) +
              " , 3 , 1 , 0 \r\n");
    EXPECT_EQ(cal_input.swdat.stages, stages);
    EXPECT_EQ(cal_input.swdat.seismic_at_lwl, 3);
  }
  read_text("swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 3 , 2 , 1 , 0 \r\n");
  EXPECT_EQ(cal_input.swdat.stages, 3);
  EXPECT_EQ(cal_input.swdat.seismic_at_lwl, 2);
}

TEST(InputReader, TwoJokenLinesTheSecondHolds) {
  vkstest::ScratchDir dir;
  read_text("joken, 1.8 , 0 , 1 , 1.2 , 3 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n"
            "joken, 2.0 ,-.1 , 2 , 2 , 4 ,-6 ,-7 ,-21 ,-22 , 5 , 6 , 10 , 11 , 12 , 13 , 14 , 4 , 2 , 3 , 20 , 21 \r\n");
  const JokenRecord& j = cal_input.joken;
  EXPECT_DOUBLE_EQ(j.hwl, 2.0);
  EXPECT_DOUBLE_EQ(j.lwl, -0.1);
  EXPECT_EQ(j.residual_level_rule, 2);
  EXPECT_DOUBLE_EQ(j.residual_water_level, 2.0);
  EXPECT_DOUBLE_EQ(j.land_layer_top, 4.0);
  EXPECT_EQ(j.design_seabed, (std::array<double, 2>{-6.0, -7.0}));
  EXPECT_DOUBLE_EQ(j.given_toe_level, -21.0);
  EXPECT_DOUBLE_EQ(j.calculation_lower_limit, -22.0);
  EXPECT_DOUBLE_EQ(j.land_slope_angle, 5.0);
  EXPECT_DOUBLE_EQ(j.seabed_slope_angle, 6.0);
  EXPECT_DOUBLE_EQ(j.water_unit_weight, 10.0);
  EXPECT_EQ(j.land_surcharge, (std::array<double, 2>{11.0, 12.0}));
  EXPECT_EQ(j.allowable_head_displacement, (std::array<double, 2>{13.0, 14.0}));
  EXPECT_EQ(j.pile_kind, 4);
  EXPECT_EQ(j.u_subkind, 2);
  EXPECT_EQ(j.steel_grade, 3);
  EXPECT_EQ(j.allowable_seabed_displacement, (std::array<double, 2>{20.0, 21.0}));
}

TEST(InputReader, MissingTjkn1IsDerivedAfterTheWholeFile) {
  vkstest::ScratchDir dir;
  // fsyok before joken; the derivation must see the joken values and override fsyok 11, 12.
  read_text("fsyok, .3 , .1 , .1 , .03 , .1 , .03 , .02 , 1 , 1 , 50 , 80 , 70 , 1 \r\n"
            "joken, 1.8 , 0 , 1 , 1.2 , 3.5 ,-5 ,-6 ,-20 ,-20 \r\n");
  EXPECT_FALSE(cal_input.tjkn1_present);
  const Tjkn1Record& t = cal_input.tjkn1;
  EXPECT_DOUBLE_EQ(t.superstructure_top, 3.5);
  EXPECT_DOUBLE_EQ(t.pile_top, 3.5);
  EXPECT_DOUBLE_EQ(t.construction_seabed, -5.0);
  EXPECT_EQ(t.hhwl, 0.0);
  EXPECT_EQ(t.cohesion_reference_level, 0.0);
  EXPECT_EQ(t.yield_stress, (std::array<double, 3>{}));
  EXPECT_EQ(t.allowable_head_displacement_construction, 0.0);
  EXPECT_EQ(t.allowable_seabed_displacement_construction, 0.0);
  EXPECT_EQ(cal_input.fsyok.reduction_in_water, 100.0);
  EXPECT_EQ(cal_input.fsyok.reduction_in_mud, 100.0);
  EXPECT_EQ(cal_input.fsyok.service_life, 50.0);
  EXPECT_EQ(cal_input.fsyok.corroded_check, 1);

  // With a tjkn1 line (anywhere) nothing is derived.
  read_text("tjkn1, 2.3 , .5 , 3 , 2.5 , 1 , 10 , 295 , 296 , 297 ,-5.5 , 200 , 0 , 4 \r\n"
            "fsyok, .3 , .1 , .1 , .03 , .1 , .03 , .02 , 1 , 1 , 50 , 80 , 70 , 1 \r\n"
            "joken, 1.8 , 0 , 1 , 1.2 , 3.5 ,-5 ,-6 ,-20 ,-20 \r\n");
  EXPECT_TRUE(cal_input.tjkn1_present);
  EXPECT_DOUBLE_EQ(cal_input.tjkn1.hhwl, 2.3);
  EXPECT_DOUBLE_EQ(cal_input.tjkn1.arbitrary_tide_level, 0.5);
  EXPECT_DOUBLE_EQ(cal_input.tjkn1.superstructure_top, 3.0);
  EXPECT_DOUBLE_EQ(cal_input.tjkn1.pile_top, 2.5);
  EXPECT_DOUBLE_EQ(cal_input.tjkn1.cohesion_reference_level, 1.0);
  EXPECT_DOUBLE_EQ(cal_input.tjkn1.allowable_head_displacement_construction, 10.0);
  EXPECT_EQ(cal_input.tjkn1.yield_stress, (std::array<double, 3>{295, 296, 297}));
  EXPECT_DOUBLE_EQ(cal_input.tjkn1.construction_seabed, -5.5);
  EXPECT_DOUBLE_EQ(cal_input.tjkn1.young_modulus, 200.0);
  EXPECT_DOUBLE_EQ(cal_input.tjkn1.allowable_seabed_displacement_construction, 4.0);
  EXPECT_EQ(cal_input.fsyok.reduction_in_water, 80.0);
  EXPECT_EQ(cal_input.fsyok.reduction_in_mud, 70.0);
}

TEST(InputReader, FillMissingTjkn1KeepsSlots6And13) {
  set_input_defaults();
  cal_input.tjkn1 = Tjkn1Record{1, 2, 3, 4, 5, 6, {7, 8, 9}, 10, 11, 12, 13};
  cal_input.joken.land_layer_top = 4.5;
  cal_input.joken.design_seabed = {-7.5, -8.5};
  cal_input.fsyok.reduction_in_water = 60;
  cal_input.fsyok.reduction_in_mud = 50;
  fill_missing_tjkn1();
  EXPECT_EQ(cal_input.tjkn1, (Tjkn1Record{0, 0, 4.5, 4.5, 0, 6, {0, 0, 0}, -7.5, 0, 0, 13}));
  EXPECT_EQ(cal_input.fsyok.reduction_in_water, 100.0);
  EXPECT_EQ(cal_input.fsyok.reduction_in_mud, 100.0);
}

TEST(InputReader, Add2RoundingSwitchSetsRoundHalfUp) {
  vkstest::ScratchDir dir;
  read_text("add_2, 45 , 40 , 35 , 30 , .5 , 1 , 1 , 0 \r\n");
  EXPECT_EQ(round_half_up, 1);
  EXPECT_EQ(cal_input.add2.clay_collapse_angle_persistent, (std::array<double, 2>{45, 40}));
  EXPECT_EQ(cal_input.add2.clay_collapse_angle_variable, (std::array<double, 2>{35, 30}));
  EXPECT_DOUBLE_EQ(cal_input.add2.consolidation_coefficient, 0.5);
  EXPECT_EQ(cal_input.add2.compare_clay_top_near_seabed, 1);
  EXPECT_EQ(cal_input.add2.compare_clay_top_deep, 0);
  EXPECT_DOUBLE_EQ(round_digits(0.125, 2), 0.13);  // halves up now
  set_input_defaults();
  EXPECT_EQ(round_half_up, 0);
  EXPECT_DOUBLE_EQ(round_digits(0.125, 2), 0.12);
}

TEST(InputReader, PileNumberListsAppendInFileOrder) {
  vkstest::ScratchDir dir;
  std::string first = "tyait";
  for (int i = 1; i <= 24; ++i) first += ", " + std::to_string(i) + " ";
  read_text(first + "\r\ntyait, 101 , 102 , 103 \r\napdyt, 5 , 6 ,, 8 \r\napdyt, 9 \r\n");
  ASSERT_EQ(cal_input.tyait.count, 27);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(cal_input.tyait.numbers[static_cast<std::size_t>(i)], i + 1);
  EXPECT_EQ(cal_input.tyait.numbers[24], 101);
  EXPECT_EQ(cal_input.tyait.numbers[26], 103);
  // An empty third field ends the line's numbers.
  ASSERT_EQ(cal_input.apdyt.count, 3);
  EXPECT_EQ(cal_input.apdyt.numbers[0], 5);
  EXPECT_EQ(cal_input.apdyt.numbers[1], 6);
  EXPECT_EQ(cal_input.apdyt.numbers[2], 9);
}

TEST(InputReader, HoldsTheHundredAndOnePileNumbersTheFrontEndCanWrite) {
  vkstest::ScratchDir dir;
  std::string text;
  int n = 1;
  for (int line = 0; line < 5; ++line) {
    text += "tyait";
    for (int k = 0; k < 24 && n <= 101; ++k, ++n) text += ", " + std::to_string(n) + " ";
    text += "\r\n";
  }
  read_text(text);
  ASSERT_EQ(cal_input.tyait.count, 101);
  EXPECT_EQ(cal_input.tyait.numbers[100], 101);
}

TEST(InputReader, OneLineRecordsStoreEverySlot) {
  vkstest::ScratchDir dir;
  read_text(
      "versi,\"<2.01>\", 1 \r\n"
      "tjkn1, 2.3 \r\n"
      "gyonm,\"○○港 岸壁\"\r\n"
      "wavsw,\"任意潮位\", 2 , 1 , 1 , 2 , 2 , 1 , 1 , 1 , 2 , 2 \r\n"
      "neire, 2 , 10 , 1.5 , 350 , 1 , .12 , .15 , 1 , .8 , 2 , .2 , 1 , 12 , 2.5 , 400 \r\n"
      "ekine, 1 , 2 , 3 , 4 , 5 , 6 \r\n"
      "fsyok, .3 , .1 , .2 , .03 , .1 , .03 , .02 , 2 , 1.5 , 50 , 90 , 80 , 1 \r\n"
      "tugit, .8 , .7 , .6 \r\n"
      "wlvl_, 2 , 1.5 ,-8 ,-7 , 1 , 30 , 2.1 , 2.2 , 2.3 , 2.4 \r\n"
      "hwl__, 2 , 1.2 , 2.1 , 1 , 8 , 45.67 , 15 , 0 , .9 , .8 \r\n"
      "ewl__, 0 , 1 , 1.5 , 2 , 6 , 30 , 0 , 0 , 0 , 0 \r\n"
      "nir_t, 1 , 1 , .2 , 2 , 3 , 1 , 1 , 1.1 , 1.2 , 1 , 2 , 3 , 4 , 5 , 1 , 16 , 17 \r\n"
      "wav_t, 1 \r\n"
      "add_1, 15 ,-15 , 7.5 ,-7.5 , 1 ,-6 ,-6.5 \r\n"
      "add_3, 1 , .3 , .4 , 5 , 2.5 , 1 , 1 , 3 , 1 \r\n"
      "cstm1, 2 , 1 , 1 , 1 , 5 , 1 , 3 , 1 , 1 , 12.5 , .5 \r\n"
      "cstm2, .1 , 2 , 1 , 2.5 , 1 , 3 , 90 , 50 , 1 \r\n"
      "kbbn0, 1.1 , 1.2 , 1.3 , 1.4 , 1.5 , 1.6 , 1.7 , 1 , 1.9 , 1.05 , 1.12 \r\n"
      "kbbn1, 2.1 , 2.2 , 2.3 , 2.4 , 2.5 , 2.6 , 2.7 , 2.8 , 2.9 , 2.05 , 2.12 \r\n"
      "skbbn, 1.1 , 1.2 , 1.3 , 1.4 \r\n"
      "gsbbn, 1.05 , 1.1 , 1.12 , 1.2 \r\n");
  const CalInput& c = cal_input;
  EXPECT_EQ(c.versi.version_text, "<2.01>");
  EXPECT_EQ(c.versi.version_number, 1);
  EXPECT_EQ(c.gyonm.title, "○○港 岸壁");
  EXPECT_EQ(c.wavsw.tide_name, "任意潮位");
  EXPECT_EQ(c.wavsw.wave_formula, 2);
  EXPECT_EQ(c.wavsw.dissipating_works, 1);
  EXPECT_EQ(c.wavsw.examine, (std::array<int, 5>{1, 2, 1, 2, 1}));
  EXPECT_EQ(c.wavsw.draw, (std::array<int, 5>{2, 1, 1, 2, 1}));

  EXPECT_EQ(c.neire, (NeireRecord{2, 10, 1.5, 350, 1, .12, .15, 1, .8, 2, .2, 1, 12, 2.5, 400}));
  EXPECT_EQ(c.ekine, (EkineRecord{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(c.fsyok, (FsyokRecord{.3, .1, .2, .03, .1, .03, .02, 2, 1.5, 50, 90, 80, 1}));
  // tugit: slot 1 embedment I, slot 2 section I, slot 3 section Z.
  EXPECT_EQ(c.tugit.embedment_inertia, 0.8);
  EXPECT_EQ(c.tugit.section_inertia, 0.7);
  EXPECT_EQ(c.tugit.section_modulus, 0.6);
  EXPECT_EQ(c.wlvl, (WlvlRecord{2, 1.5, -8, -7, 1, 30, {2.1, 2.2, 2.3, 2.4}}));
  EXPECT_EQ(c.tide_wave[1], (TideWaveRecord{2, 1.2, 2.1, 1, 8, 45.67, 15, 0, .9, .8}));
  EXPECT_EQ(c.tide_wave[3], (TideWaveRecord{0, 1, 1.5, 2, 6, 30, 0, 0, 0, 0}));
  EXPECT_EQ(c.tide_wave[0], TideWaveRecord{});  // not written: default
  EXPECT_EQ(c.tide_wave[2], TideWaveRecord{});
  EXPECT_EQ(c.nirt, (NirtRecord{1, 1, .2, 2, 3, 1, 1, 1.1, 1.2, {1, 2}, {3, 4}, 5, 1, {16, 17}}));
  EXPECT_EQ(c.wavt.still_water_pressure, 1);
  EXPECT_EQ(c.add1.wall_friction_active, (std::array<double, 2>{15, 7.5}));
  EXPECT_EQ(c.add1.wall_friction_passive, (std::array<double, 2>{-15, -7.5}));
  EXPECT_EQ(c.add1.virtual_seabed_rule, 1);
  EXPECT_EQ(c.add1.virtual_seabed_level, (std::array<double, 2>{-6, -6.5}));
  EXPECT_EQ(c.add3, (Add3Record{1, .3, .4, {5, 2.5}, 1, 1, 3, 1}));
  EXPECT_EQ(c.cstm1, (Cstm1Record{2, 1, 1, 1, 5, 1, 3, 1, 1, 12.5, .5}));
  EXPECT_EQ(c.cstm2, (Cstm2Record{.1, 2, 1, 2.5, 1, 3, 90, 50, 1}));
  // kbbn: slot 10 the yield-strength factor, slot 11 gamma_a.
  EXPECT_EQ(c.kbbn[0], (KbbnRecord{1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1, 1.9, 1.05, 1.12}));
  EXPECT_EQ(c.kbbn[0].yield_strength, 1.05);
  EXPECT_EQ(c.kbbn[0].structural_analysis, 1.12);
  EXPECT_EQ(c.kbbn[1].tan_phi, 2.1);
  EXPECT_EQ(c.kbbn[1].seismic_kh, 2.8);
  EXPECT_EQ(c.kbbn[1].yield_strength, 2.05);
  EXPECT_EQ(c.kbbn[1].structural_analysis, 2.12);
  EXPECT_EQ(c.skbbn, (SkbbnRecord{1.1, 1.2, 1.3, 1.4}));
  EXPECT_EQ(c.gsbbn, (GsbbnRecord{1.05, 1.1, {1.12, 1.2}}));
}

TEST(InputReader, ListRowsAppendInFileOrder) {
  vkstest::ScratchDir dir;
  read_text(
      "josai, 0 , 5 , 10 , 5 \r\n"
      "josai, 5 , 20 , 20 , 10 \r\n"
      "etcjo,\"船舶の牽引力\", 10 , 3 \r\n"
      "etcjs,\"a,\"\"b\"\"\",-5 , 2.5 \r\n"
      "kokan, 800 , 12 , 2 , 123456 , 3000 , 250 \r\n"
      "kokan, 1000 , 14 , 150 , 223456 , 4000 , 300 \r\n"
      "tikei, 0 , 3 \r\n"
      "tikei, 10 , 3.5 \r\n"
      "tikei, 30 , 4 \r\n"
      "morid, 5 , 18 , 9.9 , 20 \r\n"
      "ndat3,-5 ,-8 , 0 , 30 \r\n"
      "ndat1, 3 ,-2 , 0 , 20 \r\n"
      "ndat3,-8 ,-20 , 30 , 100 \r\n"
      "ndat8,-5 ,-20 , 1 , 2 \r\n");
  const CalInput& c = cal_input;
  ASSERT_EQ(c.josai.count, 2);
  EXPECT_EQ(c.josai.rows[1], (JosaiRecord{5, 20, {20, 10}}));
  ASSERT_EQ(c.etcjo.count, 1);
  EXPECT_EQ(c.etcjo.rows[0], (OtherForceRecord{"船舶の牽引力", 10, 3}));
  ASSERT_EQ(c.etcjs.count, 1);
  EXPECT_EQ(c.etcjs.rows[0], (OtherForceRecord{"a,\"b\"", -5, 2.5}));
  ASSERT_EQ(c.kokan.count, 2);
  EXPECT_EQ(c.kokan.rows[0], (KokanRecord{800, 12, 2, 123456, 3000, 250}));
  EXPECT_EQ(c.kokan.rows[1].joint, 150.0);
  EXPECT_EQ(c.kokan.rows[2].joint, 1.0);  // default of the unused rows
  ASSERT_EQ(c.tikei.count, 3);
  EXPECT_EQ(c.tikei.rows[1], (TikeiRecord{10, 3.5}));
  ASSERT_EQ(c.morid.count, 1);
  EXPECT_EQ(c.morid.rows[0], (MoridRecord{5, 18, 9.9, 20}));
  EXPECT_EQ(c.ndat[0].count, 1);
  EXPECT_EQ(c.ndat[1].count, 0);
  ASSERT_EQ(c.ndat[2].count, 2);
  EXPECT_EQ(c.ndat[2].rows[0], (NdatRow{{-5, -8}, {0, 30}}));
  EXPECT_EQ(c.ndat[2].rows[1], (NdatRow{{-8, -20}, {30, 100}}));
  EXPECT_EQ(c.ndat[7].count, 1);
  EXPECT_EQ(c.ndat[7].rows[0].strength[1], 2.0);
}

TEST(InputReader, SoilLayersAndLiquefactionLines) {
  vkstest::ScratchDir dir;
  std::string text;
  // ekisd lines before the sdatu lines still complete rows 0, 1, 2 ...
  text += ekisd_lines("ekisd", 15, 1);
  for (int i = 0; i < 5; ++i)
    text += "sdatu,-" + std::to_string(i) + " , 18 , 9.9 , 20 , " + std::to_string(i % 4) + " , 30 , 5 , 1.5 , 3 , " +
            std::to_string(10 + i) + " , 2000" + std::to_string(i) + " , 700 \r\n";
  text += "jdatu,-5 , 19 , 10.9 , 21 , 1 , 0 , 20 , 2 , 2 , 12.345 , 18517.5 , 0 \r\n";
  text += ekisd_lines("ekijd", 15, 0);
  Read r = read_text(text);
  ASSERT_EQ(r.land.count, 5);
  ASSERT_EQ(r.sea.count, 1);
  for (int i = 0; i < 5; ++i) {
    const LayerRow& row = r.land.rows[static_cast<std::size_t>(i)];
    EXPECT_DOUBLE_EQ(row.top_level, -i);
    EXPECT_EQ(row.soil_type, i % 4);
    EXPECT_DOUBLE_EQ(row.n_value, 10 + i);
    EXPECT_EQ(row.liquefies, 1);
    EXPECT_DOUBLE_EQ(row.slurry_unit_weight, 17 + i);
    EXPECT_DOUBLE_EQ(row.liquefied_n_value, i + 1);
    EXPECT_DOUBLE_EQ(row.liquefied_deformation_modulus, 50 + i);
  }
  const LayerRow& first = r.land.rows[0];
  EXPECT_EQ(first, (LayerRow{-0.0, 18, 9.9, 20, 0, 30, 5, 1.5, 3, 10, 20000, 700, 1, 17, 1, 1000, 50, 0, 0, 0, 0}));
  // Rows past the layer count got their liquefaction cells too; they are not copied on.
  EXPECT_EQ(r.land.rows[14].liquefies, 1);
  EXPECT_DOUBLE_EQ(r.land.rows[14].slurry_unit_weight, 31);
  EXPECT_EQ(r.sea.rows[0], (LayerRow{-5, 19, 10.9, 21, 1, 0, 20, 2, 2, 12.345, 18517.5, 0, 0, 17, 1, 1000, 50}));

  LayerTable copy;
  copy.rows[7].top_level = 99;  // beyond the count: left as it was
  EXPECT_EQ(copy_layer_rows(r.land, copy), 0);
  EXPECT_EQ(copy.count, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(copy.rows[static_cast<std::size_t>(i)], r.land.rows[static_cast<std::size_t>(i)]);
  EXPECT_EQ(copy.rows[5], LayerRow{});
  EXPECT_EQ(copy.rows[7].top_level, 99.0);
}

TEST(InputReader, NumbersInEveryFormAndBlankFieldsAsBefore) {
  vkstest::ScratchDir dir;
  // ".1", "-2", "1e2", "+3", "5." are numbers; a blank or empty field reads
  // as 0; an int field takes a whole number in any of these forms.
  Read r = read_text(
      "joken, .1 ,-2 , 1 , 1e2 , +3 , 5. ,\t-1.5E+1\t,  , , 0 \r\n"
      "kopmn, 1e1 \r\n"
      "swdat, 2.0 , +3 \r\n"
      "sdatu, 3 , 18 , 0 , 0 , 1 , 0 , 0 , 0 , 3 , 0 , 0 , 0 \r\n"
      "add_1, 89.9 ,-89.9 , 0 , 0 \r\n");
  ASSERT_EQ(r.result, 0);
  const JokenRecord& j = cal_input.joken;
  EXPECT_EQ(j.hwl, 0.1);
  EXPECT_EQ(j.lwl, -2.0);
  EXPECT_EQ(j.residual_level_rule, 1);
  EXPECT_EQ(j.residual_water_level, 100.0);
  EXPECT_EQ(j.land_layer_top, 3.0);
  EXPECT_EQ(j.design_seabed, (std::array<double, 2>{5.0, -15.0}));
  EXPECT_EQ(j.given_toe_level, 0.0);
  EXPECT_EQ(j.calculation_lower_limit, 0.0);
  EXPECT_EQ(cal_input.kopmn.count, 10);
  EXPECT_EQ(cal_input.swdat.design_standard, 2);
  EXPECT_EQ(cal_input.swdat.embedment_method, 3);
  // Zero stays allowed where a layer does not use a value (clay: phi 0).
  ASSERT_EQ(r.land.count, 1);
  EXPECT_EQ(r.land.rows[0].friction_angle, 0.0);
  EXPECT_EQ(cal_input.add1.wall_friction_passive[0], -89.9);
}

TEST(InputReader, MomentDepthsLandAtTheirIndices) {
  vkstest::ScratchDir dir;
  read_text("kopmn, 3 \r\nkopmd, 2 , 7.5 \r\nkopmd, 0 , 2.5 \r\nkopmd, 1 , 5 \r\n"
            "sopmn, 101 \r\nsopmd, 100 , 30 \r\nsopmd, 0 , 1 \r\n");
  EXPECT_EQ(cal_input.kopmn.count, 3);
  EXPECT_DOUBLE_EQ(cal_input.kopmd.depth[0], 2.5);
  EXPECT_DOUBLE_EQ(cal_input.kopmd.depth[1], 5.0);
  EXPECT_DOUBLE_EQ(cal_input.kopmd.depth[2], 7.5);
  EXPECT_DOUBLE_EQ(cal_input.kopmd.depth[3], 0.0);
  EXPECT_EQ(cal_input.sopmn.count, 101);
  EXPECT_DOUBLE_EQ(cal_input.sopmd.depth[100], 30.0);
  EXPECT_DOUBLE_EQ(cal_input.sopmd.depth[0], 1.0);
}

TEST(InputReader, LastLineWithoutLineEndIsRead) {
  vkstest::ScratchDir dir;
  read_text("joken, 1.8 \r\ntugit, .5 , .6 , .7 ");
  EXPECT_DOUBLE_EQ(cal_input.joken.hwl, 1.8);
  EXPECT_DOUBLE_EQ(cal_input.tugit.section_modulus, 0.7);
}

TEST(InputReader, OtherForceNamesOfFortyBytesAreHeld) {
  vkstest::ScratchDir dir;
  std::string name;
  for (int i = 0; i < 20; ++i) name += "力";  // 40 CP932 bytes, 60 UTF-8 bytes
  read_text("etcjo,\"" + name + "\", 1 , 2 \r\n");
  ASSERT_EQ(cal_input.etcjo.count, 1);
  EXPECT_EQ(cal_input.etcjo.rows[0].name, name);
}

TEST(InputReader, ListsAtTheirCapacity) {
  vkstest::ScratchDir dir;
  std::string text;
  for (int i = 0; i < 10; ++i) text += "josai, 1 , 2 , 3 , 4 \r\nkokan, 800 , 12 , 2 , 1 , 2 , 3 \r\n";
  for (int i = 0; i < 5; ++i) text += "etcjo,\"f\", 1 , 2 \r\netcjs,\"f\", 1 , 2 \r\nmorid, 1 , 2 , 3 , 4 \r\n";
  for (int i = 0; i < 80; ++i) text += "tikei, " + std::to_string(i) + " , 1 \r\n";
  for (int i = 0; i < 25; ++i) text += "ndat5, 1 , 2 , 3 , 4 \r\nsdatu, 1 , 18 \r\njdatu, 1 , 18 \r\n";
  text += ekisd_lines("ekisd", 25, 1) + ekisd_lines("ekijd", 25, 1);
  Read r = read_text(text);
  EXPECT_EQ(cal_input.josai.count, 10);
  EXPECT_EQ(cal_input.kokan.count, 10);
  EXPECT_EQ(cal_input.etcjo.count, 5);
  EXPECT_EQ(cal_input.etcjs.count, 5);
  EXPECT_EQ(cal_input.morid.count, 5);
  EXPECT_EQ(cal_input.tikei.count, 80);
  EXPECT_EQ(cal_input.ndat[4].count, 25);
  EXPECT_EQ(r.land.count, 25);
  EXPECT_EQ(r.sea.count, 25);
  EXPECT_EQ(r.sea.rows[24].liquefies, 1);
}

TEST(InputReader, ReadsTheHandWrittenQuayWall) {
  LayerTable land, sea;
  set_input_defaults();
  reset_input_lists();
  ASSERT_EQ(read_input_records(kFixture, land, sea), 0);
  const CalInput& c = cal_input;
  EXPECT_EQ(c.versi.version_text, "<2.01>");
  EXPECT_EQ(c.gyonm.title, "○○港 -5.0m岸壁 自立鋼矢板 設計表");  // 表 ends in 0x5C in CP932
  EXPECT_EQ(c.swdat.embedment_method, 1);
  EXPECT_EQ(c.swdat.situations, 3);
  EXPECT_EQ(c.swdat.stages, 1);
  EXPECT_EQ(c.swdat.mode, 0);
  EXPECT_EQ(c.wavsw.tide_name, "任意潮位");
  EXPECT_DOUBLE_EQ(c.joken.residual_water_level, 1.2);
  EXPECT_DOUBLE_EQ(c.joken.water_unit_weight, 10.1);
  EXPECT_TRUE(c.tjkn1_present);
  EXPECT_DOUBLE_EQ(c.tjkn1.pile_top, 2.5);
  EXPECT_DOUBLE_EQ(c.neire.design_seismic_coefficient, 0.12);
  EXPECT_EQ(c.etcjo.rows[0].name, "船舶の牽引力");
  EXPECT_EQ(land.count, 3);
  EXPECT_EQ(sea.count, 2);
  EXPECT_DOUBLE_EQ(sea.rows[1].subgrade_coefficient, 40000);
  EXPECT_EQ(c.kopmn.count, 2);
  EXPECT_DOUBLE_EQ(c.kopmd.depth[1], 7.5);
  EXPECT_DOUBLE_EQ(c.kbbn[0].structural_analysis, 1.12);
  EXPECT_DOUBLE_EQ(c.gsbbn.structural_analysis[0], 1.12);
}
