// Pages that open the stress case: partial factors, the section with its
// corrosion and joint-efficiency pages, and the subgrade constants. Records
// are set by hand; the expected lines follow from the page formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "englib/calinput.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "platform/text.h"
#include "stibor/figures.h"
#include "stibor/section_pages.h"
#include "stibor/stibor.h"
#include "stibor_page_test.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// A figure line is "$0" and 18 blanks before the file name. It therefore also starts with "$0  ",
// the prefix of a template line, so code that tells the two apart must test this longer prefix
// first.
const std::string kFigureLine = "$0" + std::string(18, ' ');

// The helpers write straight into the global records of nemrat and englib, which the page writers
// read. A test that loops over cases therefore calls SetUp() again before it fills the records for
// the next case. The base class supplies page(), which returns the written bytes, and lines(),
// which builds the expected text.
class SectionPage : public stibortest::PageTest {
 protected:
  // The template and figure lines of a page, spacers and fields left out.
  static std::vector<std::string> templates(const std::string& cp932) {
    std::vector<std::string> out;
    // The page is turned from CP932 into UTF-8 before it is split, since the spacer name "1行.PFM"
    // below is compared as a UTF-8 literal.
    std::istringstream in(platform::cp932_to_utf8(cp932));
    for (std::string l; std::getline(in, l);) {
      // With the tests the other way round, a figure would be taken for a template and keep 16
      // blanks in front of its name. Headings ("$M"), row requests ("$R") and numbered fields
      // match neither test and drop out. A line with two names, such as "CYANKH2.PFM
      // CYANKH2.PZK", stays one entry.
      if (l.rfind(kFigureLine, 0) == 0)
        out.push_back(l.substr(kFigureLine.size()));
      else if ((l.rfind("$0  ", 0) == 0 || l.rfind("$2  ", 0) == 0) && l != "$0  1行.PFM")
        out.push_back(l.substr(4));
    }
    return out;
  }

  // A steel sheet pile from the shipped tables, corroded in both zones.
  static void steel_pile() {
    // The three-value arrays hold the section before corrosion, then in the sea water zone, then
    // in the seabed mud. The ratios are the corroded modulus over the first one: 1100 / 1340 =
    // 0.82 and 1150 / 1340 = 0.86.
    auto& a = nemrat::adopted_pile;
    a.number = 5;
    const char name[] = "SP-IV";
    // std::end of the char array lies past the terminating zero, so six characters are copied and
    // the name ends correctly whatever the record held before.
    std::copy(std::begin(name), std::end(name), a.name.begin());
    a.moment_of_inertia = {24400.0, 20000.0, 21000.0};
    a.section_modulus = {1340.0, 1100.0, 1150.0};
    a.reduction_ratio = {1.0, 0.82, 0.86};
    nemrat::design_values.young_modulus = 200.0;
    auto& c = nemrat::corrosion;
    c.corrosion_case_count = 0;
    c.rate_a = 0.3;    // sea water, front
    c.rate_c = 0.02;   // sea water, back
    c.rate_b = 0.02;   // seabed mud, front
    c.rate_d = 0.03;   // seabed mud, back: the larger
    // One flag per zone, sea water then mud. The mud flag is 1 because the back rate 0.03 exceeds
    // the front rate 0.02, so the larger rate is to be shown first.
    c.exchanged = {0, 1};
    // The order is sea and mud for the first face, then sea and mud for the second. The sea water
    // page thus shows 9.00 and 0.60, the mud page 1.50 and 1.00.
    c.allowance = {9.0, 1.5, 0.6, 1.0};
    // Smaller allowance over larger in each zone: 0.6 / 9.0 = 0.07 and 1.0 / 1.5 = 0.67.
    c.thickness_ratio = {0.07, 0.67};
    c.protection_years = 20.0;
    c.protection_efficiency = 0.9;
    englib::cal_input.fsyok.service_life = 30.0;
  }

