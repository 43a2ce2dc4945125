// Pages of the transfer-matrix and standard-curve methods on small hand-made
// result records; every expected line follows from the page formats and the
// values set here. The longer expected pages are kept as UTF-8 renderings of
// the page-data lines in tests/stibor/fixtures/method_*.txt.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "nemrat/standard_curve.h"
#include "nemrat/transfer_matrix.h"
#include "platform/text.h"
#include "stibor/figures.h"
#include "stibor/method_pages.h"
#include "stibor/section_pages.h"
#include "stibor/stibor.h"
#include "stibor_page_test.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Each page test fills the global nemrat and englib records, runs one page writer through page()
// and compares the bytes it leaves with the expected lines. Entries that must not be read often
// hold conspicuous values, such as 99.0 or 9.9, so that a wrong index or a wrong case shows up in
// the text.
class MethodPage : public stibortest::PageTest {
 protected:
  // The pages are written in CP932 while the fixtures are UTF-8, so the bytes have to be converted
  // before they can be compared with a page.
  static std::string fixture(const char* name) {
    return platform::utf8_to_cp932(vkstest::read_bytes(fs::path(VKS_SOURCE_DIR) / "tests/stibor/fixtures" / name));
  }

  // Curve value k holds k + 0.123456 (so "%8.3lf" shows "k.123" and "%8.4lf"
  // "k.1235"), except the values given.
  static void set_curve_values(const std::vector<std::pair<int, double>>& special = {}) {
    // The record is treated as a flat run of doubles, and its size in doubles gives the index
    // range. This holds only while CurveValues consists of doubles alone. A member inserted in the
    // middle shifts each index behind it, and with it the numbers that the tests pass in and the
    // "k.123" values they expect.
    std::array<double, sizeof(nemrat::CurveValues) / sizeof(double)> c{};
    for (std::size_t k = 0; k < c.size(); ++k) c[k] = static_cast<double>(k) + 0.123456;
    // The special values are written after the pattern and therefore replace it. An index must lie
    // below c.size(), as operator[] does no range check.
    for (const auto& [k, v] : special) c[static_cast<std::size_t>(k)] = v;
    // The whole record is overwritten at once, so special values of an earlier call do not survive
    // into the next one.
    std::memcpy(static_cast<void*>(&nemrat::curve_part.values), c.data(), sizeof(nemrat::CurveValues));
  }

};

// Turns the end of a run into a number that a test can compare. A body that returns normally gives
// 0, so a refusal has to carry another code to be told apart. Exceptions of other types pass
// through and fail the test.
int exit_code_of(const std::function<void()>& body) {
  try {
    body();
  } catch (const englib::BatchExit& e) {
    return e.code;
  }
  return 0;
}

// ------------------------------------------------------- transfer matrix

TEST_F(MethodPage, MatrixBetaTableOfTwelveElementsDeclaresSixteenRows) {
  // A count of -1 stands for a single case, printed without a corrosion label. With 0 or 1 the
  // pages below print two cases.
  nemrat::corrosion.corrosion_case_count = -1;
  nemrat::gairyok_work.virtual_seabed_level[0] = -10.0;
  nemrat::ElementTable& t = nemrat::matrix_part.columns[0].elements;
  // The declared number of rows is the number of elements plus four: 12 + 4 = 16 here, and 1 + 4 =
  // 5 in the tables of the next test. The lengths add up to 4 x 0.5 + 4 x 1.25 + 4 x 2.0 = 15, so
  // the levels run from -10 down to -25.
  t.count = 12;
  for (int i = 0; i < 12; ++i) {
    t.length.push_back(i < 4 ? 0.5 : i < 8 ? 1.25 : 2.0);
    t.spring.push_back(1500.0 + 250.0 * i);
    t.beta.push_back(0.3 + 0.011 * i);
  }
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_matrix_beta_page(f, 0, 1); }),
            fixture("method_matrix_beta_12.txt"));
}

// The last argument of the page is 1 for the stress case and 0 for the displacement case. For the
// displacement case the heading and the spacer are written either way, while the tables follow
// only if the case has factors of its own.
TEST_F(MethodPage, MatrixBetaPageOfTheDisplacementCaseOnlyWhenItDiffers) {
  nemrat::corrosion.corrosion_case_count = 0;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_matrix_beta_page(f, 0, 0); }),
            lines({"$M2 変位量・根入れ長の検討", "$0  1行.PFM"}));

  // A factored displacement case: both tables, labelled, the second one
  // from the case corroded in mud.
  nemrat::factored_case_flag = 1;
  // Entry 1 belongs to the second argument of the page call below. The single element therefore
  // reaches from -8.0 to -8.0 - 3.0 = -11.0, the two levels expected in each table.
  nemrat::gairyok_work.virtual_seabed_level[1] = -8.0;
  auto& c0 = nemrat::matrix_part.columns[0].elements;
  c0 = {};
  // The count has to agree with the lengths of the three arrays. A count with no arrays behind it
  // is refused, as a later test shows.
  c0.count = 1;
  c0.length = {3.0};
  c0.spring = {12345.67};
  c0.beta = {0.4567};
  auto& c2 = nemrat::matrix_part.columns[2].elements;
  c2.count = 1;
  c2.length = {3.0};
  c2.spring = {12345.67};
  // Only β differs between the two columns, so 0.457 and 0.489 tell which column each table was
  // taken from.
  c2.beta = {0.4891};
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_matrix_beta_page(f, 1, 0); }),
            lines({"$M2 変位量・根入れ長の検討", "$0  1行.PFM", "$M3 各層毎の特性値（β）を求める",
                   "$0  MATRX_TB.PFM    MATRX_TB.PZK",
                   "$R  5", "$0  MTRX1B.PFM", "99  (腐食前)", "$H  MTRX1B.PFM", "$0  MTRX2B.PFM", "00    -8.000",
                   "01   -11.000", "02     3.000", "03     12345.7", "04       0.457", "$0  1行.PFM", "$H", "$F",
                   "$R  5", "$0  MTRX1B.PFM", "99  (腐食後)", "$H  MTRX1B.PFM", "$0  MTRX2B.PFM", "00    -8.000",
                   "01   -11.000", "02     3.000", "03     12345.7", "04       0.489", "$0  1行.PFM", "$H", "$F"}));
}

