// GRULEN run as the front end starts it, checked through the files it
// leaves: "GAIRYOK.DAT" read back by the embedment calculator's reader (the
// contract between the two programs), the working dumps with their sizes
// and a byte-exact read and write-back, the partial-factor print data, and
// the choice of the virtual seabed through the KUBRIN stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "englib/calinput.h"
#include "englib/filenames.h"
#include "englib/frame.h"
#include "grulen/dump.h"
#include "grulen/liquefaction.h"
#include "grulen_test_util.h"
#include "nemrat/gairyok.h"
#include "nemrat/runstate.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

using Edits = std::vector<std::pair<std::string, std::string>>;

const std::string kSwdat = "swdat, 1 , 1 , 1 , 1 , 2 , 3 ,";
const std::string kAdd3 = "add_3, 0 , 0 , 0 , 0 , 0 , 0 ,";
const std::string kAdd1 = "add_1, 15 ,-15 , 15 ,-15 , 0 , 0 , 0 ";

// Arbitrary earth pressures for every case, laid out so that the two sides
// cross twice below DL (-5). Land: one row 3 .. -20 from 0 to 46 kN/m2
// (2 per metre), so 16 at DL and 22 at -8; with the residual water of
// (1.2 - 0) x 10.1 = 12.12 below L.W.L. the active sum is 28.12 at DL,
// 34.12 at -8 and 58.12 at -20. Sea: 0 -> 100 over -5 .. -8, then
// 100 -> 10 down to -20.
// First crossing: z = -5 - 3 x (0 - 28.12) / ((34.12 - 28.12) - 100) =
// -5 - 84.36/94 = -5.897. Second: z = -8 - 12 x (100 - 34.12) /
// ((58.12 - 34.12) - (10 - 100)) = -8 - 790.56/114 = -14.935.
Edits arbitrary_tables(const Edits& more = {}) {
  std::string tables;
  for (const char* land : {"ndat1", "ndat2", "ndat5", "ndat6"}) tables += std::string(land) + ", 3 ,-20 , 0 , 46 \n";
  for (const char* sea : {"ndat3", "ndat4", "ndat7", "ndat8"}) {
    tables += std::string(sea) + ",-5 ,-8 , 0 , 100 \n" + sea + ",-8 ,-20 , 100 , 10 \n";
  }
  Edits e{{kAdd3, "add_3, 0 , 0 , 0 , 0 , 0 , 1 ,"}, {"cstm1,", tables + "cstm1,"}};
  e.insert(e.end(), more.begin(), more.end());
  return e;
}

// Reads every block of "GAIRYOK.DAT" with the embedment calculator's
// reader, in the order of the cases the input studies; returns the virtual
// seabed level of each block.
std::vector<double> read_all_blocks(int situations) {
  englib::load_calculation_input();
  nemrat::stage = nemrat::read_gairyok_stage();
  EXPECT_EQ(nemrat::stage, 0);
  nemrat::GairyokFile file;
  nemrat::skip_gairyok_stage_line(file);
  std::vector<double> levels;
  for (int s = 0; s < 2; ++s) {
    if ((s == 0 && situations == 2) || (s == 1 && situations == 1)) continue;
    for (int k = 0; k < 2; ++k) {
      nemrat::LoadDiagram first, second;
      nemrat::read_gairyok_section(file, first, second, s, k);
      levels.push_back(nemrat::gairyok_work.virtual_seabed_level[s]);
    }
  }
  std::string rest;
  EXPECT_FALSE(file.reader().next(rest)) << "a block more than the cases: " << rest;
  return levels;
}

struct Dump {
  grulen::CaseTables tables;
  grulen::PassTables pass;
  grulen::LiquefactionAreas areas;
  grulen::ApparentSeismicRecord land, sea;
  grulen::DumpTables view() { return {tables, pass, areas, land, sea}; }
};

