// Candidate sheet piles: the tables, the user tables, the pipes and the
// corroded sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nemrat_test_util.h"

using namespace nemrat;
using nemrat_test::fatal_text;
using nemrat_test::reset_run;

namespace {

std::vector<int> numbers() {
  std::vector<int> n;
  for (const auto& c : pile_candidates) n.push_back(c.number);
  return n;
}

void choose(englib::PileNumberList& list, std::initializer_list<int> numbers) {
  list.count = 0;
  for (int n : numbers) list.numbers[static_cast<std::size_t>(list.count++)] = n;
}

// Five small steel tables: D03 holds Z 1300 and 2000, the others only
// remarks ("#" lines anywhere, as the steel tables allow).
void write_small_steel_tables() {
  for (const char* f : {"YAITA.D01", "YAITA.D02", "YAITA.D04", "YAITA.D05"})
    vkstest::write_cp932(f, "# no sections in this table\n");
  vkstest::write_cp932("YAITA.D03",
                       "# Z-type\n"
                       "301,\"Z13\",1300,10,20,30,40,50,150.0,19500,650,5.0,600,130.0\n"
                       "# between two sections\n"
                       "\"L\",\"group heading\"\n"
                       "302,\"Z20\",2000,10,20,30,40,50,150.0,30000,1000,5.0,600,150.0\n");
}

}  // namespace

TEST(CandidateTables, WholeShippedTableByKindAndSubKind) {
  vkstest::ScratchDir dir;
  nemrat_test::copy_shipped({"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05",
                             "YAITA.C01", "YAITA.C02"});
  struct Case {
    int kind, sub;
    std::vector<int> expected;
  };
  const std::vector<Case> cases = {
      {1, 1, {201, 202, 203, 204, 205}},  // improved
      {1, 2, {101, 102, 103}},            // general
      {1, 3, {401, 402, 403}},            // wide
      {2, 1, {301, 302, 303, 304}},
      {10, 1, {501, 502, 503, 504}},
      {5, 1, {601, 602, 603, 604, 605}},
      {6, 1, {701, 702, 703, 704, 705}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " sub-kind " << c.sub);
    reset_run(c.kind);
    englib::cal_input.joken.u_subkind = c.sub;
    build_candidate_list(200.0);
    EXPECT_EQ(numbers(), c.expected);
  }

  // Fields of one line each (YAITA.D02 line "201,...", YAITA.C02 line "702,...").
  reset_run(1);
  build_candidate_list(200.0);
  const PileCandidate& u = pile_candidates[0];
  EXPECT_EQ(u.name, "IIA型");
  EXPECT_EQ(u.section_modulus[0], 880);
  EXPECT_EQ(u.corrosion_coefficients, (std::array<double, 5>{95.65, 119.57, 143.48, 167.39, 191.30}));
  EXPECT_EQ(u.table_height, 120.455);
  EXPECT_EQ(u.moment_of_inertia[0], 10600);
  EXPECT_EQ(u.table_min_z, 440.0);
  EXPECT_EQ(u.table_max_allowance, 4.60);
  EXPECT_EQ(u.width, 400);
  EXPECT_EQ(u.area[0], 137.5);
  EXPECT_DOUBLE_EQ(u.bending_stiffness[0], 21200.0);  // 200 x 1e6 x 10600 x 1e-8
  EXPECT_EQ(u.reduction_ratio[0], 1.0);

  reset_run(6);
  build_candidate_list(35.0);
  const PileCandidate& pc = pile_candidates[1];
  EXPECT_EQ(pc.name, "PC中空矢板 H250");
  EXPECT_EQ(pc.section_modulus[0], 9505);
  EXPECT_EQ(pc.cracking_moment, 95.05);
  EXPECT_EQ(pc.width, 500);
  EXPECT_EQ(pc.area[0], 1625.0);
  EXPECT_EQ(pc.moment_of_inertia[0], 118815);
  EXPECT_EQ(pc.pc_type, 0);
  EXPECT_EQ(count_table_rows("YAITA.D02"), 5);
}

