// Fatal errors of the input reader and the splitter, through a batch
// program on the frame (calinput_probe), and the calinput-dump tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calinput_fixture.h"
#include "englib/calinput.h"
#include "englib/runinfo.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

using namespace calinput_fixture;

const std::filesystem::path kDump = std::filesystem::path(VKS_TOOLS_BIN) / "calinput-dump";

std::string repeat(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line;
  return s;
}

struct FatalCase {
  const char* name;
  std::string file;      // UTF-8 text of CAL_FILE.DAT
  std::string message;   // expected stderr after "error: "
};

void PrintTo(const FatalCase& c, std::ostream* os) { *os << c.name; }

class InputFatal : public ::testing::TestWithParam<FatalCase> {};

TEST_P(InputFatal, ErrorBoxAndExitOne) {
  vkstest::ScratchDir dir;
  const FatalCase& c = GetParam();
  auto r = load(c.file);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: " + c.message + "\n");
}

std::string tyait_lines(int numbers) {
  std::string s;
  int n = 1;
  while (n <= numbers) {
    s += "tyait";
    for (int k = 0; k < 24 && n <= numbers; ++k, ++n) s += ", " + std::to_string(n) + " ";
    s += "\r\n";
  }
  return s;
}

std::string kanji(int n) { return repeat("岸", n); }  // 2 CP932 bytes each