// Every dump the run wrote has the size of its form, and reading it into
// the tables and writing them again gives the same bytes.
//
// Persistent form: profile 102 x 32 = 3264; layer rows 25 x (736 + 352)
// and layer pressures 25 x (104 + 32): 30600; the two seabed indices 8;
// active table 4 + 75 x 104 = 7804; passive table 4 + 75 x 56 = 4204; three
// level lists 3 x (4 + 85 x 24) = 6132; two force tables 2 x 170 x 64 =
// 21760; other forces 5 x 32 = 160; tail 1560: 75492 bytes. The variable
// form adds four liquefaction areas 4 x (75 x 216 + 40) = 64960 and two
// apparent-seismic records 2 x 6176 = 12352: 152804 bytes.
void expect_dumps_round_trip(int situations) {
  for (int s = 0; s < 2; ++s) {
    if ((s == 0 && situations == 2) || (s == 1 && situations == 1)) continue;
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(grulen::dump_file_name(s, k));
      const std::string bytes = vkstest::read_bytes(grulen::dump_file_name(s, k));
      EXPECT_EQ(bytes.size(), s == 0 ? 75492u : 152804u);
      auto d = std::make_unique<Dump>();
      auto v = d->view();
      ASSERT_TRUE(grulen::read_force_tables_dump_bytes(s, bytes, v));
      EXPECT_TRUE(grulen::force_tables_dump_bytes(s, v) == bytes);

      grulen::PartialFactorSet set;
      grulen::PartialFactorPrintBody body;
      grulen::read_partial_factor_print(s, k, set, body);
      EXPECT_EQ(grulen::partial_factor_print_text(set, body),
                vkstest::read_bytes(grulen::partial_factor_print_file_name(s, k)));
    }
  }
}

}  // namespace

