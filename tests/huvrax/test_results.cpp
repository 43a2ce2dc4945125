// The blocks of "WAV_DATA.PRN" and of the construction-stage "GAIRYOK.DAT",
// byte for byte, for the published Goda case (crest 5.0, factor 1.0,
// seabed -10.0). The piece values are worked by hand from its rows:
//   row 5.0 .. 2.0 (27.484 .. 43.651, above the still water level 2.0):
//     top triangle, apex (0, 2.0): centroid (27.484 / 3, 12 / 3) =
//     (9.161, 4.0), arm 14, force 0.5 x 27.484 x 3 = 41.226, moment 577.164;
//     bottom triangle, apex (27.484, 5.0): centroid (71.135 / 3, 3.0) =
//     (23.712, 3.0), arm 13, force 65.4765 -> 65.476, moment 851.188
//   row 2.0 .. -8.0 (43.651 .. 31.909, at and below it):
//     top triangle, apex (31.909, -8.0): centroid (75.56 / 3, -4 / 3) =
//     (25.187, -1.333), arm 8.667, force 218.255, moment 1891.616;
//     bottom triangle, apex (0, 2.0): centroid (31.909 / 3, -14 / 3) =
//     (10.636, -4.667), arm 5.333, force 159.545, moment 850.853
//   totals 484.502 and 4170.821, action height 8.60840 -> 8.608.
#include <gtest/gtest.h>

#include <cmath>

#include "englib/frame.h"
#include "huvrax/results.h"
#include "huvrax_test_util.h"
#include "test_support.h"

using namespace huvraxtest;

namespace {

const char* const kGodaWavData =
    "#  層分割数,水平力数,天端位置NO,海底面位置NO\n"
    "4,4,1,3,1\n"
    "#  共通項目\n"
    "5.400000,3.000000,2.000000,12.000000,10.000000\n"
    "10.000000,0.000000,80.000000,10.100000,1.000000,0\n"
    "#  H.W.L.  常  時  特性値\n"
    "#  合田式\n"
    "14.000000,8.100000,43.651000,29.544000,31.909000\n"
    "0.772000,0.028000,3.704000,0.028000,0,0.731000\n"
    "#  各層毎の波圧強度  層数+1\n"
    "-1,10.100000,5.100000,0.000000,27.484000,0.000000,27.484000\n"
    "1,5.000000,3.000000,27.484000,43.651000,27.484000,43.651000\n"
    "0,2.000000,10.000000,43.651000,31.909000,43.651000,31.909000\n"
    "-1,-8.000000,2.000000,31.909000,29.544000,31.909000,29.544000\n"
    "0,-10.000000,0.000000,29.544000,29.544000,29.544000,29.544000\n"
    "#  個々の水平力・モーメント\n"
    "0,9.161000,4.000000,14.000000\n"
    "27.484000,27.484000,3.000000,41.226000,577.164000\n"
    "0,23.712000,3.000000,13.000000\n"
    "43.651000,43.651000,3.000000,65.476000,851.188000\n"
    "0,25.187000,-1.333000,8.667000\n"
    "43.651000,43.651000,10.000000,218.255000,1891.616000\n"
    "0,10.636000,-4.667000,5.333000\n"
    "31.909000,31.909000,10.000000,159.545000,850.853000\n"
    "#  静水圧\n"
    "0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n"
    "#  合力・合力の作用位置\n"
    "484.502000,4170.821000,8.608000,484.502000,4170.821000\n";

// A land side of one sandy layer from 3.0 (phi 30 degrees, kh = 1500 N with
// N 8) and its closing row at the seabed -10.0.
huvrax::WaveLayerTable one_layer() {
  huvrax::WaveLayerTable t;
  t.count = 2;
  auto& r = t.rows[0];
  r.level = 3.0;
  r.thickness = 13.0;
  r.friction_angle = 30.0 * 3.141592653589793 / 180.0;
  r.kh_method = 2;
  r.kh_input = {8.0, 8.0};
  r.kh_raw = {12000.0, 12000.0};
  r.kh_factor = {1.0, 1.0};
  r.kh_design = {12000.0, 12000.0};
  r.kh_reduced = {12000.0, 12000.0};
  t.rows[1].level = -10.0;
  return t;
}

const char* const kLayerLines =
    "3.000000,13.000000,0,0.523599,2\n"
    "8.000000,0,12000.000000,1.000000,12000.000000,12000.000000,0.000000,0.000000,0.000000\n"
    "-10.000000,0.000000,0,0.000000,0\n"
    "0.000000,0,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n";

const char* const kPieceLines =
    "14.000000,41.226000\n13.000000,65.476000\n8.667000,218.255000\n5.333000,159.545000\n";

// h' (-8.0) lies above the seabed: the diagram closes with (h', seabed, 0, 0).
const char* const kDiagram =
    "3\n"
    "5.000000,2.000000,27.484000,43.651000\n"
    "2.000000,-8.000000,43.651000,31.909000\n"
    "-8.000000,-10.000000,0.000000,0.000000\n";

}  // namespace

TEST(WaveResults, WavDataBlockOfTheGodaCase) {
  const huvrax::WaveCase c = run_wave_case(goda_worked_input(), 5.0);
  EXPECT_EQ(huvrax::format_wav_data_block(c, kHwl, 0, 0), kGodaWavData);
}

