// Pairs of fields no wall can have stop every batch program at its start,
// before a result, with the message of the relation they break; the same
// input made sound runs its stage to the end: GRULEN -> NEMRAT -> DASKEV ->
// STIBOR for the completed state, HUVRAX -> NEMRAT -> WOSPEL -> STIBOR for
// the construction stage. Before, each faulty input ran its stage with exit
// code 0, most to a lighter pile with every check passed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "chain_input.h"
#include "datum_move.h"
#include "input_lines.h"
#include "platform/numeric.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSource = VKS_SOURCE_DIR;

struct RuleChainCase {
  const char* what;
  vkstest::TextEdits faulty;
  const char* message;
  vkstest::TextEdits sound;
};

void run_cases(const fs::path& input, const RuleChainCase* begin, const RuleChainCase* end,
               std::initializer_list<const char*> stage, std::initializer_list<const char*> report) {
  for (const RuleChainCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->what);
    {
      vkstest::ScratchDir dir;
      chaintest::prepare_input(input, c->faulty);
      chaintest::expect_every_program_stops_with(c->message);
    }
    vkstest::ScratchDir dir;
    chaintest::prepare_input(input, c->sound);
    vkstest::run_programs_cleanly(kProgramDir, stage);
    for (const char* f : report) EXPECT_TRUE(fs::exists(f)) << f;
  }
}

// The sample: ground +2.5, land layers of sand 2.5 / -2 / -8 (friction
// angles 30, 30, 35), seabed -2, wall friction 15 / -15, k 0.12.
const std::string kSampleJoken = "joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-2 ,-2 ,-20 ,-20 , 0 , 0 ,";
const std::string kSampleNeire = "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 1 , 0 ,";
// The arbitrary ground: flat at +2.5, the collapse angles of clay given.
const vkstest::TextEdits kArbitraryGround = {
    {"swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 ,", "swdat, 1 , 1 , 1 , 1 , 2 , 3 , 2 ,"},
    {"add_2, 0 , 0 , 0 , 0 ,", "add_2, 45 , 45 , 45 , 45 ,"},
    {"wlvl_,", "tikei, 0 , 2.5 \r\ntikei, 30 , 2.5 \r\nwlvl_,"}};

vkstest::TextEdits with(vkstest::TextEdits base, const std::string& from, const std::string& to) {
  base.push_back({from, to});
  return base;
}

// The sample with every level it carries `dz` higher, the cohesion
// reference level aside.
chaintest::InputLines moved_up_but_the_reference(const chaintest::InputLines& in, double dz) {
  chaintest::InputLines moved = chaintest::moved_up(in, dz);
  for (const std::string& line : in.lines())
    if (chaintest::tag_of(line) == "tjkn1")
      moved.set("tjkn1", 5, platform::cformat("%.15g", chaintest::slot_number(line, 5)));
  return moved;
}

}  // namespace