// Before corrosion and corroded in mud (the sea-water case is skipped);
// rotations in 10^-3 rad, displacements in cm.
TEST_F(MethodPage, MatrixMomentsEveryMetreAndTheMaximum) {
  nemrat::corrosion.corrosion_case_count = 1;
  nemrat::gairyok_work.virtual_seabed_level[0] = -10.5;
  auto& mp = nemrat::matrix_part;
  auto& a = mp.traces[0];
  a.point_count = 3;
  // Depths run downwards from the virtual seabed and are printed as levels: 1.0 gives -10.5 - 1.0
  // = -11.5. The rotation 0.00125 is printed times 1000 as 1.250 and the displacement 0.0123 times
  // 100 as 1.230.
  a.depth = {0.0, 1.0, 2.0};
  a.slope = {0.00125, 0.0005, -0.00025};
  a.displacement = {0.0123, 0.004, -0.0005};
  a.moment = {-100.0, -150.25, -80.5};
  a.shear = {-40.0, 12.5, 30.0};
  // The maximum is read from its own fields and not searched among the points: -155.125 exceeds
  // the largest point value, -150.25. Its depth of 1.25 lies between two points and is printed as
  // the level -10.5 - 1.25 = -11.750.
  mp.max_moment[0] = -155.125;
  mp.max_moment_depth[0] = 1.25;
  auto& b = mp.traces[2];
  b.point_count = 1;
  b.depth = {0.0};
  b.slope = {0.0015};
  b.displacement = {0.015};
  b.moment = {-100.0};
  b.shear = {-40.0};
  mp.max_moment[2] = -160.0;
  mp.max_moment_depth[2] = 1.5;
  mp.traces[1].point_count = 99;  // never looked at

  // The number passed in is the section number of this page, and the return value is the one for
  // the next page. It rises by one, from 2 to 3, although two cases are printed.
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_matrix_moment_page(f, 0, 2), 3); }),
            lines({"$R  18", "$M3 最大曲げﾓｰﾒﾝﾄと1mおきの曲げﾓｰﾒﾝﾄ及び、せん断力", "$0  1行.PFM",
                   "$0  MATRX1.PFM", "99  (腐食前)", "$H  MATRX1.PFM",
                   "$0  MATRX2.PFM", "00   -10.500", "01     1.250", "02     1.230", "03        -100.000",
                   "04     -40.000",
                   "$0  MATRX2.PFM", "00   -11.500", "01     0.500", "02     0.400", "03        -150.250",
                   "04      12.500",
                   "$0  MATRX2.PFM", "00   -12.500", "01    -0.250", "02    -0.050", "03         -80.500",
                   "04      30.000",
                   "$H", "$F", "$0  MATRX4.PFM", "00    1.250", "01     1.230", "02    -155.125", "03   -11.750",
                   "$R  14", "$0  MATRX1.PFM", "99  (腐食後)", "$H  MATRX1.PFM",
                   "$0  MATRX2.PFM", "00   -10.500", "01     1.500", "02     1.500", "03        -100.000",
                   "04     -40.000",
                   "$H", "$F", "$0  MATRX4.PFM", "00    1.500", "01     1.500", "02    -160.000", "03   -12.000"}));
}

TEST_F(MethodPage, MatrixRecordsThatDoNotFitTheirArraysAreRefused) {
  nemrat::corrosion.corrosion_case_count = -1;
  // One more than the limit is the smallest count that has to be refused. The writer must end with
  // code 1, and no PAGE.PDT may stay behind, since a page broken off halfway could be taken for a
  // result.
  nemrat::matrix_part.traces[0].point_count = nemrat::kMaxTracePoints + 1;
  EXPECT_EQ(exit_code_of([&] { page([](daskev::ReportFile& f) { stibor::write_matrix_moment_page(f, 0, 1); }); }), 1);
  EXPECT_FALSE(fs::exists("PAGE.PDT"));

  // The flag is needed to reach the element table at all. Without it the displacement page ends
  // after its heading and spacer, and the wrong count would go unnoticed.
  nemrat::factored_case_flag = 1;
  nemrat::matrix_part.columns[0].elements.count = 3;  // no element arrays behind the count
  EXPECT_EQ(exit_code_of([&] { page([](daskev::ReportFile& f) { stibor::write_matrix_beta_page(f, 0, 0); }); }), 1);
  EXPECT_FALSE(fs::exists("PAGE.PDT"));
}

// The given toe level is printed as it stands, with no seabed level or depth added to it.
TEST_F(MethodPage, MatrixLengthPageShowsThePileToe) {
  englib::cal_input.joken.given_toe_level = -18.5;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_matrix_length_page(f, 3); }),
            lines({"$M3 矢板の根入れ長", "$0  MATRXLEN.PFM", "00  -18.500"}));
}

// ------------------------------------------------------- displacement page