TEST(WaveResults, GairyokBlockWithoutAndWithHydrostaticPressure) {
  englib::CalInput in = goda_worked_input();
  const huvrax::WaveLayerTable layers = one_layer();
  {
    const huvrax::WaveCase c = run_wave_case(in, 5.0);
    const std::string expected = std::string("#  H.W.L.  常  時(根入れ長・変位量)\n") + "1,2,4\n" +
                                 kLayerLines + kPieceLines + "484.502000,4170.821000,8.608000\n" +
                                 "-10.000000,0.000000\n" + kDiagram + "0\n0\n0\n";
    EXPECT_EQ(huvrax::format_gairyok_wave_block(in, c, layers, 1, kHwl, 0, 0), expected);
  }
  {
    // Hydrostatic triangle 2.0 .. -8.0: ph = 10 x 10.1 = 101.0, force
    // 0.5 x 101 x 10 = 505.0 at the arm -4.667 + 10 = 5.333, moment 2693.165;
    // totals 989.502 and 6863.986, action height 6.93681 -> 6.937.
    in.wavt.still_water_pressure = 1;
    const huvrax::WaveCase c = run_wave_case(in, 5.0);
    const std::string expected = std::string("#  H.W.L.  常  時(根入れ長・変位量)\n") + "1,2,4\n" +
                                 kLayerLines + kPieceLines + "989.502000,6863.986000,6.937000\n" +
                                 "-10.000000,0.000000\n" + "5.333000,505.000000\n" + kDiagram +
                                 "0\n" + "1\n2.000000,-8.000000,0.000000,101.000000\n" + "0\n";
    EXPECT_EQ(huvrax::format_gairyok_wave_block(in, c, layers, 1, kHwl, 0, 0), expected);
  }
}

TEST(WaveResults, DiagramEndsAtHPrimeWhenItIsTheSeabed) {
  englib::CalInput in = goda_worked_input();
  in.tjkn1.construction_seabed = -8.0;
  const huvrax::WaveCase c = run_wave_case(in, 5.0);
  const std::string block = huvrax::format_gairyok_wave_block(in, c, one_layer(), 1, kHwl, 0, 0);
  EXPECT_NE(block.find("\n2\n5.000000,2.000000,27.484000,43.651000\n"
                       "2.000000,-8.000000,43.651000,31.909000\n0\n"),
            std::string::npos)
      << block;
}

TEST(WaveResults, CaseTitlesOfTheTwoFiles) {
  englib::CalInput in = goda_worked_input();
  const huvrax::WaveCase c = run_wave_case(in, 5.0);
  const std::string wav = huvrax::format_wav_data_block(c, 3, 1, 1);
  EXPECT_NE(wav.find("\n#  任意潮位面  地震時  設計用値\n#  合田式\n"), std::string::npos);
  const std::string gai = huvrax::format_gairyok_wave_block(in, c, one_layer(), 1, 3, 1, 1);
  EXPECT_EQ(gai.substr(0, gai.find('\n') + 1), "#  任意潮位  地震時(応力計算)\n");
  const std::string hhwl = huvrax::format_gairyok_wave_block(in, c, one_layer(), 1, 0, 0, 1);
  EXPECT_EQ(hhwl.substr(0, hhwl.find('\n') + 1), "#  H.H.W.L.  常  時(応力計算)\n");
  EXPECT_EQ(huvrax::gairyok_stage_line(0), "1\n");
  EXPECT_EQ(huvrax::gairyok_stage_line(7), "2\n");
}

TEST(WaveResults, KurodaGroupOfTheStandingCase) {
  const huvrax::WaveCase c = run_wave_case(kuroda_standing_input(), 5.0);
  const std::string wav = huvrax::format_wav_data_block(c, kHwl, 0, 0);
  EXPECT_NE(wav.find("#  黒田／広井「森平」式\n0,0,12.000000\n75.750000,53.675000,34.180000,1.333000\n"),
            std::string::npos)
      << wav;
}

TEST(WaveResults, AValueThatIsNotANumberIsNeverWritten) {
  huvrax::WaveCase c = run_wave_case(goda_worked_input(), 5.0);
  c.rows[2].fp_top = std::nan("");
  EXPECT_THROW(huvrax::format_wav_data_block(c, kHwl, 0, 0), englib::BatchExit);
}

TEST(WaveResults, ResultFileReportsWhatCannotBeWritten) {
  vkstest::ScratchDir dir;
  auto fail = +[] { throw englib::BatchExit{1}; };
  EXPECT_THROW(huvrax::ResultFile("no/such/folder/WAV_DATA.PRN", fail), englib::BatchExit);
  {
    huvrax::ResultFile file("WAV_DATA.PRN", fail);
    file.write("#  合田式\n");
    file.close();
  }
  EXPECT_EQ(vkstest::read_bytes("WAV_DATA.PRN"), "#  \x8d\x87\x93\x63\x8e\xae\n");
  // A write that cannot reach the disk is refused, not lost silently: here
  // the file's temporary twin cannot be made (a folder stands in its way).
  {
    huvrax::ResultFile file("GAIRYOK.DAT", fail);
    std::filesystem::create_directory("GAIRYOK.DAT.tmp~");
    EXPECT_THROW(file.write("1\n"), englib::BatchExit);
  }
  // What was written before stays whole.
  EXPECT_EQ(vkstest::read_bytes("GAIRYOK.DAT"), "");
}