TEST(InputRulesChain, TheCompletedStateStopsOnEachRelationAndRunsMadeSound) {
  const RuleChainCase cases[] = {
      {"wet weight 5 below the submerged 9.9",
       {{"sdatu, 2.5 , 18 , 9.9", "sdatu, 2.5 , 5 , 9.9"}},
       "(ERROR)-陸側土層 1 層目の単位体積重量[湿潤](5kN/m3)が水中単位体積重量(9.9kN/m3)より小さく設定されています."
       "湿潤の単位体積重量が水中単位体積重量より小さい土はありません.",
       {{"sdatu, 2.5 , 18 , 9.9", "sdatu, 2.5 , 9.9 , 9.9"}}},
      {"land slope falling at 60 degrees on sand of 30",
       {{kSampleJoken, "joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-2 ,-2 ,-20 ,-20 ,-60 , 0 ,"}},
       "(ERROR)-陸側-直線形状の地表面傾斜角(-60度)の大きさが陸側土層 1 層目の内部摩擦角(30度)を超えています."
       "内部摩擦角より急な砂質土の斜面はありません.",
       {{kSampleJoken, "joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-2 ,-2 ,-20 ,-20 ,-30 , 0 ,"}}},
      {"a given k' of 0.01 with k 0.12",
       {{kSampleNeire, "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 0 , .01 ,"}},
       "(ERROR)-見かけの震度(直接入力)(0.01)が照査用震度の特性値(0.12)より小さく設定されています."
       "水中の見かけの震度は震度以上です.",
       {{kSampleNeire, "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 0 , .15 ,"}}},
      // tan 30 x 0.75 = 0.4330, atan 23.4 degrees.
      {"delta = phi = 30 typed with a tan(phi) factor of 0.75",
       {{"kbbn0, 1 ,", "kbbn0, .75 ,"}, {"add_1, 15 ,", "add_1, 30 ,"}},
       "(ERROR)-壁面摩擦角[永続状態・主働側](30度)の大きさが陸側土層 1 層目の内部摩擦角の設計用値φd(23.4度、入力値30度)"
       "を超えています.",
       {{"kbbn0, 1 ,", "kbbn0, .75 ,"}, {"add_1, 15 ,", "add_1, 23.4 ,"}}},
      // Before: left out of the calculation, listed in the report.
      {"a surcharge range typed right to left",
       with(kArbitraryGround, "wlvl_,", "josai, 5 , 0 , 50 , 25 \r\nwlvl_,"),
       "(ERROR)-陸側-任意形状の上載荷重 No.1の作用範囲 Xmax(0m)が作用範囲 Xmin(5m)より小さく設定されています."
       "作用範囲は Xmin < Xmax で入力してください.",
       with(kArbitraryGround, "wlvl_,", "josai, 0 , 5 , 50 , 25 \r\nwlvl_,")},
      // Before: the ground folded back at 9 m and the run reported a pile.
      {"ground points typed out of order",
       with(kArbitraryGround, "tikei, 30 , 2.5 ", "tikei, 9 , 2.5 \r\ntikei, 5 , 2.5 \r\ntikei, 30 , 2.5 "),
       "(ERROR)-陸側-任意形状の地表面形状 No.3のX座標(5m)が No.2のX座標(9m)より小さく設定されています."
       "地表面形状は壁から陸側へ X座標の小さい順に入力してください.",
       with(kArbitraryGround, "tikei, 30 , 2.5 ", "tikei, 5 , 2.5 \r\ntikei, 5 , 2.5 \r\ntikei, 30 , 2.5 ")},
      {"the ground top below the first land layer",
       {{kSampleJoken, "joken, 1.8 , 0 , 1 , 1.2 , 2 ,-2 ,-2 ,-20 ,-20 , 0 , 0 ,"}},
       "(ERROR)-地表面天端高(2.00m)と陸側土層 1 層目の層上限の標高(2.50m)が一致していません."
       "地表面天端高は陸側土層 1 層目の層上限の標高です.",
       {}},
      // Before: said as wall friction beyond the friction angle 10 of the
      // layer typed second.
      {"sea layers out of order, the second with a small friction angle",
       {{"jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 ,", "jdatu, 0 , 19 , 10.9 , 21 , 0 , 10 ,"}},
       "(ERROR)-海側の土層の標高が逆転しています.海側土層 2 層目の層上限の標高(0.00m)が 1 層目の層上限の標高(-2.00m)"
       "と等しいか高く設定されています.",
       {{"jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 ,", "jdatu,-8 , 19 , 10.9 , 21 , 0 , 15 ,"}}},
      {"a residual water level its rule does not give",
       {{kSampleJoken, "joken, 1.8 , 0 , 1 , .5 , 2.5 ,-2 ,-2 ,-20 ,-20 , 0 , 0 ,"}},
       "(ERROR)-残留水位[2/3（H.W.L-L.W.L）+L.W.L](0.50m)がその算定式の値(1.20m)と一致していません.算定式は設計潮位のＨ．Ｗ．Ｌ．(1.80m)と"
       "設計潮位のＬ．Ｗ．Ｌ．(0.00m)から求めます.",
       {{kSampleJoken, "joken, 1.8 , 0 , 0 , .5 , 2.5 ,-2 ,-2 ,-20 ,-20 , 0 , 0 ,"}}},
  };
  run_cases(kSource / "samples/CAL_FILE.DAT", std::begin(cases), std::end(cases), {"GRULEN", "NEMRAT", "DASKEV", "STIBOR"},
            {"GAIRYOK.DAT", "KEKKA2.DAT", "JD000JKN.PDT", "JD999MTM.PDT"});
}