// Transfer matrix, completed state, three corrosion cases: the displacement
// cases are before corrosion and corroded in mud; head displacement equal to
// its limit is within it, and so is the seabed displacement of case 1.
TEST_F(MethodPage, MatrixDisplacementPageWithBothCasesAndJudgements) {
  auto& in = englib::cal_input;
  nemrat::corrosion.corrosion_case_count = 0;
  // Field 03 of the load table is the height of the top above the virtual seabed: 3.0 - (-10.5) =
  // 13.5.
  in.tjkn1.superstructure_top = 3.0;
  in.etcjo.count = 1;
  in.etcjo.rows[0].force = 5.0;
  // The height of an other force is a level, so its arm is worked out from the virtual seabed: 2.0
  // - (-10.5) = 12.5. A force segment already holds its arm, and 4.25 is printed unchanged.
  in.etcjo.rows[0].height = 2.0;
  auto& w = nemrat::gairyok_work;
  w.virtual_seabed_level[0] = -10.5;
  w.force_segment_count = 1;
  w.force_segments[0] = {4.25, 60.0};
  // The rows follow the order of the load table, the other force first and then the segment. A
  // different order here would print the terms beside the wrong load.
  nemrat::deflection_terms = {{0.5, 0.125, 0.06}, {0.25, 0.5, 0.125}};
  auto& td = nemrat::tide_record.displacements;
  td.head_coefficient_sum[0] = 1.75;
  // The first index is the situation passed to the page. The second is the displacement case,
  // before and after corrosion, so there are two values here where the corrosion cases have three
  // entries.
  td.seabed_deflection[0] = {0.8, 0.5};
  td.rotation_deflection[0] = {1.2, 1.4};
  td.cantilever_deflection[0] = {3.0, 3.6};
  td.head_deflection[0] = {5.0, 5.5};
  auto& d = nemrat::design_values;
  d.young_modulus = 200.0;
  // Head values of 5.0 and 5.5 against 5.0, and seabed values of 0.8 and 0.5 against 0.5, make
  // each check pass in one case and fail in the other. A judgement taken from the wrong case or
  // the wrong check therefore shows.
  d.allowable_head_displacement[0] = 5.0;
  d.allowable_seabed_displacement[0] = 0.5;
  // Three different inertias tell which entry a block reads: the first prints 24400 and the second
  // 22000, which is entry 1. The rotation of the second block comes from trace 2 as -0.500,
  // whereas the 0.009 in trace 1 would appear as 9.000.
  nemrat::adopted_pile.moment_of_inertia = {24400.0, 22000.0, 20000.0};
  nemrat::matrix_part.traces[0].slope[0] = 0.00125;
  nemrat::matrix_part.traces[1].slope[0] = 0.009;
  nemrat::matrix_part.traces[2].slope[0] = -0.0005;

  // The load table does not depend on corrosion and is expected once, ahead of both case blocks.
  // Its declared rows are the loads plus five: 2 + 5 = 7 here, and 4 + 5 = 9 in the next test.
  const std::vector<std::string> loads = {
      "$R  7", "$0  HENKEI1.PFM", "$H  HENKEI1.PFM",
      "$0  HENKEI2.PFM", "00   T$S1$Z", "01     5.000", "02  12.500", "03  13.500", "04     0.500", "05     0.125",
      "06     0.060",
      "$0  HENKEI2.PFM", "00   H$S1 $Z", "01    60.000", "02   4.250", "03  13.500", "04     0.250", "05     0.500",
      "06     0.125",
      "$0  HENKEI3.PFM", "00     1.750", "$H", "$F"};
  std::vector<std::string> expected = {"$R  51", "$M3 矢板変位量", "$0  Y_HENI21.PFM    HENI_Z.PZK", "77  海底面",
                                       "$0  Y_HENI1B.PFM"};
  expected.insert(expected.end(), loads.begin(), loads.end());
  for (const char* l :
       {"$R  15", "$0  Y_HENI41.PFM", "99  腐食前", "98   200.0", "97  10$U2$Z", "00   0.800", "01   1.250",
        "02  13.500", "03   1.200", "04     1.750", "05       24400", "06   3.000", "07   5.000", "11   ≦ ",
        "12   5.000", "13  OK ", "$0  Y_HENI5.PFM", "09   0.800", "11   ＞ ", "12   0.500", "13  OUT",
        "$R  15", "$0  Y_HENI41.PFM", "99  腐食後", "98   200.0", "97  10$U2$Z", "00   0.500", "01  -0.500",
        "02  13.500", "03   1.400", "04     1.750", "05       22000", "06   3.600", "07   5.500", "11   ＞ ",
        "12   5.000", "13  OUT", "$0  Y_HENI5.PFM", "09   0.500", "11   ≦ ", "12   0.500", "13  OK "})
    expected.push_back(l);
  // The last argument chooses the source of the rotation. With 1 it is the slope at the first
  // point of the transfer-matrix trace; with 0, as in the next test, it is a standard-curve value.
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_displacement_page(f, 0, 2, 1), 3); }),
            lines(expected));

  // The head displacement is no deciding check: no page, n unchanged.
  in.swdat.deciding_checks = 1011;
  // With 1011 the whole page is left out and the section number comes back as it was, so the next
  // page takes its place. The value 110 in the next test keeps the page and drops just the seabed
  // block.
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_displacement_page(f, 0, 2, 1), 2); }), "");
}

// Standard curve in the construction stage with still-water pressure: the
// table lists S and three segments (nine rows); one case, the rotation from
// the curve values, no seabed-displacement block.
TEST_F(MethodPage, CurveDisplacementPageOfTheConstructionStage) {
  auto& in = englib::cal_input;
  nemrat::stage = 1;
  nemrat::corrosion.corrosion_case_count = -1;
  in.swdat.design_standard = 2;
  // Mode 1 changes the word for the ground from 海底面 to 地盤面, which is expected in field 77.
  in.swdat.mode = 1;
  in.swdat.deciding_checks = 110;
  in.wavt.still_water_pressure = 1;
  // The height in field 03 is 2.0 - (-8.0) = 10.0. Taken from the superstructure top below it
  // would be 107.0.
  in.tjkn1.pile_top = 2.0;
  in.tjkn1.superstructure_top = 99.0;  // not the top in the construction stage
  in.etcjo.count = 1;                 // other forces belong to the completed state
  auto& w = nemrat::gairyok_work;
  w.virtual_seabed_level[0] = -8.0;
  // The resultant is given as arm and then force, like the segments. It takes the first row of the
  // load table, so it goes with row 0 of the deflection terms and the three segments go with rows
  // 1 to 3.
  w.hydrostatic_resultant = {1.5, 12.0};
  w.force_segment_count = 3;
  w.force_segments[0] = {1.0, 10.0};
  w.force_segments[1] = {2.0, 20.0};
  w.force_segments[2] = {3.0, 30.0};
  nemrat::deflection_terms = {{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}, {1.0, 1.1, 1.2}};
  auto& td = nemrat::tide_record.displacements;
  td.head_coefficient_sum[0] = 3.0;
  td.seabed_deflection[0][0] = 0.25;
  td.rotation_deflection[0][0] = 1.25;
  td.cantilever_deflection[0][0] = 2.0;
  td.head_deflection[0][0] = 3.5;
  nemrat::design_values.young_modulus = 200.0;
  nemrat::design_values.allowable_head_displacement[0] = 4.0;
  nemrat::adopted_pile.moment_of_inertia[0] = 24400.0;
  // With joint efficiency the page prints this reduced inertia, 0.8 x 24400 = 19520, in place of
  // the full one.
  nemrat::adopted_pile.section_inertia[0] = 19520.0;
  nemrat::joint_efficiency_flag = 1;
  // Entry 106 is the rotation before corrosion and is printed times 1000, so 0.001234 becomes
  // 1.234. The conversion page prints the same entry in its last field.
  set_curve_values({{106, 0.001234}});

  std::vector<std::string> expected = {"$M3 矢板変位量", "$0  Y_HENI2.PFM     HENI_Z.PZK", "77  地盤面", "$R  9",
                                       "$0  HENKEI1.PFM", "$H  HENKEI1.PFM"};
  const char* names[4] = {" S$S $Z", " H$S1 $Z", " H$S2 $Z", " H$S3 $Z"};
  const char* forces[4] = {"  12.000", "  10.000", "  20.000", "  30.000"};
  const char* arms[4] = {" 1.500", " 1.000", " 2.000", " 3.000"};
  const char* terms[4][3] = {{"   0.100", "   0.200", "   0.300"},
                             {"   0.400", "   0.500", "   0.600"},
                             {"   0.700", "   0.800", "   0.900"},
                             {"   1.000", "   1.100", "   1.200"}};
  // Each load is one block of fields 00 to 06, and the load number i picks the same row in all
  // four arrays. Swapping the rows of a single array would pair an arm or a term with the wrong
  // force.
  for (int i = 0; i < 4; ++i) {
    expected.push_back("$0  HENKEI2.PFM");
    expected.push_back(std::string("00  ") + names[i]);
    expected.push_back(std::string("01  ") + forces[i]);
    expected.push_back(std::string("02  ") + arms[i]);
    expected.push_back("03  10.000");
    for (int k = 0; k < 3; ++k) expected.push_back("0" + std::to_string(4 + k) + "  " + terms[i][k]);
  }
  for (const char* l : {"$0  HENKEI3.PFM", "00     3.000", "$H", "$F", "$R  13", "$0  Y_HENI4.PFM", "98   200.0",
                        "97  10$U2$Z", "00   0.250", "01   1.234", "02  10.000", "03   1.250", "04     3.000",
                        "05       19520", "06   2.000", "07   3.500", "11   ≦ ", "12   4.000", "13  OK "})
    expected.push_back(l);
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_displacement_page(f, 0, 1, 0), 2); }),
            lines(expected));
}

