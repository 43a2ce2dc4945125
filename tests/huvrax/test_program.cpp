// HUVRAX as the front end starts it: in a folder with "CAL_FILE.DAT" and
// "PRG_SW.DAT", no arguments, no display. The blocks of the two result
// files follow the case loop: tide level, state, kind (kind fastest).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "test_support.h"

namespace {

const std::filesystem::path kHuvrax = std::filesystem::path(VKS_PROGRAM_DIR) / "HUVRAX";
const std::filesystem::path kFixture =
    std::filesystem::path(VKS_SOURCE_DIR) / "tests/huvrax/fixtures/construction_goda.dat";

const std::string kWavsw = "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 ";
const std::string kAllTides = "wavsw,\"ETC\", 1 , 2 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 ";
const std::string kSwdat = "swdat, 1 , 1 , 1 , 1 , 2 , 3 ,";

// Writes the fixture as "CAL_FILE.DAT" with some texts replaced, and the
// program switch.
void write_inputs(const std::vector<std::pair<std::string, std::string>>& changes = {},
                  const std::string& program_switch = "0") {
  std::string text = vkstest::read_bytes(kFixture);
  text = vkstest::edited(std::move(text), changes);
  vkstest::write_bytes("CAL_FILE.DAT", text);
  vkstest::write_bytes("PRG_SW.DAT", program_switch + "\n");
}

std::vector<std::string> lines_of(const std::string& file) {
  std::vector<std::string> lines;
  EXPECT_TRUE(platform::read_text_lines(file, lines)) << file;
  return lines;
}

// The case title lines of "WAV_DATA.PRN" (group 3, the tide level first).
std::vector<std::string> wav_case_titles() {
  std::vector<std::string> titles;
  for (const auto& l : lines_of("WAV_DATA.PRN")) {
    if (l.find("時  ") != std::string::npos) titles.push_back(l);
  }
  return titles;
}

// The heading lines of the "GAIRYOK.DAT" blocks.
std::vector<std::string> gairyok_headings() {
  std::vector<std::string> headings;
  for (const auto& l : lines_of("GAIRYOK.DAT")) {
    if (!l.empty() && l[0] == '#') headings.push_back(l);
  }
  return headings;
}

std::string first_line(const char* file) { return lines_of(file).at(0); }

}  // namespace

TEST(HuvraxProgram, OneTideLevelConstructionWording) {
  vkstest::ScratchDir dir;
  write_inputs();
  const auto r = vkstest::run_capture(kHuvrax);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(wav_case_titles(),
            (std::vector<std::string>{"#  H.W.L.  常  時  特性値", "#  H.W.L.  常  時  設計用値"}));
  EXPECT_EQ(first_line("GAIRYOK.DAT"), "1");
  EXPECT_EQ(gairyok_headings(), (std::vector<std::string>{"#  H.W.L.  常  時(根入れ長・変位量)",
                                                          "#  H.W.L.  常  時(応力計算)"}));
  // Group 1 of the first block: the crest 2.5 (pile top) splits the top row
  // 7.2 .. 1.8, so the pressure starts at row 1.
  const auto wav = lines_of("WAV_DATA.PRN");
  ASSERT_GE(wav.size(), 2u);
  EXPECT_EQ(wav[0], "#  層分割数,水平力数,天端位置NO,海底面位置NO");
  EXPECT_EQ(wav[1].substr(0, 2), "3,");
  EXPECT_EQ(wav[1].substr(wav[1].size() - 6), ",1,3,1");
}

