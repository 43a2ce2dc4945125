// Working dumps, partial-factor print data and design values that the
// earth-pressure report builder cannot trust: a count or row index beyond
// its table, a value that is no number, a text file cut within its last
// line or carrying more than the input makes. DASKEV ends with a message
// naming the file and exit code 1; and no page field ever receives a number
// that is none or does not fit it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "daskev/report.h"
#include "englib/frame.h"
#include "grulen/dump.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSource = VKS_SOURCE_DIR;

// The sample wall after GRULEN and NEMRAT, as DASKEV finds the folder.
void make_result_set() {
  fs::copy_file(kSource / "samples/CAL_FILE.DAT", "CAL_FILE.DAT");
  fs::copy_file(kSource / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  vkstest::copy_program_tables(kProgramDir);
  for (const char* p : {"GRULEN", "NEMRAT"}) {
    const auto r = vkstest::run_capture(kProgramDir / p);
    ASSERT_EQ(r.exit_code, 0) << p << ": " << r.err;
  }
}

void expect_refused(const std::string& message) {
  const auto r = vkstest::run_capture(kProgramDir / "DASKEV");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists("JD000JKN.PDT"));
}

// The tables of a dump, to change one value and write it back.
struct Dump {
  grulen::CaseTables tables;
  grulen::PassTables pass;
  grulen::LiquefactionAreas areas;
  grulen::ApparentSeismicRecord land, sea;
  grulen::DumpTables d{tables, pass, areas, land, sea};
};

template <typename Change>
void change_dump(const char* file, int situation, Change change) {
  auto dump = std::make_unique<Dump>();
  ASSERT_TRUE(grulen::read_force_tables_dump_bytes(situation, vkstest::read_bytes(file), dump->d));
  change(*dump);
  vkstest::write_bytes(file, grulen::force_tables_dump_bytes(situation, dump->d));
}

std::string broken(const char* file, const char* what) {
  return std::string("(ERROR)-計算結果ファイル(") + file + ")の" + what + "が正しくありません.";
}

}  // namespace