// ------------------------------------------------------- standard curve

TEST_F(MethodPage, CurveComparisonOfTheStressCaseWithThreeDecimals) {
  nemrat::corrosion.corrosion_case_count = -1;
  nemrat::curve_part.constant_divisor = 1000.0;
  // The three values are force, moment and arm, and they agree: 65.0 x 2.75 = 178.75. This page
  // prints the arm, and the allocation page prints the force.
  nemrat::gairyok_work.force_resultant = {65.0, 178.75, 2.75};
  // The bending stiffness is printed in units of 10^4, so 45000 becomes 4.500.
  nemrat::adopted_pile.bending_stiffness[0] = 45000.0;
  // The stress case reads its constant from this field already reduced and prints it unchanged.
  // The displacement case of the next test has to work it out.
  nemrat::design_values.curve_constant_reduced[0] = 750.0;
  set_curve_values();
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_curve_comparison_page(f, 0, 1, 0); }),
            lines({"$R  15", "$M2 応力度の検討", "$0  1行.PFM", "$M3 基準杭と原型杭の諸元の比較", "$0  1行.PFM",
                   "$0  KOKEN2.PFM", "98  B$Skc$Z", "97  $U1.5$Z", "00        1000.0", "01         2.750",
                   "02     4.500", "10             $U $Z", "03       750.000", "04     0.123", "05       2.123",
                   "11   $S  $Z           ", "06      14.123", "07     1.123", "08     8.123", "12          ",
                   "09    15.123", "$0  1行.PFM"}));
}

// Four decimals, joint efficiency, S-type table, two cases; the constant of
// the displacement case is the characteristic value times γk, reduced to
// three quarters: 1111.11 x 1.3 = 1444.443 -> 1444.4; x 3/4 = 1083.3.
TEST_F(MethodPage, CurveComparisonOfAFactoredDisplacementCaseWithFourDecimals) {
  auto& in = englib::cal_input;
  // Four decimals apply to some fields only. Value 1 is printed as 1.1235, while values 2 and 14
  // keep three decimals as 2.123 and 14.123.
  nemrat::curve_decimals = 4;
  nemrat::corrosion.corrosion_case_count = 1;
  nemrat::joint_efficiency_flag = 1;
  nemrat::factored_case_flag = 1;
  in.nirt.sea_three_quarter = 1;
  nemrat::curve_part.constant_divisor = 1000.0;
  nemrat::gairyok_work.force_resultant = {65.0, 178.75, 2.75};
  auto& a = nemrat::adopted_pile;
  // The middle entries belong to the case that is skipped. If one were read, 0.000 would stand in
  // place of 3.600 or 3.000.
  a.section_stiffness = {36000.0, 0.0, 30000.0};
  a.embedment_stiffness = {41234.5678, 0.0, 35000.0};
  a.bending_stiffness = {99999.0, 99999.0, 99999.0};  // not shown with joint efficiency
  nemrat::design_values.curve_constant_input[0] = 1111.11;
  // The product is rounded to one decimal before the reduction: 1444.4 x 3/4 = 1083.3, while the
  // unrounded 1444.443 would give 1083.332. The factor 9.9 at index 1 must not be picked for this
  // case.
  nemrat::design_values.case_factor_second[0] = {1.3, 9.9};
  set_curve_values();

  // Both blocks share the constant and the values 0, 1, 14 and 15. What changes is the label, the
  // two stiffnesses and four curve values, which lie four entries further on after corrosion: 2,
  // 3, 8 and 9 become 6, 7, 12 and 13.
  auto one_case = [](const char* label, const char* ei, const char* ei_b, const std::vector<std::string>& c) {
    std::vector<std::string> v = {"$0  KOKEN2.PFM", label, "98  B$Sks$Z", "97  $U2.5$Z", "00        1000.0",
                                  "01         2.750", ei, ei_b, "03      1083.300", "04     0.123"};
    v.insert(v.end(), c.begin(), c.end());
    v.push_back("$0  1行.PFM");
    return v;
  };
  std::vector<std::string> expected = {"$R  15", "$M2 変位量・根入れ長の検討", "$0  1行.PFM",
                                       "$M3 基準杭と原型杭の諸元の比較", "$0  1行.PFM"};
  for (const auto& l : one_case("99  腐食前", "02     3.600", "10     4.123x10$U4$Z",
                                {"05       2.123", "11  R$SEI$Z=     3.123", "06      14.123", "07    1.1235",
                                 "08    8.1235", "12    9.1235", "09   15.1235"}))
    expected.push_back(l);
  expected.push_back("$R  11");
  for (const auto& l : one_case("99  腐食後", "02     3.000", "10     3.500x10$U4$Z",
                                {"05       6.123", "11  R$SEI$Z=     7.123", "06      14.123", "07    1.1235",
                                 "08   12.1235", "12   13.1235", "09   15.1235"}))
    expected.push_back(l);
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_curve_comparison_page(f, 0, 0, 1); }), lines(expected));

  // Nothing differs from the stress case: heading and spacer only.
  nemrat::factored_case_flag = 0;
  // The two factors are 0.0005 apart and still count as equal, so the comparison allows a small
  // tolerance. An exact comparison would bring the tables back.
  in.tugit.embedment_inertia = 0.8;
  in.tugit.section_inertia = 0.8005;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_curve_comparison_page(f, 0, 0, 1); }),
            lines({"$M2 変位量・根入れ長の検討", "$0  1行.PFM"}));
}

TEST_F(MethodPage, CurveRatiosOfTheSTypeTableWithJointEfficiency) {
  nemrat::corrosion.corrosion_case_count = -1;
  nemrat::joint_efficiency_flag = 1;
  // The pattern has positive values only, so two entries are made negative. They show that this
  // page keeps the sign with the number, while the conversion page puts it in a field of its own.
  set_curve_values({{22, -22.123456}, {28, -28.123456}});
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_curve_ratio_page(f, 0, 1); }),
            lines({"$M3 基準杭と原型杭の諸元比", "$0  KOKEN3.PFM", "00    ７", "01    ８", "02    ９", "03  １０",
                   "$0  KOKEN4A.PFM", "00    7", "01    8", "02    9", "03   10", "04     1.123", "05     8.123",
                   "06    15.123", "07    16.123", "08   -22.123", "09    34.123", "10   -28.123", "11     9.123",
                   "12    17.123"}));
}