TEST(CandidateTables, MissingOrUnknownTablesAreRefused) {
  vkstest::ScratchDir dir;
  reset_run(1);
  englib::cal_input.joken.u_subkind = 2;
  EXPECT_EQ(fatal_text([] { build_candidate_list(200.0); }),
            "error: 矢板データファイル(YAITA.D01)がオープンできません.\n");
  reset_run(5);
  EXPECT_EQ(fatal_text([] { build_candidate_list(35.0); }),
            "error: PC矢板データファイル(YAITA.C01)がオープンできません.\n");
  reset_run(8);
  EXPECT_EQ(fatal_text([] { build_candidate_list(200.0); }), "error: Ｈ形鋼杭指定－Ｈ形鋼杭が登録されていません.\n");
  reset_run(11);
  EXPECT_EQ(fatal_text([] { build_candidate_list(200.0); }),
            "error: 指定した番号に該当する矢板・杭データはありません.\n");
  // A PC section whose second line is missing: the file ends early.
  reset_run(5);
  vkstest::write_cp932("YAITA.C01", "601,\"P\",6083,73.00,7.0,500,1300.0,200,60833\n601,500,200,350,100\n");
  EXPECT_NE(fatal_text([] { build_candidate_list(35.0); }).find("YAITA.C01 1行目"), std::string::npos);
}

TEST(CandidateTables, ChosenSteelSectionsSortedWithUserSections) {
  vkstest::ScratchDir dir;
  write_small_steel_tables();
  vkstest::write_cp932("KOUYAITA.APD",
                       "KOUYAITA 1\n"
                       "3\n"
                       "9001,\"追加1500\",22000,1500,0,600,140.0\n"
                       "9003,\"選ばない\",1,1,0,600,1.0\n"
                       "9002,\"追加2000\",30000,2000,0,600,160.0\n");
  reset_run(3);
  choose(englib::cal_input.tyait, {301, 302});
  choose(englib::cal_input.apdyt, {9001, 9002});
  build_candidate_list(200.0);
  // Ascending Z; the user section of Z 2000 was inserted after the shipped
  // one of the same Z, so it comes first.
  EXPECT_EQ(numbers(), (std::vector<int>{301, 9001, 9002, 302}));
  EXPECT_EQ(pile_candidates[1].user_section, 1);
  EXPECT_EQ(pile_candidates[3].user_section, 0);
  EXPECT_EQ(pile_candidates[1].moment_of_inertia[0], 22000);
  EXPECT_EQ(pile_candidates[1].area[0], 140.0);
  EXPECT_EQ(pile_candidates[3].table_height, 150.0);
  EXPECT_EQ(count_table_rows("YAITA.D03"), 2);  // remarks and the "L" line are no sections
}

TEST(CandidateTables, SelectionsThatFindNoSectionAreRefused) {
  vkstest::ScratchDir dir;
  write_small_steel_tables();
  reset_run(3);
  EXPECT_EQ(fatal_text([] { build_candidate_list(200.0); }), "error: 矢板任意指定－矢板が選択されていません.\n");

  choose(englib::cal_input.tyait, {302, 305});
  EXPECT_EQ(fatal_text([] { build_candidate_list(200.0); }),
            "error: (ERROR)-矢板任意指定で選択された矢板(No.305)が矢板データファイルにありません.\n");

  choose(englib::cal_input.tyait, {});
  choose(englib::cal_input.apdyt, {9001});
  EXPECT_EQ(fatal_text([] { build_candidate_list(200.0); }), "error: 追加矢板ファイルがオープンできません.\n");
  vkstest::write_cp932("KOUYAITA.APD", "KOUYAITA 1\n1\n9002,\"x\",1,1,0,600,1.0\n");
  EXPECT_EQ(fatal_text([] { build_candidate_list(200.0); }),
            "error: (ERROR)-選択された追加矢板(No.9001)が追加矢板ファイルにありません.\n");
}

TEST(CandidateTables, ChosenPcSections) {
  vkstest::ScratchDir dir;
  nemrat_test::copy_shipped({"YAITA.C01", "YAITA.C02"});
  vkstest::write_cp932("PCYAITA.APD",
                       "PCYAITA 1\n"
                       "2\n"
                       "8001,\"追加JIS\",100000,9000,80.0,500,0,0,0,1500.0\n"
                       "8002,\"追加港湾\",100000,9000,100.0,500,1,150.0,300.0,1500.0\n");
  // JIS-type sections sort by cracking moment: 601 (73.00), 8001 (80.0),
  // 702 (95.05).
  reset_run(7);
  choose(englib::cal_input.tyait, {601, 702});
  choose(englib::cal_input.apdyt, {8001});
  build_candidate_list(35.0);
  EXPECT_EQ(numbers(), (std::vector<int>{601, 8001, 702}));

  // A shipped section counts as JIS type; with a port-type user section the
  // selection is refused.
  choose(englib::cal_input.apdyt, {8002});
  EXPECT_EQ(fatal_text([] { build_candidate_list(35.0); }),
            "error: (ERROR)-PC矢板任意指定で、JIS矢板と港湾矢板が混在して選択されています.\n");
}

