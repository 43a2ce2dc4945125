// Fatal errors of the input reader and the splitter, through a batch
// program on the frame (calinput_probe), and the calinput-dump tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>

#include "englib/calinput.h"
#include "englib/runinfo.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

const std::filesystem::path kProbe = std::filesystem::path(VKS_TEST_BIN) / "calinput_probe";
const std::filesystem::path kDump = std::filesystem::path(VKS_TOOLS_BIN) / "calinput-dump";
const std::filesystem::path kFixture = std::filesystem::path(VKS_FIXTURES) / "quay_sand.dat";

vkstest::RunResult load(const std::string& utf8) {
  vkstest::write_cp932("CAL_FILE.DAT", utf8);
  return vkstest::run_capture(kProbe, {"load"});
}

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

// The fixture, a complete input every program can compute with, without the
// lines of `dropped` tags, and after it `more` (a later line of a one-line
// record wins).
std::string usable(const std::string& more, std::initializer_list<std::string_view> dropped = {}) {
  const std::string text = platform::cp932_to_utf8(vkstest::read_bytes(kFixture));
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t next = std::min(text.find('\n', at), text.size() - 1) + 1;
    const std::string_view line(text.data() + at, next - at);
    bool drop = false;
    for (std::string_view tag : dropped) drop = drop || line.substr(0, tag.size()) == tag;
    if (!drop) kept += line;
    at = next;
  }
  return kept + more;
}

// A swdat line of the fixture with the situations (slot 6), the stages
// (slot 13) and the mode (slot 16) given.
std::string swdat(int situations, int stages, int mode) {
  return "swdat, 1 , 1 , 1 , 1 , 2 , " + std::to_string(situations) + " , 1 , 1 , 111 , 1 , 1 , 2 , " +
         std::to_string(stages) + " , 1 , 1 , " + std::to_string(mode) + " \r\n";
}

