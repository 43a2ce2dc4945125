// WOSPEL as the front end starts it, after HUVRAX (and NEMRAT) in the same
// folder: no arguments, no display. The file sets of the cases, the
// templates each formula chooses, and the runs that must end with exit 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "figure_check.h"
#include "platform/text.h"
#include "test_support.h"
#include "wospel_test_util.h"

namespace {

namespace fs = std::filesystem;
using wospeltest::text_of;

const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSource = VKS_SOURCE_DIR;
const fs::path kCalInput = kSource / "tests/huvrax/fixtures/construction_goda.dat";
const fs::path kSjoken = kSource / "tests/wospel/fixtures/SJOKEN.DAT";

// H.W.L. and the arbitrary level examined and drawn, the other two not.
const std::string kWavsw = "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 ";
const std::string kTwoLevels = "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 1 , 1 ";

using Changes = std::vector<std::pair<std::string, std::string>>;

void write_inputs(const Changes& changes, const std::string& program_switch = "0") {
  std::string text = vkstest::read_bytes(kCalInput);
  text = vkstest::edited(std::move(text), changes);
  vkstest::write_bytes("CAL_FILE.DAT", text);
  vkstest::write_bytes("PRG_SW.DAT", program_switch + "\n");
}

void run_ok(const char* program) {
  const auto r = vkstest::run_capture(kProgramDir / program);
  EXPECT_EQ(r.exit_code, 0) << program << ": " << r.err;
  EXPECT_EQ(r.err, "") << program;
}

// The report files of the folder (page data, figures, generated pages).
std::set<std::string> report_files() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) {
    const std::string n = e.path().filename().string();
    const std::string ext = e.path().extension().string();
    if (ext == ".PDT" || ext == ".PZK" || ext == ".PFM") names.insert(n);
  }
  return names;
}

std::set<std::string> condition_list_files(int pages) {
  std::set<std::string> s{"JW000JKN.PDT", "W_JOKENZ.PZK"};
  for (int i = 0; i < pages; ++i) s.insert("WSKLST" + std::to_string(i) + ".PFM");
  return s;
}

std::string last_line(const std::string& text) {
  const auto end = text.find_last_not_of('\n');
  const auto start = text.rfind('\n', end);
  return text.substr(start + 1, end - start);
}

// Every figure of the run passes the figure checker: format and page.
void expect_figures_on_page() {
  for (const auto& name : report_files()) {
    if (fs::path(name).extension() != ".PZK") continue;
    EXPECT_EQ(wospeltest::figure_checker_report(name), "") << name;
  }
}

TEST(WospelProgram, FullChainOfTheConstructionStageWithTwoOfFourTideLevels) {
  vkstest::ScratchDir dir;
  vkstest::copy_program_tables(kProgramDir);
  write_inputs({{kWavsw, kTwoLevels}});
  run_ok("HUVRAX");
  run_ok("NEMRAT");
  run_ok("WOSPEL");

  // Levels H.W.L. (m 0) and the arbitrary level (m 1), one state, both kinds.
  std::set<std::string> expected = condition_list_files(11);
  for (const char* n : {"JW102HAT.PDT", "JW112HAT.PDT", "JW302HAT.PDT", "JW312HAT.PDT", "HMMNTZ00.PZK",
                        "HMMNTZ01.PZK", "HMMNTZ20.PZK", "HMMNTZ21.PZK"})
    expected.insert(n);
  std::set<std::string> written = report_files();
  written.erase("CTRAIAL0.PDT");  // NEMRAT's trial pages
  written.erase("CTRAIAL1.PDT");
  EXPECT_EQ(written, expected);

  EXPECT_EQ(last_line(text_of("JW102HAT.PDT")), "$0                  HMMNTZ00.PZK");
  EXPECT_EQ(last_line(text_of("JW312HAT.PDT")), "$0                  HMMNTZ21.PZK");
  const std::string arbitrary = text_of("JW302HAT.PDT");
  EXPECT_EQ(arbitrary.substr(0, arbitrary.find('\n')), "施工時-ETC     :波圧(特性値)");
  EXPECT_NE(arbitrary.find("$M0 <ETC> の検討\n"), std::string::npos);
  // Both examined levels in the list, in level order.
  const std::string tides = text_of("WSKLST1.PFM");
  EXPECT_LT(tides.find("H.W.L."), tides.find("ETC"));
  expect_figures_on_page();
}