TEST(CandidatePipes, PipeSheetPileFromItsDimensions) {
  vkstest::ScratchDir dir;
  reset_run(4);
  englib::cal_input.kokan.count = 1;
  englib::cal_input.kokan.rows[0] = {1000.0, 12.0, 2.0, 0.0, 0.0, 0.0};
  build_candidate_list(200.0);
  ASSERT_EQ(pile_candidates.size(), 1u);
  PileCandidate& c = pile_candidates[0];
  EXPECT_EQ(c.name, "φ1000.0 x t12.0 (P-T)型");
  EXPECT_EQ(c.number, -1);
  // w = D + joint / 10 = 100.0 + 18.0 cm.
  EXPECT_EQ(c.pipe_width, 118.0);
  EXPECT_EQ(c.width, 1180.0);
  // One pipe: I = pi (100^4 - 97.6^4) / 64 = 454 544 cm4; per metre x 100 / 118
  // = 385 207; Z = 2 I / D = 7 704.
  EXPECT_EQ(c.pipe_gross[0], 454544);
  EXPECT_EQ(c.moment_of_inertia[0], 385207);
  EXPECT_EQ(c.section_modulus[0], 7704);
  EXPECT_DOUBLE_EQ(c.bending_stiffness[0], 200.0 * 385207 * 0.01);

  // Corroded a1 = 2, a2 = 1 mm: outer diameters 99.6 and 99.8 cm as two
  // half rings, centroid shift e = 0.0636 cm, I = 100 / 118 x 395 174 =
  // 334 893, c = 49.8 + e = 49.8636 (larger than 49.8 - e), Z = I / c = 6 525.
  corrosion.allowance = {2.0, 0.0, 1.0, 0.0};
  ASSERT_EQ(apply_corrosion(0, 200.0), 0);
  EXPECT_EQ(c.moment_of_inertia[1], 334893);
  EXPECT_EQ(c.section_modulus[1], 6525);
  EXPECT_EQ(corrosion.thickness_ratio[0], 0.5);
  // Case 2 without corrosion keeps the sound section.
  EXPECT_EQ(c.moment_of_inertia[2], 385207);
  EXPECT_EQ(c.section_modulus[2], 7704);
}

TEST(CandidatePipes, GivenAreaAndPipePiles) {
  reset_run(4);
  englib::cal_input.kokan.count = 1;
  englib::cal_input.kokan.rows[0] = {1000.0, 12.0, 2.0, 0.0, 0.0, 300.0};
  build_candidate_list(200.0);
  // Area per metre: pi (100^2 - 97.6^2) / 4 = 372.467 cm2 x 100 / 118 =
  // 315.7; corroded (2, 1): (pi 99.6^2 / 8 + pi 99.8^2 / 8 - pi 97.6^2 / 4)
  // x 100 / 118 = 275.8. A given area of 300 scales it: 300 x 275.8 / 315.7
  // = 262.1.
  EXPECT_EQ(pile_candidates[0].area[0], 315.7);
  corrosion.allowance = {2.0, 2.0, 1.0, 1.0};
  apply_corrosion(0, 200.0);
  EXPECT_EQ(pile_candidates[0].area, (std::array<double, 3>{300.0, 262.1, 262.1}));

  // A steel pipe pile is one pile, not a metre of wall: the gross section,
  // or the row's own values where given.
  reset_run(9);
  englib::cal_input.kokan.count = 2;
  englib::cal_input.kokan.rows[0] = {1000.0, 12.0, 9.0, 0.0, 0.0, 0.0};
  englib::cal_input.kokan.rows[1] = {1000.0, 12.0, 9.0, 500000.0, 0.0, 0.0};
  build_candidate_list(200.0);
  ASSERT_EQ(pile_candidates.size(), 2u);
  EXPECT_EQ(pile_candidates[0].moment_of_inertia[0], 454544);
  EXPECT_EQ(pile_candidates[0].section_modulus[0], 9091);  // 2 x 454 544 / 100
  EXPECT_EQ(pile_candidates[0].area[0], 372.5);
  EXPECT_EQ(pile_candidates[1].moment_of_inertia[0], 500000);
  EXPECT_DOUBLE_EQ(pile_candidates[1].bending_stiffness[0], 200.0 * 500000 * 0.01);
}

