// The design-condition list: the sections of a quay with both states, the
// generated templates and the page data, worked out from the line formats;
// then the variants that change a section (river wording, check switches,
// surcharge ranges, subgrade method codes, a concrete pile) and the design
// values file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "daskev/condition_list.h"
#include "englib/frame.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using daskev::report_format;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A labelled level line: the value starts in byte 53 of the line.
std::string level_line(const std::string& label, const std::string& value) {
  std::string head = "    " + label;
  return head + blanks(53 - static_cast<int>(platform::cp932_size(head))) + value;
}

std::string join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return platform::utf8_to_cp932(s);
}

std::vector<std::string> file_lines(const fs::path& p) {
  std::vector<std::string> lines;
  EXPECT_TRUE(platform::read_text_lines(p, lines)) << p;
  return lines;
}

// Both states, a straight ground with its surcharges, a U-type steel sheet
// pile, Chang's method with two sea layers (N given, E0 given) and every
// check deciding.
struct Quay {
  englib::CalInput in;
  daskev::SjokenData sj;
  std::unique_ptr<daskev::SeaLayerValues> sea = std::make_unique<daskev::SeaLayerValues>();
  Quay() {
    in.swdat.situations = 3;
    in.swdat.ground_shape = 1;
    in.swdat.embedment_method = 1;
    in.swdat.deciding_checks = 1111;
    in.tjkn1.superstructure_top = 3.0;
    in.tjkn1.pile_top = 2.5;
    in.tjkn1.cohesion_reference_level = -5.0;
    in.joken.hwl = 1.5;
    in.joken.lwl = 0.0;
    in.joken.residual_level_rule = 1;
    in.joken.residual_water_level = 1.0;
    in.joken.design_seabed = {-10.0, -10.5};
    in.joken.water_unit_weight = 10.1;
    in.joken.land_surcharge = {10.0, 5.0};
    in.joken.pile_kind = 1;
    in.joken.steel_grade = 1;
    in.add3.seismic_decimals = 2;
    in.neire.seismic_input_rule = 1;
    in.neire.regional_seismic_coefficient = 0.15;
    in.neire.ground_type_factor = 1.2;
    in.neire.importance_factor = 1.0;
    in.neire.design_seismic_coefficient = 0.18;
    sj.yield_strength = {295, 295};
    sj.allowable_head_displacement = {30, 45};
    sj.allowable_seabed_displacement = {10, 15};
    grulen::PassiveRowTable rows;
    rows.count = 3;  // two layers and the closing row
    rows.rows[0].kh_method = 2;
    rows.rows[1].kh_method = 6;
    for (int s = 0; s < 2; ++s) {
      rows.rows[0].kh_input = 10;
      rows.rows[0].kh_raw = s == 0 ? 15000 : 12000;
      rows.rows[1].e0 = 2800;
      rows.rows[1].kh_raw = s == 0 ? 20000 : 18000;
      sea->take(s, rows, 0);
    }
  }
  daskev::ConditionListInput data() const { return {in, sj, *sea}; }
};