INSTANTIATE_TEST_SUITE_P(
    Capacities, InputFatal,
    ::testing::Values(
        FatalCase{"tyait_102", "swdat, 1 \r\n" + tyait_lines(102),
                  "(ERROR)-CAL_FILE.DAT 6行目: tyait の矢板番号が上限(101個)を超えています."},
        FatalCase{"apdyt_102", repeat("apdyt, 1 , 2 , 3 , 4 , 5 , 6 \r\n", 17),
                  "(ERROR)-CAL_FILE.DAT 17行目: apdyt の矢板番号が上限(101個)を超えています."},
        FatalCase{"kopmd_101", "kopmd, 100 , 5 \r\nkopmd, 101 , 5 \r\n",
                  "(ERROR)-CAL_FILE.DAT 2行目: kopmd の番号(101)が0～100の範囲外です."},
        FatalCase{"sopmd_negative", "sopmd,-1 , 5 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: sopmd の番号(-1)が0～100の範囲外です."},
        FatalCase{"kopmn_102", "kopmn, 102 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: kopmn の深さの数(102)が0～101の範囲外です."},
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
                  "(ERROR)-潮位の検討指定(0)が正しくありません."},
        FatalCase{"examine_flag_3_of_the_arbitrary_level", "wavsw,\"ETC\", 1 , 2 , 1 , 1 , 1 , 1 , 1 , 1 , 3 , 1 \r\n",
                  "(ERROR)-潮位の検討指定(3)が正しくありません."},
        FatalCase{"examine_flags_of_a_short_line", "wavsw,\"ETC\", 1 , 2 , 1 , 1 \r\n",
                  "(ERROR)-潮位の検討指定(0)が正しくありません."},
        FatalCase{"embedment_efficiency_0", "tugit, 0 , 1 , 1 \r\n",
                  "(ERROR)-矢板の継ぎ手効率(根入れ長計算時Ｉ)が0.0以下になっています."},
        FatalCase{"section_efficiency_0", "tugit, 1 , 0 , 1 \r\n",
                  "(ERROR)-矢板の継ぎ手効率(矢板断面計算時Ｉ)が0.0以下になっています."},
        FatalCase{"modulus_efficiency_negative", "tugit, 1 , 1 ,-.5 \r\n",
                  "(ERROR)-矢板の継ぎ手効率(矢板断面計算時Ｚ)が0.0以下になっています."},
        FatalCase{"efficiencies_missing_from_the_line", "tugit, .8 \r\n",
                  "(ERROR)-矢板の継ぎ手効率(矢板断面計算時Ｉ)が0.0以下になっています."},
        FatalCase{"a_later_line_wins", "tugit, 1 , 1 , 1 \r\ntugit, 1 , 0 , 1 \r\n",
                  "(ERROR)-矢板の継ぎ手効率(矢板断面計算時Ｉ)が0.0以下になっています."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

TEST(LoadCalculationInput, UsableFlagsAndEfficienciesPass) {
  vkstest::ScratchDir dir;
  // Examined and not examined, small efficiencies, and no record at all.
  for (const std::string more : {"wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 \r\ntugit, .01 , .45 , .6 \r\n",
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
    "nir_t, 1 , 1 , .2 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 \r\n";

// The construction stage examining H.W.L. only, by Goda's or Hiroi's
// formula, and a sound wave for Goda's.
const std::string kGodaAtHwl = "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 \r\n";
const std::string kHiroiAtHwl = "wavsw,\"ETC\", 2 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 \r\n";
const std::string kGodaWave = "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n";

INSTANTIATE_TEST_SUITE_P(
    RunValues, InputFatal,
    ::testing::Values(
        FatalCase{"tan_phi_factor_minus_1", usable("kbbn0,-1 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 , 1 , 1 , 1.12 \r\n"),
                  "(ERROR)-完成時・永続状態の部分係数γtanφ'(せん断抵抗角φの正接)が0.0以下になっています."},
        FatalCase{"structural_analysis_factor_0", usable("kbbn0, 1 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 , 1 , 1 , 0 \r\n"),
                  "(ERROR)-完成時・永続状態の部分係数γa(構造解析係数)が0.0以下になっています."},
        FatalCase{"other_forces_factor_0", usable("kbbn1, 1 , 1 , 1 , 1 , 1 , 1 , 0 , 1 , 1 , 1 , 1 \r\n"),
                  "(ERROR)-完成時・変動状態の部分係数(その他の外力)が0.0以下になっています."},
        FatalCase{"factors_missing_from_the_line", usable("kbbn1, 1 \r\n"),
                  "(ERROR)-完成時・変動状態の部分係数γc'(粘着力)が0.0以下になっています."},
        FatalCase{"record_missing", usable("", {"kbbn0"}),
                  "(ERROR)-完成時・永続状態の部分係数γtanφ'(せん断抵抗角φの正接)が0.0以下になっています."},
        FatalCase{"ground_constant_factor_of_the_variable_situation_alone",
                  usable(swdat(2, 1, 0) + "kbbn1, 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-完成時・変動状態の部分係数γks,γkc,γkch(横抵抗定数・横方向地盤反力係数)が0.0以下になっています."},
        FatalCase{"wave_factor_0", usable(swdat(3, 2, 0) + "skbbn, 0 , 1 , 1 , 1 \r\n"),
                  "(ERROR)-施工時の部分係数γPH(波圧強度)が0.0以下になっています."},
        FatalCase{"construction_structural_analysis_factor_negative",
                  usable(swdat(3, 3, 0) + "skbbn, 1 , 1 , 1 ,-1 \r\n"),
                  "(ERROR)-施工時の部分係数γa(構造解析係数)が0.0以下になっています."},
        FatalCase{"material_factor_0", usable(kPipePileChecked + "gsbbn, 0 , 1 , 1.12 , 1 \r\n"),
                  "(ERROR)-合成応力の部分係数γm(材料係数)が0.0以下になっています."},
        FatalCase{"joint_structural_analysis_factor_0_variable",
                  usable(kPipePileChecked + "gsbbn, 1 , 1 , 1.12 , 0 \r\n"),
                  "(ERROR)-合成応力・変動状態の部分係数γa(構造解析係数)が0.0以下になっています."},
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
                  "(ERROR)-見かけの震度(直接入力)が0.0以下になっています."},
        FatalCase{"apparent_seismic_coefficient_negative_in_river_mode",
                  usable(swdat(3, 1, 1) + "neire, 1 , 10 , 0 , 0 , 0 , .12 , 0 , 0 , 0 , 0 ,-.1 , 1 , 10 , 0 , 0 \r\n"),
                  "(ERROR)-見かけの震度(直接入力)が0.0以下になっています."},
        // The residual water level below the lower limit: only the sea side lies under water.
        FatalCase{"apparent_seismic_coefficient_0_sea_side_under_water",
                  usable(kSeismicZero +
                         "joken, 1.8 , 0 , 0 ,-25 , 3 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n"),
                  "(ERROR)-見かけの震度(直接入力)が0.0以下になっています."},
        // The L.W.L. below the lower limit: only the land side lies under water.
        FatalCase{"apparent_seismic_coefficient_0_land_side_under_water",
                  usable(kSeismicZero +
                         "joken, 1.8 ,-25 , 0 , 1.2 , 3 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n"),
                  "(ERROR)-見かけの震度(直接入力)が0.0以下になっています."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

// What the run does not use is not refused: the factors of a situation or a
// stage not studied, those of the joint stress when it is not checked, the
// seabed of a situation not examined, and a given k' of 0 where no earthquake
// acts, where k' is not given, or where no soil lies under water.
TEST(LoadCalculationInput, WhatTheRunDoesNotUsePasses) {
  vkstest::ScratchDir dir;
  const std::string zero_kbbn0 = "kbbn0, 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 \r\n";
  const std::string zero_kbbn1 = "kbbn1, 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 \r\n";
  const std::string zero_skbbn = "skbbn, 0 , 0 , 0 , 0 \r\n";
  const std::string zero_gsbbn = "gsbbn, 0 , 0 , 0 , 0 \r\n";
  // joken with the design seabeds of both situations given (pile top 2.5).
  auto seabeds = [](const char* persistent, const char* variable) {
    return std::string("joken, 1.8 , 0 , 1 , 1.2 , 5 ,") + persistent + " ," + variable +
           " ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n";
  };
  const struct {
    const char* what;
    std::string more;
  } cases[] = {
      {"persistent situation only", swdat(1, 1, 0) + zero_kbbn1 + zero_skbbn + seabeds("-5", "3") + kSeismicZero},
      {"variable situation only", swdat(2, 1, 0) + zero_kbbn0 + seabeds("3", "-5")},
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
      {"k' given above 0", "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 0 , .01 , 1 , 10 , 0 , 0 \r\n"},
      {"no soil under water",
       kSeismicZero +
           "joken, 1.8 ,-25 , 0 ,-25 , 3 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 , 3 , 1 , 5 , 5 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = load(usable(c.more));
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
  }
}

// A numeric field is a number from its first to its last non-blank
// character; before, the conversion stopped at the first stray character
// ("1O8" read as 1, "x2" as 0) and the run went on with a wrong value.
const std::string kSand = "sdatu, 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 16000 , 0 \r\n";

INSTANTIATE_TEST_SUITE_P(
    Numbers, InputFatal,
    ::testing::Values(
        FatalCase{"letter_o_for_zero", "sdatu, 3 , 1O8 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 16000 , 0 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: sdatu の 2 番目の項目(1O8)が数値ではありません."},
        FatalCase{"letter_first", "swdat, 1 \r\njoken, x2 \r\n",
                  "(ERROR)-CAL_FILE.DAT 2行目: joken の 1 番目の項目(x2)が数値ではありません."},
        FatalCase{"letters_after", "tikei, 0 , 12abc \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: tikei の 2 番目の項目(12abc)が数値ではありません."},
        FatalCase{"blank_inside", "ndat1, 3 , -2 , 1 5 , 20 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: ndat1 の 3 番目の項目(1 5)が数値ではありません."},
        FatalCase{"full_width_digits", "jdatu,-5 , １９ , 10.9 , 21 , 0 , 35 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: jdatu の 2 番目の項目(１９)が数値ではありません."},
        // After a quoted name the field is counted as the line shows it.
        FatalCase{"after_a_name", "etcjo,\"bollard\", 1O , 3 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: etcjo の 2 番目の項目(1O)が数値ではありません."},
        FatalCase{"pile_number", "tyait, 101 , 1o2 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: tyait の 2 番目の項目(1o2)が数値ではありません."},
        FatalCase{"too_large", "joken, 1e999 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: joken の 1 番目の項目(1e999)が大きすぎます."},
        FatalCase{"fraction_in_a_switch", "swdat, 1 , 2.5 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: swdat の 2 番目の項目(2.5)が整数ではありません."},
        FatalCase{"count_of_depths", "kopmn, 1e1x \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: kopmn の 1 番目の項目(1e1x)が数値ではありません."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

// Values of a soil layer no formula can take, and wall friction angles of
// 90 degrees and more in size.
INSTANTIATE_TEST_SUITE_P(
    LayerValues, InputFatal,
    ::testing::Values(
        FatalCase{"negative_wet_weight", kSand + "sdatu,-2 ,-18 , 9.9 , 20 , 0 , 30 \r\n",
                  "(ERROR)-CAL_FILE.DAT 2行目: 陸側土層 2 層目の湿潤単位体積重量(-18)が負の値です."},
        FatalCase{"negative_submerged_weight", "jdatu,-5 , 18 ,-.1 , 20 , 0 , 30 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 海側土層 1 層目の水中単位体積重量(-.1)が負の値です."},
        FatalCase{"negative_saturated_weight", "jdatu,-5 , 18 , 9.9 ,-20 , 0 , 30 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 海側土層 1 層目の飽和単位体積重量(-20)が負の値です."},
        FatalCase{"negative_cohesion", "sdatu,-2 , 16 , 6 , 16 , 1 , 0 ,-30 , 2 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 陸側土層 1 層目の基準面の粘着力(-30)が負の値です."},
        FatalCase{"negative_friction_angle", "sdatu, 3 , 18 , 9.9 , 20 , 0 ,-1 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 陸側土層 1 層目の内部摩擦角(-1)が0度以上90度未満ではありません."},
        FatalCase{"friction_angle_90", kSand + kSand + "jdatu,-5 , 18 , 9.9 , 20 , 0 , 90 \r\n",
                  "(ERROR)-CAL_FILE.DAT 3行目: 海側土層 1 層目の内部摩擦角(90)が0度以上90度未満ではありません."},
        FatalCase{"negative_subgrade_coefficient", "sdatu, 3 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 1 , 0 ,-16000 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 陸側土層 1 層目の横方向地盤反力係数(-16000)が負の値です."},
        FatalCase{"wall_friction_90", "add_1, 15 ,-15 , 90 ,-15 , 0 , 0 , 0 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 地震時主働側の壁面摩擦角(90)の大きさが90度以上です."},
        FatalCase{"wall_friction_minus_90", "add_1, 15 ,-90.5 , 15 ,-15 , 0 , 0 , 0 \r\n",
                  "(ERROR)-CAL_FILE.DAT 1行目: 常時受働側の壁面摩擦角(-90.5)の大きさが90度以上です."}),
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
                  "(ERROR)-潮位[H.W.L.]の入射角β(100度)が0度以上90度以下ではありません."},
        FatalCase{"angle_minus_60", construction(kHiroiAtHwl, "hwl__, 0 , 2 , 3 , 2 , 8 , 60 ,-60 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の入射角β(-60度)が0度以上90度以下ではありません."},
        FatalCase{"hiroi_hd_0", construction(kHiroiAtHwl, "hwl__, 0 , 2 , 0 , 2 , 8 , 60 , 0 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の波高HD(0m)が0.0以下になっています."},
        FatalCase{"hiroi_h13_negative",
                  construction(kHiroiAtHwl, "hwl__, 0 ,-1.5 , 3 , 2 , 8 , 60 , 0 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の有義波高H1/3(-1.5m)が0.0以下になっています."},
        FatalCase{"goda_h13_0", construction(kGodaAtHwl, "hwl__, 1 , 0 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の有義波高H1/3(0m)が0.0以下になっています."},
        FatalCase{"goda_given_hmax_0", construction(kGodaAtHwl, "hwl__, 2 , 2 , 0 , 2 , 8 , 60 , 0 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の波高Hmax(0m)が0.0以下になっています."},
        FatalCase{"h13_above_a_seventh_of_the_length",
                  construction(kGodaAtHwl, "hwl__, 1 , 2 , 3.6 , 2 , 8 , .6 , 0 , 0 , 1 , 1 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の有義波高H1/3(2m)が波長L(0.6m)の1/7を超えています."
                  "波長の1/7より高い波はありません."},
        // 7 x 2.01 = 14.07 > 14.
        FatalCase{"hiroi_h13_just_above_a_seventh",
                  construction(kHiroiAtHwl, "hwl__, 0 , 2.01 , 3 , 2 , 8 , 14 , 0 , 0 , 0 , 0 \r\n"),
                  "(ERROR)-潮位[H.W.L.]の有義波高H1/3(2.01m)が波長L(14m)の1/7を超えています."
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
                  "(ERROR)-完成時の曲げモーメント出力深さの個数(3)に対し、3番目の深さがありません."},
        FatalCase{"a_gap_in_the_depths", usable(swdat_method(2) + "kopmn, 4 \r\nkopmd, 3 , 9 \r\n"),
                  "(ERROR)-完成時の曲げモーメント出力深さの個数(4)に対し、3番目の深さがありません."},
        FatalCase{"construction_depth_missing",
                  usable(swdat_method(4, 3) + kGodaAtHwl + kGodaWave + "sopmn, 1 \r\n"),
                  "(ERROR)-施工時の曲げモーメント出力深さの個数(1)に対し、1番目の深さがありません."}),
    [](const ::testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

// What the stage and the method of the run do not take is not refused, and
// the limits themselves pass.
TEST(LoadCalculationInput, WavesAndMethodValuesTheRunDoesNotTakePass) {
  vkstest::ScratchDir dir;
  const struct {
    const char* what;
    std::string more;
  } cases[] = {
      {"angles 0 and 90, H1/3 of exactly 1/7 of the length",
       kBothStages + "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 1 , 1 , 2 , 2 \r\n" +
           "hwl__, 1 , 2 , 3.6 , 2 , 8 , 14 , 0 , 0 , 1 , 1 \r\nlwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 90 , 0 , 1 , 1 \r\n"},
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
      {"given toe below the range, standard curves", swdat_method(5) + joken_toe("-98")},
      {"pitch 0.01 for the non-linear transfer matrix", swdat_method(4) + pitch(".01")},
      {"pitch 0.0001 for the linear transfer matrix", swdat_method(2) + pitch(".0001")},
      {"three depths of two, standard curves", swdat_method(3) + "kopmn, 3 \r\n"},
      {"construction depths missing, completed state only", "sopmn, 5 \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = load(usable(c.more));
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
  }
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
