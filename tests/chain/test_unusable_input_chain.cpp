// An input no engineer means stops every batch program at its start with
// the same message, before any of them writes a result: before, the sample
// with gamma_a 0, with the pile top below the seabed or with a given k' of 0
// in river mode ran GRULEN and NEMRAT to an adopted pile with exit code 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSample = fs::path(VKS_SOURCE_DIR) / "samples";

// The sample (seabed -2.0, pile top +2.0, kh 0.12) with its texts replaced.
void prepare(const vkstest::TextEdits& edits) {
  const std::string text = platform::cp932_to_utf8(vkstest::read_bytes(kSample / "CAL_FILE.DAT"));
  vkstest::write_cp932("CAL_FILE.DAT", vkstest::edited(text, edits));
  fs::copy_file(kSample / "CAL_FILE.INF", "CAL_FILE.INF");
  vkstest::write_bytes("PRG_SW.DAT", "0\n");
  vkstest::copy_program_tables(kProgramDir);
}

}  // namespace

TEST(UnusableInput, EveryBatchProgramStopsOnItBeforeWritingAResult) {
  const struct {
    const char* what;
    vkstest::TextEdits edits;
    const char* message;
  } cases[] = {
      {"structural analysis factor 0",
       {{"kbbn0, 1 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 , 1 , 1 , 1.12 ", "kbbn0, 1 , 1 , 1 , 1 , 1.2 , 1 , 1 , 1 , 1 , 1 , 0 "}},
       "(ERROR)-完成時・永続状態の部分係数γa(構造解析係数)が0.0以下になっています."},
      {"pile top below the seabed",
       {{"tjkn1, 2.3 , 0 , 2.5 , 2 ,", "tjkn1, 2.3 , 0 , 2.5 ,-3 ,"}},
       "(ERROR)-矢板天端高(-3.00m)が設計海底面高[永続状態](-2.00m)と等しいか低く設定されています."},
      {"given k' of 0 in river mode",
       {{"swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 1 , 1 , 1 , 0 ",
         "swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 1 , 1 , 1 , 1 "},
        {"neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 1 , 0 ,", "neire, 1 , 10 , 0 , 0 , 1 , .12 , .15 , 1 , .8 , 0 , 0 ,"}},
       "(ERROR)-見かけの震度(直接入力)が0.0以下になっています."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    prepare(c.edits);
    for (const char* program : {"GRULEN", "NEMRAT", "HUVRAX", "DASKEV", "STIBOR", "WOSPEL"}) {
      SCOPED_TRACE(program);
      const auto r = vkstest::run_capture(kProgramDir / program);
      EXPECT_EQ(r.exit_code, 1);
      EXPECT_EQ(r.err, std::string("error: ") + c.message + "\n");
    }
    for (const char* result : {"GAIRYOK.DAT", "NEIRE.PRN", "KEKKA2.DAT", "OK_YAITA.DAT", "WAV_DATA.PRN"})
      EXPECT_FALSE(fs::exists(result)) << result;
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
       "(ERROR)-設計潮位のＨ．Ｗ．Ｌ．(-0.60m)がＬ．Ｗ．Ｌ．(0.00m)より低く設定されています.",
       {{"joken, 1.8 , 0 , 1 , 1.2 ,", "joken, .6 , 0 , 1 , .4 ,"}}},
      {"land slope of 100 degrees",
       {{"-20 ,-20 , 0 , 0 ,", "-20 ,-20 , 100 , 0 ,"}},
       "(ERROR)-陸側-直線形状の地表面傾斜角(100度)の大きさが90度以上です.",
       {{"-20 ,-20 , 0 , 0 ,", "-20 ,-20 , 10 , 0 ,"}}},
      {"passive wall friction beyond the sand's friction angle",
       {{"add_1, 15 ,-15 ,", "add_1, 15 ,-40 ,"}},
       "(ERROR)-壁面摩擦角[永続状態・受働側](-40度)の大きさが海側土層 1 層目の内部摩擦角(30度)を超えています.",
       {{"add_1, 15 ,-15 ,", "add_1, 15 ,-30 ,"}}},
      {"negative land surcharge",
       {{" , 10.1 , 10 , 5 ,", " , 10.1 ,-10 , 5 ,"}},
       "(ERROR)-陸側-直線形状の上載荷重[永続状態](-10kN/m2)が負の値です.",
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
       "(ERROR)-矢板の継ぎ手効率(根入れ長計算時Ｉ)(2)が1.0を超えています.",
       {{"tugit, 1 , 1 , 1", "tugit, .8 , .8 , .8"}}},
      {"water unit weight in tf/m3",
       {{" , 10.1 , 10 , 5 ,", " , 1.03 , 10 , 5 ,"}},
       "(ERROR)-水の単位体積重量(1.03kN/m3)が9.0～11.0kN/m3の範囲にありません.",
       {{" , 10.1 , 10 , 5 ,", " , 9.8 , 10 , 5 ,"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      vkstest::ScratchDir dir;
      prepare(c.faulty);
      for (const char* program : {"GRULEN", "NEMRAT", "HUVRAX", "DASKEV", "STIBOR", "WOSPEL"}) {
        SCOPED_TRACE(program);
        const auto r = vkstest::run_capture(kProgramDir / program);
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, std::string("error: ") + c.message + "\n");
      }
      for (const char* result : {"GAIRYOK.DAT", "NEIRE.PRN", "KEKKA2.DAT", "OK_YAITA.DAT", "WAV_DATA.PRN"})
        EXPECT_FALSE(fs::exists(result)) << result;
    }
    vkstest::ScratchDir dir;
    prepare(c.sound);
    vkstest::run_programs_cleanly(kProgramDir, {"GRULEN", "NEMRAT"});
    EXPECT_TRUE(fs::exists("KEKKA2.DAT"));
  }
}
