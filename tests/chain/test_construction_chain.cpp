// HUVRAX then NEMRAT, as the front end runs the construction stage: NEMRAT
// must find every block HUVRAX wrote for the examined tide levels and the
// states the program switch allows, whatever the wave formula.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kCalInput = fs::path(VKS_SOURCE_DIR) / "tests/huvrax/fixtures/construction_goda.dat";

const std::string kWavsw = "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 ";

struct ChainCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> changes;
  const char* program_switch;
};

// The Hiroi/Kuroda form of the fixture: a standing wave at H.W.L.
const std::vector<std::pair<std::string, std::string>> kKuroda = {
    {kWavsw, "wavsw,\"ETC\", 2 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 "},
    {"wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 ", "wlvl_, 1 ,-8 ,-8 ,-10 , 2 , 0 ,-12 ,-12 ,-12 ,-12 "},
    {"hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 ", "hwl__, 1 , 3 , 5 , 2 , 8 , 80 , 0 , 0 , 1 , 1 "},
    {"tjkn1, 2.3 , 1 , 3 , 2.5 , 0 , 0 , 0 , 0 , 0 ,-5 , 0 , 0 , 0 ",
     "tjkn1, 2.3 , 1 , 3 , 2.5 , 0 , 0 , 0 , 0 , 0 ,-10 , 0 , 0 , 0 "},
};

void write_inputs(const ChainCase& c) {
  std::string text = vkstest::read_bytes(kCalInput);
  text = vkstest::edited(std::move(text), c.changes);
  vkstest::write_bytes("CAL_FILE.DAT", text);
  vkstest::write_bytes("PRG_SW.DAT", std::string(c.program_switch) + "\n");
  vkstest::copy_program_tables(kProgramDir);
}

}  // namespace

TEST(HuvraxThenNemrat, EveryBlockIsReadForEachFormulaLevelAndState) {
  const std::vector<ChainCase> cases = {
      {"Goda, one tide level", {}, "0"},
      {"Goda, all four tide levels", {{kWavsw, "wavsw,\"ETC\", 1 , 2 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 "}}, "0"},
      {"Goda, both states under switch 1", {}, "1"},
      {"Hiroi/Kuroda, one tide level", kKuroda, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    write_inputs(c);
    const auto wave = vkstest::run_capture(kProgramDir / "HUVRAX");
    ASSERT_EQ(wave.exit_code, 0) << wave.err;
    const auto embed = vkstest::run_capture(kProgramDir / "NEMRAT");
    EXPECT_EQ(embed.exit_code, 0) << embed.err;
    EXPECT_EQ(embed.err, "");
    for (const char* f : {"NEIRE.PRN", "NEIRE_CM.PRN", "NEIRE_TL.PRN", "CAL_NEI.DAT", "SJOKEN.DAT"})
      EXPECT_TRUE(fs::exists(f)) << f;
  }
}

// NEMRAT writes the construction stage's KEKKA files under program switch 0
// only. Whatever it writes, the construction stage's files of an earlier
// run must not survive as this run's results; the completed state's files
// belong to that stage's own run and stay.
TEST(HuvraxThenNemrat, NoKekkaFileOfAnEarlierRunSurvives) {
  for (const char* program_switch : {"0", "1"}) {
    SCOPED_TRACE(program_switch);
    vkstest::ScratchDir dir;
    write_inputs({"", {}, program_switch});
    for (const char* f : {"KEKKA1.DAT", "KEKKA2.DAT", "KEKKA3.DAT", "KEKKA4.DAT"}) vkstest::write_bytes(f, "earlier\n");
    ASSERT_EQ(vkstest::run_capture(kProgramDir / "HUVRAX").exit_code, 0);
    const auto embed = vkstest::run_capture(kProgramDir / "NEMRAT");
    ASSERT_EQ(embed.exit_code, 0) << embed.err;
    for (const char* f : {"KEKKA3.DAT", "KEKKA4.DAT"}) {
      if (std::string(program_switch) == "0") {
        EXPECT_NE(vkstest::read_bytes(f), "earlier\n") << f;
      } else {
        EXPECT_FALSE(fs::exists(f)) << f;
      }
    }
    EXPECT_EQ(vkstest::read_bytes("KEKKA1.DAT"), "earlier\n");
    EXPECT_EQ(vkstest::read_bytes("KEKKA2.DAT"), "earlier\n");
  }
}
