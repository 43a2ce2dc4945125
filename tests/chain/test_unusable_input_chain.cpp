// An input no engineer means stops every batch program at its start with
// the same message, before any of them writes a result: before, the sample
// with gamma_a 0, with the pile top below the seabed or with a given k' of 0
// in river mode ran GRULEN and NEMRAT to an adopted pile with exit code 0,
// and the later cases ran or stopped only in the program that used the
// value. The same inputs made sound run to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "chain_input.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSample = fs::path(VKS_SOURCE_DIR) / "samples";

const std::string kSwdat = "swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 1 , 1 , 1 , 0 ";

// The sample (seabed -2.0, pile top +2.0, kh 0.12) with its texts replaced.
void prepare(const vkstest::TextEdits& edits) { chaintest::prepare_input(kSample / "CAL_FILE.DAT", edits); }
using chaintest::expect_every_program_stops_with;

}  // namespace

TEST(UnusableInput, EveryBatchProgramStopsOnItBeforeWritingAResult) {
  const struct {
    const char* what;
    vkstest::TextEdits edits;
    const char* message;
  } cases[] = {
      {"structural analysis factor 0",
       {{"kbbn0, 1 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 , 1 , 1 , 1.12 ", "kbbn0, 1 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 , 1 , 1 , 0 "}},
       "(ERROR)-完成時・永続状態の部分係数 γa 構造解析係数(0)が0.5～2.0の範囲にありません."},
      {"pile top below the seabed",
       {{"tjkn1, 2.3 , 0 , 2.5 , 2 ,", "tjkn1, 2.3 , 0 , 2.5 ,-3 ,"}},
       "(ERROR)-矢板天端高(-3.00m)が設計海底面高[永続状態](-2.00m)と等しいか低く設定されています."},
      {"given k' of 0 in river mode",
       {{kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 1 , 1 , 1 , 1 "},
        {"neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 1 , 0 ,", "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 0 , 0 ,"}},
       "(ERROR)-見かけの震度の計算方法が直接入力(0)で、見かけの震度(直接入力)が0.0以下になっています."},
      {"an incident angle of 100 degrees in the construction stage",
       {{kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 3 , 1 , 1 , 0 "},
        {"任意潮位\", 1 , 2 , 2 , 2 , 2 , 2 ,", "任意潮位\", 1 , 2 , 2 , 2 , 1 , 1 ,"},
        {"wlvl_,", "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 100 , 0 , 1 , 1 \r\nwlvl_,"}},
       "(ERROR)-潮位[H.W.L.]の入射角β(100度)が0～90度の範囲にありません."},
      {"a toe given to the transfer matrix below the calculation range",
       {{"swdat, 1 , 1 ,", "swdat, 1 , 2 ,"}, {",-2 ,-2 ,-20 ,-20 ,", ",-2 ,-2 ,-98 ,-20 ,"}},
       "(ERROR)-矢板の根入れ高(-98.00m)が最終土層の下限高(-20.00m)より低く設定されています."
       "土層と最終土層の下限高を矢板の根入れ高より深くまで入力してください."},
      {"a division pitch of 0.0001 m", {{"swdat, 1 , 1 ,", "swdat, 1 , 4 ,"}, {"cstm2, .1 ,", "cstm2, .0001 ,"}},
       "(ERROR)-杭部の分割ピッチ(0.0001m)が0.01mより小さく設定されています.0.01m以上を入力してください."},
      {"three moment depths of two", {{"kopmn, 2 ", "kopmn, 3 "}},
       "(ERROR)-完成時曲げモーメント算出位置の個数(3)に対し、完成時曲げモーメント算出位置 No.3の番号と深度の行がありません."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    prepare(c.edits);
    expect_every_program_stops_with(c.message);
  }
}

// Values no wall can have stop every batch program the same way, and the
// same sample made sound runs GRULEN and NEMRAT to an adopted pile. Before,
// each faulty sample ran to an adoption too, most with every check passed
// (H.W.L. below L.W.L. adopted IIIw -9.0 where the sample adopts IVw -9.5).
TEST(UnphysicalInput, EveryBatchProgramStopsOnItAndTheSoundSampleRunsToAnAdoption) {
  const std::string neire = "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , ";
  const std::string add_3 = "add_3, 0 , 0 , 0 , 0 , 0 , 0 , 0 , ";
  const struct {
    const char* what;
    vkstest::TextEdits faulty;
    const char* message;
    vkstest::TextEdits sound;
  } cases[] = {
      {"H.W.L. below L.W.L. (residual water level by the 2/3 rule)",
       {{"joken, 1.8 , 0 , 1 , 1.2 ,", "joken,-.6 , 0 , 1 ,-.4 ,"}},
       "(ERROR)-設計潮位のＨ．Ｗ．Ｌ．(-0.60m)が設計潮位のＬ．Ｗ．Ｌ．(0.00m)より低く設定されています.",
       {{"joken, 1.8 , 0 , 1 , 1.2 ,", "joken, .6 , 0 , 1 , .4 ,"}}},
      {"land slope of 100 degrees",
       {{"-20 ,-20 , 0 , 0 ,", "-20 ,-20 , 100 , 0 ,"}},
       "(ERROR)-陸側-直線形状の地表面傾斜角(100度)が-90度より大きく90度未満の範囲にありません.",
       {{"-20 ,-20 , 0 , 0 ,", "-20 ,-20 , 10 , 0 ,"}}},
      {"passive wall friction beyond the sand's friction angle",
       {{"add_1, 15 ,-15 ,", "add_1, 15 ,-40 ,"}},
       "(ERROR)-壁面摩擦角[永続状態・受働側](-40度)の大きさが海側土層 1 層目の内部摩擦角(30度)を超えています.",
       {{"add_1, 15 ,-15 ,", "add_1, 15 ,-30 ,"}}},
      {"negative land surcharge",
       {{" , 10.1 , 10 , 5 ,", " , 10.1 ,-10 , 5 ,"}},
       "(ERROR)-陸側-直線形状の上載荷重[永続状態](-10kN/m2)が0～500kN/m2の範囲にありません.",
       {{" , 10.1 , 10 , 5 ,", " , 10.1 , 0 , 5 ,"}}},
      {"apparent seismic rule 9",
       {{neire + "1 ,", neire + "9 ,"}},
       "(ERROR)-見かけの震度の計算方法(9)が0～3の範囲にありません.",
       {{neire + "1 ,", neire + "2 ,"}}},
      {"seismic coefficient of 0 decimals",
       {{add_3 + "2 ,", add_3 + "0 ,"}},
       "(ERROR)-震度の桁数(0)が2～3の範囲にありません.",
       {{add_3 + "2 ,", add_3 + "3 ,"}}},
      {"joint efficiency 2.0",
       {{"tugit, 1 , 1 , 1", "tugit, 2 , 2 , 2"}},
       "(ERROR)-矢板の継ぎ手効率[根入れ長計算時Ｉ](2)が0.3以上1.001未満の範囲にありません.",
       {{"tugit, 1 , 1 , 1", "tugit, .8 , .8 , .8"}}},
      {"water unit weight in tf/m3",
       {{" , 10.1 , 10 , 5 ,", " , 1.03 , 10 , 5 ,"}},
       "(ERROR)-水の単位体積重量(1.03kN/m3)が9.0～11.0kN/m3の範囲にありません."
       "0を入力すると水圧を考えずに計算するかを問い合わせます.",
       {{" , 10.1 , 10 , 5 ,", " , 9.8 , 10 , 5 ,"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      vkstest::ScratchDir dir;
      prepare(c.faulty);
      expect_every_program_stops_with(c.message);
    }
    vkstest::ScratchDir dir;
    prepare(c.sound);
    vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT"});
    EXPECT_TRUE(fs::exists("KEKKA2.DAT"));
  }
}

// The same inputs made sound run through the completed state: the toe given
// at the lower limit of the range, the pitch of 0.01 m the screen allows, the
// third depth listed.
TEST(UnusableInput, TheSameInputsMadeSoundRunToTheEnd) {
  const struct {
    const char* what;
    vkstest::TextEdits edits;
  } cases[] = {
      // The sample gives the toe at -20 m, the lower limit of its range.
      {"a toe given to the transfer matrix at the calculation range", {{"swdat, 1 , 1 ,", "swdat, 1 , 2 ,"}}},
      {"a division pitch of 0.01 m", {{"swdat, 1 , 1 ,", "swdat, 1 , 4 ,"}, {"cstm2, .1 ,", "cstm2, .01 ,"}}},
      {"three moment depths of three", {{"kopmn, 2 ", "kopmn, 3 "}, {"kopmd, 1 ,", "kopmd, 2 , 10 \r\nkopmd, 1 ,"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    prepare(c.edits);
    vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT", "DASKEV", "STIBOR"});
    EXPECT_TRUE(fs::exists("JD999MTM.PDT"));
  }
}

// The toe the embedment calculator works out must stand in the ground
// described. With the soil and the calculation range ending at -8.5 m the
// sample's pile needs a toe near -9.5 m (Chang's method takes the last
// layer as endless): before, it was adopted with every check passed. With
// the range down to -10 m the same wall runs through the report.
TEST(UnusableInput, AToeWorkedOutBelowTheDescribedGroundIsRefused) {
  {
    vkstest::ScratchDir dir;
    prepare({{",-2 ,-2 ,-20 ,-20 ,", ",-2 ,-2 ,-8.5 ,-8.5 ,"}});
    ASSERT_EQ(vkstest::run_capture(kProgramDir / "GRULEN").exit_code, 0);
    const auto r = vkstest::run_capture(kProgramDir / "NEMRAT");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(std::regex_match(r.err, std::regex("error: \\(ERROR\\)-計算した矢板下端高\\(-9\\.\\d{3}m\\)が"
                                                   "最終土層の下限高\\(-8\\.50m\\)より低くなっています\\."
                                                   "土層と最終土層の下限高を矢板下端高より深くまで入力してください\\.\n")))
        << r.err;
    for (const char* result : {"KEKKA1.DAT", "KEKKA2.DAT", "NEIRE_CM.PRN"}) EXPECT_FALSE(fs::exists(result)) << result;
  }
  vkstest::ScratchDir dir;
  prepare({{",-2 ,-2 ,-20 ,-20 ,", ",-2 ,-2 ,-10 ,-10 ,"}});
  vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT", "DASKEV", "STIBOR"});
  // "完成時","name", toe, length: the toe adopted lies within the range.
  const std::string kekka2 = platform::cp932_to_utf8(vkstest::read_bytes("KEKKA2.DAT"));
  const double toe = std::stod(kekka2.substr(kekka2.rfind("\",") + 2));
  EXPECT_LT(toe, -8.5);
  EXPECT_GE(toe, -10.0);
}

// The embedment calculator takes a joint efficiency within 0.001 of 1.0 as
// the whole section: an older or hand-edited file holding 1.0005 runs, and
// adopts the pile the sample adopts with 1.0, with the same results to the
// byte; 1.001 is a reduced section the input check refuses as beyond the
// whole one.
TEST(UnusableInput, AJointEfficiencyWithinTheCalculatorsToleranceOfOneRunsAsTheWholeSection) {
  auto results = [](const vkstest::TextEdits& edits) {
    vkstest::ScratchDir dir;
    prepare(edits);
    vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT"});
    std::string all;
    for (const char* file : {"KEKKA2.DAT", "KEKKA1.DAT", "NEIRE_CM.PRN", "NEIRE.PRN"})
      all += platform::cp932_to_utf8(vkstest::read_bytes(file));
    return all;
  };
  const std::string whole = results({});
  EXPECT_EQ(whole.rfind("\"完成時\",", 0), 0u) << whole.substr(0, 80);  // a pile adopted
  EXPECT_EQ(results({{"tugit, 1 , 1 , 1", "tugit, 1.0005 , 1.0005 , 1.0005"}}), whole);
  vkstest::ScratchDir dir;
  prepare({{"tugit, 1 , 1 , 1", "tugit, 1 , 1 , 1.001"}});
  expect_every_program_stops_with("(ERROR)-矢板の継ぎ手効率[矢板断面計算時Ｚ](1.001)が0.3以上1.001未満の範囲にありません.");
}