TEST(InputRulesChain, TheConstructionStageStopsOnEachRelationAndRunsMadeSound) {
  // The fixture: H.W.L. 1.8 examined by Goda's formula (H1/3 2, Hmax 3.6, L
  // 60), the ground, the mound and the lower limit of the pressure at -5,
  // hb at -8, the pile top at 2.5.
  const std::string wlvl = "wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 ";
  const std::string wave = "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 ,";
  // Its Hiroi/Kuroda form: a standing wave at H.W.L., the seabed at -10.
  const vkstest::TextEdits hiroi = {
      {"wavsw,\"ETC\", 1 ,", "wavsw,\"ETC\", 2 ,"},
      {wave, "hwl__, 1 , 3 , 5 , 2 , 8 , 80 ,"},
      {"tjkn1, 2.3 , 1 , 3 , 2.5 , 0 , 0 , 0 , 0 , 0 ,-5 ,", "tjkn1, 2.3 , 1 , 3 , 2.5 , 0 , 0 , 0 , 0 , 0 ,-10 ,"}};
  const RuleChainCase cases[] = {
      // Before: no water in front of the wall, no wave force, every check passed.
      {"Hiroi with the ground in front above H.W.L.", with(hiroi, wlvl, "wlvl_, 1 , 2 , 2 , 2 , 2 , 0 ,-12 ,-12 ,-12 ,-12 "),
       "(ERROR)-ｈ：構造物前面における地盤高(2.00m)が潮位[H.W.L.](1.80m)と等しいか高く設定されています."
       "構造物の前面に水がありません.",
       with(hiroi, wlvl, "wlvl_, 1 ,-8 ,-8 ,-10 , 2 , 0 ,-12 ,-12 ,-12 ,-12 ")},
      // A slip: 118 kN/m of wave force where the wall at the tide gets 187.
      // Made sound: H.W.L. above the bare pile (2.5) under its coping (3),
      // the wave acting on the pile up to its top (before, refused).
      {"H.W.L. above the superstructure top", {{"joken, 1.8 , 0 , 1 , 1.2 ,", "joken, 4 , 0 , 1 , 2.67 ,"}},
       "(ERROR)-設計潮位のＨ．Ｗ．Ｌ．(4.00m)が上部工天端高(3.00m)より高く設定されています."
       "壁の天端より高い水位に対して設計する壁はありません.",
       {{"joken, 1.8 , 0 , 1 , 1.2 ,", "joken, 2.8 , 0 , 1 , 1.87 ,"}}},
      // Before: the force cut by 60 %.
      {"the lower limit h' above the still water level", {{wlvl, "wlvl_, 1 ,-5 , 2 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 "}},
       "(ERROR)-ｈ’：波圧作用範囲の下限高(2.00m)が潮位[H.W.L.](1.80m)と等しいか高く設定されています."
       "構造物の前面に水がありません.",
       {{wlvl, "wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 "}}},
      // Before: Goda's force fell from 165.4 to 9.5 kN/m, every check passed.
      {"the lower limit h' above the mound d", {{wlvl, "wlvl_, 1 ,-5 , 1 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 "}},
       "(ERROR)-ｈ’：波圧作用範囲の下限高(1.00m)がｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高(-5.00m)より高く設定されています."
       "波は根固め工・マウンドより上の壁面全体に作用します.",
       {{wlvl, "wlvl_, 1 , 1 , 1 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 "}}},
      // Before: a pile of 1,000,009.5 m. Made sound: the pile top 1.5, under
      // H.W.L. 1.8 and the coping at 3.
      {"the pile top above the superstructure top", {{"tjkn1, 2.3 , 1 , 3 , 2.5 ,", "tjkn1, 2.3 , 1 , 3 , 1e6 ,"}},
       "(ERROR)-矢板天端高(1000000.00m)が上部工天端高(3.00m)より高く設定されています.上部工は矢板の頭部に載ります.",
       {{"tjkn1, 2.3 , 1 , 3 , 2.5 ,", "tjkn1, 2.3 , 1 , 3 , 1.5 ,"}}},
      // The calculator has no still-water pressure for water over the pile;
      // without it the same tide runs.
      {"the still-water pressure with H.W.L. above the pile top",
       {{"joken, 1.8 , 0 , 1 , 1.2 ,", "joken, 2.8 , 0 , 1 , 1.87 ,"}, {"wav_t, 0", "wav_t, 1"}},
       "(ERROR)-設計潮位のＨ．Ｗ．Ｌ．(2.80m)が施工時の矢板天端高(2.50m)より高く設定されています."
       "矢板天端を越える潮位には施工時の静水圧を考慮できません.",
       {{"joken, 1.8 , 0 , 1 , 1.2 ,", "joken, 2.8 , 0 , 1 , 1.87 ,"}}},
      // 1.8 x 3 = 5.4, 7 x 5.4 = 37.8 > 37; passed, while 5.4 typed was refused.
      {"Goda's Hmax of 1.8 H1/3 above L/7", {{wave, "hwl__, 1 , 3 , 3.6 , 2 , 8 , 37 ,"}},
       "(ERROR)-潮位[H.W.L.]の波高Hmax=1.8H1/3(有義波高H1/3 3m から 5.4m)が波長L(37m)の1/7を超えています."
       "波長の1/7より高い波はありません.",
       {{wave, "hwl__, 1 , 3 , 3.6 , 2 , 8 , 38 ,"}}},
      {"hb above the mound", {{wlvl, "wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-3 ,-8 ,-8 "}},
       "(ERROR)-潮位[H.W.L.]のｈｂ：有義波高の５倍離れた地点の地盤高(-3.00m)がｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高(-5.00m)"
       "より高く設定されています.沖の地盤がマウンドより高い地形には合田式は使えません.",
       {{wlvl, "wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-5 ,-8 ,-8 "}}},
  };
  run_cases(kSource / "tests/huvrax/fixtures/construction_goda.dat", std::begin(cases), std::end(cases),
            {"HUVRAX", "NEMRAT", "WOSPEL", "STIBOR"}, {"WAV_DATA.PRN", "KEKKA4.DAT", "JW000JKN.PDT", "JW999MTM.PDT"});
}