  // Layer rows of the working table: index 0 is above the virtual seabed,
  // rows 1 and 2 are listed, row 3 closes the table.
  static void two_listed_rows(int code1, int code2) {
    // The entries [1] filled below belong to the first index passed to the subgrade page, so
    // callers must pass 1 there. The level and thickness of the rows have to agree: row 2 starts
    // at -5.0 and is 4.5 thick, which gives the -9.50 at which row 3 begins.
    auto& w = nemrat::gairyok_work;
    w.seabed_layer_row = 1;
    w.work_layer_count = 4;
    auto& r1 = w.work_layers[1];
    r1.level = -2.0;
    r1.thickness = 3.0;
    r1.kh_method = code1;
    r1.kh_input[1] = 10.0;
    r1.kh_raw[1] = 20000.0;
    r1.kh_factor[1] = 1.0;
    r1.kh_design[1] = 20000.0;
    r1.kh_reduced[1] = 15000.0;
    auto& r2 = w.work_layers[2];
    r2.level = -5.0;
    r2.thickness = 4.5;
    r2.soil_type = 1;
    r2.kh_method = code2;
    // The flag matters for code 2, where it makes the page print N with three decimals (2.345).
    // With code 1 the constant is given, and the page shows dashes although the flag and an N are
    // set.
    r2.n_from_cohesion[1] = 1;
    r2.kh_input[1] = 2.345;
    r2.kh_raw[1] = 12345.4;
    r2.kh_factor[1] = 0.8;
    r2.kh_design[1] = 9876.3;
    r2.kh_reduced[1] = 7407.2;
    w.work_layers[3].level = -9.5;
    w.work_layers[3].thickness = 2.0;
  }

};

// With both indices 1 the three factors shown are gk[1][1] = 1.25, the steel yield factor gs[1] =
// 0.90 and the structural analysis factor ga[1] = 1.00. The other entries differ from the one
// wanted in their own array, so a wrong index into it shows up.
TEST_F(SectionPage, PartialFactorPageNamesTheConstantOfTheMethod) {
  const std::array<std::array<double, 2>, 2> gk{{{1.0, 1.1}, {0.95, 1.25}}};
  const std::array<double, 3> ga{1.12, 1.0, 1.3};
  const std::array<double, 3> gs{1.05, 0.9, 1.0};
  struct Case {
    int kind;
    const char* symbol;
    const char* name;
  };
  // Kind 0 gives the kh symbol and its own name, kind 1 gives kc. Kinds 2 and 7 both give ks,
  // which pins down that a kind above 1 need not be exactly 2.
  for (const Case& c : {Case{0, "γ$Skh$Z", "横方向地盤反力係数"}, Case{1, "γ$Skc$Z", "横抵抗定数"},
                        Case{2, "γ$Sks$Z", "横抵抗定数"}, Case{7, "γ$Sks$Z", "横抵抗定数"}}) {
    EXPECT_EQ(page([&](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_partial_factor_page(f, 1, 1, gk, ga, gs, c.kind), 0); }),
              lines({"$M1 矢板の算出", "$0  1行.PFM", "$M2 使用する部分係数", "$0  1行.PFM", "$0  YGANMA1.PFM",
                     std::string("00  ") + c.symbol, std::string("01  ") + c.name, "02      1.25",
                     "$0  YGANMA1.PFM", "00  γ$Sσy$Z", "01  鋼材降伏強度", "02      0.90", "$0  YGANMA1.PFM",
                     "00  γ$Sa$Z", "01  構造解析係数", "02      1.00", "$0  1行.PFM"}))
        << c.kind;
  }
}

// A corrosion_case_count of -1 means no corrosion: the page ends after the first template although
// steel_pile() has filled in rates and allowances, and the chart of the corroded section does not
// apply either.
TEST_F(SectionPage, UncorrodedSteelPileHasTheSectionAlone) {
  steel_pile();
  nemrat::corrosion.corrosion_case_count = -1;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_section_page(f); }),
            lines({"$M2 矢板の断面性能", "$0  1行.PFM", "$0  YAITA.PFM", "00  SP-IV", "04       200.0",
                   "01       24400", "02        1340", "03  /m"}));
  EXPECT_FALSE(stibor::corroded_chart_applies());
}

// Sea water protected, the seabed mud not: both zones carry the protection
// fields; the mud zone's faces are swapped, so its rates come back first.
TEST_F(SectionPage, CorrosionPageOfBothZonesInPortMode) {
  steel_pile();
  // Zone 1 protects the sea water part. In the mud fields 01 and 02 keep front and back as given
  // (0.020, 0.030), while 03 and 04 show them exchanged (0.030, 0.020). In the sea water zone,
  // which is not exchanged, both pairs read the same.
  nemrat::corrosion.protection_zone = 1;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_corrosion_page(f); }),
            lines({"$0  YAITA_ES.PFM", "99  海  中  部", "96   20.0", "95  0.90", "00   30.0", "01  0.300",
                   "02  0.020", "03  0.300", "04  0.020", "05   9.00", "06   0.60", "07  0.07", "08       20000",
                   "09        1100", "$0  YAITA_FS.PFM", "99  海底泥層中", "96   20.0", "95  0.90", "00   30.0",
                   "01  0.020", "02  0.030", "03  0.030", "04  0.020", "05   1.50", "06   1.00", "07  0.67",
                   "08       21000", "09        1150"}));
}