const std::vector<std::vector<std::string>> kQuaySections = {
    {"@-2 形状寸法", level_line("上部工天端高", "  +3.00 m"), level_line("矢板天端高", "  +2.50 m"),
     level_line("前面設計地盤高[永続状態]", " -10.00 m"), level_line("前面設計地盤高[変動状態]", " -10.50 m"), ""},
    {"@-3 設計潮位", level_line("H.W.L.", "  +1.50 m"), level_line("L.W.L.", "  +0.00 m"), ""},
    {"@-4 残留水位", blanks(8) + "2/3x( 1.50- 0.00)+ 0.00", level_line("R.W.L.", "  +1.00 m"), ""},
    {"@-5 粘着基準線", blanks(53) + "  -5.00 m", ""},
    {"@-6 水の単位体積重量", blanks(53) + "  10.10 kN/m$U3$Z", ""},
    {"@-7 上載荷重", blanks(21) + "(主働側)  w =  10.00 kN/m$U2$Z  w' =   5.00 kN/m$U2$Z",
     blanks(21) + "(受働側)  w =   0.00 kN/m$U2$Z  w' =   0.00 kN/m$U2$Z", ""},
    {"@-8 照査用震度", blanks(21) + " 0.15 x  1.20 x  1.00 =  0.180 =   0.18", ""},
    {"@-9 腐食しろ（鋼矢板）", blanks(16) + "耐用年数" + blanks(31) + " 30.0 年", "",
     blanks(16) + "[海  中  部] （海側） tc=0.030x 30.0 年 = 0.90 mm",
     blanks(16) + "             （陸側） tc=0.030x 30.0 年 = 0.90 mm", "",
     blanks(16) + "[海底泥層中] （海側） tc=0.030x 30.0 年 = 0.90 mm",
     blanks(16) + "             （陸側） tc=0.020x 30.0 年 = 0.60 mm", ""},
    {"@-10 横方向地盤反力係数", blanks(24) + "[永続状態]",
     blanks(24) + "土層(  1) (N =    10.0) kh = 15000.0 kN/m$U3$Z",
     blanks(24) + "土層(  2) (E0=  2800.0) kh = 20000.0 kN/m$U3$Z", blanks(24) + "[変動状態]",
     blanks(24) + "土層(  1) (N =    10.0) kh = 12000.0 kN/m$U3$Z",
     blanks(24) + "土層(  2) (E0=  2800.0) kh = 18000.0 kN/m$U3$Z", ""},
    {"@-11 降伏応力度（鋼矢板[SYW295]）", blanks(38 + 16) + " 295.0 N/mm$U2$Z", ""},
    {"@-12 矢板天端許容変位量", blanks(38) + "(永続状態)       30.00 cm", blanks(38) + "(変動状態)       45.00 cm", ""},
    {"@-13 仮想海底面許容変位量", blanks(38) + "(永続状態)       10.00 cm", blanks(38) + "(変動状態)       15.00 cm",
     ""},
};

TEST(DesignConditionList, QuayWithBothStatesWritesTwelveSectionsAndTheirPages) {
  vkstest::ScratchDir dir;
  Quay q;
  ASSERT_EQ(daskev::write_design_condition_document(q.data()), 0);

  std::vector<std::string> all, counts, titles;
  for (const auto& sec : kQuaySections) {
    all.insert(all.end(), sec.begin(), sec.end());
    counts.push_back(std::to_string(sec.size() - 1));
    std::string marker = sec[0];
    titles.push_back(marker.substr(marker.find(' ') + 1));
  }
  EXPECT_EQ(vkstest::read_bytes("PFMTEMP.TMP"), join(all));
  EXPECT_EQ(vkstest::read_bytes("PFMCNT.TMP"), join(counts));
  EXPECT_EQ(vkstest::read_bytes("PFMTITLE.TMP"), join(titles));

  for (std::size_t k = 0; k < kQuaySections.size(); ++k) {
    std::string name = "DSKLST" + std::to_string(k) + ".PFM";
    std::vector<std::string> page = {name, counts[k]};
    page.insert(page.end(), kQuaySections[k].begin() + 1, kQuaySections[k].end());
    EXPECT_EQ(vkstest::read_bytes(name), join(page)) << name;
  }
  EXPECT_FALSE(fs::exists("DSKLST12.PFM"));

  std::vector<std::string> doc = {"完成時         :設計条件", "   0   0   0   0   0   0        ",
                                  "$N0 -----[完成時]-----", "$0  1行.PFM", "$M0 設計条件", "$0  1行.PFM"};
  for (std::size_t k = 0; k < titles.size(); ++k) {
    doc.push_back("$M1 " + titles[k]);
    doc.push_back("$0  DSKLST" + std::to_string(k) + ".PFM");
  }
  doc.push_back("$1                  JOKEN_Z0.PZK");
  doc.push_back("$1                  JOKEN_Z1.PZK");
  EXPECT_EQ(vkstest::read_bytes("JD000JKN.PDT"), join(doc));
}