// What the construction stage does not load runs: a tide level it only
// draws, above the pile top and the coping, and sea layers out of order
// (the pile stands in open water); before, every program refused each. A
// level neither examined nor drawn stays off the figure (before, H.H.W.L.
// 1e6 stopped WOSPEL with 「図の座標値が不正な値になりました.」).
TEST(InputRulesChain, TheConstructionStageRunsWhatItDoesNotLoad) {
  const vkstest::TextEdits cases[] = {
      {{"wavsw,\"ETC\", 1 , 2 , 2 , 2 ,", "wavsw,\"ETC\", 1 , 2 , 2 , 1 ,"},
       {"tjkn1, 2.3 ,", "tjkn1, 3.5 ,"}},
      {{"tjkn1, 2.3 ,", "tjkn1, 1e6 ,"}},
      {{"jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 ,", "jdatu, 0 , 19 , 10.9 , 21 , 0 , 10 ,"}},
  };
  for (const auto& edits : cases) {
    vkstest::ScratchDir dir;
    chaintest::prepare_input(kSource / "tests/huvrax/fixtures/construction_goda.dat", edits);
    vkstest::run_programs_cleanly(kProgramDir, {"HUVRAX", "NEMRAT", "WOSPEL", "STIBOR"});
    for (const char* f : {"WAV_DATA.PRN", "KEKKA4.DAT", "JW000JKN.PDT", "JW999MTM.PDT"}) EXPECT_TRUE(fs::exists(f)) << f;
  }
}

