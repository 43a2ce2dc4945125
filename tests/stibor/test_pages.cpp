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
#include "stibor_page_test.h"
#include "test_support.h"

namespace {

using StiborPage = stibortest::PageTest;

// The rows agree with a name built as JD for stage 0 and JW for stage 1, then a digit equal to 1 +
// s + 2t, a fixed 3, a last digit of 1 for p = 0 or 0 for p = 1, and the ending. For example {1,
// 0, 0, 1} gives JW, 1 + 0 + 2 = 3, 3, 1: JW331MRX.PDT.
TEST(StiborReportName, StageStateSituationAndTideLevel) {
  const std::vector<std::tuple<int, int, int, int, const char*, const char*>> cases = {
      {0, 0, 0, 0, "CYN", "JD131CYN.PDT"}, {0, 1, 1, 0, "CYN", "JD230CYN.PDT"},
      {0, 0, 1, 0, "CYN", "JD130CYN.PDT"}, {1, 0, 0, 1, "MRX", "JW331MRX.PDT"},
      {1, 0, 1, 1, "KKN", "JW330KKN.PDT"}};
  for (const auto& [stage, s, p, t, ending, name] : cases)
    EXPECT_EQ(stibor::case_report_name(stage, s, p, t, ending), name) << name;
}

// A depth at the toe keeps its moment; one below it has no pile and shows a
// dash in the moment's place.
TEST_F(StiborPage, DepthMomentPageListsTheGivenDepthsOrNothing) {
  // With no depths listed the writer leaves the file empty and hands back the page number it was
  // given, 4, so the numbering of later pages has no gap.
  nemrat::MomentCurve area;
  EXPECT_EQ(page([&](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_depth_moment_page(f, area, 10.0, 4), 4); }),
            "");

  area.count = 4;
  area.depth[0] = 1.5;
  area.depth[1] = 3.25;
  // Equal to the toe depth of 10.0 passed below, so this row tests the boundary itself; the next
  // one is 0.001 past it, the smallest step the three printed decimals can show.
  area.depth[2] = 10.0;
  area.depth[3] = 10.001;
  area.moment[0] = -12.3456;
  area.moment[1] = 40.0;
  area.moment[2] = 1.5;
  // Must not reach the page: its depth is below the toe, so the dash replaces it.
  area.moment[3] = 8.794;
  // One page is written however many depths it lists, so the number goes from 4 to 5.
  EXPECT_EQ(page([&](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_depth_moment_page(f, area, 10.0, 4), 5); }),
            lines({"$R  10", "$M3 任意位置の曲げモーメント[上部工天端位置からの深度]", "$0  1行.PFM",
                   "$0  OPT_MO.PFM", "00     1.500", "01     -12.346", "$0  OPT_MO.PFM", "00     3.250",
                   "01      40.000", "$0  OPT_MO.PFM", "00    10.000", "01       1.500", "$0  OPT_MO.PFM",
                   "00    10.001", "01  ─────"}));
}

TEST_F(StiborPage, SectionCheckPageWithTheSeabedMudCaseOnly) {
  // With a count of 1 the page has two blocks, before corrosion (slot 0) and after corrosion in
  // the mud (slot 2). Slot 1 of the arrays below holds 999-like values so that a writer reading
  // the wrong slot shows up at once in the text.
  nemrat::corrosion.corrosion_case_count = 1;
  auto& d = nemrat::design_values;
  d.material_factors[0] = 0.95;
  d.yield_strength[0] = 390.0;
  // Consistent with the two inputs above: 390.0 × 0.95 = 370.5.
  d.design_strength[0] = 370.5;
  englib::cal_input.kbbn[0].structural_analysis = 1.0;
  // The record holds the moments with reversed sign, and the page turns them back: -120.5 is
  // printed as 120.500.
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
  // Runs while this test has set nothing but the corrosion count, so there is no difference to
  // report and just the heading comes out. The values must stay below this call.
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_beta_page(f, 0, 0, 0); }),
            lines({"$M2 変位量・根入れ長の検討", "$0  1行.PFM"}));

  nemrat::design_values.young_modulus = 200.0;
  nemrat::chang_part.section.kh[0] = 3456.7;
  nemrat::chang_part.section.beta[0] = 0.321;
  nemrat::adopted_pile.moment_of_inertia[0] = 24400.0;
  nemrat::adopted_pile.section_inertia[0] = 19520.0;  // shown only with joint efficiency
  // The third argument is now 1, which changes the heading to the stress check and brings the full
  // block, here for the one uncorroded case that a count of -1 leaves.
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_beta_page(f, 0, 1, 0); }),
            lines({"$M2 応力度の検討", "$0  1行.PFM", "$M3 地盤の特性値(β)を求める",
                   "$0  CYAN1.PFM       CYAN1.PZK", "$R  6", "$0  CYAN11.PFM      CYAN11.PZK", "99  ",
                   "98   200.0", "00    3456.7", "97  10$U6$Z", "01       24400", "96  10$U-8$Z", "02   0.321"}));
}

