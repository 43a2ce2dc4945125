// The checks, the adoption test, the trial pages and the result files of
// the embedment calculator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "englib/frame.h"
#include "nemrat/checks.h"
#include "nemrat/results.h"
#include "nemrat_test_util.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace {

using namespace nemrat;

std::int32_t int_at(const std::string& bytes, std::size_t offset) {
  std::int32_t v = 0;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}
double double_at(const std::string& bytes, std::size_t offset) {
  double v = 0;
  std::memcpy(&v, bytes.data() + offset, 8);
  return v;
}

void fresh_results(int kind = 1) {
  nemrat_test::reset_run(kind);
  check_table = CheckTable{};
  tide_record = NeireTideRecord{};
  adopted_pile = AdoptedPile{};
  joint_stress = JointStress{};
}

TEST(ResultBlocks, SizesAndOffsets) {
  EXPECT_EQ(encode_block(AdoptedPile{}).size(), 464u);
  EXPECT_EQ(encode_block(CheckTable{}).size(), 1336u);
  EXPECT_EQ(encode_block(CorrosionAllowances{}).size(), 176u);
  EXPECT_EQ(encode_block(DesignValues{}).size(), 328u);
  EXPECT_EQ(encode_block(JointStress{}).size(), 136u);
  EXPECT_EQ(encode_block(TideResults{}).size(), 304u);
  EXPECT_EQ(encode_block(TideDisplacements{}).size(), 208u);
  EXPECT_EQ(encode_block(ChangBlock{}).size(), 80u);
  // 184 segments (the dummy, 84 of the net diagram, 49 of the dynamic water,
  // 50 split at other forces) of an int and twelve doubles, 72 bytes more.
  EXPECT_EQ(encode_block(LoadDiagram{}).size(), 18472u);
  EXPECT_EQ(encode_block(OtherForceList{}).size(), 816u);
  // 386 points (184 segment ends, 200 half-metre steps, the head and the
  // maximum) of three doubles, 16 bytes more.
  EXPECT_EQ(encode_block(MomentCurve{}).size(), 9280u);

  AdoptedPile a;
  a.user_section = 7;
  a.stress_modulus[2] = 1234.0;
  std::strcpy(a.name.data(), "II");
  const std::string pa = encode_block(a);
  EXPECT_EQ(int_at(pa, 456), 7);
  EXPECT_EQ(double_at(pa, 448), 1234.0);
  EXPECT_EQ(pa.substr(4, 3), std::string("II\0", 3));

  CheckTable c;
  c.combined_joint_stress_out[1][1] = 1;
  c.embedment_value[4][1][1] = 9.5;
  const std::string pc = encode_block(c);
  EXPECT_EQ(int_at(pc, 1332), 1);
  EXPECT_EQ(double_at(pc, 720 + 8 * (4 * 4 + 1 * 2 + 1)), 9.5);

  DesignValues d;
  d.young_modulus = 200.0;
  d.required_toe_level = -15.5;
  const std::string pd = encode_block(d);
  EXPECT_EQ(double_at(pd, 304), 200.0);
  EXPECT_EQ(double_at(pd, 280), -15.5);
  EXPECT_EQ(double_at(pd, 200), 1.0);  // case_factor_second starts at 1.0

  TideDisplacements t;
  t.embedment_depth[1][0] = 6.5;
  EXPECT_EQ(double_at(encode_block(t), 176 + 16), 6.5);
}