struct Variant {
  const char* what;
  Changes changes;
  std::vector<std::string> lines;  // lines of JW112HAT.PDT
};

const std::string kKurodaStanding[3] = {"wlvl_, 1 ,-8 ,-8 ,-10 , 2 , 0 ,-12 ,-12 ,-12 ,-12 ",
                                        "hwl__, 1 , 3 , 5 , 2 , 8 , 80 , 0 , 0 , 1 , 1 ",
                                        "tjkn1, 2.3 , 1 , 3 , 2.5 , 0 , 0 , 0 , 0 , 0 ,-10 , 0 , 0 , 0 "};
const std::string kKurodaBreaking[3] = {"wlvl_, 2 ,-4 ,-5 ,-6 , 2 , 0 ,-8 ,-8 ,-8 ,-8 ",
                                        "hwl__, 1 , 4 , 5 , 2 , 8 , 60 , 30 , 0 , 1 , 1 ",
                                        "tjkn1, 2.3 , 1 , 3 , 2.5 , 0 , 0 , 0 , 0 , 0 ,-6 , 0 , 0 , 0 "};
const std::string kWlvl = "wlvl_, 1 ,-5 ,-5 ,-5 , 2 , 0 ,-8 ,-8 ,-8 ,-8 ";
const std::string kHwl = "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 ";
const std::string kTjkn1 = "tjkn1, 2.3 , 1 , 3 , 2.5 , 0 , 0 , 0 , 0 , 0 ,-5 , 0 , 0 , 0 ";

Changes kuroda(const std::string (&lines)[3], int works) {
  return {{kWavsw, "wavsw,\"ETC\", 2 , " + std::to_string(works) + " , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 "},
          {kWlvl, lines[0]},
          {kHwl, lines[1]},
          {kTjkn1, lines[2]}};
}

TEST(WospelProgram, FormulaTemplatesAfterTheWaveCalculator) {
  const std::vector<Variant> variants = {
      {"Goda, input version 1", {}, {"$0  JW_HGY00.PFM    JW_HGY00.PZK", "$0  JW_HGY01.PFM    JW_HGY01.PZK"}},
      {"Goda, older input, lambda1 1.0",
       {{"versi,\"<2.01>\", 1", "versi,\"<2.00>\", 0"}},
       {"$0  JW_HGY0.PFM     JW_HGY0.PZK", "$0  JW_HGY1.PFM     JW_HGY1.PZK"}},
      {"Goda, older input, lambda1 0.9",
       {{"versi,\"<2.01>\", 1", "versi,\"<2.00>\", 0"}, {kHwl, "hwl__, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , .9 , 1 "}},
       {"$0  JW_HGY2.PFM     JW_HGY2.PZK", "08     0.90", "$0  JW_HGY3.PFM     JW_HGY3.PZK", "99   0.90"}},
      {"Kuroda, standing wave, no works", kuroda(kKurodaStanding, 2), {"$0  JW_HCYK.PFM     JW_HCYK.PZK"}},
      {"Kuroda, standing wave, works", kuroda(kKurodaStanding, 1), {"$0  JW_HCYK.PFM     JW_HCYK.PZK"}},
      {"Kuroda, breaking wave, no works", kuroda(kKurodaBreaking, 2), {"$0  JW_HSYK.PFM", "00    Ｈ$SD$Z＝    5.00"}},
      {"Kuroda, breaking wave, works",
       kuroda(kKurodaBreaking, 1),
       {"$0  JW_HSYKS.PFM    JW_HSYKS.PZK", "00  Ｈ$S1/3$Z＝    5.00"}},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.what);
    vkstest::ScratchDir dir;
    write_inputs(v.changes);
    fs::copy_file(kSjoken, "SJOKEN.DAT");
    run_ok("HUVRAX");
    run_ok("WOSPEL");
    std::set<std::string> expected = condition_list_files(11);
    for (const char* n : {"JW102HAT.PDT", "JW112HAT.PDT", "HMMNTZ00.PZK", "HMMNTZ01.PZK"}) expected.insert(n);
    EXPECT_EQ(report_files(), expected);
    const std::string doc = text_of("JW112HAT.PDT");
    for (const auto& line : v.lines) EXPECT_NE(doc.find("\n" + line + "\n"), std::string::npos) << line << "\n" << doc;
    expect_figures_on_page();
  }
}