TEST_F(MethodPage, CurveAllocationBetweenTheBracketingTableRows) {
  nemrat::corrosion.corrosion_case_count = -1;
  nemrat::gairyok_work.force_resultant = {65.0, 178.75, 2.75};
  set_curve_values();
  auto& l = nemrat::curve_part.lookup;
  // Each pair holds the two table rows around the wanted value, the one with the larger log Ts
  // first: 2.345 lies between 2.4 and 2.3. The moment, depth, displacement and slope pairs must
  // keep the same order.
  l.log_ts[0][0] = 2.345;
  l.table_log_ts[0][0] = {2.4, 2.3};
  l.table_moment[0][0] = {1.2345, 1.1111};
  l.table_depth[0][0] = {0.5, 0.45};
  l.table_depth[0][1] = {0.6, 0.55};  // the rows with joint efficiency: not used
  l.table_displacement[0][0] = {-2.5, -2.625};
  l.table_slope[0][0] = {-3.0, -3.125};
  // Each difference is the first row minus the second: 2.4 - 2.3 = 0.1, 1.2345 - 1.1111 = 0.1234
  // and -2.5 - (-2.625) = 0.1250. They are expected twice because the block after the table rows
  // repeats the second row and the differences.
  const std::vector<std::string> differences = {"13    0.1", "14    0.1234", "15    0.0500", "16    0.1250",
                                                "17    0.1250"};
  std::vector<std::string> expected = {
      "$M3 基準杭の荷重を計算し、基準曲線表から基準杭の各諸量を比例配分して求める。", "$0  KOKEN5.PFM", "$R  20",
      "$0  KOKEN6.PFM", "00    65.000", "01    16.123", "02     2.345", "$0  KOKEN6B.PFM", "03    2.4",
      "04    1.2345", "05    0.5000", "06   -2.5000", "07   -3.0000", "08    2.3", "09    1.1111", "10    0.4500",
      "11   -2.6250", "12   -3.1250"};
  expected.insert(expected.end(), differences.begin(), differences.end());
  for (const char* x : {"$0  KOKEN6D.PFM", "02     2.345", "08    2.3", "09    1.1111", "10    0.4500",
                        "11   -2.6250", "12   -3.1250"})
    expected.push_back(x);
  expected.insert(expected.end(), differences.begin(), differences.end());
  // The allocated results are the curve values 40, 46, 52 and 58. With joint efficiency, as in the
  // next test, only the second of them moves on, from 46 to 47.
  for (const char* x : {"18    40.123", "19    46.123", "20    52.123", "21    58.123"}) expected.push_back(x);
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_curve_allocation_page(f, 0); }), lines(expected));
}

// With joint efficiency column 4 and the extra log Ts come from the rows
// bracketing the log Ts of the joint-efficiency rigidity.
TEST_F(MethodPage, CurveAllocationWithJointEfficiency) {
  nemrat::corrosion.corrosion_case_count = -1;
  nemrat::joint_efficiency_flag = 1;
  nemrat::gairyok_work.force_resultant = {65.0, 178.75, 2.75};
  set_curve_values();
  auto& l = nemrat::curve_part.lookup;
  // The first log Ts belongs to the rigidity without joint efficiency and the second to the one
  // with it. The moment, displacement and slope pairs still come from the rows around the first;
  // only the depth pair follows the second.
  l.log_ts[0] = {2.345, 2.123};
  l.table_log_ts[0][0] = {2.4, 2.3};
  l.table_log_ts[0][1] = {2.2, 2.0};
  l.table_moment[0][0] = {1.5, 1.25};
  l.table_depth[0][0] = {9.0, 9.0};  // the rows without joint efficiency: not used
  l.table_depth[0][1] = {0.6, 0.55};
  l.table_displacement[0][0] = {-2.5, -2.625};
  l.table_slope[0][0] = {-3.0, -3.125};
  // Field 26 is the difference of the second log Ts pair, 2.2 - 2.0 = 0.2. It is needed beside
  // field 13 because the depth is allocated over that interval and not over the 0.1 of the first
  // pair.
  const std::vector<std::string> differences = {"13    0.1", "14    0.2500", "15    0.0500", "16    0.1250",
                                                "17    0.1250", "26    0.2"};
  // Joint efficiency brings other page forms, KOKEN6A, 6C and 6E, and one more declared row, 21
  // against 20. Fields 22 to 25 carry the extra values in between the usual numbers.
  std::vector<std::string> expected = {
      "$M3 基準杭の荷重を計算し、基準曲線表から基準杭の各諸量を比例配分して求める。", "$0  KOKEN5.PFM", "$R  21",
      "$0  KOKEN6A.PFM", "00    65.000", "01    16.123", "02     2.345", "22    17.123", "23     2.123",
      "$0  KOKEN6C.PFM", "03    2.4", "04    1.5000", "24    2.2", "05    0.6000", "06   -2.5000", "07   -3.0000",
      "08    2.3", "09    1.2500", "25    2.0", "10    0.5500", "11   -2.6250", "12   -3.1250"};
  expected.insert(expected.end(), differences.begin(), differences.end());
  for (const char* x : {"$0  KOKEN6E.PFM", "02     2.345", "23     2.123", "08    2.3", "09    1.2500", "25    2.0",
                        "10    0.5500", "11   -2.6250", "12   -3.1250"})
    expected.push_back(x);
  expected.insert(expected.end(), differences.begin(), differences.end());
  for (const char* x : {"18    40.123", "19    47.123", "20    52.123", "21    58.123"}) expected.push_back(x);
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_curve_allocation_page(f, 0); }), lines(expected));
}

// Four decimals, before corrosion and corroded in mud; the sign fields show
// each value's own sign and the next field its magnitude.
TEST_F(MethodPage, CurveConversionWithSignFieldsAndFourDecimals) {
  nemrat::curve_decimals = 4;
  nemrat::corrosion.corrosion_case_count = 1;
  // Entries 22 and 28 are read before corrosion and give "-" followed by 22.1235 and 28.1235.
  // After corrosion the page reads 26 and 32, which are positive, and prints "+". Entries 106 and
  // 110 are rotations printed times 1000, and 88, 94 and 100 keep three decimals despite the
  // setting.
  set_curve_values({{22, -22.123456}, {28, -28.123456}, {106, 0.001234}, {110, 0.0025}});
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_curve_conversion_page(f, 0); }),
            lines({"$R  20", "$M3 換算係数を用いて基準杭の諸量を原型杭のものに直す。", "$0  KOKEN7.PFM",
                   "$0  KOKEN8.PFM", "99  腐食前", "00   40.1235", "98   - ", "01   22.1235", "02   64.1235",
                   "03    88.123", "04   46.1235", "97   + ", "05    1.1235", "06   70.1235", "07    94.123",
                   "08   52.1235", "96   - ", "09   28.1235", "10   76.1235", "11   100.123", "12   58.1235",
                   "95   + ", "13   34.1235", "14   82.1235", "15     1.234",
                   "$0  KOKEN8.PFM", "99  腐食後", "00   44.1235", "98   + ", "01   26.1235", "02   68.1235",
                   "03    92.123", "04   50.1235", "97   + ", "05    1.1235", "06   74.1235", "07    98.123",
                   "08   56.1235", "96   + ", "09   32.1235", "10   80.1235", "11   104.123", "12   62.1235",
                   "95   + ", "13   38.1235", "14   86.1235", "15     2.500"}));
}