// The sections of the work file as lists of lines, marker first.
std::vector<std::vector<std::string>> sections_of(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> out;
  for (const auto& l : lines) {
    if (!l.empty() && l[0] == '@') out.emplace_back();
    if (!out.empty()) out.back().push_back(l);
  }
  return out;
}
const std::vector<std::string>* find_section(const std::vector<std::vector<std::string>>& secs,
                                             const std::string& marker_start) {
  for (const auto& s : secs)
    if (s[0].rfind(marker_start, 0) == 0) return &s;
  return nullptr;
}

TEST(DesignConditionList, RiverModeWordsAndCorrosion) {
  vkstest::ScratchDir dir;
  Quay q;
  q.in.swdat.mode = 1;
  q.in.fsyok.allowance_water_side = 2.0;
  q.in.fsyok.allowance_land_side = 1.0;
  daskev::write_design_condition_document(q.data());
  auto secs = sections_of(file_lines("PFMTEMP.TMP"));
  ASSERT_NE(find_section(secs, "@-3 設計水位"), nullptr);
  ASSERT_NE(find_section(secs, "@-13 仮想地盤面許容変位量"), nullptr);
  const auto* c = find_section(secs, "@-9 ");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(*c, (std::vector<std::string>{"@-9 腐食しろ（鋼矢板）",
                                          blanks(16) + "（水側）" + blanks(28) + "=  2.0  mm",
                                          blanks(16) + "（陸側）" + blanks(28) + "=  1.0  mm", ""}));
}

TEST(DesignConditionList, CheckSwitchesOffEndTheListAtThePageOfTheSubgrade) {
  vkstest::ScratchDir dir;
  Quay q;
  q.in.swdat.deciding_checks = 0;
  daskev::write_design_condition_document(q.data());
  EXPECT_TRUE(fs::exists("DSKLST8.PFM"));
  EXPECT_FALSE(fs::exists("DSKLST9.PFM"));
  auto doc = file_lines("JD000JKN.PDT");
  EXPECT_EQ(doc[doc.size() - 3], "$0  DSKLST8.PFM");
  EXPECT_EQ(doc[doc.size() - 4], "$M1 横方向地盤反力係数");
}

TEST(DesignConditionList, ConcretePileLeavesItsYieldLineToTheSectionBefore) {
  // A PC sheet pile (kind 5) has no yield stress; with the stress check
  // deciding the closing empty line still comes and counts with "@-10".
  vkstest::ScratchDir dir;
  Quay q;
  q.in.joken.pile_kind = 5;
  q.sj.pile_flag = 0;
  daskev::write_design_condition_document(q.data());
  auto counts = file_lines("PFMCNT.TMP");
  auto titles = file_lines("PFMTITLE.TMP");
  ASSERT_EQ(titles.size(), 11u);
  EXPECT_EQ(titles[8], "横方向地盤反力係数");
  EXPECT_EQ(counts[8], "8");  // seven lines and two closing empty lines
  EXPECT_EQ(titles[9], "矢板天端許容変位量");
  // Each generated page carries exactly its count of lines.
  for (std::size_t k = 0; k < counts.size(); ++k) {
    auto page = file_lines("DSKLST" + std::to_string(k) + ".PFM");
    EXPECT_EQ(page.size(), static_cast<std::size_t>(std::stoi(counts[k])) + 2) << k;
    EXPECT_EQ(page[1], counts[k]);
  }
}