TEST_F(StiborPage, MaxMomentPageBeforeAndAfterCorrosion) {
  // A count of 0 still gives an after-corrosion block, read from slot 2 and headed without a zone
  // name. Slot 1 of beta and max_moment is skipped, so 0.333 and -1.0 must not appear.
  nemrat::corrosion.corrosion_case_count = 0;
  // Force, moment and lever arm, in agreement with each other: 150.0 × 2.75 = 412.5. The page
  // prints the arm and the moment, the same in both blocks, and leaves out the force.
  nemrat::gairyok_work.force_resultant = {150.0, 412.5, 2.75};
  nemrat::chang_part.section.beta = {0.321, 0.333, 0.345};
  // Unlike the section check page, this one prints the moments with their sign as stored.
  nemrat::chang_part.section.max_moment = {-250.125, -1.0, -240.5};
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_max_moment_page(f, 0); }),
            lines({"$R  39", "$M3 最大曲げモーメントを求める", "$0  CYAN3.PFM       CYAN3.PZK",
                   "$0  CYAN31.PFM      CYAN31.PZK", "99  腐食前", "00   0.321", "01   2.750", "02   412.500",
                   "03    -250.125", "$0  CYAN31.PFM      CYAN31.PZK", "99  腐食後", "00   0.345", "01   2.750",
                   "02   412.500", "03    -240.500"}));
}

// Two listed layers; the toe lies in the second, so the first is summed
// whole (from the virtual seabed) and the second up to the toe.
TEST_F(StiborPage, LayeredEmbedmentLengthSumsBetaTimesLengthDownToTheToe) {
  nemrat::corrosion.corrosion_case_count = -1;
  nemrat::design_values.young_modulus = 200.0;
  nemrat::adopted_pile.moment_of_inertia[0] = 20000.0;
  // The stiffness behind both beta values: 200 × 10^6 × 20000 × 10^-8 = 40000. Beta is the fourth
  // root of kh / (4 × 40000), so changing this line changes every product and sum expected below.
  nemrat::adopted_pile.bending_stiffness[0] = 40000.0;
  auto& w = nemrat::gairyok_work;
  w.seabed_layer_row = 0;
  w.work_layer_count = 4;
  // The toe at -14.5 lies above the third top at -15.0, so the last two rows stay off the page
  // although the count is 4.
  const double tops[4] = {-10.0, -12.0, -15.0, -20.0};
  for (int r = 0; r < 4; ++r) w.work_layers[static_cast<std::size_t>(r)].level = tops[r];
  w.work_layers[1].thickness = 3.0;
  w.work_layers[0].kh_reduced[0] = 40000.0;    // beta = (1/4)^(1/4) = 0.707
  w.work_layers[1].kh_reduced[0] = 2560000.0;  // beta = 2
  // Half a metre below the top of row 0, which shortens the first layer to 12.0 - 10.5 = 1.5 m;
  // measuring from the layer top would give 2.0 m.
  w.virtual_seabed_level[0] = -10.5;
  w.characteristic_seabed_level[0] = -10.5;
  nemrat::tide_record.displacements.embedment_depth[0][0] = 4.0;  // toe at -14.5

  // The products use beta as printed, rounded to three decimals: 0.707 × 1.5 = 1.060500, where the
  // unrounded root would give about 1.060660. The second layer adds 2.000 × 2.5 = 5.000000, for a
  // sum of 6.060500. The CYANLENF block agrees with the way back: 6.060500 - 1.060500 = 5.000000,
  // and divided by 2.000 that is the 2.500 m in the toe layer.
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_chang_layered_length_page(f, 0, 2, 1); }),
            lines({"$M3 矢板の根入れ長", "$0  CYANLEN2.PFM    CYANLEN2.PZK", "98  3.00", "$R  12",
                   "$0  CYANLENH.PFM", "98   200.0", "95  10$U6$Z", "96       20000", "97  10$U-8$Z",
                   "$0  CYANLEN3.PFM",
                   "$0  CYANLEN4.PFM", "00      1", "01     40000.0", "02     0.707", "03     1.500",
                   "04    1.060500",
                   "$0  CYANLEN4.PFM", "00      2", "01   2560000.0", "02     2.000", "03     2.500",
                   "04    5.000000",
                   "$0  CYANLEN5.PFM", "00     4.000", "01    6.060500",
                   "$0  CYANLENF.PFM", "01    6.060500", "02    1.060500", "03    5.000000", "04     2.000",
                   "05     2.500",
                   "$0  CYANLEN7.PFM", "99  海底", "03  永続状態", "04   4.000", "05   -10.500", "06   -14.500"}));
}