TEST_F(SectionPage, UserPileShowsRatiosAndSectionsOnly) {
  steel_pile();
  // A section entered by the user has no rates or allowances to show, so the protection zone set
  // below leaves no trace on the page. The ratio 0.86 appears twice, as 86 percent in field 98 and
  // as a fraction in field 97.
  nemrat::adopted_pile.user_section = 1;
  nemrat::corrosion.corrosion_case_count = 1;  // the seabed mud alone
  nemrat::corrosion.protection_zone = 3;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_section_page(f); }),
            lines({"$M2 矢板の断面性能", "$0  1行.PFM", "$0  YAITA.PFM", "00  SP-IV", "04       200.0",
                   "01       24400", "02        1340", "03  /m", "$0  YAITA_FT.PFM", "99  海底泥層中", "98   86",
                   "97  0.86", "08       21000", "09        1150", "10       24400", "11        1340"}));
  EXPECT_FALSE(stibor::corroded_chart_applies());
}

TEST_F(SectionPage, RiverModeWritesTheMudZoneOnce) {
  // steel_pile() leaves the case count at 0, which in port mode gives a sea water page and a mud
  // page. River mode writes the mud values alone: allowances 1.50 and 1.00, ratio 0.86, section
  // 21000 and 1150.
  steel_pile();
  englib::cal_input.swdat.mode = 1;
  englib::cal_input.cstm1.corroded_section_source = 1;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_corrosion_page(f); }),
            lines({"$0  YAITA_KZ.PFM", "03   1.50", "04   1.00", "05  0.67", "98   86", "97  0.86",
                   "10       24400", "11        1340", "06       21000", "07        1150"}));

  // The source of the corroded section is still 1 from above, yet the pipe page shows no thickness
  // or reduction ratio: a pipe pile does not follow that setting.
  nemrat::adopted_pile.pipe_width = 120.0;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_pipe_corrosion_page(f); }),
            lines({"$0  KOKAN_KS.PFM", "05   1.50", "06   1.00", "07   120.000", "08       21000",
                   "09        1150"}));
}

TEST_F(SectionPage, PipePileSectionWithItsCorrosionPages) {
  steel_pile();
  auto& a = nemrat::adopted_pile;
  a.number = -1;
  // The first page shows the gross values 35000 and 1400. The section before corrosion, 24400 and
  // 1340, moves to KOKAN_FM.PFM together with the width. The "/m" unit field, present for pile
  // number 5, is missing for number -1.
  a.pipe_width = 120.0;
  a.pipe_gross = {35000.0, 1400.0, 150.0};
  englib::cal_input.joken.pile_kind = 4;
  // Zone 2 protects the mud, whose faces are also exchanged, so it gets KOKAN_EH.PFM. The
  // unprotected sea water part gets KOKAN_FS.PFM, which still carries the protection years and
  // efficiency.
  nemrat::corrosion.protection_zone = 2;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_section_page(f); }),
            lines({"$M2 矢板の断面性能", "$0  1行.PFM", "$0  YAITA.PFM", "00  SP-IV", "04       200.0",
                   "01       35000", "02        1400", "$0  KOKAN_FM.PFM", "07   120.000", "08       24400",
                   "09        1340", "$0  KOKAN_FS.PFM", "96   20.0", "95  0.90", "99  海  中  部", "00   30.0",
                   "01  0.300", "02  0.020", "03  0.300", "04  0.020", "05   9.00", "06   0.60", "07   120.000",
                   "08       20000", "09        1100", "$0  KOKAN_EH.PFM", "96   20.0", "95  0.90",
                   "99  海底泥層中", "00   30.0", "01  0.020", "02  0.030", "03  0.030", "04  0.020", "05   1.50",
                   "06   1.00", "07   120.000", "08       21000", "09        1150"}));
}

