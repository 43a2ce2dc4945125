// The formula and surcharge documents of a state, worked out from the line
// formats: the templates each switch chooses, and the surcharge conversion
// of an embankment of two rows with three strip loads shown step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "daskev/formula_documents.h"
#include "englib/frame.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr double kDeg = 3.141592653589793 / 180;

std::string join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return platform::utf8_to_cp932(s);
}

const char* kHeader = "   0   0   0   0   0   0        ";

struct Fixture {
  englib::CalInput in;
  std::unique_ptr<grulen::CaseTables> t = std::make_unique<grulen::CaseTables>();
  daskev::FormulaDocumentInput data() const { return {in, *t}; }
};

TEST(FormulaDocument, PersistentStateWithDefaultSwitches) {
  vkstest::ScratchDir dir;
  Fixture f;
  f.in.add2.consolidation_coefficient = 0.5;
  f.t->active_layer_rows.count = 2;
  daskev::write_formula_document(0, f.data());
  EXPECT_EQ(vkstest::read_bytes("JD100FOR.PDT"),
            join({"完成時-永続状態:外力算出式", kHeader, "$M0 永続状態", "$0  1行.PFM", "$M1 外力算出式", "$0  1行.PFM",
                  "$M2 主働土圧計算式", "$0  JO_DTS1.PFM     JO_DTS1.PZK", "$0  JO_DTS2.PFM", "$0  JO_DTS6.PFM",
                  "98   0.5", "$M2 受働土圧計算式", "$0  JO_DTJ.PFM      JO_DTJ.PZK", "$M2 残留水圧計算式",
                  "$0  RWL_KYO.PFM"}));
}

TEST(FormulaDocument, VariableStateTemplatesFollowTheSwitches) {
  vkstest::ScratchDir dir;
  Fixture f;
  f.in.swdat.mode = 1;  // river wording
  f.in.neire.apparent_seismic_rule = 2;
  f.in.cstm1.top_apparent_seismic_rule = 1;
  f.in.cstm1.residual_side_water_level = 0;
  f.in.cstm1.front_side_water_level = 1;
  f.in.swdat.clay_near_seabed_rule = 4;
  f.in.swdat.clay_formula_variable = 1;
  f.in.nirt.negative_root_rule = 0;
  f.in.add2.clay_collapse_angle_variable = {45, 0};
  f.in.add2.compare_clay_top_near_seabed = 0;
  f.in.add2.compare_clay_top_deep = 1;
  f.in.add2.consolidation_coefficient = 0.5;
  f.t->active_layer_rows.count = 3;
  f.t->active_layer_rows.rows[1].soil_type = 2;  // a c-phi layer
  daskev::write_formula_document(1, f.data());
  EXPECT_EQ(vkstest::read_bytes("JD200FOR.PDT"),
            join({"完成時-変動状態:外力算出式", kHeader, "$M0 レベル１地震動に関する変動状態", "$0  1行.PFM",
                  "$M1 外力算出式", "$0  1行.PFM", "$M2 見かけの震度計算式", "$0  MIKAKE1B.PFM",
                  "98  実残留水位位置からの深さ。", "97  設計河床面位置からの深さ。", "$2  SND_MSG4.PFM", "77  河床面",
                  "$M2 主働土圧計算式", "$1  JS_DTS1.PFM     JS_DTS1.PZK", "$0  JS_DTS2.PFM     JS_DTS2.PZK",
                  "$0  JS_DTS10.PFM", "99   45.0", "$0  JS_DTS20.PFM", "77  河床面", "$0  JS_DTS15.PFM", "77  河床面",
                  "$0  JS_DTS7.PFM", "$0  JS_DTS40.PFM    JS_DTS40.PZK", "$0  JS_DTS6.PFM",
                  "99     ζ$Si$Z：土層の崩壊面が水平となす角(度)", "98   0.5", "$M2 受働土圧計算式",
                  "$0  JS_DTJ.PFM      JS_DTJ.PZK", "$M2 残留水圧計算式", "$0  RWL_KYO.PFM"}));
}

