// GRULEN as the front end starts it: in a folder with "CAL_FILE.DAT", no
// arguments, no display; the exit code and the boxes are all it shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

const std::filesystem::path kGrulen = std::filesystem::path(VKS_PROGRAM_DIR) / "GRULEN";
const std::filesystem::path kFixture =
    std::filesystem::path(VKS_SOURCE_DIR) / "tests/grulen/fixtures/quay_clay.dat";

// Writes the fixture as "CAL_FILE.DAT" with one text replaced.
void write_input(const std::string& from = {}, const std::string& to = {}) {
  std::string text = vkstest::read_bytes(kFixture);
  if (!from.empty()) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  vkstest::write_bytes("CAL_FILE.DAT", text);
}

const std::string kSwdat = "swdat, 1 , 1 , 1 , 1 , 2 , 3 ,";
const std::string kWaterQuestion =
    "waring: 水の単位体積重量に0.0が設定されています．\n\n計算を続行した場合、残留水圧が作用しません．\n\n"
    "このまま続行しますか？\n";

}  // namespace

TEST(GrulenProgram, RunsTheCasesOfTheStudiedSituations) {
  vkstest::ScratchDir dir;
  for (const char* situations : {" 1 ,", " 2 ,", " 3 ,"}) {
    SCOPED_TRACE(situations);
    write_input(kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 ," + std::string(situations));
    const auto r = vkstest::run_capture(kGrulen);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
  }
}

// Said as message 17, with the layers that are out of order.
TEST(GrulenProgram, ReversedLandLevelsAreMessage17) {
  vkstest::ScratchDir dir;
  write_input("sdatu,-8 ,", "sdatu, 5 ,");
  const auto r = vkstest::run_capture(kGrulen);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err,
            "error: (ERROR)-陸側の土層の標高が逆転しています.陸側土層 3 層目の層上限の標高(5.00m)が 2 層目の"
            "層上限の標高(-2.00m)と等しいか高く設定されています.\n");
}

// A virtual seabed given above the ground of its situation (the design
// seabed -5 of the fixture, where the pressure tables begin) is refused
// naming the situation, the mode's word and both levels; one at the top is
// sound.
TEST(GrulenProgram, AGivenVirtualSeabedAboveTheLayersNamesItsSituation) {
  vkstest::ScratchDir dir;
  const std::string add1 = "add_1, 15 ,-15 , 15 ,-15 , 0 , 0 , 0";
  const struct {
    const char* what;
    std::string add1, err;
  } cases[] = {
      {"persistent", "add_1, 15 ,-15 , 15 ,-15 , 1 ,-4 ,-6",
       "error: 指定した仮想海底面位置[永続状態](-4.000m)が、最大の土層位置(-5.000m)よりも高くなっています．\n"},
      {"variable", "add_1, 15 ,-15 , 15 ,-15 , 1 ,-6 ,-4",
       "error: 指定した仮想海底面位置[変動状態](-4.000m)が、最大の土層位置(-5.000m)よりも高くなっています．\n"},
      {"at the top", "add_1, 15 ,-15 , 15 ,-15 , 1 ,-5 ,-5", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = vkstest::read_bytes(kFixture);
    text.replace(text.find(add1), add1.size(), c.add1);
    vkstest::write_bytes("CAL_FILE.DAT", text);
    const auto r = vkstest::run_capture(kGrulen);
    EXPECT_EQ(r.exit_code, c.err.empty() ? 0 : 1);
    EXPECT_EQ(r.err, c.err);
  }
}

TEST(GrulenProgram, WaterUnitWeightZeroAsksInBothPersistentCases) {
  vkstest::ScratchDir dir;
  write_input(" 10.1 ,", " 0 ,");
  const auto no = vkstest::run_capture(kGrulen);
  EXPECT_EQ(no.exit_code, 1);
  EXPECT_EQ(no.err, kWaterQuestion);

  const auto yes_then_no = vkstest::run_capture(kGrulen, {}, {"VKS_HEADLESS_ANSWERS=yes,no"});
  EXPECT_EQ(yes_then_no.exit_code, 1);
  EXPECT_EQ(yes_then_no.err, kWaterQuestion + kWaterQuestion);

  const auto yes = vkstest::run_capture(kGrulen, {}, {"VKS_HEADLESS_ANSWERS=yes,yes"});
  EXPECT_EQ(yes.exit_code, 0);
  EXPECT_EQ(yes.err, kWaterQuestion + kWaterQuestion);
}

TEST(GrulenProgram, FirstLandLevelAboveTheSuperstructureIsMessage24) {
  vkstest::ScratchDir dir;
  // The superstructure top below the first land layer with the layers
  // starting at 3, the pile top under it.
  write_input("tjkn1, 2.3 , 0 , 3 , 2.5 ,", "tjkn1, 2.3 , 0 , 2 , 2 ,");
  const auto r = vkstest::run_capture(kGrulen);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-陸側土層の開始位置が上部工天端位置より上になっています.\n");
}

TEST(GrulenProgram, MissingInputIsAnError) {
  vkstest::ScratchDir dir;
  const auto r = vkstest::run_capture(kGrulen);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-計算データファイル(CAL_FILE.DAT)がオープンできません.\n");
}