TEST_F(StiborPage, ChangDisplacementPageWithLoadTableAndBothJudgements) {
  auto& in = englib::cal_input;
  nemrat::corrosion.corrosion_case_count = -1;
  in.swdat.design_standard = 2;
  // Measured from the virtual seabed at -10.5 this gives the 13.500 shown in both load rows and in
  // the result block.
  in.tjkn1.superstructure_top = 3.0;
  in.etcjo.count = 1;
  in.etcjo.rows[0].force = 5.0;
  // A level, not a lever arm: the page shows 2.0 + 10.5 = 12.500 for this load.
  in.etcjo.rows[0].height = 2.0;
  auto& w = nemrat::gairyok_work;
  w.virtual_seabed_level[0] = -10.5;
  w.force_segment_count = 1;
  // The arm comes first and the force second, the reverse of their order on the page. The arm is
  // already measured from the virtual seabed, so 4.25 is printed unchanged.
  w.force_segments[0] = {4.25, 60.0};
  // The page prints the stored arm of 2.75 and does not work it out from the two load rows, which
  // would give (5.0 × 12.5 + 60.0 × 4.25) / 65.0, about 4.885.
  w.force_resultant = {65.0, 178.75, 2.75};
  // One row of terms for each load, in page order: the listed extra load first, then the force
  // segment.
  nemrat::deflection_terms = {{0.5, 0.125, 0.06}, {0.25, 0.5, 0.125}};
  auto& td = nemrat::tide_record.displacements;
  td.head_coefficient_sum[0] = 1.75;
  td.seabed_deflection[0][0] = 0.8;
  td.rotation_deflection[0][0] = 1.2;
  td.cantilever_deflection[0][0] = 3.0;
  // Matches its three parts, 0.8 + 1.2 + 3.0. It meets the limit of 5.0 exactly, while the seabed
  // part of 0.8 exceeds its own limit of 0.5, so the page shows one OK and one OUT.
  td.head_deflection[0][0] = 5.0;
  nemrat::design_values.young_modulus = 200.0;
  nemrat::design_values.allowable_head_displacement[0] = 5.0;  // equal: within
  nemrat::design_values.allowable_seabed_displacement[0] = 0.5;
  nemrat::chang_part.section.beta[0] = 0.321;
  nemrat::adopted_pile.moment_of_inertia[0] = 24400.0;

  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_chang_displacement_page(f, 0, 1), 2); }),
            lines({"$M3 矢板変位量", "$0  Y_HENI1.PFM     HENI_Z.PZK", "77  海底面", "$R  7", "$0  HENKEI1.PFM",
                   "$H  HENKEI1.PFM",
                   "$0  HENKEI2.PFM", "00   T$S1$Z", "01     5.000", "02  12.500", "03  13.500", "04     0.500",
                   "05     0.125", "06     0.060",
                   "$0  HENKEI2.PFM", "00   H$S1 $Z", "01    60.000", "02   4.250", "03  13.500", "04     0.250",
                   "05     0.500", "06     0.125",
                   "$0  HENKEI3.PFM", "00     1.750", "$H", "$F",
                   "$R  24", "$0  Y_HENI3.PFM", "98   200.0", "97  10$U2$Z", "00   0.321", "01   2.750",
                   "02    65.000", "03       24400", "10       24400", "04   0.800", "05  13.500", "06   1.200",
                   "07     1.750", "08   3.000", "09   5.000", "11   ≦ ", "12   5.000", "13  OK ",
                   "$0  Y_HENI5.PFM", "09   0.800", "11   ＞ ", "12   0.500", "13  OUT"}));

  // The head displacement is not a deciding check: no page at all.
  in.swdat.deciding_checks = 11;
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_chang_displacement_page(f, 0, 1), 1); }), "");
}