TEST(WospelProgram, BothStatesUnderTheOtherWordingAndUnprintedCases) {
  vkstest::ScratchDir dir;
  // The wave factor 1.0 leaves the characteristic cases unprinted; the
  // switch 1 with both states gives situation numbers 1 and 2 for m 0.
  write_inputs({{"skbbn, 1.1 ", "skbbn, 1.0 "}}, "1");
  fs::copy_file(kSjoken, "SJOKEN.DAT");
  run_ok("HUVRAX");
  run_ok("WOSPEL");
  std::set<std::string> expected = condition_list_files(11);
  for (const char* n : {"JW112HAT.PDT", "JW212HAT.PDT", "HMMNTZ01.PZK", "HMMNTZ11.PZK"}) expected.insert(n);
  EXPECT_EQ(report_files(), expected);
  const std::string doc = text_of("JW212HAT.PDT");
  EXPECT_EQ(doc.substr(0, doc.find('\n')), "H.W.L.  -変動状態:波圧(設計用値)");
  EXPECT_EQ(doc.find("$M0"), std::string::npos);
  // The bollard of the variable state among the forces.
  EXPECT_NE(doc.find("01  bollard             \n02     5.000\n"), std::string::npos) << doc;
  expect_figures_on_page();
}

TEST(WospelProgram, MissingOrForeignWaveResultsEndTheRun) {
  struct Case {
    const char* what;
    std::string wav_data;  // empty: no file
    const char* message;
  };
  std::string one_level;
  {
    vkstest::ScratchDir dir;
    write_inputs({});
    run_ok("HUVRAX");
    one_level = vkstest::read_bytes("WAV_DATA.PRN");
  }
  // The first block and three lines of the second.
  std::size_t cut = 0;
  for (int i = 0; i < 30; ++i) cut = one_level.find('\n', cut) + 1;
  const std::vector<Case> cases = {
      {"no file", "", "(ERROR)-波圧計算結果ファイル(WAV_DATA.PRN)がオープンできません."},
      {"cut short", one_level.substr(0, cut), "(WAV_DATA.PRN)が途中で終わっています"},
      // Every field of the last line still reads as a number.
      {"cut within its last line", one_level.substr(0, one_level.size() - 3),
       "(WAV_DATA.PRN)が途中で終わっています"},
      {"results of a run with more cases", one_level + one_level, "検討するケースにない結果があります"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    write_inputs({});
    fs::copy_file(kSjoken, "SJOKEN.DAT");
    if (!c.wav_data.empty()) vkstest::write_bytes("WAV_DATA.PRN", c.wav_data);
    const auto r = vkstest::run_capture(kProgramDir / "WOSPEL");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(fs::exists("JW000JKN.PDT"), false);
  }
}

// Values no wave on a wall gives, in "WAV_DATA.PRN": each is refused when
// it is read, naming the line and the value. Before, a resultant of
// 99999999999 kN/m was drawn as "P=99999999999.000kN/m" with exit code 0.
TEST(WospelProgram, WaveResultsNoWallHasAreRefusedWhenRead) {
  std::string sound;
  {
    vkstest::ScratchDir dir;
    write_inputs({});
    run_ok("HUVRAX");
    sound = vkstest::read_bytes("WAV_DATA.PRN");
  }
  // The first field of the line after the first `label` line, replaced.
  const auto changed = [&](const std::string& label, int field, const std::string& to, std::size_t& line) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < sound.size();) {
      const std::size_t end = sound.find('\n', at);
      lines.push_back(sound.substr(at, end - at));
      at = end + 1;
    }
    const auto head = std::find(lines.begin(), lines.end(), platform::utf8_to_cp932(label));
    EXPECT_NE(head, lines.end()) << label;
    line = static_cast<std::size_t>(head - lines.begin()) + 2;
    std::string& l = lines[line - 1];
    std::size_t from = 0;
    for (int i = 0; i < field; ++i) from = l.find(',', from) + 1;
    l.replace(from, l.find(',', from) - from, to);
    std::string out;
    for (const std::string& x : lines) out += x + "\n";
    return out;
  };
  const struct {
    const char* label;
    int field;
    const char* value;
    const char* limit;
  } cases[] = {
      {"#  合力・合力の作用位置", 0, "99999999999.000000", "±1000000000以内"},
      {"#  各層毎の波圧強度  層数+1", 1, "2147483647.000000", "±200000以内"},
      {"#  共通項目", 4, "-200000.000001", "±200000以内"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    vkstest::ScratchDir dir;
    write_inputs({});
    fs::copy_file(kSjoken, "SJOKEN.DAT");
    std::size_t line = 0;
    vkstest::write_bytes("WAV_DATA.PRN", changed(c.label, c.field, c.value, line));
    const auto r = vkstest::run_capture(kProgramDir / "WOSPEL");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "error: (ERROR)-波圧計算結果ファイル(WAV_DATA.PRN)の" + std::to_string(line) + "行目の値(" +
                         c.value + ")が範囲を超えています(" + c.limit + ").\n");
    EXPECT_TRUE(report_files().empty());
  }
  vkstest::ScratchDir dir;
  write_inputs({});
  fs::copy_file(kSjoken, "SJOKEN.DAT");
  vkstest::write_bytes("WAV_DATA.PRN", sound);
  run_ok("WOSPEL");
}

