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