TEST_F(MethodPage, CurveLengthPageWithOneAndWithTwoCases) {
  auto& in = englib::cal_input;
  // The toe is measured from the characteristic seabed level and not from the virtual one of the
  // load tables: -10.0 - 6.5 = -16.5.
  nemrat::gairyok_work.characteristic_seabed_level = {-10.0, -9.0};
  // Entries 94 and 98 are the values before and after corrosion without joint efficiency; 4.333
  // and 4.250 are expected in the first part. Once the flag is set below, the page prints 4.500
  // from entry 95.
  set_curve_values({{94, 4.333}, {95, 4.5}, {98, 4.25}, {99, 4.75}});
  auto& depth = nemrat::tide_record.displacements.embedment_depth;

  // Two cases of equal depth: "＜" and the second depth.
  nemrat::corrosion.corrosion_case_count = 0;
  depth[0] = {6.5, 6.5};
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_curve_length_page(f, 0, 1); }),
            lines({"$R  26", "$M3 矢板の根入れ長", "$0  KOKENLEN.PFM", "77  海底面", "$0  KKNLEN1.PFM", "99  腐食前",
                   "00   4.333", "01   6.500", "$0  KKNLEN1.PFM", "99  腐食後", "00   4.250", "01   6.500",
                   "$0  KKNLEN2.PFM", "77  海底面", "01   6.500", "03   6.500", "04   ＜ ", "05  永続状態",
                   "06   6.500", "07   -10.000", "08   -16.500"}));

  // One case, river wording, the variable situation, joint efficiency.
  nemrat::corrosion.corrosion_case_count = -1;
  nemrat::joint_efficiency_flag = 1;
  in.swdat.mode = 1;
  // Situation 1 picks the second row here and the second seabed level, so the toe lies at -9.0 -
  // 6.75 = -15.75. With a single case the block comparing two depths is dropped, and the zero is
  // not printed.
  depth[1] = {6.75, 0.0};
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_curve_length_page(f, 1, 1); }),
            lines({"$R  18", "$M3 矢板の根入れ長", "$0  KOKENLEN.PFM", "77  地盤面", "$0  KKNLEN1.PFM", "00   4.500",
                   "01   6.750", "$0  KKNLEN3.PFM", "77  地盤面", "05  変動状態", "06   6.750", "07    -9.000",
                   "08   -15.750"}));
}

TEST_F(MethodPage, LmmaxBetaPageOfThePersistentSituationOnly) {
  nemrat::corrosion.corrosion_case_count = 0;
  nemrat::design_values.young_modulus = 200.0;
  englib::cal_input.nirt.secondary_stress_kh = 5000.0;
  // The middle inertia and the curve value 0.999 belong to the skipped case. The two blocks show
  // entries 0 and 2, which are 24400 with 0.345 and 20000 with 0.360.
  nemrat::adopted_pile.moment_of_inertia = {24400.0, 22000.0, 20000.0};
  set_curve_values({{115, 0.345}, {116, 0.999}, {117, 0.36}});
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_lmmax_beta_page(f, 0, 5), 6); }),
            lines({"$M3 ｌmMAX位置計算用地盤の特性値(β)を求める", "$0  CYAN1.PFM       CYAN1.PZK",
                   "$0  CYAN11.PFM      CYAN11.PZK", "99  腐食前", "98   200.0", "00    5000.0", "97  10$U6$Z",
                   "01       24400", "96  10$U-8$Z", "02   0.345",
                   "$0  CYAN11.PFM      CYAN11.PZK", "99  腐食後", "98   200.0", "00    5000.0", "97  10$U6$Z",
                   "01       20000", "96  10$U-8$Z", "02   0.360"}));
  // For the other situation nothing is written and the section number is handed back unchanged, so
  // the numbering of the report has no gap.
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_lmmax_beta_page(f, 1, 5), 5); }), "");
}

// ------------------------------------------------------- case reports

// The report of a case is its title and header lines, then the pages in a
// fixed order. Each expectation below writes the pages one by one in that
// order into a file of its own; the report must hold exactly those lines.
class MethodReport : public MethodPage {
 protected:
  // Fills the records with one plausible wall that the pages of both methods can be written from,
  // so each report test only sets what is special to it.
  void SetUp() override {
    // The base set-up runs first, so that the values below are laid over the state it leaves.
    MethodPage::SetUp();
    auto& in = englib::cal_input;
    nemrat::corrosion.corrosion_case_count = -1;
    // A steel pipe sheet pile with the joint check and the joint load from
    // the depth of the maximum moment.
    in.joken.pile_kind = 4;
    in.nirt.secondary_stress_check = 1;
    in.nirt.secondary_load_mode = 0;
    in.tjkn1.superstructure_top = 3.0;
    in.joken.given_toe_level = -20.0;
    nemrat::design_values.young_modulus = 200.0;
    nemrat::adopted_pile.moment_of_inertia = {24400.0, 24400.0, 24400.0};
    // The stiffness agrees with the other two values: 200 x 24400 / 100 = 48800. All corrosion
    // entries are equal, as these tests look at the choice and order of the pages and not at which
    // entry is read.
    nemrat::adopted_pile.bending_stiffness = {48800.0, 48800.0, 48800.0};
    nemrat::adopted_pile.section_modulus = {1520.0, 1520.0, 1520.0};
    auto& w = nemrat::gairyok_work;
    w.virtual_seabed_level = {-10.5, -10.5};
    w.characteristic_seabed_level = {-10.5, -10.5};
    w.force_segment_count = 1;
    w.force_segments[0] = {4.25, 60.0};
    // The resultant has to match the single segment: 60.0 x 4.25 = 255.0. The traces below begin
    // with the same moment and force, with negative sign.
    w.force_resultant = {60.0, 255.0, 4.25};
    nemrat::deflection_terms = {{0.5, 0.125, 0.06}};
    // All three columns and traces are filled, and each count equals the length of its arrays,
    // since the writers refuse a record that does not fit.
    for (std::size_t c = 0; c < 3; ++c) {
      auto& e = nemrat::matrix_part.columns[c].elements;
      e.count = 1;
      e.length = {9.5};
      e.spring = {20000.0};
      e.beta = {0.321};
      auto& tr = nemrat::matrix_part.traces[c];
      tr.point_count = 2;
      tr.depth = {0.0, 1.0};
      tr.slope = {0.001, 0.0005};
      tr.displacement = {0.01, 0.004};
      tr.moment = {-255.0, -280.0};
      tr.shear = {-60.0, 10.0};
    }
    set_curve_values();
    // The counts must cover exactly the entries set after them. The largest moment of the curve,
    // -280.0, is the same as in the traces above.
    areas_.depth_moments.count = 1;
    areas_.depth_moments.depth[0] = 2.0;
    areas_.depth_moments.moment[0] = -120.0;
    areas_.curve.count = 3;
    areas_.curve.depth[0] = 0.0;
    areas_.curve.depth[1] = 6.0;
    areas_.curve.depth[2] = 14.0;
    areas_.curve.moment[0] = 0.0;
    areas_.curve.moment[1] = -280.0;
    areas_.curve.moment[2] = 0.0;
  }