TEST(ResultBlocks, NeireCmWrittenAndReadBack) {
  vkstest::ScratchDir dir;
  fresh_results();
  adopted_pile.number = 403;
  // A pile has section values above 0 in every column.
  AdoptedPile& a = adopted_pile;
  for (auto* values : {&a.section_modulus, &a.moment_of_inertia, &a.bending_stiffness, &a.section_inertia,
                       &a.section_stiffness, &a.embedment_inertia, &a.embedment_stiffness, &a.stress_modulus})
    values->fill(2700.0);
  check_table.stress_out[0][1][2] = 1;
  corrosion.corrosion_case_count = 1;
  design_values.allowable_joint_stress = 123.4;
  joint_stress.joint_source = {2, -1};
  write_neire_cm();
  std::string bytes;
  ASSERT_TRUE(platform::read_file_bytes(kNeireCmFile, bytes));
  EXPECT_EQ(bytes.size(), 464u + 1336u + 176u + 328u + 136u);

  fresh_results();
  read_neire_cm();
  EXPECT_EQ(adopted_pile.number, 403);
  EXPECT_EQ(check_table.stress_out[0][1][2], 1);
  EXPECT_EQ(corrosion.corrosion_case_count, 1);
  EXPECT_DOUBLE_EQ(design_values.allowable_joint_stress, 123.4);
  EXPECT_EQ(joint_stress.joint_source[1], -1);

  // A short file is refused, not read past its end.
  bytes.resize(1000);
  vkstest::write_bytes(kNeireCmFile, bytes);
  const std::string err = nemrat_test::fatal_text([] { read_neire_cm(); });
  EXPECT_NE(err.find("NEIRE_CM.PRN"), std::string::npos) << err;
}

// A user section of type IVw: its number, name, sections and mark.
PileCandidate user_iv_w() {
  PileCandidate c;
  c.number = 403;
  c.name = "IVw型";
  c.section_modulus = {2700.0, 1720.0, 2320.0};
  c.moment_of_inertia = {56700.0, 35600.0, 48500.0};
  c.bending_stiffness = {113400.0, 71200.0, 97000.0};
  c.user_section = 1;
  return c;
}

TEST(AdoptedPileFile, WrittenAndReadBack) {
  vkstest::ScratchDir dir;
  fresh_results();
  PileCandidate c = user_iv_w();
  c.corroded_z_raw = {1725.0, 2324.25};
  c.reduction_ratio = {1.0, 0.64, 0.86};
  c.area = {225.5, 144.3, 193.9};
  c.corrosion_coefficients = {150.0, 187.5, 225.0, 262.5, 300.0};
  c.table_height = 210.0;
  c.table_min_z = 1350.0;
  c.table_max_allowance = 9.0;
  c.width = 600.0;
  pile_candidates = {c};
  adopt_pile(0);
  EXPECT_EQ(platform::cp932_to_utf8(adopted_pile.name.data()), "IVw型");

  pile_candidates.clear();
  read_ok_yaita();
  ASSERT_EQ(pile_candidates.size(), 1u);
  const PileCandidate& r = pile_candidates[0];
  EXPECT_EQ(r.number, 403);
  EXPECT_EQ(r.name, "IVw型");
  EXPECT_EQ(r.section_modulus, c.section_modulus);
  EXPECT_EQ(r.corroded_z_raw, c.corroded_z_raw);
  EXPECT_EQ(r.moment_of_inertia, c.moment_of_inertia);
  EXPECT_EQ(r.bending_stiffness, c.bending_stiffness);
  EXPECT_EQ(r.reduction_ratio, c.reduction_ratio);
  EXPECT_EQ(r.area, c.area);
  EXPECT_EQ(r.corrosion_coefficients, c.corrosion_coefficients);
  EXPECT_EQ(r.table_height, 210.0);
  EXPECT_EQ(r.table_max_allowance, 9.0);
  EXPECT_EQ(r.user_section, 1);
  EXPECT_EQ(r.width, 0.0);  // not carried

  std::filesystem::remove(kAdoptedPileFile);
  const std::string err = nemrat_test::fatal_text([] { read_ok_yaita(); });
  EXPECT_EQ(err, "error: (ERROR)-決定矢板ファイル(OK_YAITA.DAT)がオープンできません.\n");
}