// Variable situation, before corrosion and after corrosion in mud; γa of
// 1.0 leaves out the block of the unfactored stress.
TEST_F(StiborPage, CombinedStressPageOfTheVariableSituation) {
  auto& in = englib::cal_input;
  nemrat::corrosion.corrosion_case_count = 1;
  nemrat::design_values.reference_yield[1] = 355.0;
  // Agrees with 355.0 / 1.05 = 338.095, rounded to one decimal.
  nemrat::design_values.allowable_joint_stress = 338.1;
  in.kbbn[1].structural_analysis = 1.0;
  in.gsbbn.material = 1.05;
  in.gsbbn.member = 1.1;
  in.gsbbn.structural_analysis[1] = 1.0;
  auto& r = nemrat::tide_record.results;
  r.stress[1] = {150.0, 999.0, 160.5};
  // This array has no slot for the skipped zone: the corroded value sits at index 1, while the
  // stress above keeps it at index 2.
  r.joint_stress[1] = {20.0, 25.3};
  // Taken from the record, not added up on the page: the second value is 340.0 although 160.5 +
  // 25.3 is 185.8. It is set just over 338.1 to force the OUT.
  r.combined_joint_stress[1] = {170.0, 340.0};

  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_combined_stress_page(f, 1, 6), 7); }),
            lines({"$R  27", "$M3 合成応力度の検討", "$0  SIGMAF1.PFM     SIGMAF1.PZK", "98   355.0", "97  1.05",
                   "$0  SIGMAF3.PFM",
                   "$0  ETCMDS.PFM", "99", "$0  SIGMAF2.PFM     SIGMAF2.PZK", "00    150.0", "01     20.0",
                   "02    170.0", "03  1.00", "04  1.10", "09   338.1", "10   ≦ ", "13  OK ",
                   "$0  ETCMDS.PFM", "99     (腐食後)", "$0  SIGMAF2.PFM     SIGMAF2.PZK", "00    160.5",
                   "01     25.3", "02    340.0", "03  1.00", "04  1.10", "09   338.1", "10   ＞ ", "13  OUT"}));
  // The other joint pages belong to the persistent situation only.
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_secondary_stress_page(f, 1, 6), 6); }), "");
}

// Completed state, persistent situation only, one corrosion case; the stress
// and virtual-seabed displacement checks on ("0011"), the head one off.
TEST_F(StiborPage, SummaryOfTheSwitchedOnChecksAndThePileLength) {
  auto& in = englib::cal_input;
  // Reads as 0011 once padded to four digits. It must be written without the leading zeros, since
  // 0011 in C++ is an octal literal with the value 9.
  in.swdat.deciding_checks = 11;
  in.swdat.situations = 1;
  in.tjkn1.pile_top = 3.0;
  nemrat::corrosion.corrosion_case_count = -1;
  const std::string name = "SP-3";
  // Copies the four characters and adds no terminator; the rest of the array keeps what it held.
  std::copy(name.begin(), name.end(), nemrat::adopted_pile.name.begin());
  auto& ct = nemrat::check_table;
  ct.stress_value[0][0][0] = 180.5;
  ct.seabed_displacement_value[0][0][0] = 0.8;
  // The mark on the page follows this flag, not a comparison: 0.8 is within the limit of 1.5 set
  // below, yet the row shows ×.
  ct.seabed_displacement_out[0][0][0] = 1;
  // Turned into a toe level on the page: -10.5 - 4.0 = -14.500.
  ct.embedment_value[0][0][0] = 4.0;
  auto& d = nemrat::design_values;
  d.design_strength[0] = 370.5;
  d.allowable_seabed_displacement[0] = 1.5;
  // Sets the needed length, 3.0 + 12.5 = 15.500, printed beside the adopted length of 16.000.
  d.required_toe_level = -12.5;
  d.adopted_pile_length = 16.0;
  d.adopted_embedment_depth = 5.0;
  nemrat::gairyok_work.characteristic_seabed_level[0] = -10.5;

  // Writes the report afresh and splits it into its first line and everything from the third line
  // on; the second line is left out of the comparison. If a line break is missing, npos + 1 wraps
  // to 0 and the whole text is returned as the body, so the comparison fails without an exception.
  auto body = []() {
    stibor::write_summary_report(1);
    const std::string text = vkstest::read_bytes("JD999MTM.PDT");
    const auto second = text.find('\n', text.find('\n') + 1);
    return std::make_pair(text.substr(0, text.find('\n') + 1), text.substr(second + 1));
  };
  const std::vector<std::string> checks = {
      "$M0 検討結果のまとめ", "$1  1行.PFM", "$0  MATOME1.PFM", "00  SP-3", "$0  1行.PFM",
      "$0  MATOME2B.PFM", "00       180.5", "09       370.5", "03  ─────", "12  ─────", "06   ○", "$0  1行.PFM",
      "$0  MATOME3B.PFM", "99  (仮想海底面変位量[cm])", "00       0.800", "06       1.500", "02  ─────",
      "08  ─────", "04   ×", "$0  1行.PFM",
      "$0  MATOME5B.PFM", "00     -14.500", "02  ─────", "$0  1行.PFM"};
  // A failed check: no pile-length page.
  auto [title, failed] = body();
  EXPECT_EQ(title, lines({"完成時         :検討結果のまとめ"}));
  EXPECT_EQ(failed, lines(checks));

  ct.seabed_displacement_out[0][0][0] = 0;
  std::vector<std::string> passed = checks;
  // Index 18 is the judgement of the virtual-seabed displacement. A line added to or removed from
  // the list before it shifts this index.
  passed[18] = "04   ○";
  for (const char* l : {"$0  MATOME6.PFM", "00  SP-3を使用する。", "01    3.000", "02   + ", "03   12.500",
                        "04   15.500", "05   16.000", "06    5.000"})
    passed.push_back(l);
  // An exact match also shows that the second run replaces the report of the first and does not
  // append to it.
  EXPECT_EQ(body().second, lines(passed));
}