// Which templates a section page chooses, over protection zones, the way
// the corroded section is derived, user piles, river mode and pipe piles.
TEST_F(SectionPage, TemplateSelection) {
  // Mind the field names: river goes to swdat.mode, while mode goes to corrosion_case_count (-1
  // none, 0 both zones, 1 mud alone). The protection value is 1 for sea water, 2 for mud and 3 for
  // both.
  struct Case {
    const char* what;
    int pile_kind, river, user, derived, protection, mode;
    std::array<int, 2> swapped;
    std::vector<std::string> expected;  // without the corroded-section chart
  };
  // In port mode E marks a protected zone and F an unprotected one. The last letter is S for
  // rates, or H when a protected zone has its faces exchanged; with the residual section these
  // become Z and Y. An unprotected zone ignores the exchange. A user pile gets T whatever the
  // protection, and wins over the residual section. River mode puts K in place of E or F, and pipe
  // piles use the rate forms even when derived is 1.
  const std::vector<Case> cases = {
      {"no protection", 1, 0, 0, 0, 0, 0, {0, 0}, {"YAITA.PFM", "YAITA_FS.PFM", "YAITA_FS.PFM"}},
      {"both zones protected", 1, 0, 0, 0, 3, 0, {1, 0}, {"YAITA.PFM", "YAITA_EH.PFM", "YAITA_ES.PFM"}},
      {"sea water protected", 1, 0, 0, 0, 1, 0, {0, 1}, {"YAITA.PFM", "YAITA_ES.PFM", "YAITA_FS.PFM"}},
      {"residual section, mud protected", 1, 0, 0, 1, 2, 0, {0, 1}, {"YAITA.PFM", "YAITA_FZ.PFM", "YAITA_EY.PFM"}},
      {"residual section, sea protected", 1, 0, 0, 1, 1, 0, {0, 0}, {"YAITA.PFM", "YAITA_EZ.PFM", "YAITA_FZ.PFM"}},
      {"mud zone only", 2, 0, 0, 0, 1, 1, {0, 0}, {"YAITA.PFM", "YAITA_FS.PFM"}},
      {"user pile", 3, 0, 1, 0, 3, 0, {1, 1}, {"YAITA.PFM", "YAITA_FT.PFM", "YAITA_FT.PFM"}},
      {"river", 1, 1, 0, 0, 3, 0, {0, 0}, {"YAITA.PFM", "YAITA_KS.PFM"}},
      {"river, residual section", 1, 1, 0, 1, 0, 1, {0, 0}, {"YAITA.PFM", "YAITA_KZ.PFM"}},
      {"river, user pile", 1, 1, 1, 1, 0, 0, {0, 0}, {"YAITA.PFM", "YAITA_KT.PFM"}},
      {"uncorroded", 1, 0, 0, 0, 3, -1, {0, 0}, {"YAITA.PFM"}},
      {"pipe", 4, 0, 0, 0, 2, 0, {0, 1}, {"YAITA.PFM", "KOKAN_FM.PFM", "KOKAN_FS.PFM", "KOKAN_EH.PFM"}},
      {"pipe, both protected", 4, 0, 0, 1, 3, 0, {1, 0}, {"YAITA.PFM", "KOKAN_FM.PFM", "KOKAN_EH.PFM", "KOKAN_ES.PFM"}},
      {"pipe, mud zone only", 4, 0, 0, 0, 0, 1, {0, 0}, {"YAITA.PFM", "KOKAN_FM.PFM", "KOKAN_FS.PFM"}},
      {"pipe, river", 4, 1, 0, 0, 3, 0, {0, 0}, {"YAITA.PFM", "KOKAN_FM.PFM", "KOKAN_KS.PFM"}},
      {"pipe, uncorroded", 4, 0, 0, 0, 0, -1, {0, 0}, {"YAITA.PFM", "KOKAN_FM.PFM"}},
  };
  for (const Case& c : cases) {
    // Each case starts from the fixture's state again. SetUp() has to come before steel_pile() and
    // the settings of the case, which build on it.
    SetUp();
    steel_pile();
    englib::cal_input.joken.pile_kind = c.pile_kind;
    englib::cal_input.swdat.mode = c.river;
    englib::cal_input.cstm1.corroded_section_source = c.derived;
    nemrat::adopted_pile.user_section = c.user;
    if (c.pile_kind == 4) nemrat::adopted_pile.number = -1;
    nemrat::corrosion.protection_zone = c.protection;
    nemrat::corrosion.corrosion_case_count = c.mode;
    nemrat::corrosion.exchanged = c.swapped;
    std::vector<std::string> expected = c.expected;
    // The predicate decides whether the expected list ends with the chart, so the comparison below
    // checks that page and predicate agree. Its value is asserted on its own for user piles,
    // uncorroded piles and pipe piles, where it must be false.
    const bool chart = stibor::corroded_chart_applies();
    if (c.user == 1 || c.mode < 0 || c.pile_kind == 4) {
      EXPECT_FALSE(chart) << c.what;
    }
    // The chart comes after the corrosion templates, as the last entry of the page.
    if (chart) expected.push_back("FYAITA.PZK");
    EXPECT_EQ(templates(page([](daskev::ReportFile& f) { stibor::write_section_page(f); })), expected) << c.what;
  }
}