// The whole numbers of the adopted pile (its number, the PC type, the
// user-section mark) as the writer prints them, or the file is refused
// naming the line and the value. Before, "403.5" was read as pile 403 and a
// user-section mark of 2 was taken.
TEST(AdoptedPileFile, WholeNumbersOfAnotherFormAreRefused) {
  vkstest::ScratchDir dir;
  fresh_results();
  pile_candidates = {user_iv_w()};
  adopt_pile(0);
  std::string sound;
  ASSERT_TRUE(platform::read_file_bytes(kAdoptedPileFile, sound));
  const struct {
    std::string from, to, message;
  } cases[] = {
      {"403\n", "403.5\n", "1行目の値(403.5)が正しくありません(-2147483648～2147483647の整数)."},
      {"\n1\n", "\n2\n", "10行目の値(2)が正しくありません(0～1の整数)."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.to);
    std::string bytes = sound;
    ASSERT_NE(bytes.rfind(k.from), std::string::npos);
    bytes.replace(bytes.rfind(k.from), k.from.size(), k.to);
    vkstest::write_bytes(kAdoptedPileFile, bytes);
    const std::string err = nemrat_test::fatal_text([] { read_ok_yaita(); });
    EXPECT_EQ(err, "error: (ERROR)-決定矢板ファイル(OK_YAITA.DAT)の" + k.message + "\n");
  }
  vkstest::write_bytes(kAdoptedPileFile, sound);
  pile_candidates.clear();
  read_ok_yaita();
  ASSERT_EQ(pile_candidates.size(), 1u);
  EXPECT_EQ(pile_candidates[0].number, 403);
  EXPECT_EQ(pile_candidates[0].user_section, 1);
}

TEST(AdoptedPileFile, PipePileFindsItsOwnRowAgain) {
  vkstest::ScratchDir dir;
  fresh_results(4);
  englib::CalInput& in = englib::cal_input;
  in.kokan.count = 2;
  in.kokan.rows[0] = {800.0, 12.0, 1.0, 0.0, 0.0, 0.0};
  in.kokan.rows[1] = {1000.0, 14.0, 2.0, 0.0, 0.0, 0.0};
  design_values.young_modulus = 200.0;
  pile_candidates = {pipe_candidate(in.kokan.rows[0], 200.0, true), pipe_candidate(in.kokan.rows[1], 200.0, true)};
  adopt_pile(1);
  pile_candidates.clear();
  read_ok_yaita();
  ASSERT_EQ(pile_candidates.size(), 1u);
  EXPECT_EQ(pile_candidates[0].pipe_row, in.kokan.rows[1]);

  // A pile that the input no longer lists.
  in.kokan.count = 1;
  const std::string err = nemrat_test::fatal_text([] { read_ok_yaita(); });
  EXPECT_NE(err.find("鋼管矢板の入力にありません"), std::string::npos) << err;
}

TEST(PileLength, RoundedUpToTheUnit) {
  struct Row {
    double top, toe, unit, length;
  };
  for (const Row& r : {Row{3.0, -12.34, 0.5, 15.5},   // 15.34 / 0.5 = 30.68 -> 31 units
                       Row{2.3, -10.3, 0.1, 12.6},    // 12.6 / 0.1 is 126 units, not 127
                       Row{3.0, -12.0, 0.5, 15.0},    // a whole number of units stays
                       Row{3.0, -12.34, 0.0, 15.34},  // no unit: unrounded
                       Row{3.0, -12.34, -1.0, 15.34}}) {
    EXPECT_NEAR(round_up_pile_length(r.top, r.toe, r.unit), r.length, 1e-9) << r.top << " " << r.toe;
  }
}

TEST(Checks, EqualIsOkAndOnlySwitchedChecksDecide) {
  fresh_results();
  englib::cal_input.swdat.deciding_checks = 10;  // "0010": stresses only
  corrosion.corrosion_case_count = -1;
  design_values.design_strength = {100.0, 100.0, 0.0};
  design_values.allowable_head_displacement = {5.0, 5.0};
  tide_record.results.stress_factored[0][0] = 100.0;
  tide_record.displacements.head_deflection[0][0] = 9.0;  // OUT, but not switched on
  collect_case_results(0, 0, 0);
  collect_case_results(0, 0, 1);
  EXPECT_EQ(check_table.stress_out[0][0][0], 0);
  EXPECT_EQ(check_table.head_displacement_out[0][0][0], 1);
  EXPECT_EQ(test_failed_checks(0, 1, 0, 1), 0);

  tide_record.results.stress_factored[0][0] = 100.05;
  collect_case_results(0, 0, 1);
  EXPECT_EQ(check_table.stress_out[0][0][0], 1);
  EXPECT_EQ(test_failed_checks(0, 1, 0, 1), 1);

  // A value that is not a number never passes.
  tide_record.results.stress_factored[0][0] = std::nan("");
  EXPECT_NE(nemrat_test::fatal_text([] { collect_case_results(0, 0, 1); }).find("応力度の照査"), std::string::npos);
}

