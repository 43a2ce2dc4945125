// What a later program could only stop on after the programs before it had
// run, refused by the input check every program runs, naming the fields:
// a wall higher than the moment diagram holds, an embedment longer than the
// transfer matrix traces, water deeper than the dynamic water pressure
// takes, a design seabed above the sea layers, protection longer than the
// service life or of a zone not examined, corrosion no section survives;
// and values a program reads in a run the declaration used to leave
// unchecked (γm, the rule of the corroded section, the weights the
// construction stage's figure labels). Each beside the same input made
// sound, which passes.
#include <gtest/gtest.h>

#include <string>

#include "calinput_fixture.h"
#include "test_support.h"

namespace {

using namespace calinput_fixture;

struct Pair {
  const char* what;
  std::string refused;
  const char* message;  // after "error: "
  std::string sound;
};

// The fixture's land layers, the second one's wet weight given (3 to -2,
// -2 to -8, -8 down to the lower limit -20).
std::string land_layers(const std::string& first_wet, const std::string& second_wet) {
  return "sdatu, 3 , " + first_wet + " , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 8 , 16000 , 0 \r\n" +
         "sdatu,-2 , " + second_wet + " , 9.9 , 20 , 0 , 30 , 0 , 0 , 3 , 10 , 20000 , 0 \r\n" +
         "sdatu,-8 , 19 , 10.9 , 21 , 0 , 35 , 0 , 0 , 3 , 20 , 40000 , 0 \r\n";
}

std::string force_at(const char* height) {
  return usable(std::string("etcjo,\"船舶の牽引力\", 10 , ") + height + " \r\n", {"etcjo"});
}

std::string corrosion(const char* tidal_rate, const char* life, const char* protection = "0 , 0 , 0") {
  return fixture_line("fsyok", {{2, tidal_rate}, {10, life}}) + "cstm2, .1 , 1 , 0 , 3 , 0 , " + protection + " , 0 \r\n";
}

const std::string kConstructionOnly = swdat(3, 2, 0);
const std::string kStandardCurves =
    fixture_line("swdat", {{2, "3"}}) + fixture_line("neire", {{4, "5000"}, {15, "5000"}});

TEST(CalculatorLimits, WhatNoLaterProgramCanTakeIsRefusedNamingTheFieldsBesideTheSoundInput) {
  const Pair pairs[] = {
      // The fixture's wall: superstructure top 3, lower limit -20, a force at 3.
      {"a superstructure top 320 m above the lower limit; the standard curves draw no moment diagram",
       usable(fixture_line("tjkn1", {{3, "300"}})),
       "(ERROR)-上部工天端高(300.00m)から最終土層の下限高(-20.00m)までの高さ(320.00m)が100mを超えています."
       "計算はこれより高い壁を扱いません.",
       usable(fixture_line("tjkn1", {{3, "300"}}) + kStandardCurves)},
      {"a force 101 m above the lower limit; 100 m", force_at("81"),
       "(ERROR)-その他の外力[永続状態] No.1の作用高さ(81.00m)から最終土層の下限高(-20.00m)までの高さ(101.00m)が100m"
       "を超えています.計算はこれより高い壁を扱いません.",
       force_at("80")},
      // The transfer matrix with the toe given, the lower limit at -50.
      {"an embedment traced 41 m below the design seabed; 40 m",
       usable(fixture_line("swdat", {{2, "2"}}) + joken({{8, "-46"}, {9, "-50"}})),
       "(ERROR)-矢板の根入れ高(-46.00m)が設計海底面高[永続状態](-5.00m)から40mより深く設定されています."
       "変位法はこれより長い根入れを扱いません.",
       usable(fixture_line("swdat", {{2, "2"}}) + joken({{8, "-45"}, {9, "-50"}}))},
      {"dynamic water pressure over 25 m of water; 24.5 m", usable(joken({{7, "-25"}, {9, "-40"}})),
       "(ERROR)-設計潮位のＬ．Ｗ．Ｌ．(0.00m)から設計海底面高[変動状態](-25.00m)までの水深(25.00m)が24.5mを超えています."
       "動水圧はこれより深い水深を扱いません.",
       usable(joken({{7, "-24.5"}, {9, "-40"}}))},
      // Before: GRULEN stopped mid-run on 「海側土層の開始位置が設計海底面位置
      // より下になっています.」, naming neither field.
      {"a design seabed above the sea layers; the same in a situation not examined", usable(joken({{6, "0"}})),
       "(ERROR)-設計海底面高[永続状態](0.00m)が海側土層 1 層目の層上限の標高(-5.00m)より高く設定されています."
       "海側の土層は設計海底面から下を入力してください.",
       usable(swdat(2, 1, 0) + joken({{6, "0"}}))},
      // Before: NEMRAT stopped on it with other words than the captions.
      {"protection of 60 years over a life of 50; of 50", usable(corrosion(".1", "50", "1 , 90 , 60")),
       "(ERROR)-電気防食有効年数(60年)が耐用年数(50年)より長く設定されています.電気防食有効年数は耐用年数以内にしてください.",
       usable(corrosion(".1", "50", "1 , 90 , 50"))},
      {"the sea-water zone protected where only the mud zone is examined; the mud zone protected",
       usable(corrosion(".1", "50", "1 , 90 , 20") + fixture_line("fsyok", {{13, "1"}})),
       "(ERROR)-腐食後断面検討SW(1: 海底泥層中のみ)で電気防食(1: 海中部のみ)が設定されています."
       "腐食後の断面を検討しない海中部だけを電気防食しています.",
       usable(corrosion(".1", "50", "2 , 90 , 20") + fixture_line("fsyok", {{13, "1"}}))},
      // 0.3 mm a year over 67 years is 20.10 mm; over 66, 19.80 mm.
      {"corrosion of 20.10 mm; 19.80 mm", usable(corrosion(".3", "67")),
       "(ERROR)-耐用年数(67年)と腐食速度[海側・Ｈ．Ｗ．Ｌ．～Ｌ．Ｗ．Ｌ．-1.0m](0.3mm/年)から求めた腐食しろ[海中部・水側]"
       "(20.10mm)が20mmを超えています.これだけ腐食して断面の残る矢板はありません.",
       usable(corrosion(".3", "66"))},
      // Protected at 90 % for 90 of 150 years: (0.1 x 90 + 60) x 0.3 = 20.70
      // mm; for 100 years, (10 + 50) x 0.3 = 18.00 mm.
      {"protected corrosion of 20.70 mm; 18.00 mm", usable(corrosion(".3", "150", "1 , 90 , 90")),
       "(ERROR)-耐用年数(150年)、電気防食率(90%)、電気防食有効年数(90年)と腐食速度[海側・Ｈ．Ｗ．Ｌ．～Ｌ．Ｗ．Ｌ．-1.0m]"
       "(0.3mm/年)から求めた腐食しろ[海中部・水側](20.70mm)が20mmを超えています.これだけ腐食して断面の残る矢板はありません.",
       usable(corrosion(".3", "150", "1 , 90 , 100"))},
      // NEMRAT divides the yield stress by γm in every run; γb is read only
      // by the joint check of a steel pipe sheet pile.
      {"γm 0 of a steel sheet pile; γb 0", usable("gsbbn, 0 , 1 , 1.12 , 1 \r\n"),
       "(ERROR)-合成応力の部分係数 γm 材料係数(0)が0.5～2.0の範囲にありません.",
       usable("gsbbn, 1 , 0 , 1.12 , 1 \r\n")},
      // NEMRAT corrodes every table section by it, in either stage; a PC
      // pile has none.
      {"the corroded-section rule 2 of the construction stage; of a PC pile",
       usable(kConstructionOnly + fixture_line("cstm1", {{6, "2"}})),
       "(ERROR)-鋼矢板の腐食後の断面性能(2)が0～1の範囲にありません.",
       usable(kConstructionOnly + fixture_line("cstm1", {{6, "2"}}) + joken({{17, "5"}}))},
      // The construction stage's design-condition figure labels the land
      // layers below its seabed (-5) with their weights; the first layer
      // ends above it.
      {"a weight of 1e6 the construction figure prints; one it does not",
       usable(kConstructionOnly + land_layers("18", "1e6"), {"sdatu"}),
       "(ERROR)-陸側土層 2 層目の単位体積重量[湿潤](1000000kN/m3)が0kN/m3より大きく30kN/m3以下の範囲にありません.",
       usable(kConstructionOnly + land_layers("1e6", "18"), {"sdatu"})},
  };
  vkstest::ScratchDir dir;
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.what);
    const auto refused = load(p.refused);
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.err, std::string("error: ") + p.message + "\n");
    const auto sound = load(p.sound);
    EXPECT_EQ(sound.exit_code, 0);
    EXPECT_EQ(sound.err, "");
  }
}

}  // namespace