TEST_F(SectionPage, ReducedSectionPagesByJointEfficiency) {
  // The page prints these stored values and does not apply the joint efficiencies itself: the
  // modulus stays 1206 further down, where the efficiency shown changes from 1.00 to 0.95.
  auto& a = nemrat::adopted_pile;
  a.section_inertia = {19520.0, 16000.0, 16800.0};
  a.stress_modulus = {1206.0, 990.0, 1035.0};
  a.embedment_inertia = {21960.0, 18000.0, 18900.0};
  // The first efficiency belongs to the embedment and is shown on the second template (0.90). The
  // other two, for the moment of inertia and the modulus, are on the first (0.80 and 1.00). One of
  // these two differing from 1.0 is enough for that template.
  englib::cal_input.tugit = {0.9, 0.8, 1.0};
  nemrat::corrosion.corrosion_case_count = -1;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_reduced_section_page(f); }),
            lines({"$0  YAITA_KM.PFM", "00  0.80", "01  1.00", "06       19520", "07        1206",
                   "$0  YAITA_KN.PFM", "00  0.90", "06       21960"}));

  // With the mud alone corroded, each template gains the mud values, entry [2] of the arrays:
  // 16800 and 1035, and 18900 for the embedment.
  nemrat::corrosion.corrosion_case_count = 1;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_reduced_section_page(f); }),
            lines({"$0  YAITA_KF.PFM", "00  0.80", "01  1.00", "06       19520", "07        1206", "08       16800",
                   "09        1035", "$0  YAITA_KL.PFM", "00  0.90", "06       21960", "08       18900"}));

  // Only the modulus is reduced, in all three cases; the comparisons with
  // 1.0 are exact.
  englib::cal_input.tugit = {1.0, 1.0, 0.95};
  // The embedment efficiency is now exactly 1.0, so its template is left out. With both zones
  // corroded the mud values (fields 08 and 09) come before the sea water values (10 and 11), the
  // reverse of the array order.
  nemrat::corrosion.corrosion_case_count = 0;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_reduced_section_page(f); }),
            lines({"$0  YAITA_KW.PFM", "00  1.00", "01  0.95", "06       19520", "07        1206", "08       16800",
                   "09        1035", "10       16000", "11         990"}));

  // The section page adds it when the joint efficiency flag is set.
  nemrat::joint_efficiency_flag = 1;
  // The efficiencies are still 1.0, 1.0 and 0.95, so the uncorroded section is followed by the
  // stress template without the embedment one.
  nemrat::corrosion.corrosion_case_count = -1;
  EXPECT_EQ(templates(page([](daskev::ReportFile& f) { stibor::write_section_page(f); })),
            (std::vector<std::string>{"YAITA.PFM", "YAITA_KM.PFM"}));
}