TEST(DesignConditionList, SurchargeRangesOneLineEach) {
  struct Case {
    int situations;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {3,
       {"@-7 上載荷重", blanks(19) + "(主働側)  w$S1$Z =  10.00 kN/m$U2$Z  w$S1$Z' =   5.00 kN/m$U2$Z",
        blanks(29) + "w$S2$Z =  20.00 kN/m$U2$Z  w$S2$Z' =   0.00 kN/m$U2$Z",
        blanks(29) + "w$S3$Z =   2.50 kN/m$U2$Z  w$S3$Z' =   1.00 kN/m$U2$Z",
        blanks(19) + "(受働側)  w$S $Z =   3.00 kN/m$U2$Z  w$S $Z' =   4.00 kN/m$U2$Z", ""}},
      {1,
       {"@-7 上載荷重", blanks(39) + "(主働側)  w$S1$Z =  10.00 kN/m$U2$Z", blanks(49) + "w$S2$Z =  20.00 kN/m$U2$Z",
        blanks(49) + "w$S3$Z =   2.50 kN/m$U2$Z", blanks(39) + "(受働側)  w$S $Z =   3.00 kN/m$U2$Z", ""}},
      {2,
       {"@-7 上載荷重", blanks(38) + "(主働側)  w$S1$Z' =   5.00 kN/m$U2$Z", blanks(48) + "w$S2$Z' =   0.00 kN/m$U2$Z",
        blanks(48) + "w$S3$Z' =   1.00 kN/m$U2$Z", blanks(38) + "(受働側)  w$S $Z' =   4.00 kN/m$U2$Z", ""}},
  };
  for (const auto& c : cases) {
    vkstest::ScratchDir dir;
    Quay q;
    q.in.swdat.situations = c.situations;
    q.in.swdat.ground_shape = 2;
    q.in.josai.count = 3;
    q.in.josai.rows[0] = {0, 5, {10, 5}};
    q.in.josai.rows[1] = {5, 8, {20, 0}};
    q.in.josai.rows[2] = {8, 12, {2.5, 1}};
    q.in.add3.sea_surcharge = {3, 4};
    daskev::write_design_condition_document(q.data());
    auto secs = sections_of(file_lines("PFMTEMP.TMP"));
    const auto* s = find_section(secs, "@-7 ");
    ASSERT_NE(s, nullptr) << c.situations;
    EXPECT_EQ(*s, c.lines) << c.situations;
  }
}

TEST(DesignConditionList, SubgradeLinesByMethodAndCode) {
  struct Case {
    int method;
    int code;
    int e0_kind;
    std::string line;  // the layer line of the persistent state
  };
  // Code 8 (correlation formula) lists its N like codes 2, 3, 5 and 7; a
  // code without a form of its own still shows kh on a line of its own.
  const std::vector<Case> cases = {
      {1, 8, 0, blanks(24) + "土層(  1) (N =    10.0) kh = 15000.0 kN/m$U3$Z"},
      {2, 3, 1, blanks(24) + "土層(  1) (N =  10.000) kh = 15000.0 kN/m$U3$Z"},
      {1, 1, 0, blanks(24) + "土層(  1)               kh = 15000.0 kN/m$U3$Z"},
      {1, 4, 0, blanks(24) + "土層(  1)               kh = 15000.0 kN/m$U3$Z"},
      {4, 4, 0, blanks(24) + "土層(  1) (N= 10.0) kc = 15000.0 kN/m$U2.5$Z"},
      {4, 2, 0, blanks(24) + "土層(  1)           kc = 15000.0 kN/m$U2.5$Z"},
  };
  for (const auto& c : cases) {
    vkstest::ScratchDir dir;
    Quay q;
    q.in.swdat.situations = 1;
    q.in.swdat.embedment_method = c.method;
    q.sea->last_rows.rows[0].kh_method = c.code;
    q.sea->last_rows.rows[0].n_from_cohesion = c.e0_kind;
    daskev::write_design_condition_document(q.data());
    auto secs = sections_of(file_lines("PFMTEMP.TMP"));
    const auto* s = find_section(secs, "@-10 ");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->size(), 4u) << c.method << " " << c.code;
    EXPECT_EQ((*s)[1], c.line) << c.method << " " << c.code;
  }
}