// The factored flag of a wave case ("%d", 0 or 1) beyond its range: 7 or -1
// printed the factored pressure page as if the case were factored. It is
// refused naming the line and the value; 0 and 1 run.
TEST(WospelProgram, AFactoredFlagBeyondZeroAndOneIsRefusedWhenRead) {
  std::string sound;
  {
    vkstest::ScratchDir dir;
    write_inputs({});
    run_ok("HUVRAX");
    sound = vkstest::read_bytes("WAV_DATA.PRN");
  }
  // The flag is the sixth field of the second line after the first common
  // data label.
  const std::size_t head = sound.find(platform::utf8_to_cp932("#  共通項目\n"));
  ASSERT_NE(head, std::string::npos);
  const std::size_t line = static_cast<std::size_t>(std::count(sound.begin(), sound.begin() + head, '\n')) + 3;
  const std::size_t start = sound.find('\n', sound.find('\n', head) + 1) + 1;
  std::size_t from = start;
  for (int i = 0; i < 5; ++i) from = sound.find(',', from) + 1;
  const std::size_t to = std::min(sound.find(',', from), sound.find('\n', from));
  for (const char* flag : {"7", "-1", "0", "1"}) {
    SCOPED_TRACE(flag);
    vkstest::ScratchDir dir;
    write_inputs({});
    fs::copy_file(kSjoken, "SJOKEN.DAT");
    vkstest::write_bytes("WAV_DATA.PRN", std::string(sound).replace(from, to - from, flag));
    const auto r = vkstest::run_capture(kProgramDir / "WOSPEL");
    if (std::string(flag) == "0" || std::string(flag) == "1") {
      EXPECT_EQ(r.exit_code, 0) << r.err;
      continue;
    }
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "error: (ERROR)-波圧計算結果ファイル(WAV_DATA.PRN)の" + std::to_string(line) + "行目の値(" +
                         flag + ")が正しくありません(0～1の整数).\n");
    EXPECT_TRUE(report_files().empty());
  }
}

// A design summary cut within its last line, lacking a field, holding a
// value that is no number or one far wider than its place on the page is
// refused, naming the file.
TEST(WospelProgram, BrokenDesignSummaryEndsTheRun) {
  const std::string sound = vkstest::read_bytes(kSjoken);
  std::string wide = sound;
  const std::size_t third = wide.find(',', wide.find(',') + 1) + 1;
  wide.replace(third, wide.find(',', third) - third, "1e30");
  struct Case {
    const char* what;
    std::string sjoken;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"cut within its last line", sound.substr(0, sound.size() - 2),
       "(ERROR)-計算結果ファイル(SJOKEN.DAT)が途中で終わっています."},
      {"a field less", sound.substr(sound.find(',') + 1), "印字用ファイル(SJOKEN.DAT)の1行目が読めません."},
      {"no number", "nan" + sound.substr(sound.find(',')), "(ERROR)-計算結果ファイル(SJOKEN.DAT)の数値が正しくありません."},
      // The allowable head displacement (the third value) of 1e30 would
      // be printed with all its 31 digits in the design-condition list: it
      // is refused when it is read, as no wall has it.
      {"a value no page can hold", wide,
       "(ERROR)-計算結果ファイル(SJOKEN.DAT)の数値(1e+30)が範囲を超えています(±1000000000以内)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    write_inputs({});
    run_ok("HUVRAX");
    vkstest::write_bytes("SJOKEN.DAT", c.sjoken);
    const auto r = vkstest::run_capture(kProgramDir / "WOSPEL");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists("JW000JKN.PDT"));
  }
}