// The sample studied in both stages, H.W.L. examined in the construction
// stage and its H.H.W.L. 2.30 (above the pile top 2.00) only drawn: both
// stages run to their reports. Before, every program refused it.
TEST(InputRulesChain, TheSampleWithItsHhwlOnlyDrawnRunsBothStages) {
  vkstest::ScratchDir dir;
  chaintest::prepare_input(kSource / "samples/CAL_FILE.DAT",
                           {{"swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 1 ,",
                             "swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 3 ,"},
                            {"wavsw,\"任意潮位\", 1 , 2 , 2 , 2 , 2 , 2 ,", "wavsw,\"任意潮位\", 1 , 2 , 2 , 1 , 1 , 1 ,"},
                            {"wlvl_, 1 , 0 , 0 , 0 , 2 , 0 , 0 , 0 , 0 , 0 ",
                             "wlvl_, 1 ,-2 ,-2 ,-2 , 2 , 0 ,-2 ,-2 ,-2 ,-2 \r\nhwl__, 1 , 1 , 1.8 , 2 , 6 , 40 , 0 , 0 , 1 , 1 "}});
  vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT", "DASKEV", "STIBOR"});
  for (const char* f : {"KEKKA2.DAT", "JD000JKN.PDT", "JD999MTM.PDT"}) EXPECT_TRUE(fs::exists(f)) << f;
  vkstest::run_programs_cleanly(kProgramDir, {"HUVRAX", "NEMRAT", "WOSPEL", "STIBOR"});
  for (const char* f : {"WAV_DATA.PRN", "KEKKA4.DAT", "JW000JKN.PDT", "JW999MTM.PDT"}) EXPECT_TRUE(fs::exists(f)) << f;
}

// A slope within phi passes the input; the earthquake may still tip it past
// phi (phi - beta - theta < 0 in Mononobe-Okabe). GRULEN then asks, naming
// the layer and the angles typed that cause it, not the formula's root. The
// sample's first layer (sand of 30 from +2.5) under a slope of 25 with
// k 0.12: theta = atan 0.12 = 6.84, 6.8 degrees, and 25 + 6.8 > 30.
TEST(InputRulesChain, ASlopeTheEarthquakeTipsBeyondPhiIsAskedInTheAnglesTyped) {
  vkstest::ScratchDir dir;
  chaintest::prepare_input(kSource / "samples/CAL_FILE.DAT",
          {{kSampleJoken, "joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-2 ,-2 ,-20 ,-20 , 25 , 0 ,"}});
  const auto r = vkstest::run_capture(kProgramDir / "GRULEN");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err,
            "waring: 【陸側 土層 2.500m】\n陸側-直線形状の地表面傾斜角(25.0度)と地震時合成角θ(6.8度)の和が、この層の"
            "内部摩擦角φ(30.0度)を超えています.\n\n砂質土主働崩壊角計算式の√内が負の値になりました．\n\n        "
            "主働崩壊角を0.0として計算を続行しますか？\n");
}

// The cohesion reference level is read only where a layer takes its
// cohesion from it. Before, every completed-state run refused the sample
// (sand throughout) moved 40 m up with the reference left at 0.00, as the
// screens hold it (「粘着基準高(0.00m)が最終土層の下限高(20.00m)より低く…」),
// and the sample with the unused reference at 3.00, above its ground.
TEST(InputRulesChain, AReferenceNoLayerTakesItsCohesionFromRuns) {
  const chaintest::InputLines inputs[] = {moved_up_but_the_reference(chaintest::sample_input(), 40),
                                          chaintest::sample_input().set("tjkn1", 5, "3")};
  for (const chaintest::InputLines& in : inputs) {
    vkstest::ScratchDir dir;
    EXPECT_EQ(chaintest::chain_stop(in, chaintest::kCompletedChain), "");
  }
}