INSTANTIATE_TEST_SUITE_P(
    Capacities, InputFatal,
    ::testing::Values(
        FatalCase{"tyait_102", "swdat, 1 \r\n" + tyait_lines(102),
                  "(ERROR)-CAL_FILE.DAT 6行目: tyait の矢板番号が上限(101個)を超えています."},
        FatalCase{"apdyt_102", repeat("apdyt, 1 , 2 , 3 , 4 , 5 , 6 \r\n", 17),
                  "(ERROR)-CAL_FILE.DAT 17行目: apdyt の矢板番号が上限(101個)を超えています."},
        FatalCase{"kopmd_101", "kopmd, 100 , 5 \r\nkopmd, 101 , 5 \r\n",
                  "(ERROR)-CAL_FILE.DAT 2行目: kopmd の 1 番目の項目「番号」(101)が0～100の範囲外です."},
        FatalCase{"sopmd_negative", "sopmd,-1 , 5 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: sopmd の 1 番目の項目「番号」(-1)が0～100の範囲外です."},
        FatalCase{"kopmn_102", "kopmn, 102 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: kopmn の 1 番目の項目「完成時曲げモーメント算出位置の個数」(102)が0～101の範囲外です."},
        FatalCase{"etcjo_name_41", "etcjo,\"" + kanji(20) + "x\", 1 , 2 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: etcjo の名称が40バイトを超えています."},
        FatalCase{"etcjs_6", repeat("etcjs,\"f\", 1 , 2 \r\n", 6),
                  "(ERROR)-CAL_FILE.DAT 6行目: etcjs の行数が上限(5)を超えています."},
        FatalCase{"josai_11", repeat("josai, 1 , 2 , 3 , 4 \r\n", 11),
                  "(ERROR)-CAL_FILE.DAT 11行目: josai の行数が上限(10)を超えています."},
        FatalCase{"kokan_11", repeat("kokan, 1 \r\n", 11),
                  "(ERROR)-CAL_FILE.DAT 11行目: kokan の行数が上限(10)を超えています."},
        FatalCase{"tikei_81", repeat("tikei, 1 , 2 \r\n", 81),
                  "(ERROR)-CAL_FILE.DAT 81行目: tikei の行数が上限(80)を超えています."},
        FatalCase{"morid_6", repeat("morid, 1 \r\n", 6),
                  "(ERROR)-CAL_FILE.DAT 6行目: morid の行数が上限(5)を超えています."},
        FatalCase{"ndat2_26", repeat("ndat2, 1 , 2 , 3 , 4 \r\n", 26),
                  "(ERROR)-CAL_FILE.DAT 26行目: ndat2 の行数が上限(25)を超えています."},
        FatalCase{"sdatu_26", repeat("sdatu, 1 , 18 \r\n", 26),
                  "(ERROR)-CAL_FILE.DAT 26行目: sdatu の行数が上限(25)を超えています."},
        FatalCase{"jdatu_26", repeat("JDATU, 1 , 18 \r\n", 26),
                  "(ERROR)-CAL_FILE.DAT 26行目: JDATU の行数が上限(25)を超えています."},
        FatalCase{"ekijd_26", repeat("ekijd, 0 \r\n", 26),
                  "(ERROR)-CAL_FILE.DAT 26行目: ekijd の行数が上限(25)を超えています."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Lines, InputFatal,
    ::testing::Values(
        FatalCase{"25_fields", "swdat, 1 \r\ntyait" + repeat(", 1 ", 25) + "\r\n",
                  "(ERROR)-CAL_FILE.DAT 2行目: 項目の数が24を超えています."},
        FatalCase{"5_texts", "gyonm,\"a\",\"b\",\"c\",\"d\",\"e\"\r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 文字項目の数が4を超えています."},
        FatalCase{"text_65_bytes", "# c\r\ngyonm,\"" + std::string(65, 'a') + "\"\r\n",
                  "(ERROR)-CAL_FILE.DAT 2行目: 文字項目が64バイトを超えています."},
        FatalCase{"text_66_cp932_bytes", "gyonm,\"" + kanji(33) + "\"\r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 文字項目が64バイトを超えています."},
        FatalCase{"quote_inside_field", "etcjo, 1\"a\", 2 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 引用符の位置が正しくありません."},
        FatalCase{"line_begins_with_quote", "\"swdat\", 1 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 引用符の位置が正しくありません."},
        FatalCase{"text_after_closing_quote", "etcjo,\"a\"b, 2 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 引用符で囲んだ項目の後に文字があります."},
        FatalCase{"unclosed_quote", "etcjo,\"abc, 2 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 引用符が閉じていません."},
        FatalCase{"unknown_tag_is_still_split", "caldt" + repeat(", 0 ", 25) + "\r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 項目の数が24を超えています."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

// Values no batch program can compute with, refused once the whole file is
// read (the last line of a record wins, a missing record keeps its default).
INSTANTIATE_TEST_SUITE_P(
    Values, InputFatal,
    ::testing::Values(
        FatalCase{"examine_flag_0", "wavsw,\"ETC\", 1 , 2 , 1 , 1 , 0 , 1 , 2 , 2 , 2 , 2 \r\n",
                  "(ERROR)-検討レベル[Ｈ．Ｗ．Ｌ．・検討](0)が1～2の範囲にありません."},
        FatalCase{"examine_flag_3_of_the_arbitrary_level", "wavsw,\"ETC\", 1 , 2 , 1 , 1 , 1 , 1 , 1 , 1 , 3 , 1 \r\n",
                  "(ERROR)-検討レベル[任意潮位・検討](3)が1～2の範囲にありません."},
        FatalCase{"examine_flags_of_a_short_line", "wavsw,\"ETC\", 1 , 2 , 1 , 1 \r\n",
                  "(ERROR)-検討レベル[Ｈ．Ｗ．Ｌ．・検討](0)が1～2の範囲にありません."},
        FatalCase{"embedment_efficiency_0", "tugit, 0 , 1 , 1 \r\n",
                  "(ERROR)-矢板の継ぎ手効率[根入れ長計算時Ｉ](0)が0.3以上1.001未満の範囲にありません."},
        FatalCase{"section_efficiency_0", "tugit, 1 , 0 , 1 \r\n",
                  "(ERROR)-矢板の継ぎ手効率[矢板断面計算時Ｉ](0)が0.3以上1.001未満の範囲にありません."},
        FatalCase{"modulus_efficiency_negative", "tugit, 1 , 1 ,-.5 \r\n",
                  "(ERROR)-矢板の継ぎ手効率[矢板断面計算時Ｚ](-0.5)が0.3以上1.001未満の範囲にありません."},
        // Before: 1e-9 ran into the embedment calculator, which found no
        // number for Chang's beta.
        FatalCase{"embedment_efficiency_1e_9", "tugit, 1e-9 , 1 , 1 \r\n",
                  "(ERROR)-矢板の継ぎ手効率[根入れ長計算時Ｉ](0.000000001)が0.3以上1.001未満の範囲にありません."},
        FatalCase{"efficiencies_missing_from_the_line", "tugit, .8 \r\n",
                  "(ERROR)-矢板の継ぎ手効率[矢板断面計算時Ｉ](0)が0.3以上1.001未満の範囲にありません."},
        FatalCase{"a_later_line_wins", "tugit, 1 , 1 , 1 \r\ntugit, 1 , 0 , 1 \r\n",
                  "(ERROR)-矢板の継ぎ手効率[矢板断面計算時Ｉ](0)が0.3以上1.001未満の範囲にありません."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

TEST(LoadCalculationInput, UsableFlagsAndEfficienciesPass) {
  vkstest::ScratchDir dir;
  // Examined and not examined, the least efficiencies, and no record at all.
  for (const std::string more : {"wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 \r\ntugit, .3 , .45 , .6 \r\n",
                                 "wavsw,\"ETC\", 2 , 1 , 2 , 1 , 2 , 1 , 2 , 1 , 2 , 1 \r\n",
                                 "tugit, 1 , 0 , 1 \r\ntugit, 1 , 1 , 1 \r\n"}) {
    SCOPED_TRACE(more);
    auto r = load(usable(more));
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
  }
  auto r = load(usable("", {"wavsw", "tugit"}));
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
}

// Partial factors of 0 or below, a pile top at or below the seabed and a
// given apparent seismic coefficient of 0, each where the run uses it. Before,
// each ran to a design that looked sound: no stress at all with gamma_a 0, a
// friction angle of -30 degrees from gamma tan(phi) -1, a pile standing below
// the seabed it was to retain, no seismic increment under water.
const std::string kSeismicZero = "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 0 , 0 , 1 , 10 , 0 , 0 \r\n";
// A steel pipe sheet pile (joken slot 17) with the joint check (nir_t slot 2).
const std::string kPipePileChecked =
    "joken, 1.8 , 0 , 1 , 1.2 , 3 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 4 , 3 , 1 , 5 , 5 \r\n"
    "nir_t, 1 , 1 , .2 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , .21 , 0 , 0 , 0 \r\n";

// The construction stage examining H.W.L. only, by Goda's or Hiroi's
// formula, and a sound wave for Goda's.
const std::string kGodaAtHwl = "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 \r\n";
const std::string kHiroiAtHwl = "wavsw,\"ETC\", 2 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 \r\n";
const std::string kGodaWave = "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n";

INSTANTIATE_TEST_SUITE_P(
    RunValues, InputFatal,
    ::testing::Values(
        FatalCase{"tan_phi_factor_minus_1", usable("kbbn0,-1 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 , 1 , 1 , 1.12 \r\n"),
                  "(ERROR)-完成時・永続状態の部分係数 γtanφ' せん断抵抗角φの正接(-1)が0.5～2.0の範囲にありません."},
        FatalCase{"structural_analysis_factor_0", usable("kbbn0, 1 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 , 1 , 1 , 0 \r\n"),
                  "(ERROR)-完成時・永続状態の部分係数 γa 構造解析係数(0)が0.5～2.0の範囲にありません."},
        FatalCase{"other_forces_factor_0", usable("kbbn1, 1 , 1 , 1 , 1 , 1 , 1 , 0 , 1 , 1 , 1 , 1 \r\n"),
                  "(ERROR)-完成時・変動状態の部分係数 その他の外力(0)が0.5～2.0の範囲にありません."},
        FatalCase{"factors_missing_from_the_line", usable("kbbn1, 1 \r\n"),
                  "(ERROR)-完成時・変動状態の部分係数 γc' 粘着力(0)が0.5～2.0の範囲にありません."},
        FatalCase{"record_missing", usable("", {"kbbn0"}),
                  "(ERROR)-完成時・永続状態の部分係数 γtanφ' せん断抵抗角φの正接(0)が0.5～2.0の範囲にありません."},
        FatalCase{"ground_constant_factor_of_the_variable_situation_alone",
                  usable(swdat(2, 1, 0) + "kbbn1, 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-完成時・変動状態の部分係数 γks,γkc,γkch 横抵抗定数・横方向地盤反力係数(0)が0.5～2.0の範囲にありません."},
        FatalCase{"wave_factor_0", usable(swdat(3, 2, 0) + "skbbn, 0 , 1 , 1 , 1 \r\n"),
                  "(ERROR)-施工時の部分係数 γPH 波圧強度(0)が0.5～2.0の範囲にありません."},
        FatalCase{"construction_structural_analysis_factor_negative",
                  usable(swdat(3, 3, 0) + "skbbn, 1 , 1 , 1 ,-1 \r\n"),
                  "(ERROR)-施工時の部分係数 γa 構造解析係数(-1)が0.5～2.0の範囲にありません."},
        FatalCase{"material_factor_0", usable(kPipePileChecked + "gsbbn, 0 , 1 , 1.12 , 1 \r\n"),
                  "(ERROR)-合成応力の部分係数 γm 材料係数(0)が0.5～2.0の範囲にありません."},
        FatalCase{"joint_structural_analysis_factor_0_variable",
                  usable(kPipePileChecked + "gsbbn, 1 , 1 , 1.12 , 0 \r\n"),
                  "(ERROR)-合成応力の部分係数 γa 構造解析係数[変動状態](0)が0.5～2.0の範囲にありません."},
        FatalCase{"pile_top_below_the_seabed",
                  usable("joken, 1.8 , 0 , 1 , 1.2 , 3 ,-2 ,-2 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n"
                         "tjkn1, 2.3 , 0 , 3 ,-3 , 0 , 0 , 0 , 0 , 0 ,-2 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-矢板天端高(-3.00m)が設計海底面高[永続状態](-2.00m)と等しいか低く設定されています."},
        FatalCase{"pile_top_at_the_river_bed_of_the_variable_situation",
                  usable(swdat(2, 1, 1) +
                         "joken, 1.8 , 0 , 1 , 1.2 , 3 ,-5 ,-4 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n"
                         "tjkn1, 2.3 , 0 , 3 ,-4 , 0 , 0 , 0 , 0 , 0 ,-5 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-矢板天端高(-4.00m)が設計河床面高[変動状態](-4.00m)と等しいか低く設定されています."},
        FatalCase{"pile_top_below_the_construction_seabed",
                  usable(swdat(3, 3, 0) + "tjkn1, 2.3 , 0 , 3 , 2.5 , 0 , 0 , 0 , 0 , 0 , 3 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-矢板天端高(2.50m)が設計海底面高[施工時](3.00m)と等しいか低く設定されています."},
        // Missing, tjkn1 takes the top of the land-side layers for the pile top.
        FatalCase{"pile_top_of_an_older_input",
                  usable("joken, 1.8 , 0 , 1 , 1.2 ,-5 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n",
                         {"tjkn1"}),
                  "(ERROR)-矢板天端高(-5.00m)が設計海底面高[永続状態](-5.00m)と等しいか低く設定されています."},
        FatalCase{"apparent_seismic_coefficient_0", usable(kSeismicZero),
                  "(ERROR)-見かけの震度の計算方法が直接入力(0)で、見かけの震度(直接入力)が0.0以下になっています."},
        FatalCase{"apparent_seismic_coefficient_negative_in_river_mode",
                  usable(swdat(3, 1, 1) + "neire, 1 , 10 , 0 , 0 , 0 , .12 , 0 , 0 , 0 , 0 ,-.1 , 1 , 10 , 0 , 0 \r\n"),
                  "(ERROR)-見かけの震度(直接入力)(-0.1)が0以上1.0未満の範囲にありません."},
        // The residual water level below the lower limit: only the sea side lies under water.
        FatalCase{"apparent_seismic_coefficient_0_sea_side_under_water",
                  usable(kSeismicZero +
                         "joken, 1.8 , 0 , 0 ,-25 , 3 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n"),
                  "(ERROR)-見かけの震度の計算方法が直接入力(0)で、見かけの震度(直接入力)が0.0以下になっています."},
        // The L.W.L. below the lower limit: only the land side lies under water.
        FatalCase{"apparent_seismic_coefficient_0_land_side_under_water",
                  usable(kSeismicZero +
                         "joken, 1.8 ,-25 , 0 , 1.2 , 3 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n"),
                  "(ERROR)-見かけの震度の計算方法が直接入力(0)で、見かけの震度(直接入力)が0.0以下になっています."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

// What the run does not use is not refused: the factors of a stage not
// studied (both situations' sets go into the earth-pressure dumps whenever
// the completed state is studied), those of the joint stress when it is not
// checked (but γm, by which the embedment calculator divides the yield
// stress in every run), the
// seabed of a situation not examined, and a given k' of 0 where no earthquake
// acts, where k' is not given, or where no soil lies under water.
TEST(LoadCalculationInput, WhatTheRunDoesNotUsePasses) {
  vkstest::ScratchDir dir;
  const std::string zero_kbbn0 = "kbbn0, 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 \r\n";
  const std::string zero_kbbn1 = "kbbn1, 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 \r\n";
  const std::string zero_skbbn = "skbbn, 0 , 0 , 0 , 0 \r\n";
  const std::string zero_gsbbn = "gsbbn, 1 , 0 , 0 , 0 \r\n";
  // joken with the design seabeds of both situations given (pile top 2.5).
  auto seabeds = [](const char* persistent, const char* variable) {
    return std::string("joken, 1.8 , 0 , 1 , 1.2 , 3 ,") + persistent + " ," + variable +
           " ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n";
  };
  const struct {
    const char* what;
    std::string more;
  } cases[] = {
      {"persistent situation only", swdat(1, 1, 0) + zero_skbbn + seabeds("-5", "3") + kSeismicZero},
      {"variable situation only", swdat(2, 1, 0) + seabeds("3", "-5")},
      {"completed state only", zero_skbbn + "tjkn1, 2.3 , 0 , 3 , 2.5 , 0 , 0 , 0 , 0 , 0 , 3 , 0 , 0 , 0 \r\n"},
      {"construction stage only",
       swdat(3, 2, 0) + kGodaAtHwl + kGodaWave + zero_kbbn0 + zero_kbbn1 + seabeds("3", "4") + kSeismicZero},
      {"steel sheet pile", zero_gsbbn},
      {"pipe pile without the joint check",
       "joken, 1.8 , 0 , 1 , 1.2 , 3 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 4 , 3 , 1 , 5 , 5 \r\n" +
           zero_gsbbn},
      {"pipe pile in the construction stage", swdat(3, 2, 0) + kGodaAtHwl + kGodaWave + kPipePileChecked + zero_gsbbn},
      {"pipe pile in the variable situation alone", swdat(2, 1, 0) + kPipePileChecked + zero_gsbbn},
      {"no earthquake", "neire, 1 , 10 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 1 , 10 , 0 , 0 \r\n"},
      {"k' by a formula", "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 2 , 0 , 1 , 10 , 0 , 0 \r\n"},
      {"k' given at k", "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 0 , .12 , 1 , 10 , 0 , 0 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = load(usable(c.more));
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
  }
}

// ---------------------------------------------------------------------------
// Values no wall can have, each where the run uses it. Before, every one of
// them read and ran: water above its own high water, slopes past the
// vertical, a wall rougher than its soil, loads pulling the wall, codes read
// as another choice, joints stronger than the pile.

// The construction stage examining (and drawing) the tide levels marked 1,
// drawing only those marked 3, the others neither; by Goda's formula, with a
// sound wave for each level examined.
std::string wavsw(int hhwl, int hwl, int lwl) {
  auto pair = [](int mark) { return std::string(mark == 1 ? " 1 , 1 ," : mark == 3 ? " 2 , 1 ," : " 2 , 2 ,"); };
  std::string waves;
  const std::pair<int, const char*> levels[] = {{hhwl, "hhwl_"}, {hwl, "hwl__"}, {lwl, "lwl__"}};
  for (const auto& [mark, tag] : levels)
    if (mark == 1) waves += std::string(tag) + ", 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n";
  return "wavsw,\"ETC\", 1 , 2 ," + pair(hhwl) + pair(hwl) + pair(lwl) + " 2 , 2 \r\n" + waves;
}

const std::string kArbitraryGround = fixture_line("swdat", {{7, "2"}});
// Three land layers of sand (friction angles 30, 30 and `third`), soil type
// and N value of the second given.
std::string land_layers(const std::string& second_type = "0", const std::string& second_n = "10",
                        const std::string& third_phi = "35") {
  return "sdatu, 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 16000 , 0 \r\n"
         "sdatu,-2 , 18 , 9.9 , 20 , " + second_type + " , 30 , 0 , 0 , 3 , " + second_n + " , 20000 , 0 \r\n"
         "sdatu,-8 , 19 , 10.9 , 21 , 0 , " + third_phi + " , 0 , 0 , 3 , 20 , 40000 , 0 \r\n";
}
// Two sea layers of sand; the first with its soil type, subgrade method and
// N value given.
// Two sea layers, the first by 直接入力 (method 1) with its coefficient left at 0.
const std::string kSeaLayerGivenZero =
    "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 1 , 0 , 0 , 0 \r\n"
    "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n";
std::string sea_layers(const std::string& type = "0", const std::string& method = "3", const std::string& n = "10",
                       const std::string& kh = "20000") {
  return "jdatu,-5 , 18 , 9.9 , 20 , " + type + " , 30 , 0 , 0 , " + method + " , " + n + " , " + kh +
         " , 28000 \r\n"
         "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n";
}

// H.H.W.L. >= H.W.L. >= L.W.L. <= R.W.L., none above the superstructure top
// (3.0 in the fixture; H.W.L. 1.8, L.W.L. 0, R.W.L. 1.2, H.H.W.L. 2.3).
INSTANTIATE_TEST_SUITE_P(
    WaterLevels, InputFatal,
    ::testing::Values(
        // The 2/3 rule then puts the residual water level below L.W.L.
        FatalCase{"hwl_below_lwl", usable(joken({{1, "-.6"}, {4, "-.4"}})),
                  "(ERROR)-設計潮位のＨ．Ｗ．Ｌ．(-0.60m)が設計潮位のＬ．Ｗ．Ｌ．(0.00m)より低く設定されています."},
        FatalCase{"hwl_below_lwl_in_river_mode", usable(swdat(3, 1, 1) + joken({{1, "1"}, {2, "1.5"}, {4, "1.5"}})),
                  "(ERROR)-設計水位のＨ．Ｗ．Ｌ．(1.00m)が設計水位のＬ．Ｗ．Ｌ．(1.50m)より低く設定されています."},
        // A figure scaled to it would draw a line per centimetre.
        FatalCase{"lwl_99999", usable(joken({{2, "99999"}})),
                  "(ERROR)-設計潮位のＨ．Ｗ．Ｌ．(1.80m)が設計潮位のＬ．Ｗ．Ｌ．(99999.00m)より低く設定されています."},
        // Construction stage alone: the pair counts once both are examined
        // (a level only drawn loads nothing).
        FatalCase{"hwl_examined_below_lwl_examined", usable(swdat(3, 2, 0) + wavsw(2, 1, 1) + joken({{1, "-.6"}, {4, "-.4"}})),
                  "(ERROR)-設計潮位のＨ．Ｗ．Ｌ．(-0.60m)が設計潮位のＬ．Ｗ．Ｌ．(0.00m)より低く設定されています."},
        FatalCase{"given_residual_level_below_lwl", usable(joken({{3, "0"}, {4, "-.5"}})),
                  "(ERROR)-残留水位[入力値を使用](-0.50m)が設計潮位のＬ．Ｗ．Ｌ．(0.00m)より低く設定されています."},
        // The level as the run takes it, under the rule that made it.
        FatalCase{"residual_level_of_the_two_thirds_rule_below_lwl", usable(joken({{4, "-.01"}})),
                  "(ERROR)-残留水位[2/3（H.W.L-L.W.L）+L.W.L](-0.01m)が設計潮位のＬ．Ｗ．Ｌ．(0.00m)より低く設定されて"
                  "います."},
        FatalCase{"hhwl_below_hwl", usable(swdat(3, 3, 0) + wavsw(1, 2, 2) + fixture_line("tjkn1", {{1, "1.5"}})),
                  "(ERROR)-設計潮位のＨ．Ｈ．Ｗ．Ｌ．(1.50m)が設計潮位のＨ．Ｗ．Ｌ．(1.80m)より低く設定されています."},
        // The completed wall may stand under its water, within the levels
        // the calculation describes.
        FatalCase{"hwl_above_the_calculation", usable(joken({{1, "1000"}, {3, "0"}})),
                  "(ERROR)-設計潮位のＨ．Ｗ．Ｌ．(1000.00m)が999.99mより高く設定されています."
                  "計算はこれより高い位置を扱いません."},
        FatalCase{"residual_level_above_the_calculation", usable(joken({{3, "0"}, {4, "1000"}})),
                  "(ERROR)-残留水位[入力値を使用](1000.00m)が999.99mより高く設定されています."
                  "計算はこれより高い位置を扱いません."},
        // Before: GRULEN stopped on it naming no level.
        FatalCase{"residual_level_at_the_lower_limit", usable(joken({{1, "-20"}, {2, "-20"}, {3, "0"}, {4, "-20"}})),
                  "(ERROR)-残留水位[入力値を使用](-20.00m)が最終土層の下限高(-20.00m)と等しいか低く設定されています."
                  "残留水位は陸側の土層の中にあります."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

TEST(LoadCalculationInput, WaterLevelsInOrderOrNotUsedPass) {
  expect_all_pass({
      {"H.W.L. at L.W.L.", usable(joken({{1, "0"}, {4, "0"}}))},
      {"residual water level given at L.W.L.", usable(joken({{3, "0"}, {4, "0"}}))},
      {"H.W.L. and the residual water level at the superstructure top", usable(joken({{1, "3"}, {3, "0"}, {4, "3"}}))},
      {"the completed wall under its water: L.W.L. above the superstructure top",
       usable(joken({{1, "4"}, {2, "3.5"}, {3, "0"}, {4, "3.8"}}))},
      {"H.W.L. and the residual water level at 999.99", usable(joken({{1, "999.99"}, {3, "0"}, {4, "999.99"}}))},
      {"H.H.W.L. examined at H.W.L.", usable(swdat(3, 3, 0) + wavsw(1, 2, 2) + fixture_line("tjkn1", {{1, "1.8"}}))},
      {"H.H.W.L. below H.W.L. with the completed state alone", usable(fixture_line("tjkn1", {{1, "0"}}))},
      // H.W.L. 5 below L.W.L. 9, both above the superstructure and above H.H.W.L.
      {"construction stage alone, H.W.L. examined below L.W.L. only drawn",
       usable(swdat(3, 2, 0) + wavsw(2, 1, 3) + joken({{1, "-.6"}, {4, "-.4"}}) +
              "wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 \r\n")},
      {"construction stage alone, H.W.L. and L.W.L. neither examined nor drawn",
       usable(swdat(3, 2, 0) + wavsw(1, 2, 2) + joken({{1, "5"}, {2, "9"}, {4, "9"}}))},
  });
}

INSTANTIATE_TEST_SUITE_P(
    Slopes, InputFatal,
    ::testing::Values(
        FatalCase{"land_slope_90", usable(joken({{10, "90"}})),
                  "(ERROR)-陸側-直線形状の地表面傾斜角(90度)が-90度より大きく90度未満の範囲にありません."},
        FatalCase{"land_slope_minus_135", usable(joken({{10, "-135"}})),
                  "(ERROR)-陸側-直線形状の地表面傾斜角(-135度)が-90度より大きく90度未満の範囲にありません."},
        FatalCase{"seabed_slope_91", usable(joken({{11, "91"}})),
                  "(ERROR)-海側の設計海底面傾斜角(91度)が-90度より大きく90度未満の範囲にありません."},
        FatalCase{"river_bed_slope_minus_90", usable(swdat(3, 1, 1) + joken({{11, "-90"}})),
                  "(ERROR)-海側の設計河床面傾斜角(-90度)が-90度より大きく90度未満の範囲にありません."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

TEST(LoadCalculationInput, SlopesBelowNinetyDegreesOrNotUsedPass) {
  const std::string kClay = "sdatu, 3 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 0 , 20000 , 0 \r\n"
                            "sdatu,-8 , 16 , 6 , 16 , 1 , 0 , 40 , 2 , 3 , 0 , 20000 , 0 \r\n"
                            "jdatu,-5 , 16 , 6 , 16 , 1 , 0 , 40 , 2 , 3 , 0 , 20000 , 0 \r\n" +
                            // (the sea clay's N from its cohesion: X given)
                            fixture_line("cstm1", {{10, "80"}});
  expect_all_pass({
      // Clay holds a slope steeper than any friction angle.
      {"89.9 degrees", usable(kClay + joken({{10, "89.9"}, {11, "89.9"}}), {"sdatu", "jdatu"})},
      {"-89.9 degrees", usable(kClay + joken({{10, "-89.9"}, {11, "-89.9"}}), {"sdatu", "jdatu"})},
      {"arbitrary ground: the land slope is not used", usable(kArbitraryGround + joken({{10, "100"}}))},
      {"construction stage alone", usable(swdat(3, 2, 0) + joken({{10, "120"}, {11, "120"}}))},
  });
}

// The fixture's friction angles: land 30, 30, 35; sea 30 (-5 to -8), 35;
// wall friction 15 / -15 in both situations.
INSTANTIATE_TEST_SUITE_P(
    WallFriction, InputFatal,
    ::testing::Values(
        FatalCase{"passive_minus_40_on_sand_of_30", usable(fixture_line("add_1", {{2, "-40"}})),
                  "(ERROR)-壁面摩擦角[永続状態・受働側](-40度)の大きさが海側土層 1 層目の内部摩擦角(30度)を超えていま"
                  "す."},
        FatalCase{"active_variable_30_5", usable(fixture_line("add_1", {{3, "30.5"}})),
                  "(ERROR)-壁面摩擦角[変動状態・主働側](30.5度)の大きさが陸側土層 1 層目の内部摩擦角(30度)を超えていま"
                  "す."},
        FatalCase{"the_layer_that_is_exceeded_is_named",
                  usable(land_layers("0", "10", "20") + fixture_line("add_1", {{1, "25"}}), {"sdatu"}),
                  "(ERROR)-壁面摩擦角[永続状態・主働側](25度)の大きさが陸側土層 3 層目の内部摩擦角(20度)を超えていま"
                  "す."},
        FatalCase{"passive_of_the_variable_situation_alone",
                  usable(swdat(2, 1, 0) + fixture_line("add_1", {{4, "-36"}})),
                  "(ERROR)-壁面摩擦角[変動状態・受働側](-36度)の大きさが海側土層 1 層目の内部摩擦角(30度)を超えていま"
                  "す."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

TEST(LoadCalculationInput, WallFrictionWithinTheLayersOrNotUsedPasses) {
  expect_all_pass({
      {"equal to the friction angle", usable(fixture_line("add_1", {{1, "30"}, {2, "-30"}, {3, "30"}, {4, "-30"}}))},
      {"a clay layer (friction angle 0)",
       usable("sdatu, 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 16000 , 0 \r\n"
              "sdatu,-2 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 0 , 20000 , 0 \r\n"
              "sdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n",
              {"sdatu"})},
      // The first sea layer (30 degrees) ends at -8, the variable situation's seabed.
      {"a sea layer above the situation's seabed", usable(joken({{7, "-8"}}) + fixture_line("add_1", {{4, "-33"}}))},
      {"given earth pressures", usable(fixture_line("add_3", {{6, "1"}}) + fixture_line("add_1", {{1, "40"}}))},
      {"a situation not examined", usable(swdat(1, 1, 0) + fixture_line("add_1", {{3, "40"}, {4, "-40"}}))},
      {"construction stage alone", usable(swdat(3, 2, 0) + fixture_line("add_1", {{1, "40"}}))},
  });
}

INSTANTIATE_TEST_SUITE_P(
    LoadsAndCodes, InputFatal,
    ::testing::Values(
        FatalCase{"land_surcharge_minus_10", usable(joken({{13, "-10"}})),
                  "(ERROR)-陸側-直線形状の上載荷重[永続状態](-10kN/m2)が0～500kN/m2の範囲にありません."},
        FatalCase{"land_surcharge_of_the_variable_situation", usable(joken({{14, "-.5"}})),
                  "(ERROR)-陸側-直線形状の上載荷重[変動状態](-0.5kN/m2)が0～500kN/m2の範囲にありません."},
        FatalCase{"sea_surcharge", usable(fixture_line("add_3", {{5, "-5"}})),
                  "(ERROR)-海側の上載荷重[変動状態](-5kN/m2)が0～500kN/m2の範囲にありません."},
        FatalCase{"surcharge_of_a_range", usable(kArbitraryGround + "josai, 0 , 2 , 10 , 5 \r\njosai, 2 , 4 ,-20 , 5 \r\n"),
                  "(ERROR)-陸側-任意形状の上載荷重 No.2[永続状態](-20kN/m2)が0～500kN/m2の範囲にありません."},
        FatalCase{"seismic_coefficient_minus_0_12", usable(fixture_line("neire", {{6, "-.12"}})),
                  "(ERROR)-照査用震度の特性値(-0.12)が0以上1.0未満の範囲にありません."},
        // 9 and -1 used to give k' = 0 under water without a word.
        FatalCase{"apparent_seismic_rule_9", usable(fixture_line("neire", {{10, "9"}})),
                  "(ERROR)-見かけの震度の計算方法(9)が0～3の範囲にありません."},
        FatalCase{"apparent_seismic_rule_minus_1", usable(fixture_line("neire", {{10, "-1"}})),
                  "(ERROR)-見かけの震度の計算方法(-1)が0～3の範囲にありません."},
        FatalCase{"seismic_decimals_0", usable(fixture_line("add_3", {{8, "0"}})),
                  "(ERROR)-震度の桁数(0)が2～3の範囲にありません."},
        FatalCase{"seismic_decimals_99999", usable(fixture_line("add_3", {{8, "99999"}})),
                  "(ERROR)-震度の桁数(99999)が2～3の範囲にありません."},
        FatalCase{"soil_type_7", usable(land_layers("7"), {"sdatu"}),
                  "(ERROR)-陸側土層 2 層目の土質(7)が0～3の範囲にありません."},
        FatalCase{"sea_soil_type_minus_1", usable(sea_layers("-1"), {"jdatu"}),
                  "(ERROR)-海側土層 1 層目の土質(-1)が0～3の範囲にありません."},
        // 2 computed no earth pressure at all, nor took the tables.
        FatalCase{"earth_pressure_source_2", usable(fixture_line("add_3", {{6, "2"}})),
                  "(ERROR)-土圧強度の設定方法(2)が0～1の範囲にありません."},
        // The stability report adds a section for any value but 0, in the
        // construction stage too.
        FatalCase{"earth_pressure_source_2_of_the_construction_stage",
                  usable(swdat(3, 2, 0) + fixture_line("add_3", {{6, "2"}})),
                  "(ERROR)-土圧強度の設定方法(2)が0～1の範囲にありません."},
        FatalCase{"liquefaction_switch_2", usable(fixture_line("add_3", {{1, "2"}})),
                  "(ERROR)-液状化層(2)が0～1の範囲にありません."},
        FatalCase{"liquefaction_flag_of_a_layer_2",
                  usable(fixture_line("add_3", {{1, "1"}}) + "ekisd, 2 , 0 , 0 , 0 , 0 \r\n", {"ekisd"}),
                  "(ERROR)-陸側土層 1 層目の液状化(2)が0～1の範囲にありません."},
        FatalCase{"embankment_collapse_angle_2", usable(kArbitraryGround + fixture_line("add_3", {{7, "2"}})),
                  "(ERROR)-盛土形状内の崩壊角(2)が0～1の範囲にありません."},
        // Chosen steel sheet piles took any grade but 1 and 2 as the third.
        FatalCase{"steel_grade_4_of_chosen_piles", usable(joken({{17, "3"}, {19, "4"}})),
                  "(ERROR)-材質(4)が1～3の範囲にありません."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

TEST(LoadCalculationInput, LoadsOfZeroAndCodesInRangeOrNotUsedPass) {
  std::string every_soil_type = "sdatu, 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 16000 , 0 \r\n"
                                "sdatu, 1 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 0 , 20000 , 0 \r\n"
                                "sdatu,-2 , 18 , 9.9 , 20 , 2 , 30 , 10 , 0 , 3 , 10 , 20000 , 0 \r\n"
                                "sdatu,-8 , 19 , 10.9 , 21 , 3 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n";
  expect_all_pass({
      {"surcharges and seismic coefficient 0",
       usable(joken({{13, "0"}, {14, "0"}}) + fixture_line("neire", {{5, "0"}, {6, "0"}}))},
      {"every apparent seismic rule: 0 (with k' given)", usable(fixture_line("neire", {{10, "0"}, {11, ".2"}}))},
      {"every apparent seismic rule: 2", usable(fixture_line("neire", {{10, "2"}}))},
      {"every apparent seismic rule: 3", usable(fixture_line("neire", {{10, "3"}}))},
      {"3 decimals", usable(fixture_line("add_3", {{8, "3"}}))},
      {"every soil type", usable(every_soil_type, {"sdatu"})},
      {"liquefaction considered", usable(fixture_line("add_3", {{1, "1"}}))},
      {"grade 3 of a hat-type pile", usable(joken({{17, "10"}, {19, "3"}}))},
      {"any grade of a PC sheet pile", usable(joken({{17, "5"}, {19, "9"}}))},
      {"persistent situation alone",
       usable(swdat(1, 1, 0) + joken({{14, "-10"}}) + fixture_line("add_3", {{1, "2"}, {5, "-5"}, {8, "0"}}) +
              fixture_line("neire", {{10, "9"}}))},
      {"variable situation alone", usable(swdat(2, 1, 0) + joken({{13, "-10"}}) + fixture_line("add_3", {{4, "-5"}}))},
      {"arbitrary ground: the straight surcharges are not used",
       usable(kArbitraryGround + joken({{13, "-10"}, {14, "-10"}}))},
      {"straight ground: the ranges are not used", usable("josai, 0 , 2 ,-20 ,-20 \r\n")},
      {"given earth pressures: no ranges, no embankment, no liquefaction",
       usable(kArbitraryGround + fixture_line("add_3", {{1, "2"}, {6, "1"}, {7, "5"}}) +
              "josai, 0 , 2 ,-20 ,-20 \r\n")},
      {"construction stage alone",
       usable(swdat(3, 2, 0) + fixture_line("add_3", {{8, "0"}}) + fixture_line("neire", {{10, "9"}}) +
                  sea_layers("7"),
              {"jdatu"})},
  });
}

INSTANTIATE_TEST_SUITE_P(
    Limits, InputFatal,
    ::testing::Values(
        FatalCase{"embedment_efficiency_2", usable("tugit, 2 , 1 , 1 \r\n"),
                  "(ERROR)-矢板の継ぎ手効率[根入れ長計算時Ｉ](2)が0.3以上1.001未満の範囲にありません."},
        FatalCase{"modulus_efficiency_1_01", usable("tugit, 1 , 1 , 1.01 \r\n"),
                  "(ERROR)-矢板の継ぎ手効率[矢板断面計算時Ｚ](1.01)が0.3以上1.001未満の範囲にありません."},
        // 200 % made the corroded section twice the sound one.
        FatalCase{"retention_200_of_a_user_section",
                  usable(joken({{17, "3"}}) + "apdyt, 1 \r\n" + fixture_line("fsyok", {{11, "200"}})),
                  "(ERROR)-矢板の低減率[海中部](200%)が0%より大きく100%以下の範囲にありません."},
        FatalCase{"retention_in_mud_below_0",
                  usable(joken({{17, "3"}}) + "apdyt, 1 \r\n" + fixture_line("fsyok", {{12, "-1"}})),
                  "(ERROR)-矢板の低減率[海底泥層中](-1%)が0%より大きく100%以下の範囲にありません."},
        // The tf/m3 habit.
        FatalCase{"water_1_03", usable(joken({{12, "1.03"}})),
                  "(ERROR)-水の単位体積重量(1.03kN/m3)が9.0～11.0kN/m3の範囲にありません."
                  "0を入力すると水圧を考えずに計算するかを問い合わせます."},
        FatalCase{"water_12345", usable(joken({{12, "12345"}})),
                  "(ERROR)-水の単位体積重量(12345kN/m3)が9.0～11.0kN/m3の範囲にありません."
                  "0を入力すると水圧を考えずに計算するかを問い合わせます."},
        FatalCase{"water_minus_10_1", usable(joken({{12, "-10.1"}})),
                  "(ERROR)-水の単位体積重量(-10.1kN/m3)が9.0～11.0kN/m3の範囲にありません."
                  "0を入力すると水圧を考えずに計算するかを問い合わせます."},
        // Before: "海側の横抵抗定数が0.0になっています."
        FatalCase{"n_value_minus_5", usable(sea_layers("0", "3", "-5"), {"jdatu"}),
                  "(ERROR)-海側土層 1 層目のN値(-5)が0～1000の範囲にありません."},
        FatalCase{"n_value_of_a_land_layer_in_the_construction_stage",
                  usable(swdat(3, 3, 0) + land_layers("0", "-1"), {"sdatu"}),
                  "(ERROR)-陸側土層 2 層目のN値(-1)が0～1000の範囲にありません."},
        // A layer whose coefficient the run works out of its own values: a
        // sandy layer typed with N 0 (or 1e-9), a coefficient given as 0 (a
        // row whose 直接入力 was left at 0) or E0 0. Before: "海側の横抵抗定数
        // が0.0になっています.", naming no layer.
        FatalCase{"n_value_0_of_a_sandy_layer", usable(sea_layers("0", "3", "0"), {"jdatu"}),
                  "(ERROR)-海側土層 1 層目のN値(0)が0.1～1000の範囲にありません."},
        FatalCase{"n_value_1e_9_of_a_sandy_layer", usable(sea_layers("0", "3", "1e-9"), {"jdatu"}),
                  "(ERROR)-海側土層 1 層目のN値(0.000000001)が0.1～1000の範囲にありません."},
        // HUVRAX works one out for every land layer, the one above the
        // seabed of the construction stage too: before, 「K値が0.0となってい
        // ます.」 once the completed state's programs had run.
        FatalCase{"n_value_0_of_a_land_layer_above_the_construction_seabed",
                  usable(swdat(3, 3, 0) + "sdatu, 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 0 , 16000 , 0 \r\n" +
                             land_layers().substr(land_layers().find('\n') + 1),
                         {"sdatu"}),
                  "(ERROR)-陸側土層 1 層目のN値(0)が0.1～1000の範囲にありません."},
        FatalCase{"given_coefficient_0", usable(kSeaLayerGivenZero, {"jdatu"}),
                  "(ERROR)-海側土層 1 層目の地盤反力係数(0kN/m3)が150～1000000kN/m3の範囲にありません."},
        FatalCase{"e0_0",
                  usable("jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 6 , 10 , 20000 , 0 \r\n"
                         "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n" +
                             fixture_line("nir_t", {{9, "10"}}),
                         {"jdatu"}),
                  "(ERROR)-海側土層 1 層目の変形係数 E0(0kN/m2)が280kN/m2より小さく設定されています.280kN/m2以上を入力してください."},
        // The earth-pressure calculator works a coefficient out for every
        // sea layer of a situation, the one above its seabed too: a given 0
        // stopped it with 「海側の横抵抗定数が0.0になっています.」, naming no
        // layer. (The first sea layer ends at -8, the variable situation's
        // seabed, in the variable situation alone.)
        FatalCase{"coefficient_0_of_a_layer_above_the_seabed",
                  usable(swdat(2, 1, 0) + joken({{7, "-8"}}) + kSeaLayerGivenZero, {"jdatu"}),
                  "(ERROR)-海側土層 1 層目の地盤反力係数(0kN/m3)が150～1000000kN/m3の範囲にありません."},
        FatalCase{"liquefied_n_value",
                  usable(fixture_line("add_3", {{1, "1"}}) + "ekijd, 1 , 18 ,-3 , 0 , 0 \r\n", {"ekijd"}),
                  "(ERROR)-海側土層 1 層目の液状化時のN値(-3)が0～1000の範囲にありません."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

TEST(LoadCalculationInput, ValuesWithinWhatTheyCanBeOrNotUsedPass) {
  const std::string user_section = joken({{17, "3"}}) + "apdyt, 1 \r\n";
  expect_all_pass({
      {"retentions 100 and 0.1 of a user section", usable(user_section + fixture_line("fsyok", {{11, "100"}, {12, ".1"}}))},
      // Unused, a retention still reaches NEMRAT's results: 0 (not given)
      // or one a section can have.
      {"retention 0 without a user section", usable(joken({{17, "3"}}) + fixture_line("fsyok", {{11, "0"}}))},
      {"retention 0 of a U-type pile", usable("apdyt, 1 \r\n" + fixture_line("fsyok", {{11, "0"}, {12, "0"}}))},
      {"retention 200 in the construction stage alone", usable(swdat(3, 2, 0) + user_section + fixture_line("fsyok", {{11, "200"}}))},
      {"water 0 (the calculators ask)", usable(joken({{12, "0"}}))},
      {"water 9.0", usable(joken({{12, "9"}}))},
      {"water 11.0", usable(joken({{12, "11"}}))},
      {"N value 0 where the ground constant holds the pile (standard curves)",
       usable(fixture_line("swdat", {{2, "3"}}) + fixture_line("neire", {{4, "5000"}, {15, "5000"}}) +
                  sea_layers("0", "3", "0"),
              {"jdatu"})},
      {"N value not used: coefficient given", usable(sea_layers("0", "1", "-5"), {"jdatu"})},
      {"N value not used: E0 given",
       usable("jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 6 ,-5 , 0 , 28000 \r\n"
              "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n" +
                  fixture_line("nir_t", {{9, "10"}}),
              {"jdatu"})},
      {"N value of a land layer in the completed state", usable(land_layers("0", "-1"), {"sdatu"})},
      {"liquefied N value without liquefaction", usable("ekijd, 1 , 18 ,-3 , 0 , 0 \r\n", {"ekijd"})},
  });
}

// A numeric field is a number from its first to its last non-blank
// character; before, the conversion stopped at the first stray character
// ("1O8" read as 1, "x2" as 0) and the run went on with a wrong value.
const std::string kSand = "sdatu, 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 16000 , 0 \r\n";

INSTANTIATE_TEST_SUITE_P(
    Numbers, InputFatal,
    ::testing::Values(
        FatalCase{"letter_o_for_zero", "sdatu, 3 , 1O8 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 16000 , 0 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: sdatu の 2 番目の項目「単位体積重量[湿潤]」(1O8)が数値ではありません."},
        FatalCase{"letter_first", "swdat, 1 \r\njoken, x2 \r\n",
                  "(ERROR)-CAL_FILE.DAT 2行目: joken の 1 番目の項目「設計潮位のＨ．Ｗ．Ｌ．」(x2)が数値ではありません."},
        FatalCase{"letters_after", "tikei, 0 , 12abc \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: tikei の 2 番目の項目「Y座標」(12abc)が数値ではありません."},
        FatalCase{"blank_inside", "ndat1, 3 , -2 , 1 5 , 20 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: ndat1 の 3 番目の項目「層上限の土圧強度」(1 5)が数値ではありません."},
        FatalCase{"full_width_digits", "jdatu,-5 , １９ , 10.9 , 21 , 0 , 35 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: jdatu の 2 番目の項目「単位体積重量[湿潤]」(１９)が数値ではありません."},
        // After a quoted name the field is counted as the line shows it.
        FatalCase{"after_a_name", "etcjo,\"bollard\", 1O , 3 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: etcjo の 2 番目の項目「水平力」(1O)が数値ではありません."},
        FatalCase{"pile_number", "tyait, 101 , 1o2 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: tyait の 2 番目の項目「矢板番号」(1o2)が数値ではありません."},
        FatalCase{"too_large", "joken, 1e999 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: joken の 1 番目の項目「設計潮位のＨ．Ｗ．Ｌ．」(1e999)が大きすぎます."},
        FatalCase{"fraction_in_a_switch", "swdat, 1 , 2.5 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: swdat の 2 番目の項目「根入れ部の計算方法」(2.5)が整数ではありません."},
        FatalCase{"count_of_depths", "kopmn, 1e1x \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: kopmn の 1 番目の項目「完成時曲げモーメント算出位置の個数」(1e1x)が数値ではありません."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

// Values of a soil layer no formula can take, and wall friction angles no
// soil gives, each in a sound input otherwise.
const std::string kSecondSand = "sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n";
const std::string kThirdSand = "sdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n";
const std::string kSecondSeaSand = "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n";

INSTANTIATE_TEST_SUITE_P(
    LayerValues, InputFatal,
    ::testing::Values(
        FatalCase{"negative_wet_weight",
                  usable(kSand + "sdatu,-2 ,-18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n" + kThirdSand,
                         {"sdatu"}),
                  "(ERROR)-陸側土層 2 層目の単位体積重量[湿潤](-18kN/m3)が0kN/m3より大きく30kN/m3以下の範囲にありません."},
        FatalCase{"negative_submerged_weight",
                  usable("jdatu,-5 , 18 ,-.1 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n" + kSecondSeaSand,
                         {"jdatu"}),
                  "(ERROR)-海側土層 1 層目の単位体積重量[水中](-0.1kN/m3)が0～20kN/m3の範囲にありません."},
        FatalCase{"negative_saturated_weight",
                  usable("jdatu,-5 , 18 , 9.9 ,-20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n" + kSecondSeaSand,
                         {"jdatu"}),
                  "(ERROR)-海側土層 1 層目の単位体積重量[飽和](-20kN/m3)が0kN/m3より大きく30kN/m3以下の範囲にありません."},
        FatalCase{"negative_cohesion",
                  usable("sdatu, 3 , 16 , 6 , 16 , 1 , 0 ,-30 , 2 , 3 , 0 , 16000 , 0 \r\n" + kSecondSand + kThirdSand,
                         {"sdatu"}),
                  "(ERROR)-陸側土層 1 層目の粘着基準面での粘着力 C0(-30kN/m2)が0～1000kN/m2の範囲にありません."},
        FatalCase{"negative_friction_angle",
                  usable("sdatu, 3 , 18 , 9.9 , 20 , 0 ,-1 , 0 , 0 , 3 , 8 , 16000 , 0 \r\n" + kSecondSand + kThirdSand,
                         {"sdatu"}),
                  "(ERROR)-陸側土層 1 層目の内部摩擦角(-1度)が0～50度の範囲にありません."},
        FatalCase{"friction_angle_90",
                  usable("jdatu,-5 , 18 , 9.9 , 20 , 0 , 90 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n" + kSecondSeaSand,
                         {"jdatu"}),
                  "(ERROR)-海側土層 1 層目の内部摩擦角(90度)が0～50度の範囲にありません."},
        FatalCase{"negative_subgrade_coefficient",
                  usable("jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 1 , 0 ,-16000 , 0 \r\n" + kSecondSeaSand,
                         {"jdatu"}),
                  "(ERROR)-海側土層 1 層目の地盤反力係数(-16000kN/m3)が0～1000000kN/m3の範囲にありません."},
        FatalCase{"wall_friction_90", usable(fixture_line("add_1", {{3, "90"}})),
                  "(ERROR)-壁面摩擦角[変動状態・主働側](90度)が-50～50度の範囲にありません."},
        FatalCase{"wall_friction_minus_90", usable(fixture_line("add_1", {{2, "-90.5"}})),
                  "(ERROR)-壁面摩擦角[永続状態・受働側](-90.5度)が-50～50度の範囲にありません."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

// The waves of the construction stage, for the tide levels it examines:
// before, an angle of 100 degrees ran, -60 degrees gave a smaller load than
// +60, HD = 0 gave no load at all, a wave 2 m high on a length of 0.6 m
// ran, a missing record was said as a wave length of 0 and Goda's H1/3 = 0
// as a result that is no number.
const std::string kBothStages = swdat(3, 3, 0);

std::string construction(const std::string& wavsw, const std::string& waves) {
  return usable(kBothStages + wavsw + waves);
}

INSTANTIATE_TEST_SUITE_P(
    ConstructionWaves, InputFatal,
    ::testing::Values(
        FatalCase{"angle_100", construction(kGodaAtHwl, "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 100 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の入射角β(100度)が0～90度の範囲にありません."},
        FatalCase{"angle_minus_60", construction(kHiroiAtHwl, "hwl__, 0 , 2 , 3 , 2 , 8 , 60 ,-60 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の入射角β(-60度)が0～90度の範囲にありません."},
        FatalCase{"hiroi_hd_0", construction(kHiroiAtHwl, "hwl__, 0 , 2 , 0 , 2 , 8 , 60 , 0 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の波高HD(0m)が0.1mより小さく設定されています.0.1m以上を入力してください."},
        FatalCase{"hiroi_h13_negative",
                  construction(kHiroiAtHwl, "hwl__, 0 ,-1.5 , 3 , 2 , 8 , 60 , 0 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の有義波高H1/3(-1.5m)が0.1mより小さく設定されています.0.1m以上を入力してください."},
        FatalCase{"goda_h13_0", construction(kGodaAtHwl, "hwl__, 1 , 0 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の有義波高H1/3(0m)が0.1mより小さく設定されています.0.1m以上を入力してください."},
        // Before: the wave pressure calculator stopped on Hmax = 1.8 H1/3 of
        // 0.00 once the completed state's programs had run.
        FatalCase{"goda_h13_1e_9", construction(kGodaAtHwl, "hwl__, 1 , 1e-9 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の有義波高H1/3(0.000000001m)が0.1mより小さく設定されています.0.1m以上を入力してください."},
        FatalCase{"goda_given_hmax_0", construction(kGodaAtHwl, "hwl__, 2 , 2 , 0 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の波高Hmax(0m)が0.1mより小さく設定されています.0.1m以上を入力してください."},
        FatalCase{"hmax_of_1_8_h13_above_a_seventh_of_the_length",
                  construction(kGodaAtHwl, "hwl__, 1 , 2 , 3.6 , 2 , 8 , .6 , 0 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の波高Hmax=1.8H1/3(有義波高H1/3 2m から 3.6m)が波長L(0.6m)の1/7を超えています."
                  "波長の1/7より高い波はありません."},
        // 7 x 2.01 = 14.07 > 14.
        FatalCase{"hiroi_hd_just_above_a_seventh",
                  construction(kHiroiAtHwl, "hwl__, 0 , 1 , 2.01 , 2 , 8 , 14 , 0 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の波高HD(2.01m)が波長L(14m)の1/7を超えています."
                  "波長の1/7より高い波はありません."},
        FatalCase{"goda_given_hmax_above_a_seventh",
                  construction(kGodaAtHwl, "hwl__, 2 , 0 , 3.6 , 2 , 8 , 25 , 0 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の波高Hmax(3.6m)が波長L(25m)の1/7を超えています."
                  "波長の1/7より高い波はありません."},
        FatalCase{"record_missing", construction(kGodaAtHwl, ""),
                  "(ERROR)-潮位[H.W.L.]の波浪条件がありません(hwl__の行がありません)."},
        FatalCase{"record_of_the_arbitrary_level_missing",
                  construction("wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 1 , 1 \r\n", kGodaWave),
                  "(ERROR)-潮位[ETC]の波浪条件がありません(ewl__の行がありません)."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

// What the method of the run takes: the toe given to the transfer matrix
// (before, -98 m with the soil described down to -20 m ended on "the last
// layer is shallower than the embedment"), the pitch of the non-linear
// transfer matrix (0.0001 m ran for most of a minute, 0.00006 m blamed the
// ground springs), and the depths of the moment print (a count beyond the
// depths listed printed depths of 0.000 m no one entered).
std::string swdat_method(int method, int stages = 1) {
  return "swdat, 1 , " + std::to_string(method) + " , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , " +
         std::to_string(stages) + " , 1 , 1 , 0 \r\n";
}
std::string joken_toe(const char* toe) {
  return std::string("joken, 1.8 , 0 , 1 , 1.2 , 3 ,-5 ,-5 ,") + toe +
         " ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n";
}
// The ground constant the standard curves take (the fixture gives none).
const std::string kCurveConstant = "neire, 1 , 10 , 0 , 5000 , 1 , .12 , .15 , 1 , .8 , 1 , 0 , 1 , 10 , 0 , 0 \r\n";
std::string pitch(const char* value) {
  return std::string("cstm2, ") + value + " , 1 , 0 , 3 , 0 , 0 , 0 , 0 , 0 \r\n";
}

INSTANTIATE_TEST_SUITE_P(
    MethodValues, InputFatal,
    ::testing::Values(
        FatalCase{"given_toe_below_the_range_linear", usable(swdat_method(2) + joken_toe("-20.5")),
                  "(ERROR)-矢板の根入れ高(-20.50m)が最終土層の下限高(-20.00m)より低く設定されています."
                  "土層と最終土層の下限高を矢板の根入れ高より深くまで入力してください."},
        FatalCase{"given_toe_below_the_range_non_linear", usable(swdat_method(4) + joken_toe("-98")),
                  "(ERROR)-矢板の根入れ高(-98.00m)が最終土層の下限高(-20.00m)より低く設定されています."
                  "土層と最終土層の下限高を矢板の根入れ高より深くまで入力してください."},
        FatalCase{"pitch_0_0001", usable(swdat_method(4) + pitch(".0001")),
                  "(ERROR)-杭部の分割ピッチ(0.0001m)が0.01mより小さく設定されています.0.01m以上を入力してください."},
        FatalCase{"pitch_0_00006", usable(swdat_method(4) + pitch(".00006")),
                  "(ERROR)-杭部の分割ピッチ(0.00006m)が0.01mより小さく設定されています.0.01m以上を入力してください."},
        FatalCase{"pitch_0_009", usable(swdat_method(4) + pitch(".009")),
                  "(ERROR)-杭部の分割ピッチ(0.009m)が0.01mより小さく設定されています.0.01m以上を入力してください."},
        FatalCase{"pitch_0", usable(swdat_method(4) + pitch("0")),
                  "(ERROR)-杭部の分割ピッチ(0m)が0.01mより小さく設定されています.0.01m以上を入力してください."},
        // The fixture lists the depths 0 and 1.
        FatalCase{"three_depths_of_two", usable("kopmn, 3 \r\n"),
                  "(ERROR)-完成時曲げモーメント算出位置の個数(3)に対し、完成時曲げモーメント算出位置 No.3の番号と深度の行がありません."},
        FatalCase{"a_gap_in_the_depths", usable(swdat_method(2) + "kopmn, 4 \r\nkopmd, 3 , 9 \r\n"),
                  "(ERROR)-完成時曲げモーメント算出位置の個数(4)に対し、完成時曲げモーメント算出位置 No.3の番号と深度の行がありません."},
        FatalCase{"construction_depth_missing",
                  usable(swdat_method(4, 3) + kGodaAtHwl + kGodaWave + "sopmn, 1 \r\n"),
                  "(ERROR)-施工時曲げモーメント算出位置の個数(1)に対し、施工時曲げモーメント算出位置 No.1の番号と深度の行がありません."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

// What the stage and the method of the run do not take is not refused, and
// the limits themselves pass.
TEST(LoadCalculationInput, WavesAndMethodValuesTheRunDoesNotTakePass) {
  vkstest::ScratchDir dir;
  const struct {
    const char* what;
    std::string more;
  } cases[] = {
      // 1.8 x 2.5 = 4.5, 7 x 4.5 = 31.5; the ground and the mound below L.W.L.
      {"angles 0 and 90, Hmax = 1.8 H1/3 of exactly 1/7 of the length",
       kBothStages + "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 1 , 1 , 2 , 2 \r\n" +
           "hwl__, 1 , 2.5 , 3.6 , 2 , 8 , 31.5 , 0 , 0 , 1 , 1 \r\nlwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 90 , 0 , 1 , 1 \r\n" +
           "wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 \r\n"},
      {"a bad wave of a tide level not examined",
       kBothStages + kGodaAtHwl + kGodaWave + "lwl__, 1 , 0 , 0 , 2 , 8 , 0 , 100 , 0 , 1 , 1 \r\n"},
      {"the waves of a construction stage not studied",
       swdat(3, 1, 0) + kGodaAtHwl + "hwl__, 1 , 0 , 0 , 2 , 8 , .6 , 100 , 0 , 1 , 1 \r\n"},
      {"Goda's Hmax of 0 when it comes from H1/3",
       kBothStages + kGodaAtHwl + "hwl__, 1 , 2 , 0 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n"},
      {"Goda's H1/3 of 0 beside a given Hmax",
       kBothStages + kGodaAtHwl + "hwl__, 2 , 0 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n"},
      {"Hiroi's breaking wave without a length",
       kBothStages + kHiroiAtHwl + "hwl__, 0 , 4 , 5 , 2 , 0 , 0 , 30 , 0 , 0 , 0 \r\n"},
      {"given toe at the range", swdat_method(2) + joken_toe("-20")},
      {"given toe below the range, Chang's method", swdat_method(1) + joken_toe("-98")},
      {"given toe below the range, standard curves", swdat_method(5) + kCurveConstant + joken_toe("-98")},
      {"pitch 0.01 for the non-linear transfer matrix", swdat_method(4) + pitch(".01")},
      {"pitch 0.0001 for the linear transfer matrix", swdat_method(2) + pitch(".0001")},
      {"three depths of two, standard curves", swdat_method(3) + kCurveConstant + "kopmn, 3 \r\n"},
      {"construction depths missing, completed state only", "sopmn, 5 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = load(usable(c.more));
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
  }
}

// Values no wall can have that used to run to an adoption with every check
// passed: a mode the programs read differently, an embedment numerator no
// standard takes, Goda's lambda1 of 0 (no wave force) or a negative
// lambda2, a negative coefficient or slurry weight of liquefied layers, a
// friction angle beyond every soil, a deciding-checks code that is no set of
// checks, a retention that leaves nothing of a section. Each is refused
// naming the field; the sound values beside them run.
const std::string kLiquefiedLand = "ekisd, 1 , 19 , 0 , 0 , 0 \r\n";
const std::string kLiquefiedSea = "ekijd, 1 , 19 , 10 , 0 , 0 \r\n";
// A clay without an N value as the last layer of a side: its N comes from
// its cohesion (X of the fixture 0).
const std::string kClayLastAtSea =
    "jdatu,-5 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n"
    "jdatu,-8 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 0 , 0 , 0 \r\n";
const std::string kClayLastOnLand =
    "sdatu, 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 16000 , 0 \r\n"
    "sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n"
    "sdatu,-8 , 16 , 6 , 16 , 1 , 0 , 30 , 2 , 3 , 0 , 0 , 0 \r\n";
const std::string kUserSection = joken({{17, "3"}}) + "apdyt, 1 \r\n";
std::string goda_lambdas(const char* lambda1, const char* lambda2) {
  return construction(kGodaAtHwl, std::string("hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , ") + lambda1 + " , " +
                                      lambda2 + " \r\n");
}
std::string sea_friction(const char* phi) {
  return std::string("jdatu,-5 , 18 , 9.9 , 20 , 0 , ") + phi + " , 0 , 0 , 3 , 10 , 20000 , 0 \r\n" + kSecondSeaSand;
}

INSTANTIATE_TEST_SUITE_P(
    FieldDomains, InputFatal,
    ::testing::Values(
        FatalCase{"mode_2", usable(fixture_line("swdat", {{16, "2"}})),
                  "(ERROR)-港湾・漁港／河川の区分(2)が0～1の範囲にありません."},
        FatalCase{"mode_minus_1", usable(fixture_line("swdat", {{16, "-1"}})),
                  "(ERROR)-港湾・漁港／河川の区分(-1)が0～1の範囲にありません."},
        FatalCase{"embedment_numerator_0_3", usable(fixture_line("cstm2", {{4, ".3"}})),
                  "(ERROR)-矢板の根入れ長算定式、分子の値(0.3)が2.5～10の範囲にありません."
                  "0以下を入力すると3を用います."},
        FatalCase{"embedment_numerator_1", usable(fixture_line("cstm2", {{4, "1"}})),
                  "(ERROR)-矢板の根入れ長算定式、分子の値(1)が2.5～10の範囲にありません."
                  "0以下を入力すると3を用います."},
        FatalCase{"goda_lambda1_0", goda_lambdas("0", "1"),
                  "(ERROR)-潮位[H.W.L.]の波圧の補正係数λ1(0)が0.8～1.0の範囲にありません."},
        FatalCase{"goda_lambda1_negative", goda_lambdas("-1", "1"),
                  "(ERROR)-潮位[H.W.L.]の波圧の補正係数λ1(-1)が0.8～1.0の範囲にありません."},
        // Before: the force fell to 1.5 kN/m (0.1 gave 15.3) and a lighter
        // pile passed every check.
        FatalCase{"goda_lambda1_0_01", goda_lambdas(".01", "1"),
                  "(ERROR)-潮位[H.W.L.]の波圧の補正係数λ1(0.01)が0.8～1.0の範囲にありません."},
        FatalCase{"goda_lambda1_1_2", goda_lambdas("1.2", "1"),
                  "(ERROR)-潮位[H.W.L.]の波圧の補正係数λ1(1.2)が0.8～1.0の範囲にありません."},
        FatalCase{"goda_lambda2_negative", goda_lambdas("1", "-.1"),
                  "(ERROR)-潮位[H.W.L.]の波圧の補正係数λ2(-0.1)が0～1.0の範囲にありません."},
        FatalCase{"goda_lambda2_10", goda_lambdas("1", "10"),
                  "(ERROR)-潮位[H.W.L.]の波圧の補正係数λ2(10)が0～1.0の範囲にありません."},
        FatalCase{"liquefied_k_negative",
                  usable(fixture_line("add_3", {{1, "1"}, {2, "-.5"}, {3, ".3"}}) + kLiquefiedLand, {"ekisd"}),
                  "(ERROR)-液状化層のＫ：土圧係数[陸側](-0.5)が0より大きく1.0以下の範囲にありません."},
        // Before: the variable situation pressed as if nothing liquefied
        // (IVw -9.5 instead of -10.0) while the report listed the layer.
        FatalCase{"liquefied_k_0_of_the_land_side",
                  usable(fixture_line("add_3", {{1, "1"}, {2, "0"}, {3, ".3"}}) + kLiquefiedLand, {"ekisd"}),
                  "(ERROR)-液状化層のＫ：土圧係数[陸側](0)が0より大きく1.0以下の範囲にありません."},
        FatalCase{"liquefied_k_0_of_the_sea_side",
                  usable(fixture_line("add_3", {{1, "1"}, {2, ".3"}, {3, "0"}}) + kLiquefiedSea, {"ekijd"}),
                  "(ERROR)-液状化層のＫ：土圧係数[海側](0)が0より大きく1.0以下の範囲にありません."},
        FatalCase{"slurry_weight_negative",
                  usable(fixture_line("add_3", {{1, "1"}, {2, ".3"}}) + "ekisd, 1 ,-19 , 0 , 0 , 0 \r\n", {"ekisd"}),
                  "(ERROR)-陸側土層 1 層目の泥水比重 γs(-19kN/m3)が10～30kN/m3の範囲にありません."},
        // The specific gravity the caption invites, and a slipped point.
        FatalCase{"slurry_weight_1_8",
                  usable(fixture_line("add_3", {{1, "1"}, {2, ".3"}}) + "ekisd, 1 , 1.8 , 0 , 0 , 0 \r\n", {"ekisd"}),
                  "(ERROR)-陸側土層 1 層目の泥水比重 γs(1.8kN/m3)が10～30kN/m3の範囲にありません."},
        FatalCase{"slurry_weight_0_1",
                  usable(fixture_line("add_3", {{1, "1"}, {2, ".3"}}) + "ekisd, 1 , .1 , 0 , 0 , 0 \r\n", {"ekisd"}),
                  "(ERROR)-陸側土層 1 層目の泥水比重 γs(0.1kN/m3)が10～30kN/m3の範囲にありません."},
        // Before: kh 2e7 for 2e4 put the toe at -4.5 instead of -9.5.
        FatalCase{"given_coefficient_2e7", usable(sea_layers("0", "1", "10", "20000000"), {"jdatu"}),
                  "(ERROR)-海側土層 1 層目の地盤反力係数(20000000kN/m3)が0～1000000kN/m3の範囲にありません."},
        FatalCase{"road_bridge_alpha_100",
                  usable(sea_layers("0", "6", "10") + fixture_line("nir_t", {{9, "10"}, {12, "100"}}), {"jdatu"}),
                  "(ERROR)-海側土層の係数α[永続状態](100)が0.5～10の範囲にありません."
                  "0を入力すると計算方法の既定値を用います."},
        FatalCase{"road_bridge_loading_width_0_01",
                  usable(sea_layers("0", "6", "10") + fixture_line("nir_t", {{9, ".01"}}), {"jdatu"}),
                  "(ERROR)-海側土層のBH：矢板壁の場合の換算載荷幅(0.01m)が1～30mの範囲にありません."},
        FatalCase{"yield_stress_1000", usable(fixture_line("tjkn1", {{7, "1000"}})),
                  "(ERROR)-矢板の降伏応力度[完成時](1000N/mm2)が200～600N/mm2の範囲にありません."
                  "0以下を入力すると矢板の材質の値を用います."},
        FatalCase{"yield_stress_in_kgf_per_cm2", usable(swdat(3, 3, 0) + kGodaAtHwl + kGodaWave +
                                                        fixture_line("tjkn1", {{9, "2400"}})),
                  "(ERROR)-矢板の降伏応力度[施工時](2400N/mm2)が200～600N/mm2の範囲にありません."
                  "0以下を入力すると矢板の材質の値を用います."},
        FatalCase{"young_modulus_1000", usable(fixture_line("tjkn1", {{11, "1000"}})),
                  "(ERROR)-ヤング係数(1000kN/mm2)が180～230kN/mm2の範囲にありません."
                  "0以下を入力すると矢板の材質の値を用います."},
        FatalCase{"young_modulus_of_concrete_for_a_steel_pile", usable(fixture_line("tjkn1", {{11, "35"}})),
                  "(ERROR)-ヤング係数(35kN/mm2)が180～230kN/mm2の範囲にありません."
                  "0以下を入力すると矢板の材質の値を用います."},
        FatalCase{"young_modulus_of_steel_for_a_pc_pile",
                  usable(joken({{17, "5"}}) + fixture_line("tjkn1", {{11, "200"}})),
                  "(ERROR)-ヤング係数(200kN/mm2)が20～50kN/mm2の範囲にありません."
                  "0以下を入力すると矢板の材質の値を用います."},
        FatalCase{"partial_factor_0_112",
                  usable(fixture_line("kbbn0", {{11, ".112"}})),
                  "(ERROR)-完成時・永続状態の部分係数 γa 構造解析係数(0.112)が0.5～2.0の範囲にありません."},
        FatalCase{"partial_factor_11_2",
                  usable(fixture_line("kbbn1", {{3, "11.2"}})),
                  "(ERROR)-完成時・変動状態の部分係数 γw' 有効単位体積重量(11.2)が0.5～2.0の範囲にありません."},
        FatalCase{"construction_ground_constant_factor_1e6",
                  usable(swdat(3, 3, 0) + kGodaAtHwl + kGodaWave + fixture_line("skbbn", {{2, "1000000"}})),
                  "(ERROR)-施工時の部分係数 γks,γkc,γkch 横抵抗定数・横方向地盤反力係数(1000000)が0.5～2.0の範囲にありません."},
        // Before: a unit of 100 gave a 100 m pile, 1e308 one of no length.
        FatalCase{"length_rounding_unit_100", usable(fixture_line("cstm1", {{11, "100"}})),
                  "(ERROR)-矢板長丸め単位(100m)が0.1～2.0mの範囲にありません.0を入力すると矢板長を丸めません."},
        FatalCase{"length_rounding_unit_1e308", usable(fixture_line("cstm1", {{11, "1e308"}})),
                  "(ERROR)-矢板長丸め単位(1e+308m)が0.1～2.0mの範囲にありません.0を入力すると矢板長を丸めません."},
        FatalCase{"n_value_1e6", usable(sea_layers("0", "3", "1000000"), {"jdatu"}),
                  "(ERROR)-海側土層 1 層目のN値(1000000)が0～1000の範囲にありません."},
        FatalCase{"cohesion_increase_1e6",
                  usable(swdat(3, 1, 0) + "sdatu, 3 , 16 , 6 , 16 , 1 , 0 , 30 , 1000000 , 3 , 8 , 16000 , 0 \r\n" +
                             "sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n" +
                             "sdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n",
                         {"sdatu"}),
                  "(ERROR)-陸側土層 1 層目の粘着勾配 K(1000000kN/m3)が0～20kN/m3の範囲にありません."},
        // GRULEN works N out for the last sea layer too (down to the lower
        // limit); before, X = 0 there ended in "計算したＮ値が 0.0 になりました.",
        // naming neither the layer nor X.
        FatalCase{"n_divisor_0_for_the_last_sea_layer", usable(kClayLastAtSea, {"jdatu"}),
                  "(ERROR)-海側土層 2 層目のN値を求める粘性土C->N値計算時に使用する式[ qu(N/mm2)=N/X ]の分母の値(X)(0)"
                  "が0.0以下になっています."},
        FatalCase{"n_divisor_0_for_a_land_layer_in_the_construction_stage",
                  usable(swdat(3, 3, 0) + kGodaAtHwl + kGodaWave + kClayLastOnLand, {"sdatu"}),
                  "(ERROR)-陸側土層 3 層目のN値を求める粘性土C->N値計算時に使用する式[ qu(N/mm2)=N/X ]の分母の値(X)(0)"
                  "が0.0以下になっています."},
        FatalCase{"land_friction_angle_60", usable(land_layers("0", "10", "60"), {"sdatu"}),
                  "(ERROR)-陸側土層 3 層目の内部摩擦角(60度)が0～50度の範囲にありません."},
        FatalCase{"land_friction_angle_89_9", usable(land_layers("0", "10", "89.9"), {"sdatu"}),
                  "(ERROR)-陸側土層 3 層目の内部摩擦角(89.9度)が0～50度の範囲にありません."},
        FatalCase{"sea_friction_angle_55", usable(sea_friction("55"), {"jdatu"}),
                  "(ERROR)-海側土層 1 層目の内部摩擦角(55度)が0～50度の範囲にありません."},
        FatalCase{"deciding_checks_9999", usable(fixture_line("swdat", {{9, "9999"}})),
                  "(ERROR)-断面の決定方法(9999)が0と1だけでできた4桁以内の数ではありません."},
        FatalCase{"deciding_checks_1112", usable(fixture_line("swdat", {{9, "1112"}})),
                  "(ERROR)-断面の決定方法(1112)が0と1だけでできた4桁以内の数ではありません."},
        // Before: "腐食が大きすぎて腐食後の矢板の断面性能が計算できません." once
        // every candidate had been tried.
        FatalCase{"retention_0_of_a_user_section", usable(kUserSection + fixture_line("fsyok", {{11, "0"}})),
                  "(ERROR)-矢板の低減率[海中部](0%)が0%より大きく100%以下の範囲にありません."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

TEST(LoadCalculationInput, SoundValuesBesideTheFieldDomainsRun) {
  expect_all_pass({
      {"river mode", usable(fixture_line("swdat", {{16, "1"}}))},
      {"embedment numerator 0 (3 is taken)", usable(fixture_line("cstm2", {{4, "0"}}))},
      {"embedment numerator -1 (3 is taken)", usable(fixture_line("cstm2", {{4, "-1"}}))},
      {"embedment numerator 3.5", usable(fixture_line("cstm2", {{4, "3.5"}}))},
      {"embedment numerator 3", usable(fixture_line("cstm2", {{4, "3"}}))},
      {"lambda2 0 (wave-dissipating blocks)", goda_lambdas("1", "0")},
      {"lambda1 0.8", goda_lambdas(".8", ".8")},
      {"lambda1 and lambda2 1.0 (an upright wall)", goda_lambdas("1", "1")},
      {"lambdas of no use to Hiroi's formula",
       construction(kHiroiAtHwl, "hwl__, 0 , 2 , 3 , 2 , 8 , 60 , 0 , 0 , 0 , 0 \r\n")},
      {"liquefied K 1 with slurry of 19, the sea side's K 0 where no sea layer liquefies",
       usable(fixture_line("add_3", {{1, "1"}, {2, "1"}, {3, "0"}}) + kLiquefiedLand, {"ekisd"})},
      {"liquefied K 0.3 at sea", usable(fixture_line("add_3", {{1, "1"}, {2, "0"}, {3, ".3"}}) + kLiquefiedSea, {"ekijd"})},
      {"slurry of 10 and of 30",
       usable(fixture_line("add_3", {{1, "1"}, {2, ".3"}}) + "ekisd, 1 , 10 , 0 , 0 , 0 \r\nekisd, 1 , 30 , 0 , 0 , 0 \r\n",
              {"ekisd"})},
      {"given coefficients of 20000 and 1e6", usable(sea_layers("0", "1", "10", "1000000"), {"jdatu"})},
      {"road-bridge alpha 0 (the method's own), 8 and 0.5, loading width 10",
       usable(sea_layers("0", "6", "10") + fixture_line("nir_t", {{9, "10"}, {12, "0"}, {13, "8"}}), {"jdatu"})},
      {"road-bridge loading widths 1 and 30 with alpha 0.5 and 10",
       usable(swdat(3, 3, 0) + kGodaAtHwl + kGodaWave + sea_layers("0", "6", "10") +
                  "sdatu, 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 6 , 8 , 16000 , 28000 \r\n"
                  "sdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n"
                  "sdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n" +
                  fixture_line("nir_t", {{8, "1"}, {9, "30"}, {10, ".5"}, {11, "10"}, {12, "10"}, {13, ".5"}}),
              {"jdatu", "sdatu"})},
      {"yield stresses of the grade (0 and below), 235 and 600", usable(fixture_line("tjkn1", {{7, "0"}, {8, "-1"}, {9, "235"}}))},
      {"yield stress 1000 of a PC pile, which reads none", usable(joken({{17, "5"}}) + fixture_line("tjkn1", {{7, "1000"}}))},
      {"Young's modulus 200 of steel", usable(fixture_line("tjkn1", {{11, "200"}}))},
      {"Young's modulus 35 of a PC pile", usable(joken({{17, "5"}}) + fixture_line("tjkn1", {{11, "35"}}))},
      {"Young's modulus of the material (0)", usable(joken({{17, "5"}}) + fixture_line("tjkn1", {{11, "0"}}))},
      {"partial factors 0.5, 1.12 and 2.0", usable(fixture_line("kbbn0", {{3, ".5"}, {9, "2"}, {11, "1.12"}}))},
      {"factors of the construction stage in a completed-state run", usable(fixture_line("skbbn", {{2, "1000000"}}))},
      {"pile lengths unrounded", usable(fixture_line("cstm1", {{11, "0"}}))},
      {"pile lengths to a tenth", usable(fixture_line("cstm1", {{11, ".1"}}))},
      {"pile lengths to a whole metre", usable(fixture_line("cstm1", {{11, "1"}}))},
      // By the correlation 3910 N^0.733: 618268 kN/m3, within what a layer has.
      {"N value 1000 of a soft rock", usable(sea_layers("0", "8", "1000"), {"jdatu"})},
      {"N from the cohesion of the last sea layer with X 80",
       usable(kClayLastAtSea + fixture_line("cstm1", {{10, "80"}}), {"jdatu"})},
      {"X 0 where the standard curves take no N",
       usable(kClayLastAtSea + fixture_line("swdat", {{2, "3"}}) + fixture_line("neire", {{4, "5000"}, {15, "5000"}}),
              {"jdatu"})},
      {"X 0 of a land clay in the completed state, which GRULEN gives no N", usable(kClayLastOnLand, {"sdatu"})},
      {"friction angle 50 on land", usable(land_layers("0", "10", "50"), {"sdatu"})},
      {"friction angle 50 at sea", usable(sea_friction("50"), {"jdatu"})},
      {"every check decides", usable(fixture_line("swdat", {{9, "1111"}}))},
      {"no check decides", usable(fixture_line("swdat", {{9, "0"}}))},
      {"retention 0.1", usable(kUserSection + fixture_line("fsyok", {{11, ".1"}}))},
  });
}

TEST(LoadCalculationInput, MissingFileIsFatal) {
  vkstest::ScratchDir dir;
  auto r = vkstest::run_capture(kProbe, {"load"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, std::string("error: ") + englib::kCalInputOpenError + "\n");
  EXPECT_EQ(r.err, "error: (ERROR)-計算データファイル(CAL_FILE.DAT)がオープンできません.\n");
}

TEST(LoadCalculationInput, CopiesTheLayersAndExitsZero) {
  vkstest::ScratchDir dir;
  std::filesystem::copy_file(kFixture, "CAL_FILE.DAT");
  auto r = vkstest::run_capture(kProbe, {"load"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
}

TEST(LoadCalculationInput, InProcess) {
  vkstest::ScratchDir dir;
  std::filesystem::copy_file(kFixture, "CAL_FILE.DAT");
  vkstest::write_cp932("CAL_FILE.INF", "sample01\r\n岸壁\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  englib::cal_input.joken.hwl = 99;
  englib::load_calculation_input();
  EXPECT_EQ(englib::run_info.data_name, "sample01");
  EXPECT_EQ(englib::run_info.title, "岸壁");
  EXPECT_DOUBLE_EQ(englib::cal_input.joken.hwl, 1.8);
  ASSERT_EQ(englib::land_layers.count, 3);
  ASSERT_EQ(englib::sea_layers.count, 2);
  EXPECT_EQ(englib::land_layers.rows[2], englib::land_layer_input.rows[2]);
  EXPECT_DOUBLE_EQ(englib::land_layers.rows[2].top_level, -8.0);
  EXPECT_DOUBLE_EQ(englib::sea_layers.rows[0].top_level, -5.0);
}

TEST(RecordLineFiles, OtherFilesNameThemselvesInTheError) {
  vkstest::ScratchDir dir;
  vkstest::write_bytes("GAIRYOK.DAT", "1\n 1234.567890, 2.000000\n" + repeat("1,", 25) + "1\n");
  auto r = vkstest::run_capture(kProbe, {"split", "GAIRYOK.DAT"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-GAIRYOK.DAT 3行目: 項目の数が24を超えています.\n");

  vkstest::write_bytes("OK_YAITA.DAT", "a,1\nb,2");
  auto ok = vkstest::run_capture(kProbe, {"split", "OK_YAITA.DAT"});
  EXPECT_EQ(ok.exit_code, 0);
  EXPECT_EQ(ok.err, "");
}

TEST(CalinputDump, PrintsEveryRecordOfTheFixture) {
  vkstest::ScratchDir dir;
  // run_capture captures stderr only: send stdout to a file through a shell-free wrapper.
  const std::string out_file = (dir.path() / "dump.txt").string();
  std::string cmd = "'" + kDump.string() + "' '" + kFixture.string() + "' > '" + out_file + "' 2>&1";
  int rc = std::system(cmd.c_str());
  ASSERT_EQ(rc, 0);
  const std::string out = vkstest::read_bytes(out_file);
  const char* tags[] = {"versi", "gyonm", "swdat", "wavsw", "joken", "tjkn1", "neire", "ekine", "fsyok",
                        "tugit", "tyait", "apdyt", "josai", "etcjo", "etcjs", "kokan", "sdatu+ekisd",
                        "jdatu+ekijd", "tikei", "morid", "wlvl_", "hhwl_", "hwl__", "lwl__", "ewl__",
                        "nir_t", "wav_t", "add_1", "add_2", "add_3", "ndat1", "ndat2", "ndat3", "ndat4",
                        "ndat5", "ndat6", "ndat7", "ndat8", "cstm1", "cstm2", "kopmn", "kopmd", "sopmn",
                        "sopmd", "kbbn0", "kbbn1", "skbbn", "gsbbn"};
  for (const char* t : tags) EXPECT_NE(out.find("\n" + std::string(t) + " "), std::string::npos) << t;
  // Field names with their values, texts in UTF-8.
  EXPECT_NE(out.find("title"), std::string::npos);
  EXPECT_NE(out.find("\"○○港 -5.0m岸壁 自立鋼矢板 設計表\""), std::string::npos);
  EXPECT_NE(out.find("\"船舶の牽引力\""), std::string::npos);
  EXPECT_NE(out.find("slot 12  water_unit_weight"), std::string::npos);
  EXPECT_NE(out.find("10.1"), std::string::npos);
  EXPECT_NE(out.find("structural_analysis"), std::string::npos);
  EXPECT_NE(out.find("cell 20 "), std::string::npos);
  EXPECT_NE(out.find("land layers (LayerRow)  rows 3"), std::string::npos);

  vkstest::write_bytes("bad.dat", "tyait" + repeat(", 1 ", 25) + "\n");
  auto bad = vkstest::run_capture(kDump, {"bad.dat"});
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_EQ(bad.err, "error: (ERROR)-bad.dat 1行目: 項目の数が24を超えています.\n");
  auto missing = vkstest::run_capture(kDump, {"nothing.dat"});
  EXPECT_EQ(missing.exit_code, 1);
  EXPECT_EQ(missing.err, "error: (ERROR)-計算データファイル(nothing.dat)がオープンできません.\n");
}

}  // namespace