  // The title and header lines, then what `pages` writes.
  std::string expected(const char* title, const std::function<void(daskev::ReportFile&)>& pages) {
    // A file name of its own keeps the report under test from being overwritten. The file is
    // closed before it is read back, or lines still held in a buffer could be missing.
    daskev::ReportFile f("EXPECTED.PDT");
    f.title(title);
    f.header();
    pages(f);
    f.close();
    return vkstest::read_bytes("EXPECTED.PDT");
  }

  // The lines appear in the report in this order (each as a whole line).
  static bool in_order(const std::string& report, const std::vector<std::string>& utf8) {
    // The search goes on from the last hit, so a line that occurs only before its predecessor is
    // not found. With an empty list the result is true.
    std::size_t at = 0;
    for (const auto& l : utf8) {
      // The newlines on both sides make this a match of a whole line, so a heading that merely
      // begins with the wanted text does not count. The very first line of a report has no newline
      // in front and cannot be found this way.
      at = report.find("\n" + platform::utf8_to_cp932(l) + "\n", at);
      if (at == std::string::npos) return false;
      // Only one byte is skipped, because the newline that ends this line also has to open the
      // next one. Skipping the whole match would miss a line that follows directly.
      ++at;
    }
    return true;
  }

  stibor::DiagramAreas areas_{};
};

TEST_F(MethodReport, MatrixReportOfTheStressAndTheDisplacementCase) {
  const nemrat::DesignValues& d = nemrat::design_values;
  // The second argument is 1 for the stress case and 0 for the displacement case; it decides the
  // last digit of the file name, JD130 against JD131.
  stibor::write_matrix_report(0, 1, 0, 0, "", areas_);
  EXPECT_EQ(vkstest::read_bytes("JD130MRX.PDT"), expected("完成時-永続状態:応力度(多層地盤)", [&](daskev::ReportFile& f) {
              stibor::write_partial_factor_page(f, 0, 1, d.case_factor_second, d.case_factor_first,
                                                d.material_factors, 0);
              stibor::write_section_page(f);
              stibor::write_kh_scan_pages(f, 0, 1);
              stibor::write_matrix_beta_page(f, 0, 1);
              // From here the section number is threaded through the pages: each returns the
              // number for the next, and a page that is left out returns it unchanged. The β table
              // before it is section 1, so the count starts at 2.
              int n = stibor::write_matrix_moment_page(f, 0, 2);
              n = stibor::write_section_check_page(f, 0, n);
              n = stibor::write_depth_moment_page(f, areas_.depth_moments, stibor::pile_toe_depth(areas_.levels),
                                                  n);
              n = stibor::write_max_moment_load_page(f, 0, n);
              n = stibor::write_secondary_stress_page(f, 0, n);
              stibor::write_combined_stress_page(f, 0, n);
              stibor::write_moment_figure(f, 0, areas_.curve, areas_.levels, areas_.load, "", -1);
            }));
  EXPECT_TRUE(fs::exists("ZM_JMT00.PZK"));
  // Both sides of the comparison above call the same page writers, so a page that wrote nothing
  // would go unnoticed there. This list makes sure that the headings are really present and in
  // order.
  EXPECT_TRUE(in_order(vkstest::read_bytes("JD130MRX.PDT"),
                       {"$M2 応力度の検討", "$M3 各層毎の特性値（β）を求める",
                        "$M3 最大曲げﾓｰﾒﾝﾄと1mおきの曲げﾓｰﾒﾝﾄ及び、せん断力", "$M3 矢板断面の検討",
                        "$M3 任意位置の曲げモーメント[上部工天端位置からの深度]",
                        "$M3 最大曲げモーメント発生位置の矢板に働く外力の算出", "$M3 二次応力度の算出",
                        "$M3 合成応力度の検討", "$1                  ZM_JMT00.PZK"}));

  // Non-linear springs: the subgrade page and the kc chart instead of the
  // Kh scan, no β table; the displacement case starts at section 1.
  fs::remove("HENI_Z.PZK");
  // The displacement case has no factors of its own here, so only the heading and spacer stand
  // where the β tables would be.
  stibor::write_matrix_report(0, 0, 0, 1, "", areas_);
  EXPECT_EQ(vkstest::read_bytes("JD131MRX.PDT"),
            expected("完成時-永続状態:変位量・根入れ長(多層地盤)", [&](daskev::ReportFile& f) {
              f.heading(2, "変位量・根入れ長の検討");
              f.spacer(1);
              const int n = stibor::write_displacement_page(f, 0, 1, 1);
              // Checked inside the callback because the length page depends on it: the
              // displacement page must have been written and have used up section 1.
              EXPECT_EQ(n, 2);
              stibor::write_matrix_length_page(f, n);
            }));
  EXPECT_TRUE(fs::exists("HENI_Z.PZK"));
}