TEST(CandidatePipes, JointNamesAndWidths) {
  EXPECT_STREQ(joint_name(1.0), "(L-T)型[L-65x65x8]");
  EXPECT_STREQ(joint_name(180.0), "(P-T)型");
  EXPECT_STREQ(joint_name(247.8), "(P-P)型");
  EXPECT_STREQ(joint_name(5.0), "(L-T)型[L-100x75x10]");
  EXPECT_STREQ(joint_name(150.0), " ");
  PipeSectionIn p;
  p.corroded = 0;
  p.diameter = 1000.0;
  p.thickness = 12.0;
  PipeSectionOut o;
  // Code 1 (L-65x65x8): (sqrt(100^2/4 - 64) + 50 + 7.6 - 100) x 10 = 69.56 mm.
  p.joint = 1.0;
  corrode_pipe_section(p, o);
  EXPECT_DOUBLE_EQ(o.width, 106.956);
  // Any other value is the joint width itself (mm).
  p.joint = 150.0;
  corrode_pipe_section(p, o);
  EXPECT_DOUBLE_EQ(o.width, 115.0);
  p.joint = 9.0;
  corrode_pipe_section(p, o);
  EXPECT_DOUBLE_EQ(o.width, 100.0);
  // A pipe too small for its angle joint is refused, not computed as NaN.
  p.joint = 1.0;
  p.diameter = 150.0;
  p.thickness = 5.0;
  EXPECT_EQ(fatal_text([&] { corrode_pipe_section(p, o); }),
            "error: (ERROR)-鋼管の外径(150.0mm)が小さすぎて継手幅が計算できません.\n");
}

TEST(CorrodedSheetSection, CoefficientByThicknessRatio) {
  SheetSectionIn in;
  in.z0 = 1000;
  in.i0 = 15000;
  in.coefficients = {10, 20, 30, 40, 50};
  in.height = 150;
  in.area = 200.0;
  SheetSectionOut out;
  struct Case {
    double t1, t2, z;
  };
  // Z = 1000 - a x t1: t2/t1 0.5 takes field 6 (30); 0.6 lies 0.4 of the way
  // from field 6 to field 7 (34); t1 = 0 takes field 4 (no loss); 1.0 field 8.
  // t2/t1 0.25 takes field 5 (20).
  for (const Case c : {Case{2.0, 1.0, 940}, Case{0.0, 0.0, 1000}, Case{2.0, 2.0, 900}, Case{2.0, 0.5, 960},
                       Case{2.0, 1.2, 932}}) {
    SCOPED_TRACE(testing::Message() << c.t1 << "/" << c.t2);
    in.front = c.t1;
    in.back = c.t2;
    ASSERT_EQ(corrode_sheet_section(in, out), 0);
    EXPECT_EQ(out.z, c.z);
  }
  // Last case: I from the height (150 - (2 + 1.2) / 2) x 932 / 10 =
  // 13 830.88 -> 13 831; the area by the ratio 0.93: 186.0.
  EXPECT_EQ(out.i, 13831);
  EXPECT_EQ(out.area, 186.0);
  EXPECT_EQ(out.ratio, 1.0);
  EXPECT_EQ(out.thickness_ratio, 0.6);
  // The proportional switch scales Z and I by the ratio: 930, 13 950.
  in.proportional = 1;
  corrode_sheet_section(in, out);
  EXPECT_EQ(out.z, 930);
  EXPECT_EQ(out.i, 13950);
  EXPECT_EQ(out.ratio, 0.93);

  in.front = 1.0;
  in.back = 1.2;
  EXPECT_EQ(fatal_text([&] { corrode_sheet_section(in, out); }),
            "error: (ERROR)-t2/t1が 1.0 よりも大きくなりました.\n");
  // A section modulus used up: the candidate cannot be examined.
  in.front = 120.0;
  in.back = 0.0;
  EXPECT_EQ(corrode_sheet_section(in, out), 1);
}