TEST(Checks, SeabedReactionBelongsToTheCompletedState) {
  fresh_results();
  englib::cal_input.swdat.deciding_checks = 1000;
  EXPECT_TRUE(check_switched_on(kCheckReaction));
  stage = 1;
  EXPECT_FALSE(check_switched_on(kCheckReaction));
  corrosion.corrosion_case_count = -1;
  tide_record.displacements.seabed_reaction[0][0] = 50.0;  // the wave form's limit is 0
  collect_case_results(0, 0, 0);
  EXPECT_EQ(test_failed_checks(0, 1, 0, 1), 0);
}

TEST(Checks, TheConstructionStageCountsTheExaminedTideLevels) {
  fresh_results();
  englib::cal_input.wavsw.examine = {1, 2, 1, 2, 1};
  adjust_inputs();
  stage = 1;
  EXPECT_EQ(get_tide_level_range().end, 2);
  EXPECT_EQ(get_situation_range().end, 1);
}

std::string page_of(int deciding_checks, int count, int kind, int s = 0) {
  fresh_results(kind);
  englib::cal_input.swdat.deciding_checks = deciding_checks;
  corrosion.corrosion_case_count = count;
  PileCandidate c;
  c.name = "II型";
  pile_candidates = {c};
  daskev::ReportFile f = open_trial_page_file();
  write_trial_pages(f, 0, 0, s, "");
  return platform::cp932_to_utf8(f.bytes());
}