// Layered kh table of a Chang case with its chart and the three-quarter
// table; the second row's constant is given, so it shows no N.
TEST_F(SectionPage, LayeredSubgradePageWithThreeQuarters) {
  // Code 3 reads the constant from a chart through N, so row 1 shows N = 10.0. Code 1 is a given
  // constant, so row 2 shows dashes in that field.
  two_listed_rows(3, 1);
  // In the three-quarter table field 02 is computed from the raw constant (20000 x 3/4 = 15000),
  // while field 03 prints the stored kh_reduced. The heading fields carry the factor as text.
  englib::cal_input.nirt.sea_three_quarter = 1;
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_subgrade_page(f, 1, 1, 0), 0); }),
            lines({"$R  36", "$M2 横方向地盤反力係数の算出(kh)", "$0  1行.PFM", kFigureLine + "KHKSKC01.PZK",
                   "$0  KHKSKC1.PFM", "00  Ｎ値", "01  k$Shk$Z", "02  (kN/m$U3$Z)", "04  γ$Skh$Z", "05  k$Shd$Z",
                   "$0  KHKSKC2.PFM", "00    -2.00", "01    -5.00", "02     10.0", "03      20000.0", "05     1.00",
                   "04      20000.0", "$0  KHKSKC2.PFM", "00    -5.00", "01    -9.50", "02  ───",
                   "03      12345.4", "05     0.80", "04       9876.3", "$0  1行.PFM", "$R  5", "$0  KHKSKC4.PFM",
                   "00  k$Shk$Z･3/4", "01  k$Shd$Z･3/4", "02  (kN/m$U3$Z)", "$0  KHKSKC5.PFM", "00    -2.00",
                   "01    -5.00", "02      15000.0", "03      15000.0", "$0  KHKSKC5.PFM", "00    -5.00",
                   "01    -9.50",
                   // 12345.4 x 3/4 = 9259.05: an exact half goes to the even digit.
                   "02       9259.0", "03       7407.2", "$0  1行.PFM"}));

  // An N from the cohesion of a cohesive row has three decimals; no chart
  // variant: no figure line and five rows less; the construction stage
  // takes the land-side switch.
  two_listed_rows(2, 2);
  // The sea-side three-quarter switch is still 1 from the first half. The missing second table
  // shows that stage 1 does not read it.
  nemrat::stage = 1;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_subgrade_page(f, 1, 1, -1); }),
            lines({"$R  7", "$M2 横方向地盤反力係数の算出(kh)", "$0  1行.PFM", "$0  KHKSKC1.PFM", "00  Ｎ値",
                   "01  k$Shk$Z", "02  (kN/m$U3$Z)", "04  γ$Skh$Z", "05  k$Shd$Z", "$0  KHKSKC2.PFM",
                   "00    -2.00", "01    -5.00", "02     10.0", "03      20000.0", "05     1.00", "04      20000.0",
                   "$0  KHKSKC2.PFM", "00    -5.00", "01    -9.50", "02    2.345", "03      12345.4", "05     0.80",
                   "04       9876.3", "$0  1行.PFM"}));
}

// The standard-curve methods show one row for the whole depth, down to the
// bottom of the table's last row.
TEST_F(SectionPage, SingleRowSubgradePageOfTheStandardCurves) {
  // One row stands for the whole depth: its top is the level of row 0 (-3.00), its bottom is that
  // of row 2, -10.0 - 5.0 = -15.00. Row 1 is not filled in because the page shows nothing of it.
  auto& w = nemrat::gairyok_work;
  w.seabed_layer_row = 0;
  w.work_layer_count = 3;
  w.work_layers[0].level = -3.0;
  w.work_layers[2].level = -10.0;
  w.work_layers[2].thickness = 5.0;
  auto& d = nemrat::design_values;
  // Each pair is indexed by the first index given to the page. For index 0, 4000 x 0.9 = 3600 and
  // 3600 x 3/4 = 2700. The page prints the stored results: further down the factor shown is 1.10
  // while the factored constant stays 2700.
  d.curve_constant_input = {4000.0, 3000.0};
  d.case_factor_second[0][1] = 0.9;
  d.curve_constant_factored = {3600.0, 2700.0};
  d.curve_constant_reduced = {2700.0, 2025.0};
  d.curve_first_source = {12.5, 8.0};
  d.curve_second_source = {1.25, 0.75};

  // Method 5 takes ks from the rate of increase of N. In mode 0 the constant is given, hence the
  // dashes in field 02; mode 1 shows curve_second_source[0] = 1.25 with two decimals.
  englib::cal_input.swdat.embedment_method = 5;
  d.curve_constant_mode = 0;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_subgrade_page(f, 0, 1, -1); }),
            lines({"$R  35", "$M2 横抵抗定数の算出(ks)", "$0  1行.PFM", kFigureLine + "KHKSKC00.PZK",
                   "$0  KHKSKC1.PFM", "00  Ｎ値の", "06  増加率", "01  k$Ssk$Z", "02  (kN/m$U3.5$Z)",
                   "04  γ$Sks$Z", "05  k$Ssd$Z", "$0  KHKSKC2.PFM", "00    -3.00", "01   -15.00", "02  ───",
                   "03       4000.0", "05     0.90", "04       3600.0", "$0  1行.PFM"}));

  d.curve_constant_mode = 1;
  EXPECT_NE(page([](daskev::ReportFile& f) { stibor::write_subgrade_page(f, 0, 1, -1); })
                .find(platform::utf8_to_cp932("02     1.25\n")),
            std::string::npos);

  // Method 3, the liquefied variable case: kc0 from the liquefied input.
  englib::cal_input.swdat.embedment_method = 3;
  // Index 1 with liquefaction set shows 2500.0 in place of curve_constant_input[1] = 3000, and
  // field 02 of the three-quarter table follows it: 2500 x 3/4 = 1875. N comes from
  // curve_first_source[1], since the mode is still 1.
  englib::cal_input.add3.liquefaction = 1;
  englib::cal_input.ekine.sea_ground_constant = 2500.0;
  englib::cal_input.nirt.sea_three_quarter = 1;
  d.case_factor_second[1][1] = 1.1;
  EXPECT_EQ(page([](daskev::ReportFile& f) { stibor::write_subgrade_page(f, 1, 1, -1); }),
            lines({"$R  35", "$M2 横抵抗定数の算出(kc)", "$0  1行.PFM", kFigureLine + "KHKSKC01.PZK",
                   "$0  KHKSKC1.PFM", "00  Ｎ値", "01  k$Sck$Z", "02  (kN/m$U2.5$Z)", "04  γ$Skc$Z",
                   "05  k$Scd$Z", "$0  KHKSKC2.PFM", "00    -3.00", "01   -15.00", "02      8.0",
                   "03       2500.0", "05     1.10", "04       2700.0", "$0  1行.PFM", "$R  4", "$0  KHKSKC4.PFM",
                   "00  k$Sck$Z･3/4", "01  k$Scd$Z･3/4", "02  (kN/m$U2.5$Z)", "$0  KHKSKC5.PFM", "00    -3.00",
                   "01   -15.00", "02       1875.0", "03       2025.0", "$0  1行.PFM"}));
}