// What the run works out of other fields: a cohesion below 0, an N or a
// subgrade coefficient beyond what a typed one may hold, a seismic
// coefficient its factors do not give, liquefaction without an earthquake.
TEST(InputRulesChain, WhatTheRunWorksOutIsRefusedByTheInputCheckAndRunsMadeSound) {
  // Land layer 3 (-8 down to the lower limit -20) a clay of C0 10 and K 20.
  const std::string land3 = "sdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 ,";
  const std::string clay3 = "sdatu,-8 , 16 , 6 , 16 , 1 , 0 , 10 , 20 ,";
  const std::string tjkn1 = "tjkn1, 2.3 , 0 , 2.5 , 2 , 0 ,";
  const std::string sea1 = "jdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0";
  const std::string sea2 = "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0";
  const std::string nirt = "nir_t, 1 , 2 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,";
  const std::string cstm1 = "cstm1, 0 , 0 , 0 , 0 , 0 , 0 , 3 , 0 , 0 , 0 ,";
  // Sea layer 1 (-2 to -8) a clay without an N: 50 + 2 x 5 = 60 at mid-layer.
  const std::string clay_sea1 = "jdatu,-2 , 16 , 6 , 16 , 1 , 0 , 50 , 2 , 3 , 0 , 20000 , 0";
  // Land layer 2 (-2 to -8) liquefies, its slurry 18; K 0.5.
  const vkstest::TextEdits liquefaction = {
      {"add_3, 0 , 0 ,", "add_3, 1 , .5 ,"},
      {"ekisd, 0 , 0 , 0 , 0 , 0 \r\nekisd, 0 , 0 , 0 , 0 , 0 ", "ekisd, 0 , 0 , 0 , 0 , 0 \r\nekisd, 1 , 18 , 0 , 0 , 0 "}};
  const RuleChainCase cases[] = {
      // Before: GRULEN alone, mid-run, with 「粘着力Ｃが－値になりました.」.
      {"a clay of C0 10 and K 20 under the reference -20: -230 at its top",
       {{land3, clay3}, {tjkn1, "tjkn1, 2.3 , 0 , 2.5 , 2 ,-20 ,"}},
       "(ERROR)-陸側土層 3 層目の粘着力が層上限(-8.00m)で-230kN/m2 になります(粘着基準面での粘着力 C0 10kN/m2 + "
       "粘着勾配 K 20kN/m3 × (粘着基準高 -20.00m - 層上限 -8.00m)).粘着力が負の地盤はありません.",
       // The reference below the clay's top, its cohesion there 60 + 20 x
       // (-9 - -8) = 40.
       {{land3, "sdatu,-8 , 16 , 6 , 16 , 1 , 0 , 60 , 20 ,"}, {tjkn1, "tjkn1, 2.3 , 0 , 2.5 , 2 ,-9 ,"}}},
      // (4 / 0.3) x 1e8 x (10 / 0.3)^-0.75 = 96112456.6. Before: a 6.0 m
      // pile, its toe 2 m below the seabed, every check passed.
      {"road-bridge E0 1e8 on both sea layers, B_H 10",
       {{sea1, "jdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 6 , 10 , 20000 , 1e8"},
        {sea2, "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 6 , 20 , 40000 , 1e8"},
        {nirt, "nir_t, 1 , 2 , 0 , 0 , 0 , 0 , 0 , 0 , 10 ,"}},
       "(ERROR)-海側土層 1 層目の地盤反力係数[永続状態](道示 E0→k: 変形係数 E0 100000000kN/m2、海側土層のBH 10m、"
       "海側土層の係数α[永続状態] 4(既定値) から 96112456.6kN/m3)が1000000kN/m3を超えています."
       "入力する地盤反力係数と同じく、これより大きい地盤反力係数の地盤はありません.",
       // E0 2800 N of N 20.
       {{sea1, "jdatu,-2 , 18 , 9.9 , 20 , 0 , 30 , 0 , 0 , 6 , 10 , 20000 , 56000"},
        {sea2, "jdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 6 , 20 , 40000 , 56000"},
        {nirt, "nir_t, 1 , 2 , 0 , 0 , 0 , 0 , 0 , 0 , 10 ,"}}},
      // 1e6 x 0.001 x 2 x 60 = 120000. Before: kh 2.4e8 and a pile of
      // 10.5 m where X 80 (N 9.6) gives 12.0 m.
      {"the divisor X of N from the cohesion at 1e6",
       {{sea1, clay_sea1}, {cstm1, "cstm1, 0 , 0 , 0 , 0 , 0 , 0 , 3 , 0 , 0 , 1e6 ,"}},
       "(ERROR)-海側土層 1 層目の粘着力から求めたN値(120000 = N値を求める式[ qu(N/mm2)=N/X ]の分母の値 X 1000000 × "
       "0.001 × 2 × 層中央の粘着力 60kN/m2; 層中央の粘着力 = 粘着基準面での粘着力 C0 50kN/m2 + 粘着勾配 K 2kN/m3 × "
       "(粘着基準高 0.00m - 層中央 -5.00m))が1000を超えています.これより大きいN値の地盤はありません.",
       {{sea1, clay_sea1}, {cstm1, "cstm1, 0 , 0 , 0 , 0 , 0 , 0 , 3 , 0 , 0 , 80 ,"}}},
      // Before: printed 「0.15 x 1.00 x 0.80 = 0.120 = 0.01」 and worked with 0.01.
      {"the seismic coefficient 0.01 of the factors 0.15 x 1.00 x 0.80",
       {{kSampleNeire, "neire, 1 , 10 , 0 , 0 , 1 , .01 , .15 , 1 , .8 , 1 , 0 ,"}},
       "(ERROR)-照査用震度の特性値(0.01)が地域別震度 0.15 × 地盤種別係数 1 × 重要度係数 0.8 を震度の桁数(2)に丸めた値(0.12)と"
       "一致していません.照査用震度を係数から求めるとき、震度は係数の積です.",
       {}},
      {"liquefaction with the seismic coefficient 0",
       with(liquefaction, kSampleNeire, "neire, 1 , 10 , 0 , 0 , 0 , 0 , .15 , 1 , .8 , 1 , 0 ,"),
       "(ERROR)-液状化を考慮する変動状態の照査用震度の特性値(0)が0です.液状化は地震時に検討します."
       "震度を0より大きく設定してください.",
       liquefaction},
  };
  run_cases(kSource / "samples/CAL_FILE.DAT", std::begin(cases), std::end(cases), {"GRULEN", "NEMRAT", "DASKEV", "STIBOR"},
            {"GAIRYOK.DAT", "KEKKA2.DAT", "JD000JKN.PDT", "JD999MTM.PDT"});
}