TEST_F(MethodReport, CurveReportOfTheStressAndTheDisplacementCase) {
  const nemrat::DesignValues& d = nemrat::design_values;
  // The fourth argument is the type of curve table. It is passed on to the comparison and ratio
  // pages, which is why both get 1 here and 0 in the second report.
  stibor::write_curve_report(0, 1, 0, 1, "");
  EXPECT_EQ(vkstest::read_bytes("JD130KKN.PDT"), expected("完成時-永続状態:応力度(港研方式)", [&](daskev::ReportFile& f) {
              stibor::write_partial_factor_page(f, 0, 1, d.case_factor_second, d.case_factor_first,
                                                d.material_factors, 2);
              stibor::write_section_page(f);
              stibor::write_subgrade_page(f, 0, 1, -1);
              stibor::write_curve_comparison_page(f, 0, 1, 1);
              stibor::write_curve_ratio_page(f, 0, 1);
              stibor::write_curve_allocation_page(f, 0);
              stibor::write_curve_conversion_page(f, 0);
              // The comparison, ratio, allocation and conversion pages make up sections 1 to 4 and
              // take no number, so the count starts at 5. The same holds for the displacement page
              // in the second report.
              int n = stibor::write_section_check_page(f, 0, 5);
              n = stibor::write_lmmax_beta_page(f, 0, n);
              n = stibor::write_max_moment_depth_page(f, 0, n, nemrat::curve_part.values.moment_beta);
              n = stibor::write_max_moment_load_page(f, 0, n);
              n = stibor::write_secondary_stress_page(f, 0, n);
              stibor::write_combined_stress_page(f, 0, n);
            }));
  EXPECT_TRUE(in_order(vkstest::read_bytes("JD130KKN.PDT"),
                       {"$M2 応力度の検討", "$M3 基準杭と原型杭の諸元の比較", "$M3 基準杭と原型杭の諸元比",
                        "$M3 基準杭の荷重を計算し、基準曲線表から基準杭の各諸量を比例配分して求める。",
                        "$M3 換算係数を用いて基準杭の諸量を原型杭のものに直す。", "$M3 矢板断面の検討",
                        "$M3 ｌmMAX位置計算用地盤の特性値(β)を求める", "$M3 最大曲げモーメント発生位置の算出",
                        "$M3 最大曲げモーメント発生位置の矢板に働く外力の算出", "$M3 二次応力度の算出",
                        "$M3 合成応力度の検討"}));

  // Construction stage, second examined tide level, a factored displacement
  // case: the reduction pages, then the displacement page at section 5.
  nemrat::stage = 1;
  // Without this flag the comparison page would hold just its heading and spacer, and the four
  // pages before section 5 would not be part of the report.
  nemrat::factored_case_flag = 1;
  englib::cal_input.tjkn1.pile_top = 2.0;
  // Stage 1 changes the start of the file name from JD to JW. The tide name fills its place in the
  // title with two blanks, eight columns in all, the width of 永続状態 in CP932.
  stibor::write_curve_report(0, 0, 1, 0, "L.W.L.");
  EXPECT_EQ(vkstest::read_bytes("JW331KKN.PDT"), expected("施工時-L.W.L.  :根入れ(港研方式)", [&](daskev::ReportFile& f) {
              stibor::write_curve_comparison_page(f, 0, 0, 0);
              stibor::write_curve_ratio_page(f, 0, 0);
              stibor::write_curve_allocation_page(f, 0);
              stibor::write_curve_conversion_page(f, 0);
              const int n = stibor::write_displacement_page(f, 0, 5, 0);
              EXPECT_EQ(n, 6);
              stibor::write_curve_length_page(f, 0, n);
            }));
}

// ------------------------------------------------------- whole run

// The sample input with embedment method 3 (standard curve, C type), the toe
// inside the layer at the virtual seabed and a given ground constant, run
// through NEMRAT.
void make_curve_result_set() {
  std::string bytes;
  // The ASSERT macros leave only the function they stand in, which has to return void for that.
  // The calling test carries on after such a failure.
  ASSERT_TRUE(platform::read_file_bytes(fs::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.DAT", bytes));
  std::istringstream in(platform::cp932_to_utf8(bytes));
  std::string out;
  for (std::string l; std::getline(in, l);) {
    // The record is replaced as a whole, so its values do not depend on the sample. The rfind call
    // with position 0 tests for the start of the line.
    if (l.rfind("swdat,", 0) == 0) l = "swdat, 1 , 3 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 1 , 1 , 1 , 0 ";
    if (l.rfind("joken,", 0) == 0) {
      const auto at = l.find(",-20 ,-20 ,");
      // The edit relies on the exact spelling of the sample. If the sample changes, the test stops
      // here instead of running with the old toe level. The length 11 in the next line is that of
      // the text searched for.
      ASSERT_NE(at, std::string::npos) << l;
      l.replace(at, 11, ",-11.5 ,-20 ,");
    }
    if (l.rfind("neire,", 0) == 0) {
      // The text must stand at the start of the record, since the 23 characters replaced below are
      // counted from there.
      ASSERT_EQ(l.find("neire, 1 , 10 , 0 , 0 ,"), 0u) << l;
      l.replace(0, 23, "neire, 2 , 10 , 0 , 2000 ,");
    }
    out += l + "\n";
  }
  // The text was edited as UTF-8 and goes back to CP932 here, the encoding in which the sample was
  // read.
  vkstest::write_cp932("CAL_FILE.DAT", out);
  fs::copy_file(fs::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  fs::copy_file(fs::path(VKS_SOURCE_DIR) / "tests/nemrat/fixtures/gairyok_completed.dat", "GAIRYOK.DAT");
  const fs::path program = VKS_PROGRAM_DIR;
  // The tables have to be in place before NEMRAT is started in the next step.
  vkstest::copy_program_tables(program);
  const auto r = vkstest::run_capture(program / "NEMRAT");
  ASSERT_EQ(r.exit_code, 0) << r.err;
}

// A result file cut short inside the last case's curve values: STIBOR ends
// with a message before that case's report, and the reports of the cases
// before it, written by then, do not stay as half a report.
TEST(MethodReportRun, ShortResultFileEndsTheRunBeforeItsCase) {
  // The scratch directory has to exist before the result set is made, because the files are
  // written and read under relative names.
  vkstest::ScratchDir dir;
  make_curve_result_set();
  std::string neire = vkstest::read_bytes("NEIRE.PRN");
  // Guards the subtraction below: with an unsigned size, a file shorter than 100 bytes would give
  // a huge length, and substr would return the file uncut.
  ASSERT_GT(neire.size(), 100u);
  // Cutting at the end leaves the earlier cases whole, so STIBOR can write their reports before it
  // meets the short one.
  vkstest::write_bytes("NEIRE.PRN", neire.substr(0, neire.size() - 100));

  const auto r = vkstest::run_capture(fs::path(VKS_PROGRAM_DIR) / "STIBOR");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("(ERROR)-計算結果ファイル(NEIRE.PRN)が途中で終わっています."), std::string::npos) << r.err;
  // The list covers both situations, each with its stress and displacement report, and one further
  // output file. None of them may be left, whether or not it had been finished when the run
  // stopped.
  for (const char* page : {"JD131KKN.PDT", "JD130KKN.PDT", "JD231KKN.PDT", "JD230KKN.PDT", "JD999MTM.PDT"})
    EXPECT_FALSE(fs::exists(page)) << page;
}

}  // namespace