TEST(HuvraxProgram, FourTideLevelsBothStatesWithSwitchOne) {
  vkstest::ScratchDir dir;
  write_inputs({{kWavsw, kAllTides}}, "1");
  const auto r = vkstest::run_capture(kHuvrax);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  std::vector<std::string> expected_wav, expected_gairyok;
  const char* tides_wav[] = {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位面"};
  const char* tides_gairyok[] = {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"};
  for (int t = 0; t < 4; ++t) {
    for (const char* state : {"常  時", "地震時"}) {
      for (const char* kind : {"特性値", "設計用値"}) {
        expected_wav.push_back(std::string("#  ") + tides_wav[t] + "  " + state + "  " + kind);
      }
      for (const char* kind : {"(根入れ長・変位量)", "(応力計算)"}) {
        expected_gairyok.push_back(std::string("#  ") + tides_gairyok[t] + "  " + state + kind);
      }
    }
  }
  EXPECT_EQ(wav_case_titles(), expected_wav);
  EXPECT_EQ(first_line("GAIRYOK.DAT"), "2");
  EXPECT_EQ(gairyok_headings(), expected_gairyok);
}

TEST(HuvraxProgram, SwitchOneWithTheVariableSituationOnly) {
  vkstest::ScratchDir dir;
  write_inputs({{kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 , 2 ,"}}, "1");
  const auto r = vkstest::run_capture(kHuvrax);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(wav_case_titles(),
            (std::vector<std::string>{"#  H.W.L.  地震時  特性値", "#  H.W.L.  地震時  設計用値"}));
  EXPECT_EQ(first_line("GAIRYOK.DAT"), "2");
}

TEST(HuvraxProgram, HiroiKurodaWithHydrostaticPressure) {
  vkstest::ScratchDir dir;
  write_inputs({{kWavsw, "wavsw,\"ETC\", 2 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 "},
                {"wav_t, 0", "wav_t, 1"}});
  const auto r = vkstest::run_capture(kHuvrax);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
  const auto wav = lines_of("WAV_DATA.PRN");
  int kuroda = 0;
  for (const auto& l : wav) kuroda += l == "#  黒田／広井「森平」式";
  EXPECT_EQ(kuroda, 2);
  // Item 10 of each block: the hydrostatic diagram from H.W.L. 1.8 to h' -5.
  const auto gai = lines_of("GAIRYOK.DAT");
  int hydrostatic = 0;
  for (const auto& l : gai) hydrostatic += l.rfind("1.800000,-5.000000,0.000000,", 0) == 0;
  EXPECT_EQ(hydrostatic, 2);
}

TEST(HuvraxProgram, WaterUnitWeightZeroAsksInEveryCase) {
  vkstest::ScratchDir dir;
  write_inputs({{" 10.1 ,", " 0 ,"}});
  const std::string question =
      "waring: 水の単位体積重量に0.0が設定されています．\n\n計算を続行した場合、波圧などが計算できません．"
      "\n\nこのまま続行しますか？\n";
  const auto no = vkstest::run_capture(kHuvrax);
  EXPECT_EQ(no.exit_code, 1);
  EXPECT_EQ(no.err, question);
  const auto yes = vkstest::run_capture(kHuvrax, {}, {"VKS_HEADLESS_ANSWERS=yes,yes"});
  EXPECT_EQ(yes.exit_code, 0);
  EXPECT_EQ(yes.err, question + question);
}

TEST(HuvraxProgram, FilesThatCannotBeHadAreReported) {
  struct Case {
    void (*spoil)();
    const char* message;
  };
  const Case cases[] = {
      {[] { std::filesystem::remove("PRG_SW.DAT"); },
       "(ERROR)-システムSWファイル(prg_sw.dat)がオープンできません."},
      {[] { std::filesystem::remove("CAL_FILE.DAT"); },
       "(ERROR)-計算データファイル(CAL_FILE.DAT)がオープンできません."},
      {[] { std::filesystem::create_directory("WAV_DATA.PRN"); },
       "(ERROR)-波圧計算結果ファイル(WAV_DATA.PRN)がオープンできません."},
      {[] { std::filesystem::create_directory("GAIRYOK.DAT"); },
       "(ERROR)-外力計算結果ファイル(GAIRYOK.DAT)がオープンできません."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    vkstest::ScratchDir dir;
    write_inputs();
    k.spoil();
    const auto r = vkstest::run_capture(kHuvrax);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, std::string("error: ") + k.message + "\n");
  }
}

// A run that stops in a later case leaves the results of an earlier run
// byte for byte and none of its own. Before, the blocks of the finished
// cases replaced the earlier files.
TEST(HuvraxProgram, AnErrorInALaterCaseLeavesTheEarlierResultsAsTheyWere) {
  vkstest::ScratchDir dir;
  write_inputs({{kWavsw, "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 1 , 1 , 2 , 2 "}});
  const auto sound = vkstest::run_capture(kHuvrax);
  ASSERT_EQ(sound.exit_code, 0) << sound.err;
  EXPECT_EQ(wav_case_titles().size(), 4u);
  EXPECT_EQ(gairyok_headings().size(), 4u);

  // Water of no weight: the question comes again in every case; the
  // engineer goes on at H.W.L. and stops at L.W.L.
  write_inputs({{kWavsw, "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 1 , 1 , 2 , 2 "},
                {"joken, 1.8 , 0 , 1 , 1.2 , 3 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 ,",
                 "joken, 1.8 , 0 , 1 , 1.2 , 3 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 0 ,"}});
  const auto earlier = vkstest::folder_files();
  const auto r = vkstest::run_capture(kHuvrax, {}, {"VKS_HEADLESS_ANSWERS=yes"});
  EXPECT_EQ(r.exit_code, 1);
  const std::string question =
      "waring: 水の単位体積重量に0.0が設定されています．\n\n計算を続行した場合、波圧などが計算できません．\n\n"
      "このまま続行しますか？\n";
  EXPECT_EQ(r.err, question + question);
  EXPECT_EQ(vkstest::folder_files(), earlier);
}

// A construction stage that examines no tide level has no case: refused
// before a result file is written, instead of a "GAIRYOK.DAT" of one line.
// A flag other than 1 or 2 is refused where the input is read.
TEST(HuvraxProgram, InputWithoutACaseOrWithAnUnknownTideFlagIsRefused) {
  struct Case {
    const char* wavsw;
    const char* message;
  };
  const Case cases[] = {
      {"wavsw,\"ETC\", 1 , 2 , 2 , 2 , 2 , 1 , 2 , 1 , 2 , 1 ", "(ERROR)-どこか１潮位Levelは、「検討する」を指定してください."},
      {"wavsw,\"ETC\", 1 , 2 , 2 , 2 , 0 , 1 , 2 , 2 , 2 , 2 ", "(ERROR)-検討レベル[Ｈ．Ｗ．Ｌ．・検討](0)が1～2の範囲にありません."},
      {"wavsw,\"ETC\", 1 , 2 , 1 , 1 , 1 , 1 , 1 , 1 , 3 , 1 ", "(ERROR)-検討レベル[任意潮位・検討](3)が1～2の範囲にありません."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wavsw);
    vkstest::ScratchDir dir;
    write_inputs({{kWavsw, c.wavsw}});
    const auto r = vkstest::run_capture(kHuvrax);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, std::string("error: ") + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists("GAIRYOK.DAT"));
    EXPECT_FALSE(std::filesystem::exists("WAV_DATA.PRN"));
  }
}

// A depth or wave length that the formula divides by, 0 at a tide level
// (the mound at L.W.L. 0.0, ...): refused with the tide level named, not
// reported as a result that is not a number.
TEST(HuvraxProgram, DepthsTheFormulaDividesByNameTheirTideLevel) {
  const std::string lwl_only = "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 2 , 1 , 1 , 1 , 2 , 2 ";
  const std::string wlvl = "wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 ";
  const std::string ewl = "ewl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 ";
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> changes;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"Goda, mound top at L.W.L. 0.0",
       {{kWavsw, lwl_only}, {wlvl, "wlvl_, 1 , 0 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 "}},
       "(ERROR)-ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高(0.00m)が潮位[L.W.L.](0.00m)と等しいか高く設定されています."
       "構造物の前面に水がありません."},
      {"Goda, mound and ground above L.W.L.",
       {{kWavsw, lwl_only}, {wlvl, "wlvl_, 1 , .5 ,-5 , .5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 "}},
       "(ERROR)-ｈ：構造物前面における地盤高(0.50m)が潮位[L.W.L.](0.00m)と等しいか高く設定されています."
       "構造物の前面に水がありません."},
      {"Goda, no wave length at the arbitrary level",
       {{kWavsw, "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 2 , 1 , 2 , 1 , 1 , 1 "},
        {ewl, "ewl__, 1 , 2 , 3.6 , 2 , 8 , 0 , 0 , 0 , 1 , 1 "}},
       "(ERROR)-潮位[ETC]の波長L(0m)が0.0以下になっています."},
      {"Kuroda, standing wave with the depth at h, the ground at H.W.L.",
       {{kWavsw, "wavsw,\"ETC\", 2 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 "},
        {wlvl, "wlvl_, 1 ,-5 ,-5 , 1.8 , 2 , 0 ,-8 ,-8 ,-8 ,-8 "}},
       "(ERROR)-ｈ：構造物前面における地盤高(1.80m)が潮位[H.W.L.](1.80m)と等しいか高く設定されています."
       "構造物の前面に水がありません."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    write_inputs(c.changes);
    const auto r = vkstest::run_capture(kHuvrax);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, std::string("error: ") + c.message + "\n");
  }
}
