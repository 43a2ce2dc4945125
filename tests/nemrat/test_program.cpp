// NEMRAT as the front end starts it. The run goes as far as this build
// reaches and then stops with exit code 1, never claiming a result.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nemrat/driver.h"
#include "nemrat_test_util.h"

namespace {

const std::filesystem::path kNemrat = std::filesystem::path(VKS_PROGRAM_DIR) / "NEMRAT";

void sample_run_folder() {
  for (const char* f : {"CAL_FILE.DAT", "CAL_FILE.INF"})
    std::filesystem::copy_file(std::filesystem::path(VKS_SOURCE_DIR) / "samples" / f, f);
  nemrat_test::copy_shipped({"KOKENSW.DAT", "YAITA.D04"});
}

}  // namespace

TEST(NemratProgram, StopsWhereTheCalculationIsNotBuiltYet) {
  vkstest::ScratchDir dir;
  sample_run_folder();
  vkstest::write_bytes("GAIRYOK.DAT", "0\n");
  const auto r = vkstest::run_capture(kNemrat);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, std::string("error: ") + nemrat::kNotBuiltYet + "\n");
}

TEST(NemratProgram, MissingFilesEndTheRun) {
  vkstest::ScratchDir dir;
  auto r = vkstest::run_capture(kNemrat);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-KOKENSW.DATが検索できません.\n");

  sample_run_folder();
  r = vkstest::run_capture(kNemrat);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-外力計算結果ファイル(GAIRYOK.DAT)がオープンできません.\n");

  // The sample's wide U-type table is missing.
  vkstest::write_bytes("GAIRYOK.DAT", "0\n");
  std::filesystem::remove("YAITA.D04");
  r = vkstest::run_capture(kNemrat);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: 矢板データファイル(YAITA.D04)がオープンできません.\n");
}

TEST(CurveSwitch, DecimalsFromKokensw) {
  vkstest::ScratchDir dir;
  for (const auto& [text, decimals] : std::initializer_list<std::pair<const char*, int>>{
           {"$ remark\n$ another\n0\n", 3}, {"$ remark\n1\n", 4}, {"7\n", 4}}) {
    vkstest::write_bytes("KOKENSW.DAT", text);
    nemrat::read_curve_switch();
    EXPECT_EQ(nemrat::curve_decimals, decimals) << text;
  }
}
