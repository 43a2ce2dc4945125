// Wave-pressure documents of two small cases, written out by hand from the
// line forms, and the template blocks of the Hiroi/Kuroda formulas.
#include <gtest/gtest.h>

#include <filesystem>

#include "wospel_test_util.h"

namespace {

using wospeltest::fresh_run;
using wospeltest::joined;
using wospeltest::text_of;

// Two rows without pressure: the case writes no load figure.
void no_pressure_rows(double top, double bottom) {
  auto& c = wospel::wave_case;
  c.pressure_row_count = 1;
  c.rows[0] = {-1, top, top - bottom, 0, 0, 0, 0};
  c.rows[1] = {-1, bottom, 0, 0, 0, 0, 0};
  c.crest_row = 0;
  c.lower_row = 1;
  c.first_pressure_row = -1;
}

TEST(WavePressureDocument, GodaOlderInputWithReducedLambdaUnderConstructionWording) {
  vkstest::ScratchDir dir;
  auto& in = fresh_run(0);
  in.versi.version_number = 0;
  in.wavsw.wave_formula = 1;
  in.tide_wave[0].breaking = 2;
  in.tide_wave[0].length_input = 2;
  in.tide_wave[0].lambda1 = 0.9;
  in.tjkn1.construction_seabed = -8.0;
  in.etcjo.count = 1;  // other forces are not part of this wording
  in.etcjo.rows[0] = {"係船柱", 10.0, 3.0};
  auto& c = wospel::wave_case;
  c.formula = huvrax::kFormulaGoda;
  c.common = {6.0, 3.0, 2.0, 8.0, 7.0, 6.0, 15.0, 60.0, 10.1, 1.0, 1};
  c.goda = {10.0, 9.0, 50.0, 40.0, 30.0, 0.9, 0.1, 2.0, 0.1, 0, 0.8};
  no_pressure_rows(2.5, -8.0);

  wospel::write_wave_pressure_document(0, 0, 0, 0);
  EXPECT_FALSE(std::filesystem::exists("HMMNTZ00.PZK"));
  EXPECT_EQ(text_of("JW102HAT.PDT"),
            joined({"施工時-H.H.W.L.:波圧(特性値)",
                    "  26  12  17   4  30   0        岸壁A",
                    "$M0 <H.H.W.L.> の検討", "$0  1行.PFM",
                    "$M1 外力の算出(特性値)", "$0  1行.PFM",
                    "$M2 波圧の算定", "$0  1行.PFM",
                    "$M3 波  長", "$0  JW_HLL0.PFM", "00    60.00",
                    "$M3 設計波高", "$0  JW_HHDG1.PFM", "00    6.00",
                    "$M3 波圧強度",
                    "$0  JW_HGY2.PFM     JW_HGY2.PZK",
                    "00     8.00", "01    10.00", "02     7.00", "03     6.00", "04    10.10",
                    "05     6.00", "06    60.00", "07    15.00", "08     0.90",
                    "$0  JW_HGY3.PFM     JW_HGY3.PZK",
                    "00   15.00", "01    6.00", "02   9.000", "03    8.00", "04    60.00",
                    "05   0.900", "06   10.00", "07    6.00", "08   0.100", "09    7.00",
                    "10   0.800", "11   10.10", "12    50.000", "13    40.000", "14    30.000",
                    "15   0.100", "16   2.000", "99   0.90",
                    "$R  6",
                    "$M2 仮想海底面より上の水平力とそのモーメントの算定", "$0  1行.PFM",
                    "$M3 仮想海底面の計算", "",
                    "$0  KASOU3.PFM", "77  海底面", "76  海底面", "00    -8.00",
                    "$R  10",
                    "$M3 波圧の作用位置、合力の計算", "$0  1行.PFM",
                    "$0  SVALUE05.PFM", "00   1.00",
                    "$0  1行.PFM", "$0  MOMENT1.PFM", "$H  MOMENT1.PFM",
                    "$0  MOMENT3.PFM", "00     0.000", "01       0.000",
                    "$0  1行.PFM", "$H", "$F",
                    "$0  H0.PFM", "00     0.000", "01     0.000", "02   0.000"}));
}

TEST(WavePressureDocument, BreakingWaveWithWorksStillWaterAndOtherForcesInRiverMode) {
  vkstest::ScratchDir dir;
  auto& in = fresh_run(1);
  in.wavsw.wave_formula = 2;
  in.wavsw.dissipating_works = 1;
  in.wavsw.tide_name = "任意潮位";
  in.swdat.design_standard = 1;
  in.swdat.mode = 1;
  in.wavt.still_water_pressure = 1;
  in.wlvl.pressure_lower_limit = -5.0;
  in.tjkn1.construction_seabed = -6.0;
  in.tide_wave[3].length_input = 1;
  in.tide_wave[3].period = 8.0;
  in.etcjs.count = 1;
  in.etcjs.rows[0] = {"係船柱", 12.5, 3.0};
  auto& c = wospel::wave_case;
  c.formula = huvrax::kFormulaKuroda;
  c.common = {5.0, 4.0, 1.5, 7.5, 6.5, 5.5, 30.0, 60.0, 10.1, 1.2, 1};
  c.kuroda = {1, 0, 5.5, 45.45, 0, 0, 0};
  no_pressure_rows(1.5, -5.0);
  c.force_count = 1;
  c.forces[0] = {0, 20.0, 0.0, 2.0, 40.0, 48.0, 3.0, 72.0, 144.0};
  c.hydrostatic = {26.26, -2.833, 2.167, 65.65, 78.78, 6.5, 256.035, 12345.678};
  c.resultant = {72.0, 144.0, 328.035, 12489.678, 3.5};

  // Second examined level (m 1), variable state, design values: 2m + s + 1 = 4.
  wospel::write_wave_pressure_document(1, 3, 1, 1);
  EXPECT_EQ(text_of("JW412HAT.PDT"),
            joined({"任意潮位-変動状態:波圧(設計用値)",
                    "  26  12  17   4  30   0        岸壁A",
                    "$M1 外力の算出(設計用値)", "$0  1行.PFM",
                    "$M2 波圧の算定", "$0  1行.PFM",
                    "$M3 波  長", "$0  JW_HLL1.PFM", "00    60.00", "01    8.00", "02    5.50",
                    "$M3 設計波高", "$0  JW_HHDK0.PFM", "00  Ｈ$S1/3$Z＝    5.00",
                    "$M3 波圧強度",
                    "$0  JW_HSYKS.PFM    JW_HSYKS.PZK",
                    "00   10.10", "01    5.00", "02   30.00", "03  0≦β≦45ﾟの場合", "04  1.0",
                    "05  x cos 30.00", "06    45.450", "99    5.50", "98    4.00",
                    "$M2 静水圧の算定", "$0  STA_WP.PFM",
                    "00    10.100", "01     1.500", "02   + ", "03     5.000", "04    65.650",
                    "$R  6",
                    "$M2 仮想地盤面より上の水平力とそのモーメントの算定", "$0  1行.PFM",
                    "$M3 仮想地盤面の計算", "",
                    "$0  KASOU3.PFM", "77  地盤面", "76  河床面", "00    -6.00",
                    "$R  12",
                    "$M3 波圧の作用位置、合力の計算", "$0  1行.PFM",
                    "$0  SVALUE05.PFM", "00   1.20",
                    "$0  SVALUE06.PFM", "00    1", "01    40.000", "02    48.000",
                    "$0  1行.PFM", "$0  MOMENT1.PFM", "$H  MOMENT1.PFM",
                    "$0  MOMENT2.PFM", "00    1", "01  1/2x", "02    48.000x", "03   3.000",
                    "04    72.000", "05   2.000", "06     144.000",
                    "$0  MOMENT3.PFM", "00    72.000", "01     144.000",
                    "$0  1行.PFM", "$H", "$F",
                    "$R  11", "$0  ETCMDS.PFM", "99    3) 静水圧の作用位置、合力の計算",
                    "$0  SVALUE05.PFM", "00   1.20",
                    "$0  SVALUE06.PFM", "00  ──", "01    65.650", "02    78.780",
                    "$0  1行.PFM", "$0  MOMENT1.PFM",
                    "$0  MOMENT2.PFM", "00  ──", "01  1/2x", "02    78.780x", "03   6.500",
                    "04   256.035", "05   2.167", "06   12345.678",
                    "$0  1行.PFM",
                    "$R  9",
                    "$M3 全外力の作用位置、合力の計算", "$0  1行.PFM", "$0  GAI_MTM1.PFM",
                    "$0  GAI_MTM2.PFM", "00     1", "01  係船柱              ", "02    12.500",
                    "$0  GAI_MTM2.PFM", "00  ──", "01  静水圧", "02   256.035", "03  ───",
                    "04   12345.678",
                    "$0  GAI_MTM2.PFM", "00  ──", "01  波圧", "02    72.000", "03  ───",
                    "04     144.000",
                    "$0  GAI_MTM3.PFM", "00   328.035", "01   12489.678", "$0  1行.PFM",
                    "$0  H0.PFM", "00  12489.678", "01   328.035", "02   3.500"}));
}

// The lines of section 3 (design wave height) and section 4 (intensity)
// for one Hiroi/Kuroda case.
struct KurodaBlock {
  const char* what;
  int standard;   // swdat slot 1
  int breaking;   // breaking-wave flag of the case
  int works;      // wavsw: 1 present, 2 absent
  int oblique;    // angle flag
  std::vector<std::string> lines;
};

TEST(WavePressureDocument, KurodaTemplateBlocksByStandardBreakingWorksAndAngle) {
  const std::vector<KurodaBlock> cases = {
      {"standing wave, port", 1, 0, 2, 0,
       {"$M3 設計波高", "$0  JW_HHDK0.PFM", "00    Ｈ$SD$Z＝    5.00", "$M3 波圧強度",
        "$0  JW_HCYK.PFM     JW_HCYK.PZK", "00   10.10", "01   10.00", "02    5.00", "03    80.00",
        "04   0.250", "05    30.000", "06    20.000", "07    40.000", "08   20.00", "99    8.00", "98    3.00"}},
      {"standing wave, fishing port", 2, 0, 1, 0,
       {"$M3 設計波高", "$0  JW_HHDK0.PFM", "00    Ｈ$S $Z＝    5.00", "$M3 波圧強度",
        "$0  JW_HCYG.PFM     JW_HCYG.PZK", "00   10.10", "01   10.00", "02    5.00", "03    80.00",
        "04   0.250", "05    30.000", "06    20.000", "07    40.000", "99    8.00", "98    3.00"}},
      {"breaking wave without works, port", 1, 1, 2, 1,
       {"$M3 設計波高", "$0  JW_HHDK0.PFM", "00    Ｈ$SD$Z＝    5.00", "$M3 波圧強度", "$0  JW_HSYK.PFM",
        "00   10.10", "01    5.00", "02   20.00", "06    30.000", "99    8.00", "98    3.00"}},
      {"breaking wave without works, fishing port, below 45", 2, 1, 2, 0,
       {"$M3 設計波高", "$0  JW_HHDK0.PFM", "00    Ｈ$S $Z＝    5.00", "$M3 波圧強度", "$0  JW_HSYG.PFM",
        "00   10.10", "01    5.00", "02   20.00", "03  β＜45ﾟ", "04   1.5", "05  x cos$U2$Z 20.00",
        "06    30.000", "99    8.00", "98    3.00"}},
      {"breaking wave without works, fishing port, 45 and more", 2, 1, 2, 1,
       {"$M3 設計波高", "$0  JW_HHDK0.PFM", "00    Ｈ$S $Z＝    5.00", "$M3 波圧強度", "$0  JW_HSYG.PFM",
        "00   10.10", "01    5.00", "02   20.00", "03  β≧45ﾟ", "04  0.75", "05       $U $Z      ",
        "06    30.000", "99    8.00", "98    3.00"}},
      {"breaking wave with works, port, beyond 45", 1, 1, 1, 1,
       {"$M3 設計波高", "$0  JW_HHDK0.PFM", "00  Ｈ$S1/3$Z＝    5.00", "$M3 波圧強度",
        "$0  JW_HSYKS.PFM    JW_HSYKS.PZK", "00   10.10", "01    5.00", "02   20.00", "03  β＞45ﾟの場合",
        "04  0.7", "05             ", "06    30.000", "99    8.00", "98    3.00"}},
      {"breaking wave with works, fishing port", 2, 1, 1, 0,
       {"$M3 設計波高", "$0  JW_HHDK0.PFM", "00    Ｈ$S $Z＝    5.00", "$M3 波圧強度", "$0  JW_HSYGS.PFM",
        "00   10.10", "01    5.00", "02   20.00", "03  β＜45ﾟ", "04  1.0", "05  x cos 20.00", "06    30.000",
        "99    8.00", "98    3.00"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    vkstest::ScratchDir dir;
    auto& in = fresh_run(0);
    in.wavsw.wave_formula = 2;
    in.wavsw.dissipating_works = k.works;
    in.swdat.design_standard = k.standard;
    auto& c = wospel::wave_case;
    c.formula = huvrax::kFormulaKuroda;
    c.common = {5.0, 3.0, 2.0, 10.0, 10.0, 8.0, 20.0, 80.0, 10.1, 1.0, 1};
    c.kuroda = {k.breaking, k.oblique, 10.0, 30.0, 40.0, 20.0, 0.25};
    no_pressure_rows(2.0, -8.0);
    wospel::write_wave_pressure_document(0, 1, 0, 0);
    const std::string text = text_of("JW102HAT.PDT");
    const auto from = text.find("$M3 設計波高");
    const auto to = text.find("$R  6");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(text.substr(from, to - from), joined(k.lines));
  }
}

}  // namespace
