// Relations between fields of the calculation input, through a batch program
// on the frame (calinput_probe): each pair below was read and ran to a design
// that looked sound; now each is refused where the run uses both fields,
// naming them, and the same input made sound loads without a word.
//
// The fixture: land layers of sand 3 / -2 / -8 (friction angles 30, 30, 35;
// wet 18, 18, 19; submerged 9.9, 9.9, 10.9; saturated 20, 20, 21), sea layers
// -5 (30) and -8 (35), design seabeds -5, lower limit -20; H.W.L. 1.8,
// L.W.L. 0, residual water level 1.2 by the 2/3 rule, H.H.W.L. 2.3,
// superstructure top 3, pile top 2.5; k 0.12 with k' by gamma/(gamma - 10);
// wall friction 15 / -15; every partial factor of soil 1.
#include <gtest/gtest.h>

#include <string>

#include "calinput_fixture.h"
#include "test_support.h"

namespace {

using namespace calinput_fixture;

struct RuleCase {
  const char* name;
  std::string file;     // UTF-8 text of CAL_FILE.DAT
  std::string message;  // expected stderr after "error: (ERROR)-"
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class RuleRefused : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleRefused, ErrorBoxAndExitOne) {
  vkstest::ScratchDir dir;
  const RuleCase& c = GetParam();
  auto r = load(c.file);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-" + c.message + "\n");
}

std::string case_name(const ::testing::TestParamInfo<RuleCase>& i) { return i.param.name; }

// The fixture with texts of its lines replaced.
std::string fixture_with(const vkstest::TextEdits& edits, const std::string& more = "") {
  return vkstest::edited(usable(more), edits);
}

const std::string kLand1 = "sdatu, 3 , 18 , 9.9 , 20 ,";
const std::string kLand3 = "sdatu,-8 , 19 , 10.9 , 21 ,";
const std::string kSea1 = "jdatu,-5 , 18 , 9.9 , 20 ,";

// A tan(phi) factor of 0.75 in the design values of a situation: tan 30 x
// 0.75 = 0.43301, 0.4330 to 4 decimals, atan 23.41 degrees, 23.4 to 1
// decimal.
const std::string kTanPhi075Persistent = "kbbn0, .75 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 , 1 , 1 , 1.12 \r\n";

// ---------------------------------------------------------------------------
// Unit weights: gamma' = gamma_d - (1 - n) gamma_w <= gamma_d <= gamma_t, and
// gamma_sat = gamma' + gamma_w.

const char* const kWetBelow = "より小さく設定されています.湿潤の単位体積重量が水中単位体積重量より小さい土はありません.";

INSTANTIATE_TEST_SUITE_P(
    UnitWeights, RuleRefused,
    ::testing::Values(
        // Wet 5 with gamma' 9.9 adopted IIIw -9.0 where the sample adopts IVw -9.5.
        RuleCase{"wet_5_below_submerged_9_9", fixture_with({{kLand1, "sdatu, 3 , 5 , 9.9 , 20 ,"}}),
                 std::string("陸側土層 1 層目の単位体積重量[湿潤](5kN/m3)が水中単位体積重量(9.9kN/m3)") + kWetBelow},
        // The tf/m3 habit.
        RuleCase{"wet_1_8_of_a_sea_layer", fixture_with({{kSea1, "jdatu,-5 , 1.8 , 9.9 , 20 ,"}}),
                 std::string("海側土層 1 層目の単位体積重量[湿潤](1.8kN/m3)が水中単位体積重量(9.9kN/m3)") + kWetBelow},
        // k' = gamma_sat / (gamma_sat - 10) k takes the saturated weight.
        RuleCase{"saturated_below_submerged_where_k_prime_takes_it",
                 fixture_with({{kLand3, "sdatu,-8 , 19 , 10.9 , 10 ,"}}),
                 "陸側土層 3 層目の単位体積重量[飽和](10kN/m3)が水中単位体積重量(10.9kN/m3)より小さく設定されています."
                 "飽和の単位体積重量が水中単位体積重量より小さい土はありません."},
        RuleCase{"embankment_wet_below_submerged",
                 usable(fixture_line("swdat", {{7, "2"}}) + "tikei, 0 , 3 \r\ntikei, 5 , 5 \r\nmorid, 5 , 8 , 9 , 19 \r\n"),
                 std::string("陸側-任意形状の盛土 1 層目の単位体積重量[湿潤](8kN/m3)が水中単位体積重量(9kN/m3)") +
                     kWetBelow}),
    case_name);

TEST(InputRules, UnitWeightsInOrderOrNotUsedPass) {
  expect_all_pass({
      {"wet equal to submerged", fixture_with({{kLand1, "sdatu, 3 , 9.9 , 9.9 , 20 ,"}})},
      {"saturated below submerged with k' given",
       fixture_with({{kLand3, "sdatu,-8 , 19 , 10.9 , 10 ,"}}, fixture_line("neire", {{10, "0"}, {11, ".2"}}))},
      {"saturated below submerged in the persistent situation alone",
       fixture_with({{kLand3, "sdatu,-8 , 19 , 10.9 , 10 ,"}}, swdat(1, 1, 0))},
      // Both seabeds at -8: the sea layer from -5 to -8 takes no part.
      {"a sea layer above the seabeds", fixture_with({{kSea1, "jdatu,-5 , 1.8 , 9.9 , 20 ,"}}, joken({{6, "-8"}, {7, "-8"}}))},
      {"construction stage alone",
       fixture_with({{kLand1, "sdatu, 3 , 5 , 9.9 , 20 ,"}},
                    swdat(3, 2, 0) + "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 \r\n" +
                        "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n" +
                        "wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 \r\n")},
      {"given earth pressures", fixture_with({{kLand1, "sdatu, 3 , 5 , 9.9 , 20 ,"}}, fixture_line("add_3", {{6, "1"}}))},
  });
}

// ---------------------------------------------------------------------------
// Slopes: sand stands no steeper than its friction angle, rising or falling,
// as each case takes phi.

const char* const kNoSteeperSand = "を超えています.内部摩擦角より急な砂質土の斜面はありません.";

INSTANTIATE_TEST_SUITE_P(
    Slopes, RuleRefused,
    ::testing::Values(
        // Before: the earth pressure kept falling; in river mode -60 gave
        // IIIw -8.5 where -30 gives -9.0.
        RuleCase{"land_falling_45_on_sand_of_30", usable(joken({{10, "-45"}})),
                 std::string("陸側-直線形状の地表面傾斜角(-45度)の大きさが陸側土層 1 層目の内部摩擦角(30度)") +
                     kNoSteeperSand},
        // Before: a question about the root of the active coefficient, in GRULEN only.
        RuleCase{"land_rising_31", usable(joken({{10, "31"}})),
                 std::string("陸側-直線形状の地表面傾斜角(31度)の大きさが陸側土層 1 層目の内部摩擦角(30度)") +
                     kNoSteeperSand},
        RuleCase{"land_falling_25_beyond_phi_d_23_4", usable(kTanPhi075Persistent + joken({{10, "-25"}})),
                 std::string("陸側-直線形状の地表面傾斜角(-25度)の大きさが陸側土層 1 層目の内部摩擦角の設計用値φd"
                             "(23.4度、入力値30度)") +
                     kNoSteeperSand},
        RuleCase{"seabed_falling_35", usable(joken({{11, "-35"}})),
                 std::string("海側の設計海底面傾斜角(-35度)の大きさが海側土層 1 層目の内部摩擦角(30度)") + kNoSteeperSand},
        RuleCase{"river_bed_rising_31", usable(swdat(3, 1, 1) + joken({{11, "31"}})),
                 std::string("海側の設計河床面傾斜角(31度)の大きさが海側土層 1 層目の内部摩擦角(30度)") + kNoSteeperSand}),
    case_name);

TEST(InputRules, SlopesWithinTheFrictionAngleOrNotUsedPass) {
  expect_all_pass({
      {"30 and -30 degrees on sand of 30", usable(joken({{10, "30"}, {11, "-30"}}))},
      {"-30 degrees on sand of 30", usable(joken({{10, "-30"}, {11, "30"}}))},
      {"23.4 degrees with phi_d 23.4", usable(kTanPhi075Persistent + joken({{10, "-23.4"}}))},
      {"arbitrary ground: no slope angle", usable(fixture_line("swdat", {{7, "2"}}) + joken({{10, "-60"}}))},
      // Both seabeds at -8: the sand of 30 above them takes no part.
      {"a sea layer above the seabeds", usable(joken({{6, "-8"}, {7, "-8"}, {11, "-33"}}))},
      {"given earth pressures", usable(fixture_line("add_3", {{6, "1"}}) + joken({{10, "-60"}}))},
  });
}

// ---------------------------------------------------------------------------
// Wall friction against phi as each case takes it: delta times its factor
// rounded to 0.1 degree, phi from tan(phi) times its factor.

INSTANTIATE_TEST_SUITE_P(
    WallFriction, RuleRefused,
    ::testing::Values(
        // Before: compared as typed, delta = phi = 30 passed and "no pile
        // passes" became every check passed.
        RuleCase{"delta_30_against_phi_d_23_4", usable(kTanPhi075Persistent + fixture_line("add_1", {{1, "30"}})),
                 "壁面摩擦角[永続状態・主働側](30度)の大きさが陸側土層 1 層目の内部摩擦角の設計用値φd(23.4度、入力値30度)"
                 "を超えています."},
        RuleCase{"delta_23_5_just_above_phi_d", usable(kTanPhi075Persistent + fixture_line("add_1", {{1, "23.5"}})),
                 "壁面摩擦角[永続状態・主働側](23.5度)の大きさが陸側土層 1 層目の内部摩擦角の設計用値φd(23.4度、入力値30度)"
                 "を超えています."},
        // tan 30 x 0.8 = 0.46188, 0.4619, atan 24.79, 24.8.
        RuleCase{"passive_of_the_variable_situation_against_phi_d_24_8",
                 usable("kbbn1, .8 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 \r\n" + fixture_line("add_1", {{4, "-25"}})),
                 "壁面摩擦角[変動状態・受働側](-25度)の大きさが海側土層 1 層目の内部摩擦角の設計用値φd(24.8度、入力値30度)"
                 "を超えています."},
        // The modified Okabe wedge of a c-phi layer on the active side takes delta.
        RuleCase{"active_delta_15_against_a_c_phi_land_layer_of_12",
                 fixture_with({{kLand3 + " 0 , 35 ,", "sdatu,-8 , 19 , 10.9 , 21 , 2 , 12 ,"}}),
                 "壁面摩擦角[永続状態・主働側](15度)の大きさが陸側土層 3 層目の内部摩擦角(12度)を超えています."},
        // 1.1 x 28 = 30.8.
        RuleCase{"factored_delta_above_phi",
                 usable("kbbn1, 1 , 1 , 1 , 1.1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 \r\n" + fixture_line("add_1", {{3, "28"}})),
                 "壁面摩擦角[変動状態・主働側]の設計用値(30.8度、入力値28度)の大きさが陸側土層 1 層目の内部摩擦角(30度)"
                 "を超えています."}),
    case_name);

TEST(InputRules, WallFrictionWithinPhiAsTheCaseTakesItPasses) {
  expect_all_pass({
      {"delta 23.4 against phi_d 23.4", usable(kTanPhi075Persistent + fixture_line("add_1", {{1, "23.4"}, {2, "-23.4"}}))},
      // 1.1 x 27.3 = 30.03, 30.0 to 1 decimal.
      {"a factored delta rounding to phi",
       usable("kbbn1, 1 , 1 , 1 , 1.1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 \r\n" + fixture_line("add_1", {{3, "27.3"}}))},
      {"the factor of a situation not examined",
       usable(swdat(2, 1, 0) + kTanPhi075Persistent + fixture_line("add_1", {{1, "30"}}))},
      // The passive pressure of c-phi soil and clay, s + w + 2c, takes
      // neither delta nor phi. Before: refused.
      {"passive delta -15 over a c-phi sea layer of 12", fixture_with({{kSea1 + " 0 , 30 ,", "jdatu,-5 , 18 , 9.9 , 20 , 2 , 12 ,"}})},
      // tan 17 x 0.85 = 0.2599, 14.6 degrees.
      {"passive delta -15 over a c-phi sea layer of phi_d 14.6",
       fixture_with({{kSea1 + " 0 , 30 ,", "jdatu,-5 , 18 , 9.9 , 20 , 2 , 17 ,"}},
                    "kbbn0, .85 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 , 1 , 1 , 1.12 \r\n")},
      {"active delta 15 over a clay land layer typed with phi 10",
       fixture_with({{kLand3 + " 0 , 35 ,", "sdatu,-8 , 19 , 10.9 , 21 , 1 , 10 ,"}})},
  });
}

// ---------------------------------------------------------------------------
// A given apparent seismic coefficient: k' = k gamma / (gamma - gamma_w) >= k.

const std::string kGivenKPrime = "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 0 , ";
const std::string kNeireEnd = " , 1 , 10 , 0 , 0 \r\n";

INSTANTIATE_TEST_SUITE_P(
    ApparentSeismicCoefficient, RuleRefused,
    ::testing::Values(
        // Before: "no pile passes" became every check passed; it got round
        // the refusal of a k' of 0.
        RuleCase{"k_prime_0_01_below_k_0_12", usable(kGivenKPrime + ".01" + kNeireEnd),
                 "見かけの震度(直接入力)(0.01)が照査用震度の特性値(0.12)より小さく設定されています."
                 "水中の見かけの震度は震度以上です."},
        // 1.2 x 0.12 = 0.144.
        RuleCase{"k_prime_below_the_factored_k",
                 usable(kGivenKPrime + ".13" + kNeireEnd + "kbbn1, 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 \r\n"),
                 "見かけの震度(直接入力)(0.13)が照査用震度の設計用値(0.14、特性値0.12)より小さく設定されています."
                 "水中の見かけの震度は震度以上です."}),
    case_name);

TEST(InputRules, KPrimeAtKOrAboveOrNotUsedPasses) {
  expect_all_pass({
      {"k' equal to k", usable(kGivenKPrime + ".12" + kNeireEnd)},
      {"k' equal to the factored k",
       usable(kGivenKPrime + ".144" + kNeireEnd + "kbbn1, 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 \r\n")},
      {"persistent situation alone", usable(swdat(1, 1, 0) + kGivenKPrime + ".01" + kNeireEnd)},
  });
}

// ---------------------------------------------------------------------------
// Water levels against the tops of the wall (superstructure 3, pile 2.5):
// no level that loads the wall lies above the finished wall's top; the bare
// pile of the construction stage may end below the tide, under its coping
// still to come. Before, H.W.L. 9999 gave a wave force of 0.026 kN/m, and
// a sound H.W.L. above the bare pile was refused.

// Both stages, H.W.L. examined by Goda's formula with a sound wave, and the
// ground, the mound and the lower limit of the pressure at -5.
const std::string kConstruction = swdat(3, 3, 0) + "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 \r\n" +
                                  "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n" +
                                  "wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 \r\n";
const std::string kConstructionOnly = kConstruction + swdat(3, 2, 0);
// H.W.L. 2.8 (above the pile top, below the superstructure top), the 2/3
// rule giving 1.87.
const std::string kHwl28 = joken({{1, "2.8"}, {4, "1.87"}});
// H.H.W.L. drawn, not examined; H.W.L. examined.
const std::string kHhwlDrawnOnly = "wavsw,\"ETC\", 1 , 2 , 2 , 1 , 1 , 1 , 2 , 2 , 2 , 2 \r\n";

const char* const kAboveTheWall = "より高く設定されています.壁の天端より高い水位に対して設計する壁はありません.";

INSTANTIATE_TEST_SUITE_P(
    WaterAgainstTheWallTops, RuleRefused,
    ::testing::Values(
        RuleCase{"hwl_examined_above_the_superstructure_in_a_construction_only_run",
                 usable(kConstructionOnly + joken({{1, "3.2"}})),
                 std::string("設計潮位のＨ．Ｗ．Ｌ．(3.20m)が上部工天端高(3.00m)") + kAboveTheWall},
        RuleCase{"arbitrary_level_in_river_mode",
                 usable(kConstruction + swdat(3, 3, 1) + "wavsw,\"満潮時\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 1 , 1 \r\n" +
                        "ewl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n" + fixture_line("tjkn1", {{2, "9999"}})),
                 std::string("設計水位の満潮時(9999.00m)が上部工天端高(3.00m)") + kAboveTheWall},
        // The calculator has no still-water pressure for water over the pile.
        RuleCase{"hwl_above_the_pile_with_the_still_water_pressure",
                 usable(kConstruction + kHwl28 + "wav_t, 1 \r\n"),
                 "設計潮位のＨ．Ｗ．Ｌ．(2.80m)が施工時の矢板天端高(2.50m)より高く設定されています."
                 "矢板天端を越える潮位には施工時の静水圧を考慮できません."},
        // Before: it reached the figure and stopped WOSPEL with 「図の座標値が不正な値になりました.」.
        RuleCase{"hhwl_drawn_beyond_what_the_figure_draws",
                 usable(kConstruction + kHhwlDrawnOnly + fixture_line("tjkn1", {{1, "1e6"}})),
                 "設計潮位のＨ．Ｈ．Ｗ．Ｌ．(1000000m)が作図できる標高(-99999.99m～99999.99m)の範囲にありません."}),
    case_name);

TEST(InputRules, WaterBelowTheWallTopOrNotLoadingPasses) {
  expect_all_pass({
      // Before: 「設計潮位のＨ．Ｗ．Ｌ．(2.80m)が施工時の矢板天端高(2.50m)より高く設定されています.」
      {"H.W.L. examined above the bare pile, below its coping", usable(kConstruction + kHwl28)},
      {"the same in a construction-only run", usable(kConstructionOnly + kHwl28)},
      {"H.W.L. 1.8 examined over a pile top of 1.5", usable(kConstruction + fixture_line("tjkn1", {{4, "1.5"}}))},
      {"H.W.L. at the superstructure top", usable(kConstruction + joken({{1, "3"}, {4, "2"}}))},
      {"still-water pressure with H.W.L. at the pile top",
       usable(kConstruction + joken({{1, "2.5"}, {4, "1.67"}}) + "wav_t, 1 \r\n")},
      // Before: refused against the pile top (a drawn level loads nothing).
      {"H.H.W.L. drawn only, above the pile top and the superstructure top",
       usable(kConstruction + kHhwlDrawnOnly + fixture_line("tjkn1", {{1, "3.5"}}))},
      // Before: refused as below H.W.L.
      {"H.H.W.L. drawn only, below H.W.L.", usable(kConstruction + kHhwlDrawnOnly + fixture_line("tjkn1", {{1, "1"}}))},
      {"H.H.W.L. drawn only at the edge of the figure",
       usable(kConstruction + kHhwlDrawnOnly + fixture_line("tjkn1", {{1, "-99999.99"}}))},
      {"H.H.W.L. neither examined nor drawn", usable(kConstruction + fixture_line("tjkn1", {{1, "1e300"}}))},
      {"the completed state alone", usable(fixture_line("tjkn1", {{1, "1e300"}, {2, "-1e300"}}))},
  });
}

// ---------------------------------------------------------------------------
// The pile top under the superstructure (fixture: superstructure top 3).
// Before, a pile top of 50 gave a pile of 59.5 m.

INSTANTIATE_TEST_SUITE_P(
    PileTop, RuleRefused,
    ::testing::Values(
        RuleCase{"pile_top_above_the_superstructure", usable(fixture_line("tjkn1", {{4, "50"}})),
                 "矢板天端高(50.00m)が上部工天端高(3.00m)より高く設定されています.上部工は矢板の頭部に載ります."},
        RuleCase{"pile_top_above_the_superstructure_in_a_construction_only_run",
                 usable(kConstructionOnly + fixture_line("tjkn1", {{4, "1e6"}})),
                 "矢板天端高(1000000.00m)が上部工天端高(3.00m)より高く設定されています.上部工は矢板の頭部に載ります."}),
    case_name);

TEST(InputRules, PileTopUnderTheSuperstructurePasses) {
  expect_all_pass({
      {"pile top at the superstructure top", usable(fixture_line("tjkn1", {{4, "3"}}))},
      {"pile top 1.5 under the superstructure top", usable(fixture_line("tjkn1", {{4, "1.5"}}))},
  });
}

// ---------------------------------------------------------------------------
// N and E0 of the layers whose coefficient the run works out go into its
// results whatever the method: no soil has more than N 1000 or E0 1e8.

INSTANTIATE_TEST_SUITE_P(
    SoilValues, RuleRefused,
    ::testing::Values(
        // A coefficient given directly, N beside it carried into the results.
        RuleCase{"n_beside_a_given_sea_coefficient",
                 fixture_with({{kSea1 + " 0 , 30 , 0 , 0 , 3 , 10 ,", "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 1 , 5000 ,"}}),
                 "海側土層 1 層目のN値(5000)の大きさが1000を超えています.これより大きいN値の地盤はありません."},
        RuleCase{"land_e0_in_the_construction_stage",
                 fixture_with({{"sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0",
                                "sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 2e8"}},
                              kConstructionOnly),
                 "陸側土層 2 層目の変形係数 E0(200000000kN/m2)の大きさが100000000kN/m2を超えています."
                 "これより硬い地盤はありません."}),
    case_name);

TEST(InputRules, SoilValuesTheRunReadsWithinAnySoilPass) {
  expect_all_pass({
      // The completed state reads no land N or E0. Before: refused.
      {"land N 5000 and E0 2e8 in the completed state",
       fixture_with({{"sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0",
                      "sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 1 , 5000 , 20000 , 2e8"}})},
      {"sea N 5000 in a construction-only run",
       fixture_with({{kSea1 + " 0 , 30 , 0 , 0 , 3 , 10 ,", "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 1 , 5000 ,"}},
                    kConstructionOnly)},
  });
}

// ---------------------------------------------------------------------------
// Cohesion from the reference level, c = C0 + K (reference - z), and what
// the run works out of it (fixture: ground top 3, layers of sand, lower
// limit -20, seabeds -5). The reference is bound by nothing of its own but
// the span of levels the input carries; a cohesion below 0 within a layer
// that takes it is refused. Before, the reference had to lie in the ground
// of every completed-state run, clay or not, and a negative cohesion
// stopped GRULEN alone, mid-run, naming nothing.

// Land layer 2 (-2 to -8) a clay whose cohesion grows from the reference
// level (C0 20, K 2), N worked out from it.
const vkstest::TextEdits kClayLand2 = {
    {"sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0", "sdatu,-2 , 16 , 6 , 16 , 1 , 0 , 20 , 2 , 3 , 0 , 20000 , 0"}};
// Land layer 3 (-8 down to the lower limit -20) a clay of C0 and K.
vkstest::TextEdits clay_land3(const std::string& c0, const std::string& k) {
  return {{kLand3 + " 0 , 35 , 0 , 0 ,", "sdatu,-8 , 16 , 6 , 16 , 1 , 0 , " + c0 + " , " + k + " ,"}};
}
std::string reference(const std::string& level) { return fixture_line("tjkn1", {{5, level}}); }

INSTANTIATE_TEST_SUITE_P(
    Cohesion, RuleRefused,
    ::testing::Values(
        // 10 + 20 x (-20 - -8) = -230.
        RuleCase{"negative_at_a_land_clay_top", fixture_with(clay_land3("10", "20"), reference("-20")),
                 "陸側土層 3 層目の粘着力が層上限(-8.00m)で-230kN/m2 になります(粘着基準面での粘着力 C0 10kN/m2 + "
                 "粘着勾配 K 20kN/m3 × (粘着基準高 -20.00m - 層上限 -8.00m)).粘着力が負の地盤はありません."},
        // A c-phi layer in front: 5 + 2 x (-10 - -5) = -5.
        RuleCase{"negative_at_a_sea_c_phi_top",
                 fixture_with({{kSea1 + " 0 , 30 , 0 , 0 ,", "jdatu,-5 , 18 , 9.9 , 20 , 2 , 20 , 5 , 2 ,"}},
                              reference("-10")),
                 "海側土層 1 層目の粘着力が層上限(-5.00m)で-5kN/m2 になります(粘着基準面での粘着力 C0 5kN/m2 + "
                 "粘着勾配 K 2kN/m3 × (粘着基準高 -10.00m - 層上限 -5.00m)).粘着力が負の地盤はありません."},
        // The construction stage works the N of the land clay out of it:
        // 20 + 2 x (-20 - -2) = -16.
        RuleCase{"negative_in_a_construction_only_run",
                 fixture_with(kClayLand2, kConstructionOnly + fixture_line("cstm1", {{10, "50"}}) + reference("-20")),
                 "陸側土層 2 層目の粘着力が層上限(-2.00m)で-16kN/m2 になります(粘着基準面での粘着力 C0 20kN/m2 + "
                 "粘着勾配 K 2kN/m3 × (粘着基準高 -20.00m - 層上限 -2.00m)).粘着力が負の地盤はありません."},
        RuleCase{"beyond_the_levels_the_input_carries_in_a_construction_only_run",
                 fixture_with(kClayLand2, kConstructionOnly + fixture_line("cstm1", {{10, "50"}}) + reference("-1e6")),
                 "粘着基準高(-1000000m)が入力できる標高(-99999.99m～99999.99m)の範囲にありません."},
        // The completed state lists it among the conditions, clay or not.
        RuleCase{"beyond_the_levels_the_input_carries_in_sand", usable(reference("1e308")),
                 "粘着基準高(1e+308m)が入力できる標高(-99999.99m～99999.99m)の範囲にありません."},
        // The 4th rule takes the clay's cohesion at DL -5, above its top:
        // 0 + 2 x (-8 - -5) = -6.
        RuleCase{"negative_at_the_seabed_under_the_4th_clay_rule",
                 fixture_with(clay_land3("0", "2"), reference("-8") + fixture_line("swdat", {{12, "4"}})),
                 "陸側土層 3 層目の粘着力が設計海底面高[変動状態](-5.00m)で-6kN/m2 になります(粘着基準面での粘着力 C0 "
                 "0kN/m2 + 粘着勾配 K 2kN/m3 × (粘着基準高 -8.00m - 設計海底面高[変動状態] -5.00m))."
                 "選んだ粘土層の土圧計算方法は、この層の粘着力を海底面の位置で用います."}),
    case_name);

TEST(InputRules, CohesionAtOrAboveZeroWhereALayerTakesItPasses) {
  expect_all_pass({
      // Sand takes no cohesion: the reference may stand anywhere the input
      // carries a level (an inland wall on T.P. levels keeps 0.00 below its
      // ground).
      {"a reference above the ground of sand", usable(reference("3.5"))},
      {"a reference below the lower limit under sand", usable(reference("-99999.99"))},
      {"a reference at the top of the span", usable(reference("99999.99"))},
      {"a reference far beyond in a construction-only run without clay", usable(kConstructionOnly + reference("-1e6"))},
      // 10 + 2 x (-10 - -8) = 6 at the top.
      {"a clay whose reference lies below its top", fixture_with(clay_land3("10", "2"), reference("-10"))},
      {"a clay of cohesion 0 at its top", fixture_with(clay_land3("0", "2"), reference("-8"))},
      {"a clay beginning below DL under the 1st clay rule",
       fixture_with(clay_land3("0", "2"), reference("-8") + fixture_line("swdat", {{12, "1"}}))},
      {"the 4th clay rule in the persistent situation alone",
       fixture_with(clay_land3("0", "2"), reference("-8") + fixture_line("swdat", {{6, "1"}, {12, "4"}}))},
      // A clay with an N of its own takes nothing from the reference.
      {"a construction-only run whose clay has an N",
       fixture_with({{"sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0",
                      "sdatu,-2 , 16 , 6 , 16 , 1 , 0 , 20 , 2 , 3 , 5 , 20000 , 0"}},
                    kConstructionOnly + reference("-20"))},
  });
}

// The C-type standard curve with its ground constant given (Kc 2401 of an
// average N of 10).
const std::string kStandardCurve = fixture_line("swdat", {{2, "3"}}) + fixture_line("neire", {{1, "2"}, {4, "2401"}});

// N = X x 0.001 x 2c at mid-layer, where the layer has no N of its own:
// sea layer 1 (-5 to -8) a clay of C0 47 and K 2 under the reference 0,
// 47 + 2 x 6.5 = 60 at mid-layer -6.5.
const std::string kClaySea1 = "jdatu,-5 , 16 , 6 , 16 , 1 , 0 , 47 , 2 , 3 , 0 , 20000 , 0 \r\n";
std::string clay_sea1(const std::string& divisor, const std::string& more = "") {
  return usable(kClaySea1 + "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n" +
                    fixture_line("cstm1", {{10, divisor}}) + more,
                {"jdatu"});
}
// Liquefaction studied, sea layer 1 liquefying (slurry 18) with the
// liquefied N given.
const std::string kLiquefaction = fixture_line("add_3", {{1, "1"}, {2, ".5"}, {3, ".5"}});
vkstest::TextEdits first_sea_layer_liquefies(const std::string& n) {
  return {{"ekijd, 0 , 0 , 0 , 0 , 0", "ekijd, 1 , 18 , " + n + " , 0 , 0"}};
}

INSTANTIATE_TEST_SUITE_P(
    NFromCohesion, RuleRefused,
    ::testing::Values(
        // 1e6 x 0.001 x 2 x 60 = 120000. Before: kh 2.4e8 and a shorter pile.
        RuleCase{"beyond_any_soil", clay_sea1("1e6"),
                 "海側土層 1 層目の粘着力から求めたN値(120000 = N値を求める式[ qu(N/mm2)=N/X ]の分母の値 X 1000000 × "
                 "0.001 × 2 × 層中央の粘着力 60kN/m2; 層中央の粘着力 = 粘着基準面での粘着力 C0 47kN/m2 + 粘着勾配 K "
                 "2kN/m3 × (粘着基準高 0.00m - 層中央 -6.50m))が1000を超えています.これより大きいN値の地盤はありません."},
        // A clay of no cohesion gives no N. Before: 「計算したＮ値が 0.0 になりました.」
        RuleCase{"zero",
                 usable("jdatu,-5 , 16 , 6 , 16 , 1 , 0 , 0 , 0 , 3 , 0 , 20000 , 0 \r\n"
                        "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n" +
                            fixture_line("cstm1", {{10, "80"}}),
                        {"jdatu"}),
                 "海側土層 1 層目の粘着力から求めたN値(0 = N値を求める式[ qu(N/mm2)=N/X ]の分母の値 X 80 × 0.001 × 2 × "
                 "層中央の粘着力 0kN/m2; 層中央の粘着力 = 粘着基準面での粘着力 C0 0kN/m2 + 粘着勾配 K 0kN/m3 × "
                 "(粘着基準高 0.00m - 層中央 -6.50m))が0.1より小さくなります.入力するN値と同じく、これより小さいN値から地盤反力係数は"
                 "求められません."},
        // Before: 「土層が液状化する場合、粘着力からＮ値は計算できません。」 from GRULEN alone.
        RuleCase{"of_a_liquefying_layer", vkstest::edited(clay_sea1("80", kLiquefaction), first_sea_layer_liquefies("2")),
                 "海側土層 1 層目は液状化する層です.液状化する層のN値は粘着力から求められません.N値を入力してください."}),
    case_name);

TEST(InputRules, NFromCohesionWithinAnyNOrNotWorkedOutPasses) {
  expect_all_pass({
      // 80 x 0.001 x 2 x 60 = 9.6.
      {"X 80", clay_sea1("80")},
      {"X 1e6 under the standard curve, which takes no N", clay_sea1("1e6", kStandardCurve)},
      {"X 1e6 in a construction-only run, which reads no sea layer", clay_sea1("1e6") + kConstructionOnly},
  });
}

// ---------------------------------------------------------------------------
// A coefficient the run works out has the domain of one typed: at most
// 1e6 kN/m3, above 0 where the layer holds the pile. Road-bridge E0 -> k:
// kh = (alpha / 0.3) E0 (B_H / 0.3)^(-3/4); with B_H 10 and alpha 4 (the
// method's own for the persistent situation) (4 / 0.3) x 1e8 x 33.33^-0.75
// = 96112456.6.

// Both sea layers by E0 of the road-bridge method, B_H 10.
std::string sea_by_e0(const std::string& e0_first, const std::string& e0_second, const std::string& more = "") {
  return usable("jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 6 , 10 , 20000 , " + e0_first + " \r\n" +
                    "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 6 , 20 , 40000 , " + e0_second + " \r\n" +
                    fixture_line("nir_t", {{9, "10"}}) + more,
                {"jdatu"});
}

INSTANTIATE_TEST_SUITE_P(
    WorkedCoefficients, RuleRefused,
    ::testing::Values(
        // Before: a 6.0 m pile, 2 m into the seabed, with every check passed.
        RuleCase{"road_bridge_e0_1e8", sea_by_e0("1e8", "1e8"),
                 "海側土層 1 層目の地盤反力係数[永続状態](道示 E0→k: 変形係数 E0 100000000kN/m2、海側土層のBH 10m、"
                 "海側土層の係数α[永続状態] 4(既定値) から 96112456.6kN/m3)が1000000kN/m3を超えています."
                 "入力する地盤反力係数と同じく、これより大きい地盤反力係数の地盤はありません."},
        // 1500 x 1000, N at the top of its own domain.
        RuleCase{"fifteen_hundred_n_of_1000",
                 fixture_with({{kSea1 + " 0 , 30 , 0 , 0 , 3 , 10 ,", "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 2 , 1000 ,"}}),
                 "海側土層 1 層目の地盤反力係数[永続状態](k=1500N: N値 1000 から 1500000kN/m3)が1000000kN/m3を"
                 "超えています.入力する地盤反力係数と同じく、これより大きい地盤反力係数の地盤はありません."},
        // The liquefied N of the variable situation.
        RuleCase{"liquefied_fifteen_hundred_n_of_1000",
                 vkstest::edited(fixture_with({{kSea1 + " 0 , 30 , 0 , 0 , 3 ,", "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 2 ,"}},
                                              kLiquefaction),
                                 first_sea_layer_liquefies("1000")),
                 "海側土層 1 層目の液状化時の地盤反力係数[変動状態](k=1500N: 液状化時のN値 1000 から 1500000kN/m3)が"
                 "1000000kN/m3を超えています.入力する地盤反力係数と同じく、これより大きい地盤反力係数の地盤はありません."},
        // The land layers of the construction stage, B_H 10.
        RuleCase{"land_road_bridge_e0_1e8_in_the_construction_stage",
                 fixture_with({{"sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0",
                                "sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 6 , 10 , 20000 , 1e8"}},
                              kConstructionOnly + fixture_line("nir_t", {{8, "10"}})),
                 "陸側土層 2 層目の地盤反力係数[施工時](道示 E0→k: 変形係数 E0 100000000kN/m2、陸側土層のBH 10m、"
                 "陸側土層の係数α[永続状態] 4(既定値) から 96112456.6kN/m3)が1000000kN/m3を超えています."
                 "入力する地盤反力係数と同じく、これより大きい地盤反力係数の地盤はありません."},
        // (4 / 0.3) x 1e-6 x 0.0721 = 9.6e-7, 0.0 to 1 decimal, in the layer
        // from -8 down that holds the pile below the seabed -5.
        // An E0 that works out a coefficient of 0 is below the least a layer
        // whose coefficient is worked out may have, in every layer of the side.
        RuleCase{"zero_where_the_layer_holds_the_pile", sea_by_e0("56000", "1e-6"),
                 "海側土層 2 層目の変形係数 E0(0.000001kN/m2)が280kN/m2より小さく設定されています.280kN/m2以上を入力してください."},
        RuleCase{"zero_in_a_layer_above_the_seabeds", sea_by_e0("1e-6", "56000", joken({{6, "-8"}, {7, "-8"}})),
                 "海側土層 1 層目の変形係数 E0(0.000001kN/m2)が280kN/m2より小さく設定されています.280kN/m2以上を入力してください."}),
    case_name);

TEST(InputRules, WorkedCoefficientsWithinTheTypedOnesPass) {
  expect_all_pass({
      {"road-bridge E0 56000", sea_by_e0("56000", "56000")},
      // The standard curves take the ground constant, not the layers' coefficients.
      {"a coefficient of 0 under the standard curve", sea_by_e0("56000", "1e-6", kStandardCurve)},
      // 1500 x 666 = 999000.
      {"k=1500N of N 666",
       fixture_with({{kSea1 + " 0 , 30 , 0 , 0 , 3 , 10 ,", "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 2 , 666 ,"}})},
      {"road-bridge E0 1e8 on land in a completed-state run, which reads no land coefficient",
       fixture_with({{"sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0",
                      "sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 6 , 10 , 20000 , 1e8"}},
                    fixture_line("nir_t", {{8, "10"}}))},
  });
}

// ---------------------------------------------------------------------------
// The seismic coefficient worked out of its factors (fixture: the port
// standard, neire slot 5 = 1, 0.15 x 1 x 0.8 = 0.12, 2 decimals), and an
// earthquake for liquefaction. 0.15 x 1.2 x 1.0 = 0.18 plainly, 0.2 to steps
// of 5 (0.36 to 1 decimal is 0.4, halved); 0.13 x 1 x 1 to steps of 5 is
// 0.15.

std::string seismic(const std::string& k, const std::string& regional, const std::string& ground,
                    const std::string& importance) {
  return fixture_line("neire", {{6, k}, {7, regional}, {8, ground}, {9, importance}});
}
const std::string kStepsOfFive = fixture_line("cstm1", {{8, "1"}});

INSTANTIATE_TEST_SUITE_P(
    SeismicCoefficient, RuleRefused,
    ::testing::Values(
        // Before: printed 「0.15 x 1.00 x 0.80 = 0.120 = 0.01」 and computed with 0.01.
        RuleCase{"off_its_factors", usable(seismic(".01", ".15", "1", ".8")),
                 "照査用震度の特性値(0.01)が地域別震度 0.15 × 地盤種別係数 1 × 重要度係数 0.8 を震度の桁数(2)に丸めた値(0.12)と"
                 "一致していません.照査用震度を係数から求めるとき、震度は係数の積です."},
        RuleCase{"plainly_rounded_under_steps_of_five", usable(seismic(".18", ".15", "1.2", "1") + kStepsOfFive),
                 "照査用震度の特性値(0.18)が地域別震度 0.15 × 地盤種別係数 1.2 × 重要度係数 1 を震度の桁数(2)に"
                 "設計震度丸め方法(二捨三入、七捨八入)で丸めた値(0.2)と一致していません.照査用震度を係数から求めるとき、震度は係数の積です."},
        // 0.11 x 1.2 x 1 = 0.132 to 3 decimals.
        RuleCase{"two_decimals_where_three_are_asked",
                 usable(seismic(".13", ".11", "1.2", "1") + fixture_line("add_3", {{8, "3"}})),
                 "照査用震度の特性値(0.13)が地域別震度 0.11 × 地盤種別係数 1.2 × 重要度係数 1 を震度の桁数(3)に丸めた値(0.132)と"
                 "一致していません.照査用震度を係数から求めるとき、震度は係数の積です."},
        // Before: ran, the liquefied layers pressing without an earthquake.
        RuleCase{"liquefaction_at_k_0",
                 vkstest::edited(usable(kLiquefaction + fixture_line("neire", {{5, "0"}, {6, "0"}})),
                                 first_sea_layer_liquefies("2")),
                 "液状化を考慮する変動状態の照査用震度の特性値(0)が0です.液状化は地震時に検討します."
                 "震度を0より大きく設定してください."}),
    case_name);

TEST(InputRules, SeismicCoefficientOfItsFactorsOrGivenPasses) {
  expect_all_pass({
      {"0.12 of 0.15 x 1 x 0.8", usable(seismic(".12", ".15", "1", ".8"))},
      {"0.18 of 0.15 x 1.2 x 1", usable(seismic(".18", ".15", "1.2", "1"))},
      {"0.2 of 0.15 x 1.2 x 1 to steps of 5", usable(seismic(".2", ".15", "1.2", "1") + kStepsOfFive)},
      {"0.15 of 0.13 x 1 x 1 to steps of 5", usable(seismic(".15", ".13", "1", "1") + kStepsOfFive)},
      {"0.132 of 0.11 x 1.2 x 1 to 3 decimals",
       usable(seismic(".132", ".11", "1.2", "1") + fixture_line("add_3", {{8, "3"}}))},
      {"given directly", usable(fixture_line("neire", {{5, "0"}, {6, ".01"}}))},
      {"the fishing-port standard gives k directly", usable(seismic(".01", ".15", "1", ".8") + fixture_line("swdat", {{1, "2"}}))},
      {"the persistent situation alone", usable(seismic(".01", ".15", "1", ".8") + swdat(1, 1, 0))},
      {"liquefaction at k 0.12",
       vkstest::edited(usable(kLiquefaction + fixture_line("neire", {{5, "0"}})), first_sea_layer_liquefies("2"))},
      {"k 0 without liquefaction", usable(fixture_line("neire", {{5, "0"}, {6, "0"}}))},
  });
}

// ---------------------------------------------------------------------------
// A wave length worked out of its period (slot 4 = 1) is the dispersion
// relation's at the depth in front of the wall, as the front end writes it
// (2 decimals). At H.W.L. 1.8 over h -2 (3.8 m) T 6 s gives 34.0086 m
// (L0 = 9.8 x 36 / 2 pi = 56.15; 56.15 tanh(2 pi 3.8 / 34.0086) = 34.0086);
// T 8 s over d -3 (4.8 m) 52.0954 m, over h -5 (6.8 m) 60.6276 m.

std::string wave_at(const std::string& formula, const std::string& levels, const std::string& wave) {
  return usable(kConstruction + "wavsw,\"ETC\", " + formula + " , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 \r\n" + "wlvl_, " +
                levels + " \r\n" + "hwl__, " + wave + " \r\n");
}
const std::string kGodaOver2 = "1 ,-2 ,-2 ,-2 , 2 , 0 ,-8 ,-8 ,-8 ,-8";
const std::string kHiroiAtD = "2 ,-3 ,-4 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8";

INSTANTIATE_TEST_SUITE_P(
    WaveLength, RuleRefused,
    ::testing::Values(
        // Before: IIIw became IIw.
        RuleCase{"goda_29_for_34_01", wave_at("1", kGodaOver2, "1 , 2 , 3.6 , 1 , 6 , 29 , 0 , 0 , 1 , 1"),
                 "潮位[H.W.L.]の波長L(29m)が周期T(6秒)と水深(3.80m)から求めた波長(34.01m)と一致していません."
                 "波長を計算で求めるとき、波長は周期と水深(潮位 1.80m からｈ：構造物前面における地盤高 -2.00m まで)から"
                 "求めた値です."},
        // Hiroi's formula takes its depth at the mound d here, not at h.
        RuleCase{"hiroi_at_d_with_the_length_at_h", wave_at("2", kHiroiAtD, "0 , 3 , 5 , 1 , 8 , 60.63 , 0 , 0 , 0 , 0"),
                 "潮位[H.W.L.]の波長L(60.63m)が周期T(8秒)と水深(4.80m)から求めた波長(52.10m)と一致していません."
                 "波長を計算で求めるとき、波長は周期と水深(潮位 1.80m からｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高 -3.00m まで)から"
                 "求めた値です."}),
    case_name);

TEST(InputRules, WaveLengthsOfTheirPeriodOrGivenPass) {
  expect_all_pass({
      {"34.01 for T 6 s at 3.8 m", wave_at("1", kGodaOver2, "1 , 2 , 3.6 , 1 , 6 , 34.01 , 0 , 0 , 1 , 1")},
      {"Hiroi at d, 52.1", wave_at("2", kHiroiAtD, "0 , 3 , 5 , 1 , 8 , 52.1 , 0 , 0 , 0 , 0")},
      {"29 given", wave_at("1", kGodaOver2, "1 , 2 , 3.6 , 2 , 6 , 29 , 0 , 0 , 1 , 1")},
      {"the completed state alone", usable("hwl__, 1 , 2 , 3.6 , 1 , 6 , 29 , 0 , 0 , 1 , 1 \r\n")},
  });
}

// ---------------------------------------------------------------------------
// Surcharge ranges of the arbitrary ground: before, a range typed right to
// left was left out of the calculation but listed in the report's
// conditions.

const std::string kArbitrary = fixture_line("swdat", {{7, "2"}}) + "tikei, 0 , 3 \r\ntikei, 40 , 3 \r\n";

INSTANTIATE_TEST_SUITE_P(
    SurchargeRanges, RuleRefused,
    ::testing::Values(
        RuleCase{"right_to_left", usable(kArbitrary + "josai, 0 , 5 , 10 , 5 \r\njosai, 30 , 15 , 50 , 25 \r\n"),
                 "陸側-任意形状の上載荷重 No.2の作用範囲 Xmax(15m)が作用範囲 Xmin(30m)より小さく設定されています."
                 "作用範囲は Xmin < Xmax で入力してください."},
        RuleCase{"no_width", usable(kArbitrary + "josai, 5 , 5 , 10 , 5 \r\n"),
                 "陸側-任意形状の上載荷重 No.1の作用範囲 Xmax(5m)が作用範囲 Xmin(5m)と等しく、作用範囲に幅がありません."
                 "作用範囲は Xmin < Xmax で入力してください."}),
    case_name);

TEST(InputRules, SurchargeRangesLeftToRightOrNotUsedPass) {
  expect_all_pass({
      {"left to right", usable(kArbitrary + "josai, 0 , 5 , 10 , 5 \r\njosai, 15 , 30 , 50 , 25 \r\n")},
      {"straight ground", usable("josai, 30 , 15 , 50 , 25 \r\n")},
      {"given earth pressures", usable(kArbitrary + fixture_line("add_3", {{6, "1"}}) + "josai, 30 , 15 , 50 , 25 \r\n")},
  });
}

// ---------------------------------------------------------------------------
// The levels in front of the wall in the construction stage: the ground h,
// on it the mound d, the lower limit h' of the pressure not below the
// ground, all under the tide level examined (H.W.L. 1.8).

std::string waves(const char* formula, const char* wlvl) {
  return kConstruction + "wavsw,\"ETC\", " + formula + " , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 \r\n" + "wlvl_, " + wlvl +
         " \r\n";
}

const char* const kNoWater = "と等しいか高く設定されています.構造物の前面に水がありません.";
const char* const kAboveTheMound =
    "ｈ’：波圧作用範囲の下限高(-3.00m)がｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高(-5.00m)より高く設定されています."
    "波は根固め工・マウンドより上の壁面全体に作用します.";

INSTANTIATE_TEST_SUITE_P(
    WaveLevels, RuleRefused,
    ::testing::Values(
        // Before: no water in front of the wall, no wave force, every check passed.
        RuleCase{"hiroi_ground_above_the_tide", usable(waves("2", "1 , 2 , 2 , 2 , 2 , 0 ,-8 ,-8 ,-8 ,-8")),
                 std::string("ｈ：構造物前面における地盤高(2.00m)が潮位[H.W.L.](1.80m)") + kNoWater},
        RuleCase{"hiroi_mound_at_the_tide_with_the_depth_at_d",
                 usable(waves("2", "2 , 1.8 ,-5 , 3 , 2 , 0 ,-8 ,-8 ,-8 ,-8")),
                 std::string("ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高(1.80m)が潮位[H.W.L.](1.80m)") + kNoWater},
        // Before: the force was cut by 60 %.
        RuleCase{"goda_lower_limit_above_the_tide", usable(waves("1", "1 ,-5 , 2 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8")),
                 std::string("ｈ’：波圧作用範囲の下限高(2.00m)が潮位[H.W.L.](1.80m)") + kNoWater},
        RuleCase{"lower_limit_below_the_ground", usable(waves("1", "1 ,-5 ,-6 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8")),
                 "ｈ’：波圧作用範囲の下限高(-6.00m)がｈ：構造物前面における地盤高(-5.00m)より低く設定されています."
                 "波圧は前面の地盤より下には作用しません."},
        // Before: the face between d and h' stood in the water without
        // pressure (Goda 165.4 -> 9.5 kN/m, Hiroi 218.2 -> 11.5).
        RuleCase{"goda_lower_limit_above_the_mound", usable(waves("1", "1 ,-5 ,-3 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8")),
                 std::string(kAboveTheMound)},
        RuleCase{"hiroi_lower_limit_above_the_mound_with_the_depth_at_d",
                 usable(waves("2", "2 ,-5 ,-3 , 3 , 2 , 0 ,-8 ,-8 ,-8 ,-8")), std::string(kAboveTheMound)},
        // A bare pile under the tide may end below the mound: the wave then
        // missed it (the calculator stopped on its pressure rows).
        RuleCase{"pile_top_below_the_lower_limit",
                 usable(waves("1", "1 ,-3 ,-3 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8") + fixture_line("tjkn1", {{4, "-4"}})),
                 "施工時の矢板天端高(-4.00m)がｈ’：波圧作用範囲の下限高(-3.00m)と等しいか低く設定されています."
                 "波圧が矢板に作用しません."},
        RuleCase{"mound_below_the_ground", usable(waves("2", "1 ,-6 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8")),
                 "ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高(-6.00m)がｈ：構造物前面における地盤高(-5.00m)より低く設定されています."
                 "根固め工・マウンドは前面の地盤の上にあります."},
        // (hb - d) / (3 hb) (H / d)^2, the first candidate of alpha2, turned negative.
        // Before: HUVRAX stopped in the case of that tide level with
        // 「5波高沖の水深(Hb)が0.0以下となっています.」, naming neither.
        RuleCase{"goda_hb_at_the_tide", usable(waves("1", "1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 , 1.8 ,-8 ,-8")),
                 "潮位[H.W.L.]のｈｂ：有義波高の５倍離れた地点の地盤高(1.80m)が潮位[H.W.L.](1.80m)"
                 "と等しいか高く設定されています.有義波高の５倍沖の地点に水深がありません."},
        RuleCase{"goda_hb_far_above_the_tide", usable(waves("1", "1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 , 1e6 ,-8 ,-8")),
                 "潮位[H.W.L.]のｈｂ：有義波高の５倍離れた地点の地盤高(1000000.00m)が潮位[H.W.L.](1.80m)"
                 "と等しいか高く設定されています.有義波高の５倍沖の地点に水深がありません."},
        RuleCase{"goda_hb_above_the_mound", usable(waves("1", "1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-3 ,-8 ,-8")),
                 "潮位[H.W.L.]のｈｂ：有義波高の５倍離れた地点の地盤高(-3.00m)がｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高(-5.00m)"
                 "より高く設定されています.沖の地盤がマウンドより高い地形には合田式は使えません."}),
    case_name);

TEST(InputRules, WaveLevelsInOrderOrNotUsedPass) {
  expect_all_pass({
      {"ground, mound and lower limit at one level", usable(waves("1", "1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8"))},
      {"h below h' below d", usable(waves("1", "1 ,-3 ,-4 ,-5 , 2 , 0 ,-8 ,-5 ,-8 ,-8"))},
      {"h' at d above h", usable(waves("2", "1 ,-3 ,-3 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8"))},
      {"the pile top under the tide, above h'",
       usable(waves("1", "1 ,-3 ,-3 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8") + fixture_line("tjkn1", {{4, "-2.9"}}))},
      // The depth at d: the formula takes no h.
      {"Hiroi with the depth at d", usable(waves("2", "2 ,-3 ,-4 , 3 , 2 , 0 ,-8 ,-8 ,-8 ,-8"))},
      {"Hiroi takes no hb", usable(waves("2", "1 ,-3 ,-4 ,-5 , 2 , 0 ,-8 , 0 ,-8 ,-8"))},
      {"Hiroi takes no hb above the tide", usable(waves("2", "1 ,-3 ,-4 ,-5 , 2 , 0 ,-8 , 1e6 ,-8 ,-8"))},
      {"the hb of a tide level not examined", usable(waves("1", "1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 , 5 ,-8"))},
      {"the completed state alone", usable(fixture_line("wlvl_", {{2, "9"}, {3, "9"}, {4, "9"}}))},
  });
}

// ---------------------------------------------------------------------------
// Wave height and length: no wave is higher than 1/7 of its length, and the
// wave is the one the formula takes (Goda's Hmax, typed or 1.8 H1/3).

INSTANTIATE_TEST_SUITE_P(
    WaveSteepness, RuleRefused,
    ::testing::Values(
        // 1.8 x 3 = 5.4; 7 x 5.4 = 37.8 > 37. Before: passed, while the
        // same Hmax typed was refused.
        RuleCase{"hmax_of_1_8_h13_above_a_seventh",
                 usable(kConstruction + "hwl__, 1 , 3 , 0 , 2 , 8 , 37 , 0 , 0 , 1 , 1 \r\n"),
                 "潮位[H.W.L.]の波高Hmax=1.8H1/3(有義波高H1/3 3m から 5.4m)が波長L(37m)の1/7を超えています."
                 "波長の1/7より高い波はありません."},
        RuleCase{"hmax_5_4_typed_above_a_seventh",
                 usable(kConstruction + "hwl__, 2 , 3 , 5.4 , 2 , 8 , 37 , 0 , 0 , 1 , 1 \r\n"),
                 "潮位[H.W.L.]の波高Hmax(5.4m)が波長L(37m)の1/7を超えています.波長の1/7より高い波はありません."}),
    case_name);

TEST(InputRules, WavesWithinASeventhOfTheirLengthPass) {
  expect_all_pass({
      {"Hmax = 1.8 H1/3 on a length of 38", usable(kConstruction + "hwl__, 1 , 3 , 0 , 2 , 8 , 38 , 0 , 0 , 1 , 1 \r\n")},
      {"Hmax 5.4 typed on a length of 38", usable(kConstruction + "hwl__, 2 , 3 , 5.4 , 2 , 8 , 38 , 0 , 0 , 1 , 1 \r\n")},
  });
}

// ---------------------------------------------------------------------------
// Layer order first, said as layer order; the top of the land layers.

INSTANTIATE_TEST_SUITE_P(
    Layers, RuleRefused,
    ::testing::Values(
        // Before: said as wall friction beyond the second layer's phi of 10.
        RuleCase{"sea_layers_out_of_order_with_a_small_phi",
                 usable("jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n"
                        "jdatu,-3 , 19 , 10.9 , 21 , 0 , 10 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n",
                        {"jdatu"}),
                 "海側の土層の標高が逆転しています.海側土層 2 層目の層上限の標高(-3.00m)が 1 層目の層上限の標高(-5.00m)"
                 "と等しいか高く設定されています."},
        RuleCase{"land_layers_repeating_a_level", fixture_with({{"sdatu,-8 ,", "sdatu,-2 ,"}}),
                 "陸側の土層の標高が逆転しています.陸側土層 3 層目の層上限の標高(-2.00m)が 2 層目の層上限の標高(-2.00m)"
                 "と等しいか高く設定されています."},
        // Before: the soil between the two weighed nothing, a lighter pile.
        RuleCase{"ground_top_below_the_first_layer", usable(joken({{5, "2"}})),
                 "地表面天端高(2.00m)と陸側土層 1 層目の層上限の標高(3.00m)が一致していません."
                 "地表面天端高は陸側土層 1 層目の層上限の標高です."}),
    case_name);

TEST(InputRules, LayersInOrderAndTheGroundTopOnTheFirstOnePass) {
  expect_all_pass({
      {"ground top within 0.001 m of the first layer", usable(joken({{5, "3.0005"}}))},
      {"construction stage alone: the ground top is not used", usable(kConstructionOnly + joken({{5, "2"}}))},
      // The construction stage reads no sea layer. Before: refused.
      {"construction stage alone: sea layers out of order",
       usable(kConstructionOnly + "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n"
                                  "jdatu,-3 , 19 , 10.9 , 21 , 0 , 10 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n",
              {"jdatu"})},
  });
}

// ---------------------------------------------------------------------------
// The residual water level as its rule gives it (the report names the rule
// beside the level).

INSTANTIATE_TEST_SUITE_P(
    ResidualWaterLevel, RuleRefused,
    ::testing::Values(
        RuleCase{"two_thirds_rule_with_another_level", usable(joken({{4, ".5"}})),
                 "残留水位[2/3（H.W.L-L.W.L）+L.W.L](0.50m)がその算定式の値(1.20m)と一致していません.算定式は設計潮位のＨ．Ｗ．Ｌ．(1.80m)と"
                 "設計潮位のＬ．Ｗ．Ｌ．(0.00m)から求めます."},
        RuleCase{"hwl_rule_with_another_level", usable(joken({{3, "2"}, {4, "1.2"}})),
                 "残留水位[1.0（H.W.L-L.W.L）+L.W.L](1.20m)がその算定式の値(1.80m)と一致していません.算定式は設計潮位のＨ．Ｗ．Ｌ．(1.80m)と"
                 "設計潮位のＬ．Ｗ．Ｌ．(0.00m)から求めます."}),
    case_name);

TEST(InputRules, ResidualWaterLevelsOfTheirRulePass) {
  expect_all_pass({
      {"H.W.L. rule", usable(joken({{3, "2"}, {4, "1.8"}}))},
      {"given", usable(joken({{3, "0"}, {4, ".5"}}))},
      // (1.81 - 0) x 2/3 = 1.20667, written 1.21.
      {"rounded to 2 decimals", usable(joken({{1, "1.81"}, {4, "1.21"}}))},
      {"construction stage alone", usable(kConstructionOnly + joken({{4, ".5"}}))},
  });
}

// ---------------------------------------------------------------------------
// The depths of the moment print within the calculation range: down from
// the superstructure top 3.00 (completed state) or the pile top 2.50
// (construction stage) to the lower limit -20.00.

INSTANTIATE_TEST_SUITE_P(
    MomentDepths, RuleRefused,
    ::testing::Values(
        // Before: 1e308 ran to a result file STIBOR refused (NEIRE.PRN).
        RuleCase{"completed_depth_below_the_lower_limit", usable("kopmd, 1 , 23.01 \r\n"),
                 "完成時曲げモーメント算出位置 No.2の深度(23.01m)が上部工天端高(3.00m)から最終土層の下限高(-20.00m)"
                 "までの深さ(23.00m)より深く設定されています.計算はこれより深い位置を扱いません."},
        RuleCase{"construction_depth_below_the_lower_limit",
                 usable(kConstruction + "sopmn, 1 \r\nsopmd, 0 , 1e6 \r\n"),
                 "施工時曲げモーメント算出位置 No.1の深度(1000000m)が矢板天端高(2.50m)から最終土層の下限高(-20.00m)"
                 "までの深さ(22.50m)より深く設定されています.計算はこれより深い位置を扱いません."}),
    case_name);

TEST(InputRules, MomentDepthsWithinTheRangeOrNotPrintedPass) {
  expect_all_pass({
      {"completed depth at the lower limit", usable("kopmd, 1 , 23 \r\n")},
      {"construction depth at the lower limit", usable(kConstruction + "sopmn, 1 \r\nsopmd, 0 , 22.5 \r\n")},
      {"a depth the count does not call for", usable("kopmd, 2 , 1e6 \r\n")},
      // The standard curves print no moment at a depth.
      {"standard curves", usable(fixture_line("swdat", {{2, "3"}}) + fixture_line("neire", {{4, "5000"}}) +
                                 "kopmd, 1 , 1e6 \r\n")},
  });
}

}  // namespace