// A wave length marked as worked out of its period is the dispersion
// relation's: T 6 s over the 3.8 m from H.W.L. 1.8 down to h -2 gives
// 34.0086 m (L0 = 9.8 x 36 / 2 pi = 56.15, 56.15 tanh(2 pi 3.8 / 34.0086) =
// 34.0086), which the front end writes as 34.01. Before, 29 m ran and
// turned IIIw into IIw.
TEST(InputRulesChain, AWaveLengthOffItsPeriodIsRefusedAndItsOwnRuns) {
  auto input = [](const char* length) {
    return chaintest::sample_with_construction_stage(2).set("hwl__", 4, "1").set("hwl__", 5, "6").set("hwl__", 6, length);
  };
  {
    vkstest::ScratchDir dir;
    input("29").write();
    chaintest::prepare_input("CAL_FILE.DAT", {});
    chaintest::expect_every_program_stops_with(
        "(ERROR)-潮位[H.W.L.]の波長L(29m)が周期T(6秒)と水深(3.80m)から求めた波長(34.01m)と一致していません."
        "波長を計算で求めるとき、波長は周期と水深(潮位 1.80m からｈ：構造物前面における地盤高 -2.00m まで)から"
        "求めた値です.");
  }
  vkstest::ScratchDir dir;
  EXPECT_EQ(chaintest::chain_stop(input("34.01"), chaintest::kConstructionChain), "");
}
