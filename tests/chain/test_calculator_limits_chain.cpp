// What a calculator cannot hold or work out, through the chain as the front
// end runs it: refused by the input check of the first program, naming the
// fields, before any program has written a result; or, where only a
// candidate pile can tell, said by the embedment calculator naming the
// fields the trouble came from. Before, the earth-pressure calculator ran
// and replaced its results, and the embedment calculator then stopped on a
// limit of its own, naming nothing the engineer typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datum_move.h"
#include "input_lines.h"
#include "platform/numeric.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using chaintest::InputLines;



TEST(CalculatorLimitsChain, AWallTheMomentDiagramCannotHoldIsRefusedBeforeAnyResultAndTheSameWallMovedUpRuns) {
  {
    // 300 over a lower limit of 280: the sample's wall of 22.5 m.
    vkstest::ScratchDir dir;
    EXPECT_EQ(chaintest::chain_stop(chaintest::moved_up(chaintest::sample_input(), 300), chaintest::kCompletedChain), "");
  }
  // 300 over a lower limit of -20: a wall of 320 m.
  vkstest::ScratchDir dir;
  const std::string stop = chaintest::chain_stop(chaintest::sample_input().set("tjkn1", 3, "300"),
                                                 chaintest::kCompletedChain);
  EXPECT_EQ(stop,
            "GRULEN exit 1: error: (ERROR)-上部工天端高(300.00m)から最終土層の下限高(-20.00m)までの高さ(320.00m)が100m"
            "を超えています.計算はこれより高い壁を扱いません.\n");
  EXPECT_FALSE(fs::exists("GAIRYOK.DAT"));
}

// A steel pipe sheet pile (1000 x 12) in the softest sea layers a typed
// coefficient may give (150 kN/m3) with the embedment 10/beta: its toe,
// some 125 m below the lower limit of -20, lies farther down than the
// moment diagram has room for. The embedment calculator says the toe stands
// below the ground described, as it says it of any toe there, instead of
// 「曲げモーメント図の点の数が上限(385件)を超えました.」.
TEST(CalculatorLimitsChain, AToeFarBelowTheGroundDescribedIsSaidAsSuch) {
  vkstest::ScratchDir dir;
  InputLines in = chaintest::sample_input();
  in.set("joken", 17, "4").set("cstm2", 4, "10").add("kokan, 1000 , 12 , 1 , 0 , 0 , 0 ");
  for (int nth = 0; nth < 2; ++nth) in.set("jdatu", 9, "1", nth).set("jdatu", 11, "150", nth);
  const std::string stop = chaintest::chain_stop(in, chaintest::kCompletedChain);
  EXPECT_EQ(stop.rfind("NEMRAT exit 1: error: (ERROR)-計算した矢板下端高(-", 0), 0u) << stop;
  EXPECT_NE(stop.find("m)が最終土層の下限高(-20.00m)より低くなっています.土層と最終土層の下限高を矢板下端高より深くまで"
                      "入力してください.\n"),
            std::string::npos)
      << stop;
}

// A service life of 150 years corrodes the sample's piles by 15 mm in sea
// water (0.1 mm a year) and 4.5 mm behind them, within what an allowance may
// be, and no sheet pile keeps a section: only the candidates can tell, and
// the embedment calculator names what the corrosion came from. Before:
// 「腐食が大きすぎて腐食後の矢板の断面性能が計算できません.」 alone.
TEST(CalculatorLimitsChain, CorrosionNoPileSurvivesNamesTheServiceLifeAndTheAllowances) {
  vkstest::ScratchDir dir;
  const std::string stop =
      chaintest::chain_stop(chaintest::sample_input().set("fsyok", 10, "150"), chaintest::kCompletedChain);
  EXPECT_EQ(stop,
            "NEMRAT exit 1: error: (ERROR)-腐食が大きすぎて腐食後の矢板の断面性能が計算できません.耐用年数(150年)と"
            "腐食速度から求めた腐食しろ(海中部 水側15.00mm・陸側4.50mm、海底泥層中 水側4.50mm・陸側3.00mm)の後に断面の"
            "残る矢板がありません.\n");
}

}  // namespace