// Counts and indices that the pages multiply and loop with (3 (c - g),
// 2 n) or index tables by: each is refused before a page is built.
TEST(DaskevResultFiles, DumpCountsAndIndicesOutsideTheirTablesAreRefused) {
  struct Case {
    const char* what;
    const char* file;
    int situation;
    void (*change)(Dump&);
    const char* message;
  };
  const Case cases[] = {
      {"ground top row far below", "GAI_JYO0.PRN", 0, [](Dump& x) { x.tables.rows.ground_top_row = -2000000000; },
       "主働側土層の行"},
      {"land rows far beyond", "GAI_JYO0.PRN", 0,
       [](Dump& x) { x.tables.active_layer_rows.count = 2000000000; }, "主働側土層の数"},
      {"passive row index", "GAI_JYO1.PRN", 0,
       [](Dump& x) { x.tables.rows.passive_dl_row = x.tables.passive_layer_rows.count + 1; }, "受働側土層の行"},
      // The virtual seabed's rows index the pressure tables.
      {"virtual-seabed row beyond the active table", "GAI_JYO0.PRN", 0,
       [](Dump& x) { x.tables.rows.active_vs_row[0] = x.pass.active_table.count; }, "主働側土圧強度表の仮想海底面の行"},
      {"virtual-seabed row beyond the passive table", "GAI_JYO1.PRN", 0,
       [](Dump& x) { x.tables.rows.passive_vs_row[1] = x.pass.passive_table.count; }, "受働側土圧強度表の仮想海底面の行"},
      {"seismic decimals", "GAI_JIS1.PRN", 1, [](Dump& x) { x.land.digits = 1000000; }, "見かけの震度の桁数"},
      {"seismic layers", "GAI_JIS0.PRN", 1, [](Dump& x) { x.sea.layer_count = -5; }, "見かけの震度の土層の数"},
      {"no number in the table", "GAI_JYO0.PRN", 0,
       [](Dump& x) { x.pass.active_table.rows[0].earth_top = std::numeric_limits<double>::quiet_NaN(); }, "数値"},
      // The dynamic water gives up to two pieces a step: a count beyond the
      // piece table, not beyond the points.
      {"dynamic water pieces beyond their table", "GAI_JIS0.PRN", 1,
       [](Dump& x) { x.pass.water.segment_count = grulen::kMaxForcePieces + 1; }, "動水圧の区間の数"},
      // The earth pieces of a variable pass are those counted under the
      // variable situation, whatever the persistent count says.
      {"no number in the variable situation's last earth piece", "GAI_JIS0.PRN", 1,
       [](Dump& x) {
         x.pass.earth_piece_count[0] = 0;
         const auto last = static_cast<std::size_t>(x.pass.earth_piece_count[1] - 1);
         x.pass.earth_pieces[last].force = std::numeric_limits<double>::quiet_NaN();
       },
       "数値"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    make_result_set();
    change_dump(c.file, c.situation, c.change);
    expect_refused(broken(c.file, c.message));
  }

  // A table count the calculator could not even write (it carries 35 rows):
  // set in the bytes, after the blocks that come before the active table.
  vkstest::ScratchDir dir;
  make_result_set();
  const auto x = std::make_unique<Dump>();
  const std::size_t at = sizeof x->tables.surface_profile.points + sizeof x->tables.active_layer_rows.rows +
                         sizeof x->tables.passive_layer_rows.rows + sizeof x->tables.active_layer_pressures +
                         sizeof x->tables.passive_layer_pressures + 2 * sizeof(int);
  std::string bytes = vkstest::read_bytes("GAI_JYO1.PRN");
  ASSERT_TRUE(grulen::read_force_tables_dump_bytes(0, bytes, x->d));
  int count = 0;
  std::memcpy(&count, bytes.data() + at, sizeof count);
  ASSERT_EQ(count, x->pass.active_table.count);
  const int huge = 1 << 30;
  std::memcpy(bytes.data() + at, &huge, sizeof huge);
  vkstest::write_bytes("GAI_JYO1.PRN", bytes);
  expect_refused(broken("GAI_JYO1.PRN", "主働側土圧強度表の行数"));
}

// Values of the dumps no wall has, each refused when it is read, naming the
// value. Before, the layer rows were not looked at (a wedge angle of a
// million radians was printed as some 57 million degrees, one beyond any
// int went into a whole-number conversion) and a total force of
// 99999999999 kN/m was drawn as "P=99999999999.000kN/m", all with exit
// code 0. The dumps as written run through.
TEST(DaskevResultFiles, DumpValuesNoWallHasAreRefused) {
  struct Case {
    const char* what;
    void (*change)(Dump&);
    const char* value;
    const char* limit;
  };
  const Case cases[] = {
      {"a wedge angle of a million radians",
       [](Dump& x) {
         auto& row = x.tables.active_layer_rows.rows[static_cast<std::size_t>(x.tables.rows.ground_top_row)];
         row.wedge_angle.fill(1.0e6);
       },
       "1000000", "6.283185"},
      {"a layer level of 1e30", [](Dump& x) { x.tables.active_layer_rows.rows[1].level = 1e30; }, "1e+30", "200000"},
      {"a total force of 99999999999",
       [](Dump& x) { x.pass.totals.total_force[0] = 99999999999.0; }, "99999999999", "1000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    make_result_set();
    change_dump("GAI_JYO0.PRN", 0, c.change);
    expect_refused(std::string("(ERROR)-計算結果ファイル(GAI_JYO0.PRN)の数値(") + c.value + ")が範囲を超えています(±" +
                   c.limit + "以内).");
  }
  vkstest::ScratchDir dir;
  make_result_set();
  const auto r = vkstest::run_capture(kProgramDir / "DASKEV");
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

// One result file of the sample's set changed, then DASKEV run on the set.
struct ChangedFile {
  const char* what;
  const char* file;
  std::string (*change)(std::string);
  std::string message;
};

template <std::size_t N>
void expect_each_refused(const ChangedFile (&cases)[N]) {
  for (const ChangedFile& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    make_result_set();
    vkstest::write_bytes(c.file, c.change(vkstest::read_bytes(c.file)));
    expect_refused(c.message);
  }
}

// Text result files: a last line without its end was cut; a value that is
// no number; lines after the data; a line that lacks fields.
TEST(DaskevResultFiles, BrokenTextResultFilesAreRefused) {
  const ChangedFile cases[] = {
      {"print data cut in its last line", "DAT_GNM00.PRN", [](std::string t) { return t.substr(0, t.size() - 3); },
       "(ERROR)-計算結果ファイル(DAT_GNM00.PRN)が途中で終わっています."},
      {"print data with nan", "DAT_GNM11.PRN",
       [](std::string t) { return t.replace(0, t.find(' '), "nan"); }, broken("DAT_GNM11.PRN", "数値")},
      {"print data with a second body", "DAT_GNM10.PRN", [](std::string t) { return t + t; },
       "(ERROR)-計算結果ファイル(DAT_GNM10.PRN)の内容がこの入力データの計算結果と合いません."},
      {"design values cut in the last line", "SJOKEN.DAT", [](std::string t) { return t.substr(0, t.size() - 2); },
       "(ERROR)-計算結果ファイル(SJOKEN.DAT)が途中で終わっています."},
      {"design values lacking fields", "SJOKEN.DAT", [](std::string t) { return t.substr(t.find(',') + 1); },
       broken("SJOKEN.DAT", "行の値の数")},
      {"design value 1e999", "SJOKEN.DAT", [](std::string t) { return "1e999" + t.substr(t.find(',')); },
       broken("SJOKEN.DAT", "数値")},
  };
  expect_each_refused(cases);
}

// Flags and counts the writer prints as whole numbers ("%d"), written in
// another form or beyond their range: the factored flag of the print data
// (7.9 or -2147483648 printed the characteristic-value pages besides), a
// layer count of the print data, the corrosion case count of the design
// values (0.7 was read as 0) and the user-section flag beside it. Each is
// refused naming the file, the line and the value as written; the sound set
// runs (DumpValuesNoWallHasAreRefused).
TEST(DaskevResultFiles, WholeNumberFlagsAndCountsOfAnotherFormOrRangeAreRefused) {
  // Line `line` (from 1) of a text file replaced by `text`.
  static const auto line_replaced = [](std::string t, int line, const std::string& text) {
    std::size_t at = 0;
    for (int i = 1; i < line; ++i) at = t.find('\n', at) + 1;
    return t.replace(at, t.find('\n', at) - at, text);
  };
  const auto whole = [](const char* kind, const char* file, int line, const char* value, const char* range) {
    return std::string("(ERROR)-") + kind + "(" + file + ")の" + std::to_string(line) + "行目の値(" + value +
           ")が正しくありません(" + range + "の整数).";
  };
  const ChangedFile cases[] = {
      {"factored flag 7.9", "DAT_GNM00.PRN", [](std::string t) { return line_replaced(t, 3, "7.9"); },
       whole("部分係数印刷用ファイル", "DAT_GNM00.PRN", 3, "7.9", "0～1")},
      {"factored flag -2147483648", "DAT_GNM01.PRN", [](std::string t) { return line_replaced(t, 3, "-2147483648"); },
       whole("部分係数印刷用ファイル", "DAT_GNM01.PRN", 3, "-2147483648", "0～1")},
      {"factored flag 2", "DAT_GNM10.PRN", [](std::string t) { return line_replaced(t, 3, "2"); },
       whole("部分係数印刷用ファイル", "DAT_GNM10.PRN", 3, "2", "0～1")},
      {"land layer count 1.5", "DAT_GNM00.PRN",
       [](std::string t) {
         const std::size_t at = t.find('\n', t.find('\n', t.find('\n') + 1) + 1) + 1;
         return t.replace(at, t.find(' ', at) - at, "1.5");
       },
       whole("部分係数印刷用ファイル", "DAT_GNM00.PRN", 4, "1.5", "0～25")},
      {"corrosion case count 0.7", "SJOKEN.DAT", [](std::string t) { return line_replaced(t, 3, "0.7,0"); },
       whole("設計値ファイル", "SJOKEN.DAT", 3, "0.7", "-1～1")},
      {"corrosion case count 2", "SJOKEN.DAT", [](std::string t) { return line_replaced(t, 3, "2,0"); },
       whole("設計値ファイル", "SJOKEN.DAT", 3, "2", "-1～1")},
      {"user-section flag 1.0", "SJOKEN.DAT", [](std::string t) { return line_replaced(t, 3, "1,1.0"); },
       whole("設計値ファイル", "SJOKEN.DAT", 3, "1.0", "0～1")},
  };
  expect_each_refused(cases);
}

// A run information file whose month no date has, and a design value far
// wider than its place on the page: each would be printed (in every page
// header, in the design-condition list) with exit code 0. Both are refused,
// naming the file and the field or value: the design value when it is read,
// as no wall has it.
TEST(DaskevResultFiles, ValuesNoPageCanHoldAreRefused) {
  const ChangedFile cases[] = {
      {"month of the run stamp", "CAL_FILE.INF",
       [](std::string) { return std::string("sample01\nsample\n0\n99999999999\n0\n0\n0\n0\n"); },
       "(ERROR)-実行情報ファイル(CAL_FILE.INF)の月(99999999999)が0から12の範囲にありません."},
      // Line 1: yield strengths, then the allowable displacements at the
      // pile head and the virtual seabed, persistent and variable.
      {"allowable head displacement 1e30", "SJOKEN.DAT",
       [](std::string t) {
         std::size_t at = 0;
         for (int i = 0; i < 2; ++i) at = t.find(',', at) + 1;
         return t.substr(0, at) + "1e30" + t.substr(t.find(',', at));
       },
       "(ERROR)-計算結果ファイル(SJOKEN.DAT)の数値(1e+30)が範囲を超えています(±1000000000以内)."},
  };
  expect_each_refused(cases);
}

// The last guard of every report builder: a number that is none, or wider
// than the field the page gives it, ends the program naming the page file.
TEST(DaskevResultFiles, PageFieldRefusesNumbersThatDoNotFit) {
  struct Case {
    const char* what;
    double value;
    int code;
  };
  static double value = 0;
  const Case cases[] = {
      {"fits", -9999.125, 0},
      // A sound result may run a little past its field.
      {"a column wider", -99999.125, 0},
      {"twice the field", -99999999.125, 0},
      {"twice the field and more", -1.0e14, 1},
      {"nan", std::numeric_limits<double>::quiet_NaN(), 1},
      {"inf", -std::numeric_limits<double>::infinity(), 1},
      {"300 digits", 8.0e300, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    value = c.value;
    const int code = englib::run_batch_program("test", [] {
      daskev::ReportFile f = daskev::open_report_file("PAGE.PDT");
      f.fieldf(7, "%9.3lf", value);
      f.close();
    });
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(fs::exists("PAGE.PDT"), c.code == 0);
  }
}