// A run stamp no date has would head every page: the run information
// file is refused, naming the field.
TEST(WospelProgram, RunStampOutsideItsRangeEndsTheRun) {
  vkstest::ScratchDir dir;
  write_inputs({});
  run_ok("HUVRAX");
  fs::copy_file(kSjoken, "SJOKEN.DAT");
  vkstest::write_bytes("CAL_FILE.INF", "name\ntitle\n0\n99999999999\n0\n0\n0\n0\n");
  const auto r = vkstest::run_capture(kProgramDir / "WOSPEL");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("(ERROR)-実行情報ファイル(CAL_FILE.INF)の月(99999999999)が0から12の範囲にありません."),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists("JW000JKN.PDT"));
}

// WOSPEL stopping on its wave results after it has written pages and
// figures of their cases: a second block cut short, blocks of cases the
// input does not make after the last one. In a fresh folder the run leaves
// no page, figure or generated page; made sound, the same folder gets the
// whole report; stopping again under a later run stamp, it leaves the sound
// run's report as it was.
TEST(WospelProgram, ARunThatStopsLeavesNoPageOrFigureOfItsOwn) {
  std::string sound_results;
  {
    vkstest::ScratchDir dir;
    write_inputs({});
    run_ok("HUVRAX");
    sound_results = vkstest::read_bytes("WAV_DATA.PRN");
  }
  // The first block (characteristic values) and three lines of the second.
  std::size_t cut = 0;
  for (int i = 0; i < 30; ++i) cut = sound_results.find('\n', cut) + 1;
  struct Case {
    const char* what;
    std::string results;
    const char* message;
  };
  const Case cases[] = {
      {"second block cut short", sound_results.substr(0, cut), "(WAV_DATA.PRN)が途中で終わっています"},
      {"blocks of other cases after the last", sound_results + sound_results, "検討するケースにない結果があります"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    write_inputs({});
    fs::copy_file(kSjoken, "SJOKEN.DAT");
    vkstest::write_bytes("WAV_DATA.PRN", c.results);
    const auto failed = vkstest::run_capture(kProgramDir / "WOSPEL");
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_NE(failed.err.find(c.message), std::string::npos) << failed.err;
    EXPECT_EQ(vkstest::report_files(), (std::map<std::string, std::string>{}));

    vkstest::write_bytes("WAV_DATA.PRN", sound_results);
    run_ok("WOSPEL");
    const auto report = vkstest::report_files();
    for (const char* name : {"JW000JKN.PDT", "JW102HAT.PDT", "JW112HAT.PDT", "HMMNTZ00.PZK", "HMMNTZ01.PZK",
                             "W_JOKENZ.PZK", "WSKLST0.PFM"})
      EXPECT_TRUE(report.count(name)) << name;

    vkstest::write_bytes("CAL_FILE.INF", "name\ntitle\n26\n4\n2\n10\n30\n0\n");
    vkstest::write_bytes("WAV_DATA.PRN", c.results);
    const auto again = vkstest::run_capture(kProgramDir / "WOSPEL");
    EXPECT_EQ(again.exit_code, 1);
    EXPECT_NE(again.err.find(c.message), std::string::npos) << again.err;
    EXPECT_EQ(vkstest::report_files(), report);
  }
}

TEST(WospelProgram, MissingDesignSummaryEndsTheRun) {
  vkstest::ScratchDir dir;
  write_inputs({});
  run_ok("HUVRAX");
  const auto r = vkstest::run_capture(kProgramDir / "WOSPEL");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("印字用ファイル(SJOKEN.DAT)がオープンできません."), std::string::npos) << r.err;
}

}  // namespace