TEST(CorrodedSheetSection, SignificantDigits) {
  SheetSectionIn in;
  in.z0 = 1300;
  in.i0 = 19500;
  in.coefficients = {65.44, 0, 0, 0, 0};
  in.height = 100;
  in.front = 1.0;  // t2 = 0: Z = 1300 - 65.44 = 1234.56
  SheetSectionOut out;
  corrode_sheet_section(in, out);
  EXPECT_DOUBLE_EQ(out.z_raw, 1234.56);
  EXPECT_EQ(out.z, 1235);
  EXPECT_EQ(out.i, 12288);  // (100 - 0.5) x 1235 / 10 = 12 288.25
  in.significant_digits = 3;
  corrode_sheet_section(in, out);
  EXPECT_EQ(out.z, 1230);
  EXPECT_EQ(out.i, 12200);
  EXPECT_EQ(truncate_significant(0.3456, 2), 0.34);
  EXPECT_EQ(truncate_significant(1000.0, 1), 1000.0);
}

TEST(CorrodedSheetSection, HalfHeightSectionsAndUserRetention) {
  reset_run(1);
  englib::cal_input.cstm1.significant_digits = 0;
  for (int number : {12, 19, 15, 22}) {
    PileCandidate c;
    c.number = number;
    c.section_modulus[0] = 1000;
    c.moment_of_inertia[0] = 10000;
    c.corrosion_coefficients = {50, 50, 50, 50, 50};
    c.table_height = 200;
    c.area[0] = 100;
    pile_candidates.push_back(c);
  }
  corrosion.allowance = {2.0, 2.0, 0.0, 0.0};
  // Z = 1000 - 50 x 2 = 900; I = (h - 1) x 900 / 10 with h = 100 for 12 and
  // 19 (half of 200) and 200 for 15 and 22.
  const std::vector<double> expected{8910, 8910, 17910, 17910};
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(pile_candidates[k].number);
    ASSERT_EQ(apply_corrosion(static_cast<int>(k), 200.0), 0);
    EXPECT_EQ(pile_candidates[k].moment_of_inertia[1], expected[k]);
    EXPECT_EQ(pile_candidates[k].section_modulus[2], 900);
    EXPECT_EQ(pile_candidates[k].reduction_ratio[1], 1.0);
  }

  // A user section keeps its retention: 90 % and 80 % of Z, I and area.
  PileCandidate u;
  u.number = 12;
  u.user_section = 1;
  u.section_modulus[0] = 1500;
  u.moment_of_inertia[0] = 22000;
  u.area[0] = 140.0;
  pile_candidates.push_back(u);
  corrosion.retention_a = 90.0;
  corrosion.retention_b = 80.0;
  ASSERT_EQ(apply_corrosion(4, 200.0), 0);
  const PileCandidate& c = pile_candidates[4];
  EXPECT_EQ(c.section_modulus, (std::array<double, 3>{1500, 1350, 1200}));
  EXPECT_EQ(c.moment_of_inertia, (std::array<double, 3>{22000, 19800, 17600}));
  EXPECT_EQ(c.area, (std::array<double, 3>{140.0, 126.0, 112.0}));
  EXPECT_DOUBLE_EQ(c.reduction_ratio[2], 0.8);
}

TEST(CorrodedSheetSection, ConcretePilesDoNotCorrode) {
  reset_run(5);
  PileCandidate c;
  c.section_modulus[0] = 6083;
  c.moment_of_inertia[0] = 60833;
  c.bending_stiffness[0] = 21291.55;
  c.area[0] = 1300.0;
  pile_candidates.push_back(c);
  corrosion.allowance = {2.0, 1.0, 0.0, 0.0};
  ASSERT_EQ(apply_corrosion(0, 35.0), 0);
  EXPECT_EQ(pile_candidates[0].section_modulus, (std::array<double, 3>{6083, 6083, 6083}));
  EXPECT_EQ(pile_candidates[0].bending_stiffness[2], 21291.55);
  EXPECT_EQ(corrosion.thickness_ratio, (std::array<double, 2>{1.0, 1.0}));
}
