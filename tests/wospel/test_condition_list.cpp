// The design-condition list of the construction stage: the sections as the
// row forms give them, the work files, one page per section and the
// document that places them; and the switches that leave sections out.
#include <gtest/gtest.h>

#include <filesystem>

#include "daskev/report.h"
#include "wospel_test_util.h"

namespace {

using daskev::report_format;
using wospeltest::fresh_run;
using wospeltest::joined;
using wospeltest::text_of;

const char* const kTideRow = "    %8s                                         %+7.2lf m";
const char* const kValueRow = "    %8s                                         %7.2lf m";

englib::CalInput& two_levels_input(int program_switch) {
  auto& in = fresh_run(program_switch);
  in.wavsw.wave_formula = 1;
  in.wavsw.examine = {2, 1, 2, 1, 1};
  in.wavsw.tide_name = "ABCDEFGHIJ";
  in.joken.hwl = 1.8;
  in.tjkn1.arbitrary_tide_level = 0.5;
  in.tjkn1.construction_seabed = -5.0;
  in.joken.water_unit_weight = 10.1;
  auto& hwl = in.tide_wave[1];
  hwl.breaking = 1;
  hwl.significant_height = 2.0;
  hwl.max_height = 9.99;  // not used: Hmax = 1.8 H1/3 for waves not breaking
  hwl.length_input = 1;
  hwl.period = 8.0;
  hwl.wave_length = 60.0;
  hwl.incident_angle = 15.0;
  auto& ewl = in.tide_wave[3];
  ewl.breaking = 2;
  ewl.significant_height = 3.0;
  ewl.max_height = 5.0;
  ewl.length_input = 2;
  ewl.wave_length = 70.0;
  wospel::wave_top_level = 3.0;
  auto& d = wospel::design_summary;
  d.yield_stress = 295.0;
  d.allowable_head_displacement[0] = 10.0;
  d.allowable_head_displacement[1] = 15.0;
  d.allowable_seabed_displacement[0] = 5.0;
  d.allowable_seabed_displacement[1] = 7.5;
  return in;
}

TEST(WaveConditionList, SectionsPagesAndDocument) {
  vkstest::ScratchDir dir;
  auto& in = two_levels_input(1);
  in.swdat.mode = 1;
  in.swdat.embedment_method = 1;
  in.joken.pile_kind = 4;
  in.joken.steel_grade = 1;
  auto& d = wospel::design_summary;
  d.first_layer = 1;
  d.layers = {{1, 0, 0, 1111, 0},      // above the first working layer
              {1, 0, 0, 5000, 0},
              {8, 2.345, 1, 12000, 0},  // N from cohesion: three decimals
              {6, 0, 0, 40000, 2800},
              {1, 0, 0, 9999, 0}};      // the closing row is not listed

  wospel::write_wave_design_condition_document();

  const std::string sections = joined({
      "@-2 形状寸法", report_format("    上部工天端高                                     %+7.2lf m", 3.0),
      report_format("    前面設計地盤高                                   %+7.2lf m", -5.0), "",
      "@-3 設計潮位", report_format(kTideRow, "H.W.L.  ", 1.8), report_format(kTideRow, "ABCDEFGH", 0.5), "",
      "@-4 有義波高", report_format(kValueRow, "H.W.L.  ", 2.0), report_format(kValueRow, "ABCDEFGH", 3.0), "",
      "@-5 設計波高", report_format(kValueRow, "H.W.L.  ", 3.6), report_format(kValueRow, "ABCDEFGH", 5.0), "",
      "@-6 周期", report_format("    %8s                                         %7.2lf sec", "H.W.L.  ", 8.0), "",
      "@-7 波長", report_format(kValueRow, "H.W.L.  ", 60.0), report_format(kValueRow, "ABCDEFGH", 70.0), "",
      "@-8 入射角", report_format("    %8s                                         %7.2lf 度", "H.W.L.  ", 15.0),
      report_format("    %8s                                         %7.2lf 度", "ABCDEFGH", 0.0), "",
      "@-9 水の単位体積重量", report_format("                                                     %7.2lf kN/m$U3$Z", 10.1),
      "",
      "@-12 横方向地盤反力係数",
      report_format("%25s土層(%3d) ", "", 1) + report_format("              kh =%8.1lf kN/m$U3$Z", 5000.0),
      report_format("%25s土層(%3d) ", "", 2) + report_format("(N=%8.3lf) kh =%8.1lf kN/m$U3$Z", 2.345, 12000.0),
      report_format("%25s土層(%3d) ", "", 3) + report_format("(E0=%8.1lf) kh =%8.1lf kN/m$U3$Z", 2800.0, 40000.0),
      "",
      "@-13 降伏応力度（鋼管矢板[SKY400]）", report_format("%38s                %6.1lf N/mm$U2$Z", "", 295.0), "",
      "@-14 矢板天端許容変位量", report_format("%38s(永続状態)      %6.2lf cm", "", 10.0),
      report_format("%38s(変動状態)      %6.2lf cm", "", 15.0), "",
      "@-15 仮想地盤面許容変位量", report_format("%38s(永続状態)      %6.2lf cm", "", 5.0),
      report_format("%38s(変動状態)      %6.2lf cm", "", 7.5), ""});
  EXPECT_EQ(text_of("PFMTEMP.TMP"), sections);
  EXPECT_EQ(text_of("PFMCNT.TMP"), "3\n3\n3\n3\n2\n3\n3\n2\n4\n2\n3\n3\n");
  EXPECT_EQ(text_of("PFMTITLE.TMP"),
            "形状寸法\n設計潮位\n有義波高\n設計波高\n周期\n波長\n入射角\n水の単位体積重量\n横方向地盤反力係数\n"
            "降伏応力度（鋼管矢板[SKY400]）\n矢板天端許容変位量\n仮想地盤面許容変位量\n");
  EXPECT_EQ(text_of("WSKLST0.PFM"),
            joined({"WSKLST0.PFM", "3", report_format("    上部工天端高                                     %+7.2lf m", 3.0),
                    report_format("    前面設計地盤高                                   %+7.2lf m", -5.0), ""}));
  EXPECT_EQ(text_of("WSKLST11.PFM"),
            joined({"WSKLST11.PFM", "3", report_format("%38s(永続状態)      %6.2lf cm", "", 5.0),
                    report_format("%38s(変動状態)      %6.2lf cm", "", 7.5), ""}));
  EXPECT_FALSE(std::filesystem::exists("WSKLST12.PFM"));
  EXPECT_EQ(text_of("JW000JKN.PDT"),
            joined({"設計条件", "  26  12  17   4  30   0        岸壁A", "$N0 -----[施工時]-----", "$0  1行.PFM",
                    "$M0 設計条件", "$0  1行.PFM", "$M1 形状寸法", "$0  WSKLST0.PFM", "$M1 設計潮位",
                    "$0  WSKLST1.PFM", "$M1 有義波高", "$0  WSKLST2.PFM", "$M1 設計波高", "$0  WSKLST3.PFM",
                    "$M1 周期", "$0  WSKLST4.PFM", "$M1 波長", "$0  WSKLST5.PFM", "$M1 入射角", "$0  WSKLST6.PFM",
                    "$M1 水の単位体積重量", "$0  WSKLST7.PFM", "$M1 横方向地盤反力係数", "$0  WSKLST8.PFM",
                    "$M1 降伏応力度（鋼管矢板[SKY400]）", "$0  WSKLST9.PFM", "$M1 矢板天端許容変位量",
                    "$0  WSKLST10.PFM", "$M1 仮想地盤面許容変位量", "$0  WSKLST11.PFM",
                    "$1                  W_JOKENZ.PZK"}));
}

TEST(WaveConditionList, ConstructionWordingConcretePileAndNoPeriod) {
  vkstest::ScratchDir dir;
  auto& in = two_levels_input(0);
  in.tide_wave[1].length_input = 2;  // no level computes its wave length: no period section
  in.joken.pile_kind = 5;            // concrete: no yield stress even when checked
  in.swdat.deciding_checks = 1111;
  in.swdat.embedment_method = 3;
  in.wavsw.tide_name = "ABCDEFG鋼";  // the eighth byte starts a double-byte character
  wospel::design_summary.n_given = 1;
  wospel::design_summary.n_for_kc = 12.5;
  wospel::design_summary.ground_constant = 3456.7;

  wospel::write_wave_design_condition_document();
  const std::string temp = text_of("PFMTEMP.TMP");
  EXPECT_EQ(temp.find("@-6"), std::string::npos);
  EXPECT_EQ(temp.find("@-13"), std::string::npos);
  // The name is cut before the character that does not fit, then padded.
  EXPECT_NE(temp.find(report_format(kTideRow, "ABCDEFG ", 0.5)), std::string::npos) << temp;
  EXPECT_NE(temp.find("@-12 横抵抗定数\n" + report_format("%38s(N=%5.1lf) kc =%8.1lf kN/m$U2.5$Z", "", 12.5, 3456.7) +
                      "\n\n"),
            std::string::npos);
  EXPECT_NE(temp.find("    矢板天端高                                       "), std::string::npos);
  // One row and no closing empty line under the construction wording.
  // Ten sections without @-6 and @-13: the displacements are pages 8 and 9.
  EXPECT_EQ(text_of("WSKLST8.PFM"),
            joined({"WSKLST8.PFM", "1", report_format("%38s                %6.2lf cm", "", 10.0)}));
  EXPECT_EQ(text_of("WSKLST9.PFM"),
            joined({"WSKLST9.PFM", "1", report_format("%38s                %6.2lf cm", "", 5.0)}));
  EXPECT_FALSE(std::filesystem::exists("WSKLST10.PFM"));
  const std::string doc = text_of("JW000JKN.PDT");
  EXPECT_EQ(doc.substr(0, doc.find('\n')), "施工時         :設計条件");
}

TEST(WaveConditionList, CheckSwitchesZeroLeaveTheLastSectionsOut) {
  vkstest::ScratchDir dir;
  auto& in = two_levels_input(1);
  in.swdat.deciding_checks = 0;
  in.swdat.embedment_method = 5;
  in.swdat.situations = 2;
  wospel::design_summary.ground_constant = 800.0;
  wospel::write_wave_design_condition_document();
  EXPECT_EQ(text_of("PFMTITLE.TMP"),
            "形状寸法\n設計潮位\n有義波高\n設計波高\n周期\n波長\n入射角\n水の単位体積重量\n横抵抗定数\n");
  EXPECT_EQ(text_of("WSKLST8.PFM"),
            joined({"WSKLST8.PFM", "2", report_format("%38s          ks =%8.1lf kN/m$U3.5$Z", "", 800.0), ""}));
}

}  // namespace
