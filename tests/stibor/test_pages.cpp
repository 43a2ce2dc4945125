// Page writers of the stability report on small hand-made result records;
// the expected lines follow from the page formats and the values set here.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "englib/calinput.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "platform/text.h"
#include "stibor/stibor.h"
#include "test_support.h"

namespace {

// Fresh input and result records for each test.
class StiborPage : public ::testing::Test {
 protected:
  void SetUp() override {
    englib::cal_input = englib::CalInput{};
    nemrat::stage = 0;
    nemrat::adopted_pile = {};
    nemrat::design_values = {};
    nemrat::corrosion = {};
    nemrat::tide_record = {};
    nemrat::chang_part = {};
    nemrat::gairyok_work = {};
    nemrat::joint_efficiency_flag = 0;
    nemrat::factored_case_flag = 0;
  }

  // Runs a page writer on a fresh page-data file and returns what it holds.
  template <typename Writer>
  std::string page(Writer write) {
    daskev::ReportFile f("PAGE.PDT");
    write(f);
    f.close();
    return vkstest::read_bytes("PAGE.PDT");
  }

  static std::string lines(const std::vector<std::string>& utf8) {
    std::string text;
    for (const auto& l : utf8) text += platform::utf8_to_cp932(l) + "\n";
    return text;
  }

  vkstest::ScratchDir dir_;
};

TEST(StiborReportName, StageStateSituationAndTideLevel) {
  const std::vector<std::tuple<int, int, int, int, const char*, const char*>> cases = {
      {0, 0, 0, 0, "CYN", "JD131CYN.PDT"}, {0, 1, 1, 0, "CYN", "JD230CYN.PDT"},
      {0, 0, 1, 0, "CYN", "JD130CYN.PDT"}, {1, 0, 0, 1, "MRX", "JW331MRX.PDT"},
      {1, 0, 1, 1, "KKN", "JW330KKN.PDT"}};
  for (const auto& [stage, s, p, t, ending, name] : cases)
    EXPECT_EQ(stibor::case_report_name(stage, s, p, t, ending), name) << name;
}

TEST_F(StiborPage, DepthMomentPageListsTheGivenDepthsOrNothing) {
  nemrat::MomentCurve area;
  EXPECT_EQ(page([&](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_depth_moment_page(f, area, 4), 4); }), "");

  area.count = 2;
  area.depth[0] = 1.5;
  area.depth[1] = 3.25;
  area.moment[0] = -12.3456;
  area.moment[1] = 40.0;
  EXPECT_EQ(page([&](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_depth_moment_page(f, area, 4), 5); }),
            lines({"$R  6", "$M3 任意位置の曲げモーメント[上部工天端位置からの深度]", "$0  1行.PFM",
                   "$0  OPT_MO.PFM", "00     1.500", "01     -12.346", "$0  OPT_MO.PFM", "00     3.250",
                   "01      40.000"}));
}

TEST_F(StiborPage, SectionCheckPageWithTheSeabedMudCaseOnly) {
  nemrat::corrosion.corrosion_case_count = 1;
  auto& d = nemrat::design_values;
  d.material_factors[0] = 0.95;
  d.yield_strength[0] = 390.0;
  d.design_strength[0] = 370.5;
  englib::cal_input.kbbn[0].structural_analysis = 1.0;
  nemrat::tide_record.results.negated_max_moment[0] = {-120.5, -999.0, -110.25};
  // Case 0 exactly at the design strength is still within it.
  nemrat::tide_record.results.stress_factored[0] = {370.5, 999.0, 380.0};
  nemrat::adopted_pile.section_modulus = {1520.0, 9999.0, 1300.0};

  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_section_check_page(f, 0, 3), 4); }),
            lines({"$R  28", "$M3 矢板断面の検討", "$0  Y_ORYK1.PFM", "99    3", "97  0.95", "96   390.0",
                   "03   370.5", "$0  ETCMDS.PFM", "99     腐食前の応力", "$0  Y_ORYK2.PFM", "98  1.00",
                   "00     120.500", "01        1520", "02    370.5", "03   370.5", "04   ≦ ", "05  OK",
                   "$0  ETCMDS.PFM", "99     腐食後の応力（海底泥層中）", "$0  Y_ORYK2.PFM", "98  1.00",
                   "00     110.250", "01        1300", "02    380.0", "03   370.5", "04   ＞ ", "05  OUT"}));

  // The stress is not a deciding check: no page, n unchanged.
  englib::cal_input.swdat.deciding_checks = 1101;
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_section_check_page(f, 0, 3), 3); }), "");
}

TEST_F(StiborPage, BetaPageOnlyWhenSomethingDiffersFromTheStressCase) {
  nemrat::corrosion.corrosion_case_count = -1;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_beta_page(f, 0, 0, 0); }),
            lines({"$M2 変位量・根入れ長の検討", "$0  1行.PFM"}));

  nemrat::design_values.young_modulus = 200.0;
  nemrat::chang_part.section.kh[0] = 3456.7;
  nemrat::chang_part.section.beta[0] = 0.321;
  nemrat::adopted_pile.moment_of_inertia[0] = 24400.0;
  nemrat::adopted_pile.section_inertia[0] = 19520.0;  // shown only with joint efficiency
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_beta_page(f, 0, 1, 0); }),
            lines({"$M2 応力度の検討", "$0  1行.PFM", "$M3 地盤の特性値(β)を求める",
                   "$0  CYAN1.PFM       CYAN1.PZK", "$R  6", "$0  CYAN11.PFM      CYAN11.PZK", "99  ",
                   "98   200.0", "00    3456.7", "97  10$U6$Z", "01       24400", "96  10$U-8$Z", "02   0.321"}));
}

TEST_F(StiborPage, MaxMomentPageBeforeAndAfterCorrosion) {
  nemrat::corrosion.corrosion_case_count = 0;
  nemrat::gairyok_work.force_resultant = {150.0, 412.5, 2.75};
  nemrat::chang_part.section.beta = {0.321, 0.333, 0.345};
  nemrat::chang_part.section.max_moment = {-250.125, -1.0, -240.5};
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_max_moment_page(f, 0); }),
            lines({"$R  39", "$M3 最大曲げモーメントを求める", "$0  CYAN3.PFM       CYAN3.PZK",
                   "$0  CYAN31.PFM      CYAN31.PZK", "99  腐食前", "00   0.321", "01   2.750", "02   412.500",
                   "03    -250.125", "$0  CYAN31.PFM      CYAN31.PZK", "99  腐食後", "00   0.345", "01   2.750",
                   "02   412.500", "03    -240.500"}));
}

}  // namespace