TEST(TrialPages, HeightAndLines) {
  vkstest::ScratchDir dir;
  // Stresses only, steel, two corroded cases: 14 + 5 + 1 rows.
  std::string page = page_of(10, 0, 1);
  EXPECT_EQ(page.rfind("完成時         :計算ﾄﾗｲｱﾙ結果表\n", 0), 0u) << page;
  EXPECT_NE(page.find("\n$N0 [完成時]トライアル結果\n$1  TRI_TITL.PFM\n$R  20\n$0  TRAIAL4.PFM\n00  [II型]\n"
                      "01  完成時 [永続状態]\n$0  TRAIAL1.PFM\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("\n$0  T-ORYK1.PFM\n00        0.0\n01   ≦ \n02        0.0\n03  OK \n"), std::string::npos)
      << page;
  EXPECT_EQ(page.find("T-HENI"), std::string::npos);

  // All four checks, no corroded case: 12 + 3 x 4 + 1; the reaction formula
  // of Chang's method padded to 18 bytes.
  page = page_of(1111, -1, 1);
  EXPECT_NE(page.find("$R  25\n"), std::string::npos) << page;
  EXPECT_NE(page.find("$0  TRAIAL3.PFM\n"), std::string::npos);
  EXPECT_NE(page.find("\n00  ｋ$Sh$Z･δ$S1$Z   \n"), std::string::npos) << page;  // 15 bytes + 3
  EXPECT_EQ(page.find("\n12  "), std::string::npos);  // no corroded displacement

  // A concrete pile prints dashes for the stresses and checks its moment.
  page = page_of(10, -1, 6);
  EXPECT_NE(page.find("\n08  ──────\n"), std::string::npos) << page;
  EXPECT_NE(page.find("$0  T-MMAX1.PFM\n"), std::string::npos);
  EXPECT_NE(page.find("\n04  Mγ\n"), std::string::npos);
}

TEST(TrialPages, ClayLevelNoteOfTheVariableSituation) {
  vkstest::ScratchDir dir;
  // No file, or an empty one: no note.
  EXPECT_EQ(page_of(10, -1, 1, 1).find("NRTFU1.PFM"), std::string::npos);
  vkstest::write_bytes("NENRTFU.DAT", "");
  EXPECT_EQ(page_of(10, -1, 1, 1).find("NRTFU1.PFM"), std::string::npos);

  vkstest::write_bytes("NENRTFU.DAT", "-5.5\n-12.25\n");
  const std::string page = page_of(10, -1, 1, 1);
  EXPECT_NE(page.find("\n$R  7\n$0  NRTFU1.PFM\n$0  1行.PFM\n99            -5.500 m\n$0  1行.PFM\n"
                      "99           -12.250 m\n$0  1行.PFM\n"),
            std::string::npos)
      << page;
  // Not in the persistent situation.
  EXPECT_EQ(page_of(10, -1, 1, 0).find("NRTFU1.PFM"), std::string::npos);
}

// The earth-pressure run notes a level at the top, at DL and at the bottom
// of any land row in both kinds of values, so 25 rows give up to 150 levels:
// every one of them is on the page, and a file holding more is refused
// rather than printed in part.
TEST(TrialPages, ClayLevelNoteTakesEveryLevelTheCalculatorNotes) {
  vkstest::ScratchDir dir;
  std::string levels;
  for (int k = 0; k < 150; ++k) levels += platform::cformat("%.3f\n", -0.25 * k);
  vkstest::write_bytes("NENRTFU.DAT", levels);
  const std::string page = page_of(10, -1, 1, 1);
  EXPECT_NE(page.find("\n$R  155\n$0  NRTFU1.PFM\n"), std::string::npos) << page;
  EXPECT_NE(page.find("\n99           -37.250 m\n$0  1行.PFM\n"), std::string::npos);

  vkstest::write_bytes("NENRTFU.DAT", levels + "-40.000\n");
  EXPECT_EQ(nemrat_test::fatal_text([] { page_of(10, -1, 1, 1); }),
            "error: (ERROR)-計算結果ファイル(NENRTFU.DAT)の粘性土層レベルの数が正しくありません.\n");
}

// The clay levels are a result file of the earth-pressure run: one cut
// within its last line or holding a value that is no number is refused.
TEST(TrialPages, BrokenClayLevelFileIsRefused) {
  for (const char* text : {"-5.5\nnan\n", "-5.5\n1e999\n", "-5.5\n-12.2"}) {
    SCOPED_TRACE(text);
    vkstest::ScratchDir dir;
    vkstest::write_bytes("NENRTFU.DAT", text);
    EXPECT_THROW(page_of(10, -1, 1, 1), englib::BatchExit);
  }
}

TEST(KekkaFiles, PersistentOnlyLeavesTheVariableColumnsEmpty) {
  fresh_results();
  englib::cal_input.swdat.situations = 1;
  englib::cal_input.swdat.deciding_checks = 1111;
  corrosion.corrosion_case_count = 1;
  gairyok_work.characteristic_seabed_level = {-8.0, -8.0};
  check_table.stress_value[0][0] = {200.0, 0.0, 230.0};
  check_table.stress_out[0][0] = {0, 0, 1};
  check_table.head_displacement_value[0][0] = {3.0, 3.5};
  check_table.embedment_value[0][0] = {7.5, 8.25};
  const KekkaColumns k = fill_kekka_columns(0, 1);
  EXPECT_DOUBLE_EQ(k.value[0][0], -99999.9);  // line 1 before corrosion stays empty
  EXPECT_DOUBLE_EQ(k.value[0][1], -99999.9);  // zone A only with two corroded cases
  EXPECT_DOUBLE_EQ(k.value[1][0], 200.0);
  EXPECT_DOUBLE_EQ(k.value[1][1], 230.0);
  EXPECT_EQ(k.judgement[1][1], 1);
  EXPECT_DOUBLE_EQ(k.value[2][1], 3.5);
  EXPECT_DOUBLE_EQ(k.value[7][0], -15.5);
  EXPECT_DOUBLE_EQ(k.value[7][1], -16.25);
  EXPECT_DOUBLE_EQ(k.value[5][0], -99999.9);  // no joint check
  for (int line = 0; line < 8; ++line) {
    EXPECT_DOUBLE_EQ(k.value[static_cast<std::size_t>(line)][2], -99999.9);
    EXPECT_DOUBLE_EQ(k.value[static_cast<std::size_t>(line)][3], -99999.9);
  }
  for (int line = 0; line < 7; ++line) EXPECT_EQ(k.judgement[static_cast<std::size_t>(line)][3], -1);
  EXPECT_DOUBLE_EQ(compute_required_length(), -16.25);
}

}  // namespace