TEST(DesignConditionList, GroundConstantOfTheStandardCurves) {
  struct Case {
    int method, situations, liquefaction, n_given;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {3, 3, 0, 1, {blanks(38) + "(N= 12.0) kc =  4500.0 kN/m$U2.5$Z"}},
      {3, 3, 0, 0, {blanks(48) + "kc =  4500.0 kN/m$U2.5$Z"}},
      {3, 2, 1, 1, {blanks(38) + "(N= 14.0) kc =  4000.0 kN/m$U2.5$Z"}},
      {3, 3, 1, 0,
       {blanks(28) + "[永続状態]        kc =  4500.0 kN/m$U2.5$Z", blanks(28) + "[変動状態]        kc =  4000.0 kN/m$U2.5$Z"}},
      {5, 3, 1, 1,
       {blanks(28) + "[永続状態](N=22.00) ks =  4500.0 kN/m$U3.5$Z",
        blanks(28) + "[変動状態](N=24.00) ks =  4000.0 kN/m$U3.5$Z"}},
  };
  for (const auto& c : cases) {
    vkstest::ScratchDir dir;
    Quay q;
    q.in.swdat.embedment_method = c.method;
    q.in.swdat.situations = c.situations;
    q.in.add3.liquefaction = c.liquefaction;
    q.sj.n_given = c.n_given;
    q.sj.n_c_type = {12, 14};
    q.sj.n_s_type = {22, 24};
    q.sj.ground_constant = {4500, 4000};
    daskev::write_design_condition_document(q.data());
    auto secs = sections_of(file_lines("PFMTEMP.TMP"));
    const auto* s = find_section(secs, "@-10 横抵抗定数");
    ASSERT_NE(s, nullptr);
    std::vector<std::string> expected = c.lines;
    expected.insert(expected.begin(), "@-10 横抵抗定数");
    expected.push_back("");
    EXPECT_EQ(*s, expected) << c.method << " " << c.situations << " " << c.liquefaction;
  }
}

TEST(DesignSummary, ReadsTheFirstFourLinesOfTheEmbedmentResults) {
  vkstest::ScratchDir dir;
  vkstest::write_bytes("SJOKEN.DAT",
                       "295.000000,315.000000,30.000000,45.000000,10.000000,15.000000\n"
                       "1,12.000000,22.000000,4500.000000,14.000000,24.000000,4000.000000\n"
                       "1,0\n"
                       "1.000000,1.500000,2.000000,2.500000\n");
  daskev::SjokenData d = daskev::read_design_summary();
  EXPECT_EQ(d.yield_strength, (std::array<double, 2>{295, 315}));
  EXPECT_EQ(d.allowable_head_displacement, (std::array<double, 2>{30, 45}));
  EXPECT_EQ(d.allowable_seabed_displacement, (std::array<double, 2>{10, 15}));
  EXPECT_EQ(d.n_given, 1);
  EXPECT_EQ(d.n_c_type, (std::array<double, 2>{12, 14}));
  EXPECT_EQ(d.n_s_type, (std::array<double, 2>{22, 24}));
  EXPECT_EQ(d.ground_constant, (std::array<double, 2>{4500, 4000}));
  EXPECT_EQ(d.corrosion_case_count, 1);
  EXPECT_EQ(d.pile_flag, 0);
  EXPECT_EQ(d.corrosion_allowance[3], 2.5);
}

TEST(DesignSummary, MissingOrShortFileEndsTheRun) {
  vkstest::ScratchDir dir;
  EXPECT_THROW(daskev::read_design_summary(), englib::BatchExit);
  vkstest::write_bytes("SJOKEN.DAT", "295,295,30,45,10,15\n1,0,0,0,0,0,0\n");
  EXPECT_THROW(daskev::read_design_summary(), englib::BatchExit);
}

}  // namespace