// Rows by the road-bridge formula (5 from N, 6 from E0) and one from the
// chart with N from the cohesion; each row runs down to the next one's top.
TEST_F(SectionPage, ChangKhPageOfTheRoadBridgeFormula) {
  auto& w = nemrat::gairyok_work;
  w.seabed_layer_row = 0;
  w.work_layer_count = 4;
  // Fills entry [0], because this test passes 0 as the first index. The reduced constant is three
  // quarters of kh, so row 0 has 8960 x 0.75 = 6720 ready for the last table.
  auto set = [&](int i, double level, int code, int flag, double n, double e0, double kh) {
    auto& r = w.work_layers[static_cast<std::size_t>(i)];
    r.level = level;
    r.kh_method = code;
    r.n_from_cohesion[0] = flag;
    r.kh_input[0] = n;
    r.e0[0] = e0;
    r.kh_raw[0] = kh;
    r.kh_factor[0] = 1.0;
    r.kh_design[0] = kh;
    r.kh_reduced[0] = kh * 0.75;
  };
  set(0, -2.0, 5, 0, 8.0, 22400.0, 8960.0);
  set(1, -4.0, 6, 0, 99.0, 28000.0, 11200.0);
  set(2, -7.0, 3, 1, 4.321, 0.0, 9000.0);
  // The cohesion is shown because this row's N is flagged as coming from it; the other rows show
  // dashes there. Such a chart row in turn has dashes for E0 and alpha.
  w.work_layers[2].mid_cohesion[0] = 43.21;
  // No thickness is set in this test: the bottom of row 2, -10.00, is the level of this closing
  // row, which is not listed itself.
  w.work_layers[3].level = -10.0;
  englib::cal_input.nirt.sea_loading_width = 1.5;

  // In the first table row 0 (code 5) shows N, E0 and alpha 1. Row 1 (code 6) starts from E0, so
  // its N of 99 must not appear, and its alpha is 4. The second table repeats the levels with the
  // raw constant, factor and factored constant.
  const std::vector<std::string> rows = {
      "$R  22", "$0  CYANKH7J.PFM", "$0  CYANKH8J.PFM", "00     -2.00", "01     -4.00", "02       8.0", "03  ─────",
      "04     22400.0", "05     1", "07      8960.0", "$0  CYANKH8J.PFM", "00     -4.00", "01     -7.00", "02  ────",
      "03  ─────", "04     28000.0", "05     4", "07     11200.0", "$0  CYANKH8J.PFM", "00     -7.00",
      "01    -10.00", "02     4.321", "03      43.210", "04  ─────", "05  ──", "07      9000.0", "$0  1行.PFM",
      "$0  CYANKH6J.PFM", "$0  CYANKH9J.PFM", "00     -2.00", "01     -4.00", "02      8960.0", "03      1.00",
      "05      8960.0", "$0  CYANKH9J.PFM", "00     -4.00", "01     -7.00", "02     11200.0", "03      1.00",
      "05     11200.0", "$0  CYANKH9J.PFM", "00     -7.00", "01    -10.00", "02      9000.0", "03      1.00",
      "05      9000.0", "$0  1行.PFM"};
  // With kind 10 the rows follow directly after the loading width in field 97; kind 1 below puts a
  // note between them.
  std::vector<std::string> expected = {"$M2 横方向地盤反力係数の算出(kh)", "$0  CYANKH2.PFM     CYANKH2.PZK", "97   1.5"};
  expected.insert(expected.end(), rows.begin(), rows.end());
  EXPECT_EQ(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_chang_kh_page(f, 0, 10), 0); }), lines(expected));

  // Kind 1 adds the note of the N formula; a given alpha replaces the
  // computed one; the three-quarter table follows.
  englib::cal_input.nirt.sea_alpha[0] = 2.0;
  // Adds a table after the second one, with 8960 x 3/4 = 6720 in field 02 and the stored reduced
  // value, also 6720, in field 03.
  englib::cal_input.nirt.sea_three_quarter = 1;
  const std::string text = platform::cp932_to_utf8(
      page([](daskev::ReportFile& f) { stibor::write_chang_kh_page(f, 0, 1); }));
  EXPECT_NE(text.find("97   1.5\n$2  CYANKH3J.PFM\n$R  22\n"), std::string::npos);
  // The given alpha 2 replaces both the 1 of the row from N and the 4 of the row from E0, while
  // the E0 values stay as they were.
  EXPECT_NE(text.find("04     22400.0\n05     2\n"), std::string::npos);
  EXPECT_NE(text.find("04     28000.0\n05     2\n"), std::string::npos);
  EXPECT_NE(text.find("05      9000.0\n$0  1行.PFM\n$R  11\n$0  CYANKH4J.PFM\n$0  CYANKH5J.PFM\n00     -2.00\n"
                      "01     -4.00\n02      6720.0\n03      6720.0\n"),
            std::string::npos);
}