// Nothing adopted yet (the calculator writes 0 twice): the pile-length page
// names the calculated pile, its length rounded up to the length unit, and
// never a length of 0. Pile top 3.0 and required toe -12.5 need 15.5 m: a
// unit of 1 m gives 16 m with its toe at -13.0, a unit of 0.5 m 15.5 m at
// -12.5.
TEST_F(StiborPage, SummaryWithNothingAdoptedNamesTheCalculatedPile) {
  struct Case {
    double unit;
    const char* length_and_toe;
  };
  // The second case is an exact multiple, 31 × 0.5 = 15.5, and must not be pushed up to the next
  // unit. Each string covers two adjacent lines, so the length and its toe have to appear
  // together.
  for (const Case& c : {Case{1.0, "05   16.000\n06  -13.000\n"}, Case{0.5, "05   15.500\n06  -12.500\n"}}) {
    // Both passes fail at the same source lines, so the trace adds the length unit to tell them
    // apart.
    SCOPED_TRACE(c.unit);
    auto& in = englib::cal_input;
    in.swdat.deciding_checks = 0;
    in.swdat.situations = 1;
    in.tjkn1.pile_top = 3.0;
    in.cstm1.pile_length_unit = c.unit;
    nemrat::corrosion.corrosion_case_count = -1;
    nemrat::design_values.required_toe_level = -12.5;
    nemrat::gairyok_work.characteristic_seabed_level[0] = -8.5;
    nemrat::check_table.embedment_value[0][0][0] = 4.0;
    stibor::write_summary_report(1);
    const std::string text = vkstest::read_bytes("JD999MTM.PDT");
    EXPECT_NE(text.find(lines({"$0  MATOME6.PFM"})), std::string::npos) << text;
    EXPECT_NE(text.find(c.length_and_toe), std::string::npos) << text;
  }
}

// Both situations, a single corroded zone: case 1 has no stress, so its rows
// and judgement are dashes; the variable situation's failure marks case 2.
TEST_F(StiborPage, SummaryStressTableWithTheMudZoneOnly) {
  auto& in = englib::cal_input;
  // Leaves the stress check as the single switched-on one, so its table is the part under test.
  in.swdat.deciding_checks = 10;
  in.swdat.situations = 3;
  nemrat::corrosion.corrosion_case_count = 1;
  auto& ct = nemrat::check_table;
  // The last value is a tie that binary holds exactly, so it rounds to the even digit and prints
  // as 190.2, not 190.3.
  ct.stress_value[0][0] = {180.5, 0.0, 190.25};
  ct.stress_value[0][1] = {200.0, 0.0, 210.0};
  // Set for the variable situation alone. One failing situation is enough for × in the shared
  // judgement of that corrosion case, while case 0 keeps its ○.
  ct.stress_out[0][1][2] = 1;
  // Indexed by situation, not by corrosion case: 370.5 goes with each persistent stress and 400.0
  // with each variable one.
  nemrat::design_values.design_strength = {370.5, 400.0, 0.0};

  stibor::write_summary_report(1);
  const std::string text = vkstest::read_bytes("JD999MTM.PDT");
  const std::string table =
      lines({"$0  MATOME2.PFM", "99  ─────────", "98  腐食後            ", "00       180.5", "09       370.5",
             "01  ─────", "10  ─────", "02       190.2", "11       370.5", "03       200.0", "12       400.0",
             "04  ─────", "13  ─────", "05       210.0", "14       400.0", "06   ○", "07   ─", "08   ×",
             "$0  1行.PFM"});
  EXPECT_NE(text.find(table), std::string::npos);
  // The failed stress check suppresses the pile-length page here as well.
  EXPECT_EQ(text.find("MATOME6"), std::string::npos);
}

}  // namespace