TEST(FormulaDocument, ClayRulesChooseTheirTemplates) {
  struct Case {
    int clay, root, near, rule;
    std::vector<std::string> expected;  // the lines from JS_DTS1 to JS_DTS6
  };
  const std::vector<Case> cases = {
      {3, 0, 1, 1,
       {"$0  JS_DTS30.PFM", "$0  JS_DTS5.PFM", "77  海底面", "$0  JS_DTS16.PFM", "77  海底面", "$0  JS_DTS31.PFM"}},
      {2, 1, 1, 2,
       {"$0  JS_DTS3.PFM     JS_DTS3.PZK", "$0  JS_DTS11.PFM    JS_DTS11.PZK", "$0  JS_DTS4.PFM", "77  海底面",
        "$0  JS_DTS16.PFM", "77  海底面", "$0  JS_DTS8.PFM"}},
      {1, 2, 0, 3,
       {"$0  JS_DTS2.PFM     JS_DTS2.PZK", "$0  JS_DTS12.PFM", "99  -２ｃ", "$0  JS_DTS19.PFM", "77  海底面",
        "$0  JS_DTS16.PFM", "77  海底面", "$0  JS_DTS7.PFM"}},
      {1, 3, 1, 3,
       {"$0  JS_DTS2.PFM     JS_DTS2.PZK", "$0  JS_DTS12.PFM", "$0  JS_DTS13.PFM", "77  海底面", "$0  JS_DTS16.PFM",
        "77  海底面", "$0  JS_DTS7.PFM"}},
  };
  for (const auto& c : cases) {
    vkstest::ScratchDir dir;
    Fixture f;
    f.in.swdat.clay_formula_variable = c.clay;
    f.in.nirt.negative_root_rule = c.root;
    f.in.add2.compare_clay_top_near_seabed = c.near;
    f.in.swdat.clay_near_seabed_rule = c.rule;
    daskev::write_formula_document(1, f.data());
    std::vector<std::string> lines;
    platform::read_text_lines("JD200FOR.PDT", lines);
    auto from = std::find(lines.begin(), lines.end(), "$1  JS_DTS1.PFM     JS_DTS1.PZK");
    auto to = std::find(lines.begin(), lines.end(), "$0  JS_DTS6.PFM");
    ASSERT_NE(from, lines.end());
    ASSERT_NE(to, lines.end());
    EXPECT_EQ(std::vector<std::string>(from + 1, to), c.expected) << c.clay << c.root << c.near << c.rule;
    EXPECT_EQ(*(to + 1), c.root == 1 ? "99  α,ζ$Si$Z：土層の崩壊面が水平となす角(度)"
                                              : "99     ζ$Si$Z：土層の崩壊面が水平となす角(度)");
  }
}