// The Kh scan picks the Chang kh page when a row uses the road-bridge
// formula, else the subgrade page with the chart of the last chart row.
TEST_F(SectionPage, KhScanChoosesThePagesAndTheChart) {
  struct Case {
    int code1, code2;
    const char* first_template;  // after the heading lines
    const char* chart_title;     // nullptr: no chart file
  };
  // Codes 3, 7 and 8 each have a chart. When two of them occur the lower row decides: {3, 7} draws
  // the chart of 7, {8, 3} that of 3. Codes 1 and 2 have none, and {1, 8} shows that a row without
  // a chart does not count. A single row of code 5 is enough for the Chang kh page, even beside a
  // chart row.
  const std::vector<Case> cases = {
      {3, 7, "KHKSKC01.PZK", "福岡・宇都の提案"},
      {8, 3, "KHKSKC01.PZK", "横山の提案"},
      {1, 8, "KHKSKC01.PZK", "相関式：kh=3910N\\U0\\U.\\U7\\U3\\U3"},
      {1, 2, "KHKSKC1.PFM", nullptr},
      {3, 5, "CYANKH2.PFM", nullptr},
      {5, 6, "CYANKH2.PFM", nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    // The file may remain from the case before, and the check for its existence below would then
    // pass or fail on old data. Removing a file that is not there is no error.
    fs::remove("KHKSKC01.PZK");
    two_listed_rows(c.code1, c.code2);
    const std::vector<std::string> t =
        templates(page([](daskev::ReportFile& f) { EXPECT_EQ(stibor::write_kh_scan_pages(f, 1, 1), 0); }));
    ASSERT_FALSE(t.empty());
    // A comparison of the beginning, since the Chang heading line holds two names, "CYANKH2.PFM
    // CYANKH2.PZK", and templates() returns them as one entry.
    EXPECT_EQ(t[0].rfind(c.first_template, 0), 0u) << t[0] << " for " << c.code1 << "," << c.code2;
    // The std::string makes this a comparison of the text; two const char pointers would be
    // compared by address.
    if (c.first_template == std::string("CYANKH2.PFM")) {
      EXPECT_EQ(t.size() > 1 && t[1] == "CYANKH3J.PFM", c.code2 != 6) << "kind 10 drops the note";
    }
    // ASSERT rather than EXPECT, because the title check that follows reads the file and needs it
    // to exist.
    ASSERT_EQ(fs::exists("KHKSKC01.PZK"), c.chart_title != nullptr) << c.code1 << "," << c.code2;
    if (c.chart_title) {
      EXPECT_NE(platform::cp932_to_utf8(vkstest::read_bytes("KHKSKC01.PZK")).find(c.chart_title), std::string::npos);
    }
  }
}

}  // namespace
