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

// Waves no sea has, each refused with its own message before HUVRAX writes
// a case, and the same wave made sound running through NEMRAT. Before, the
// angles, the wave of no HD and the wave 2 m high on 0.6 m ran to an adopted
// pile; the missing record was said as a wave length of 0 and Goda's wave
// of no height as a result that is no number.
TEST(HuvraxThenNemrat, WavesNoSeaHasAreRefusedAndTheSameWavesMadeSoundRun) {
  const std::string goda = "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 ,";
  // The Hiroi/Kuroda form's record, after kKuroda.
  const std::string hiroi = "hwl__, 1 , 3 , 5 , 2 , 8 , 80 , 0 ,";
  auto with = [](std::vector<std::pair<std::string, std::string>> base, const std::string& from,
                 const std::string& to) {
    base.push_back({from, to});
    return base;
  };
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> refused;
    const char* message;
    std::vector<std::pair<std::string, std::string>> sound;
    bool before_any_file;  // refused with the input, before HUVRAX opens its files
  } cases[] = {
      {"incident angle 100", {{goda, "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 100 ,"}},
       "(ERROR)-潮位[H.W.L.]の入射角β(100度)が0～90度の範囲にありません.",
       {{goda, "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 90 ,"}}, true},
      {"incident angle -60 (Hiroi)", with(kKuroda, hiroi, "hwl__, 1 , 3 , 5 , 2 , 8 , 80 ,-60 ,"),
       "(ERROR)-潮位[H.W.L.]の入射角β(-60度)が0～90度の範囲にありません.",
       with(kKuroda, hiroi, "hwl__, 1 , 3 , 5 , 2 , 8 , 80 , 60 ,"), true},
      {"HD 0 (Hiroi)", with(kKuroda, hiroi, "hwl__, 1 , 3 , 0 , 2 , 8 , 80 , 0 ,"),
       "(ERROR)-潮位[H.W.L.]の波高HD(0m)が0.1mより小さく設定されています.0.1m以上を入力してください.", kKuroda, true},
      {"H1/3 2 m on a length of 0.6 m", {{goda, "hwl__, 1 , 2 , 3.6 , 2 , 8 , .6 , 0 ,"}},
       "(ERROR)-潮位[H.W.L.]の波高Hmax=1.8H1/3(有義波高H1/3 2m から 3.6m)が波長L(0.6m)の1/7を超えています."
       "波長の1/7より高い波はありません.",
       {}, true},
      {"Goda's H1/3 of 0", {{goda, "hwl__, 1 , 0 , 3.6 , 2 , 8 , 60 , 0 ,"}},
       "(ERROR)-潮位[H.W.L.]の有義波高H1/3(0m)が0.1mより小さく設定されています.0.1m以上を入力してください.", {}, true},
      // 1.8 x 0.002 = 0.0036, 0.00 to 2 decimals: before, HUVRAX stopped on
      // its Hmax of 0 once it had begun. 0.1 m is the calmest wave taken.
      {"Goda's H1/3 whose Hmax of 1.8 H1/3 rounds to 0", {{goda, "hwl__, 1 , .002 , 3.6 , 2 , 8 , 60 , 0 ,"}},
       "(ERROR)-潮位[H.W.L.]の有義波高H1/3(0.002m)が0.1mより小さく設定されています.0.1m以上を入力してください.",
       {{goda, "hwl__, 1 , .1 , 3.6 , 2 , 8 , 60 , 0 ,"}}, true},
      {"the record of H.W.L. missing", {{goda, "#" + goda}},
       "(ERROR)-潮位[H.W.L.]の波浪条件がありません(hwl__の行がありません).", {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      vkstest::ScratchDir dir;
      write_inputs({c.what, c.refused, "0"});
      const auto wave = vkstest::run_capture(kProgramDir / "HUVRAX");
      EXPECT_EQ(wave.exit_code, 1);
      EXPECT_EQ(wave.err, std::string("error: ") + c.message + "\n");
      if (c.before_any_file) {
        for (const char* f : {"WAV_DATA.PRN", "GAIRYOK.DAT"}) EXPECT_FALSE(fs::exists(f)) << f;
      }
    }
    vkstest::ScratchDir dir;
    write_inputs({c.what, c.sound, "0"});
    vkstest::run_programs_cleanly(kProgramDir, {"HUVRAX", "NEMRAT"});
    EXPECT_TRUE(fs::exists("KEKKA4.DAT"));
  }
}