TEST(GrulenResults, EveryCaseWritesItsBlockAndDumps) {
  for (int situations : {1, 2, 3}) {
    SCOPED_TRACE(situations);
    vkstest::ScratchDir dir;
    testutil::write_quay_input({{kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 , " + std::to_string(situations) + " ,"}});
    const auto r = vkstest::run_capture(testutil::kGrulen);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(englib::kNegativeRootFileName));
    const auto levels = read_all_blocks(situations);
    EXPECT_EQ(levels.size(), situations == 3 ? 4u : 2u);
    expect_dumps_round_trip(situations);
    const std::string g = vkstest::read_bytes(englib::kExternalForceFileName);
    EXPECT_EQ(g.rfind("0\n#  ", 0), 0u);
    EXPECT_EQ(testutil::count_of(g, platform::utf8_to_cp932("#  地震時(応力計算)\n")), situations == 1 ? 0u : 1u);
  }
}

// Two crossings and no given level: the stand-in is asked. Without an
// answer it takes the first candidate; "2" the second; an index that names
// no candidate, or no answer at all, ends GRULEN with exit code 1.
TEST(GrulenResults, SeveralCandidatesAskKubrin) {
  vkstest::ScratchDir dir;
  testutil::write_quay_input(arbitrary_tables({{kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 , 1 ,"}}));
  auto r = vkstest::run_capture(testutil::kGrulen);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto levels = read_all_blocks(1);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_DOUBLE_EQ(levels[0], -5.897);
  EXPECT_EQ(vkstest::read_bytes(englib::kSeabedChoiceFileName), "0\n  -5.897\n");
  expect_dumps_round_trip(1);

  r = vkstest::run_capture(testutil::kGrulen, {}, {"VKS_HEADLESS_ANSWERS=2"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  levels = read_all_blocks(1);
  EXPECT_DOUBLE_EQ(levels[0], -14.935);

  for (const char* bad : {"VKS_HEADLESS_ANSWERS=3", "VKS_HEADLESS_ANSWERS=0", "VKS_HEADLESS_ANSWERS=x"}) {
    r = vkstest::run_capture(testutil::kGrulen, {}, {bad});
    EXPECT_EQ(r.exit_code, 1) << bad;
    EXPECT_EQ(r.err, "error: (ERROR)-仮想海底面選択ファイル(KUBRIN.DAT)の選択結果が正しくありません.\n") << bad;
  }
  r = vkstest::run_capture(testutil::kGrulen, {}, {"VKS_HEADLESS_ANSWERS=cancel"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-仮想海底面が選択されませんでした.\n");
}

// A given virtual seabed at -6 lies between the two crossings; KUBRIN is
// not asked. Active there 28.12 + 2 x 1 = 30.12, passive 100 x 1/3 =
// 33.333 (the value that reaches "GAIRYOK.DAT").
TEST(GrulenResults, GivenVirtualSeabed) {
  vkstest::ScratchDir dir;
  testutil::write_quay_input(arbitrary_tables({{kAdd1, "add_1, 15 ,-15 , 15 ,-15 , 1 ,-6 ,-6 "}}));
  const auto r = vkstest::run_capture(testutil::kGrulen);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(std::filesystem::exists(englib::kSeabedChoiceFileName));
  for (double level : read_all_blocks(3)) EXPECT_DOUBLE_EQ(level, -6);
  EXPECT_DOUBLE_EQ(nemrat::gairyok_work.seabed_reaction_limit[1], 33.333);
  expect_dumps_round_trip(3);
}

// A design-value table that stops short of the lower limit of the
// calculation is refused by name; so is a row that ends between levels.
TEST(GrulenResults, ShortArbitraryTablesAreRefused) {
  vkstest::ScratchDir dir;
  testutil::write_quay_input(arbitrary_tables({{"ndat5, 3 ,-20 , 0 , 46 ", "ndat5, 3 ,-8 , 0 , 22 "},
                                               {kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 , 1 ,"},
                                               {kAdd1, "add_1, 15 ,-15 , 15 ,-15 , 1 ,-6 ,-6 "}}));
  auto r = vkstest::run_capture(testutil::kGrulen);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-陸側-任意土圧【設計用値】(常時)が計算範囲の下限まで入力されていません.\n");

  testutil::write_quay_input(arbitrary_tables({{"ndat7,-5 ,-8 , 0 , 100 ", "ndat7,-5 ,-7 , 0 , 100 "},
                                               {"ndat7,-8 ,-20 ", "ndat7,-7 ,-20 "},
                                               {kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 , 1 ,"},
                                               {kAdd1, "add_1, 15 ,-15 , 15 ,-15 , 1 ,-6 ,-6 "}}));
  r = vkstest::run_capture(testutil::kGrulen);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-海側-任意土圧【設計用値】(常時)の下端標高-7.000が、通常の土層データに存在しません.\n");
}

// Liquefied layers on both sides (variable situation, K 0.5): the front
// layer -5 .. -8 liquefies, so its passive value at -8 drops to the flow
// pressure, (3 m x 9.9 kN/m3 submerged) x 0.5 = 14.85 kN/m2; the reader
// finds it in the passive values of the level list.
TEST(GrulenResults, LiquefiedLayersReachTheResults) {
  vkstest::ScratchDir dir;
  testutil::write_quay_input({{kAdd3, "add_3, 1 , .5 , .5 , 0 , 0 , 0 ,"},
                              {"ekisd, 0 , 0 , 0 , 0 , 0 ", "ekisd, 1 , 18 , 0 , 0 , 0 "},
                              {"ekijd, 0 , 0 , 0 , 0 , 0 ", "ekijd, 1 , 18 , 10 , 20000 , 0 "}});
  const auto r = vkstest::run_capture(testutil::kGrulen);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  read_all_blocks(3);
  const auto& w = nemrat::gairyok_work;
  ASSERT_GT(w.active_level_count, 4);
  EXPECT_DOUBLE_EQ(w.active_levels[4].level, -5);
  EXPECT_DOUBLE_EQ(w.passive_level_values[4][1], 14.85);
  expect_dumps_round_trip(3);

  auto d = std::make_unique<Dump>();
  auto v = d->view();
  ASSERT_TRUE(grulen::read_force_tables_dump_bytes(1, vkstest::read_bytes(grulen::dump_file_name(1, 0)), v));
  EXPECT_EQ(d->areas.sea_layers.liquefied[0], 1);
  EXPECT_DOUBLE_EQ(d->areas.sea_layers.flow_total[0][1], 14.85);
}

// The largest input the front end writes: 15 layers a side at staggered
// levels, so that every level of one side falls inside a layer of the
// other, clay layers whose pressure crosses zero, liquefaction on, both
// situations. The segment areas of the liquefaction pressure used to stop
// at 25 rows, and the dumps carried 35 rows of each table, both with
// liquefaction off as well.
TEST(GrulenResults, FifteenLayersASideAtStaggeredLevels) {
  // Both situations, and the variable one alone (which met the area limit
  // first).
  for (int situations : {3, 2}) {
    SCOPED_TRACE(situations);
    vkstest::ScratchDir dir;
    testutil::write_fixture_input("layers_15_15.dat",
                                  {{kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 , " + std::to_string(situations) + " ,"}});
    const auto r = vkstest::run_capture(testutil::kGrulen);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    expect_dumps_round_trip(situations);

    for (int s = situations == 3 ? 0 : 1; s < 2; ++s) {
      SCOPED_TRACE(s);
      auto d = std::make_unique<Dump>();
      auto v = d->view();
      ASSERT_TRUE(grulen::read_force_tables_dump_bytes(s, vkstest::read_bytes(grulen::dump_file_name(s, 1)), v));
      EXPECT_EQ(d->pass.net_list.count, d->pass.active_list.count);
      if (s == 0) {
        // The zero-pressure levels of the clay layers come on top of the
        // 33 levels of the two sides.
        EXPECT_GT(d->pass.active_table.count, 35);
        EXPECT_GT(d->pass.active_list.count, 35);
      } else {
        // A segment row for every segment of each table.
        EXPECT_EQ(d->areas.land_table.row_count, d->pass.active_table.count - 1);
        EXPECT_EQ(d->areas.sea_table.row_count, d->pass.passive_table.count - 1);
        EXPECT_GT(d->areas.land_table.row_count, 25);
        EXPECT_GT(d->areas.sea_table.row_count, 25);
      }
    }
  }
}

// A full area names itself.
TEST(GrulenResults, AnOverflowNamesItsTable) {
  auto area = std::make_unique<grulen::LiquefactionArea>();
  area->row_count = grulen::kMaxAreaRows;
  for (int i = 0; i < grulen::kMaxAreaRows; ++i) area->row_level[i] = {-i * 1.0, -i - 1.0};
  testing::internal::CaptureStderr();
  EXPECT_THROW(grulen::insert_liquefaction_level(*area, -0.5, "液状化土圧の受働側区間"), englib::BatchExit);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "error: (ERROR)-液状化土圧の受働側区間が上限(75件)を超えました.\n");
}

// The headings of "GAIRYOK.DAT" are Shift-JIS like every text file between
// the programs (they were written as UTF-8: e5 b8 b8 for 常).
TEST(GrulenResults, ExternalForceFileIsShiftJis) {
  vkstest::ScratchDir dir;
  testutil::write_quay_input();
  const auto r = vkstest::run_capture(testutil::kGrulen);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string g = vkstest::read_bytes(englib::kExternalForceFileName);
  // 常 is 8f ed in Shift-JIS.
  EXPECT_EQ(g.rfind("0\n#  \x8f\xed  \x8e\x9e(", 0), 0u);
  EXPECT_EQ(g.find("\xe5\xb8\xb8"), std::string::npos);
  for (const char* heading : {"#  常  時(根入れ長・変位量)\n", "#  常  時(応力計算)\n", "#  地震時(根入れ長・変位量)\n",
                              "#  地震時(応力計算)\n"})
    EXPECT_EQ(testutil::count_of(g, platform::utf8_to_cp932(heading)), 1u) << heading;
  EXPECT_EQ(platform::cp932_to_utf8(g).find("\xef\xbf\xbd"), std::string::npos);  // no byte outside CP932
}