// An embankment of two rows (+2.00 to +1.00 and +1.00 to 0.00, 18 and 17
// kN/m3) on a ground top at 0.00; its crest runs to x 4 and its slope down
// to x 6. Layer rows 2 (0.00 to -5.00) and 3 (-5.00 to -10.00), closing row
// at -10.00. The wedge of row 2 rises at 45 degrees from (0, -5): it crosses
// the ground top at B = 5 and meets the slope at (5.5, 0.5). Strip loads:
// 0-3 m 10 kN/m2, 3-8 m 20, 8-20 m 5.
struct Embankment : Fixture {
  Embankment() {
    in.swdat.ground_shape = 2;
    in.swdat.surcharge_method = 2;
    in.joken.land_layer_top = 0.0;
    in.add2.clay_collapse_angle_persistent = {30, 0};
    in.josai.count = 3;
    in.josai.rows[0] = {0, 3, {10, 5}};
    in.josai.rows[1] = {3, 8, {20, 10}};
    in.josai.rows[2] = {8, 20, {5, 5}};
    auto& p = t->surface_profile;
    p.count = 5;
    p.points[0] = {0, 2, {10, 5}};
    p.points[1] = {4, 2, {10, 5}};
    p.points[2] = {6, 0, {20, 10}};
    p.points[3] = {30, 0, {0, 0}};
    p.points[4] = {40, 0, {0, 0}};
    auto& rows = t->active_layer_rows;
    rows.count = 5;
    const double levels[] = {2, 1, 0, -5, -10};
    for (int i = 0; i < 5; ++i) {
      rows.rows[i].level = levels[i];
      rows.rows[i].thickness = i < 4 ? levels[i] - levels[i + 1] : 0;
    }
    rows.rows[0].unit_weight = 18;
    rows.rows[1].unit_weight = 17;
    auto& a = rows.rows[2];
    a.wedge_angle[2] = 45 * kDeg;
    a.surcharge_load[1] = 80;
    a.embankment_weight[1] = 40.25;
    a.wedge_width[1] = 5;
    a.surcharge[1] = 24.05;
    a.surface_hit_x[1] = 5.5;
    a.surface_hit_level[1] = 0.5;
    // The wedge of row 3 carries nothing; its angles show the cut seconds.
    rows.rows[2].wedge_angle[3] = (30 + 59.9 / 3600) * kDeg;
    rows.rows[3].wedge_angle[3] = 30 * kDeg;
    rows.rows[3].surface_hit_x[1] = 25;
    t->rows.ground_top_row = 2;
    t->rows.active_dl_row = 3;
  }
};

TEST(SurchargeDocument, EmbankmentAndStripLoadsStepByStep) {
  vkstest::ScratchDir dir;
  Embankment f;
  ASSERT_EQ(daskev::write_surcharge_document(0, f.data()), 0);
  EXPECT_EQ(
      vkstest::read_bytes("JD101KJU.PDT"),
      join({"完成時-永続状態:上載荷重(各土層)", kHeader, "$M1 外力の算出(特性値)", "$0  1行.PFM", "$M2 上載荷重の算定",
            "$0  JKJU_MDS.PFM", "99  各土層", "$M3 各土層の崩壊角", "$0  1行.PFM", "$2  JKJU_TZ1.PFM    JKJU_TZ1.PZK",
            "$2  JKJU_TZ6.PFM", "99   30.0", "$2  JKJU_TZB.PFM", "$M3 作用する等分布荷重の算定", "$1  1行.PFM",
            // Layer a: row 2.
            "$0  JKJU_DSU.PFM", "00    a", "01   -5.000",
            "$R  4", "$0  JKJU_ZT1.PFM", "$0  JKJU_ZT2.PFM", "00       -5.00", "01    45° 0′ 0″", "$0  1行.PFM",
            // The reach 5.5 lies in the second strip: two rows.
            "$R  7", "$0  JKJU_JS2.PFM",
            "$0  JKJU_JS3.PFM", "00         10.00", "01        3.0000", "02       30.0000",
            "$0  JKJU_JS3.PFM", "00         20.00", "01        2.5000", "02       50.0000",
            "$0  JKJU_JS4.PFM", "00       80.0000", "$0  1行.PFM",
            // The outline (0,2) (4,2) (5,1) (5.5,0.5) (5,0), cut at +1.00:
            // the lower row first.
            "$R  8", "$0  JKJU_TTL.PFM", "$0  JKJU_TT2.PFM",
            "$0  JKJU_TT3.PFM", "00    1", "01      5.0000", "02      1.0000", "03       -0.50000000",
            "$0  JKJU_TT4.PFM", "01      5.5000", "02      0.5000", "03        0.00000000",
            "$0  JKJU_TT4.PFM", "01      5.0000", "02      0.0000", "03        0.00000000",
            "$0  JKJU_TT5.PFM", "00        0.50000000", "01       0.250000000", "$0  1行.PFM",
            "$R  7", "$0  JKJU_TT2.PFM",
            "$0  JKJU_TT3.PFM", "00    2", "01      0.0000", "02      2.0000", "03        2.00000000",
            "$0  JKJU_TT4.PFM", "01      4.0000", "02      2.0000", "03      -10.00000000",
            "$0  JKJU_TT4.PFM", "01      5.0000", "02      1.0000", "03        4.00000000",
            "$0  JKJU_TT5.PFM", "00        4.00000000", "01       2.000000000", "$0  1行.PFM",
            "$R  6", "$0  JKJU_TT6.PFM",
            "$0  JKJU_TT7.PFM", "00     1", "01       0.250000000", "02        17.000", "03      4.2500",
            "$0  JKJU_TT7.PFM", "00     2", "01       2.000000000", "02        18.000", "03     36.0000",
            "$0  JKJU_TT8.PFM", "00     40.2500", "$0  1行.PFM",
            "$R  6", "$0  JKJU_TU1.PFM", "$0  JKJU_TU2.PFM", "00     40.2500", "01       80.0000", "02    5.0000",
            "03     24.0500", "$0  JKJU_TU3.PFM", "00       24.05", "$0  1行.PFM",
            "$1                  JKJUZ000.PZK",
            // Layer b: row 3, nothing acts on its wedge.
            "$0  JKJU_DSU.PFM", "00    b", "01  -10.000",
            "$R  5", "$0  JKJU_ZT1.PFM", "$0  JKJU_ZT2.PFM", "00       -5.00", "01    30° 0′59″",
            "$0  JKJU_ZT2.PFM", "00      -10.00", "01    30° 0′ 0″", "$0  1行.PFM",
            "$0  JKJU_JS1.PFM", "$0  JKJU_TT1.PFM",
            "$1                  JKJUZ001.PZK"}));
}

TEST(SurchargeDocument, ModesAndStraightGround) {
  {
    // Conversion once at the design seabed: one block for the row above DL;
    // the mode word follows the river mode.
    vkstest::ScratchDir dir;
    Embankment f;
    f.in.swdat.surcharge_method = 1;
    f.in.swdat.mode = 1;
    daskev::write_surcharge_document(1, f.data());
    std::vector<std::string> lines;
    platform::read_text_lines("JD201KJU.PDT", lines);
    EXPECT_EQ(lines[0], "完成時-変動状態:上載荷重(河床面)");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$0  JKJU_DSU.PFM"), 1);
    EXPECT_EQ(lines.back(), "$1                  JKJUZ100.PZK");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "99    $S $Z ζ$Si$Z：i層の崩壊面が水平となす角(度)"), lines.end());
  }
  {
    vkstest::ScratchDir dir;
    Embankment f;
    f.in.swdat.ground_shape = 1;
    EXPECT_EQ(daskev::write_surcharge_document(0, f.data()), 0);
    EXPECT_FALSE(fs::exists("JD101KJU.PDT"));
  }
}

TEST(SurchargeDocument, LoadRowsWhenNoStripHoldsTheReach) {
  // A reach beyond the last strip, and one before the first: every strip
  // in full.
  for (double reach : {25.0, -1.0}) {
    Embankment f;
    f.t->active_layer_rows.rows[2].surface_hit_x[1] = reach;
    EXPECT_EQ(daskev::find_load_row_at_level(2, f.data()), 3) << reach;
  }
  Embankment f;
  EXPECT_EQ(daskev::find_load_row_at_level(2, f.data()), 2);
}

TEST(SurchargeDocument, PolygonBeyondItsFiftyPointsEndsTheRun) {
  daskev::LoadPolygon p;
  for (int i = 0; i < daskev::LoadPolygon::kCapacity; ++i) p.add(i, 0);
  EXPECT_THROW(p.add(99, 0), englib::BatchExit);
  EXPECT_EQ(p.count, daskev::LoadPolygon::kCapacity);
}

}  // namespace
