// The stability report builder run as the calculation runs it, after GRULEN
// and NEMRAT (completed state) or HUVRAX and NEMRAT (construction stage):
// it must end normally and leave exactly the report and figure files its
// cases call for, whatever the embedment method.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "englib/frame.h"
#include "platform/text.h"
#include "stibor/stibor.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSource = VKS_SOURCE_DIR;

using Changes = std::vector<std::pair<std::string, std::string>>;

void copy_tables() {
  vkstest::copy_program_tables(kProgramDir);
  fs::copy_file(kProgramDir / "PRG_SW.DAT", "PRG_SW.DAT");
}

void write_input(const fs::path& from, const Changes& changes) {
  std::string text = platform::cp932_to_utf8(vkstest::read_bytes(from));
  for (const auto& [old_text, new_text] : changes) {
    const auto at = text.find(old_text);
    ASSERT_NE(at, std::string::npos) << old_text;
    text.replace(at, old_text.size(), new_text);
  }
  vkstest::write_cp932("CAL_FILE.DAT", text);
}

void run(const std::vector<const char*>& programs) {
  for (const char* program : programs) {
    const auto r = vkstest::run_capture(kProgramDir / program);
    ASSERT_EQ(r.exit_code, 0) << program << ": " << r.err;
  }
}

std::set<std::string> listing() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(".")) names.insert(e.path().filename().string());
  return names;
}

// The files STIBOR adds to the folder.
std::set<std::string> stibor_files() {
  const std::set<std::string> before = listing();
  const auto r = vkstest::run_capture(kProgramDir / "STIBOR");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::set<std::string> added;
  for (const std::string& n : listing())
    if (!before.count(n)) added.insert(n);
  return added;
}

// Every figure of the set stays on its page and keeps the figure format:
// the figure checker finds nothing to report beyond notes.
void expect_figures_drawn(const std::set<std::string>& files) {
  const fs::path checker = fs::path(VKS_TEST_BIN).parent_path().parent_path() / "tools/bin/pzk2svg";
  ASSERT_TRUE(fs::exists(checker)) << "build the pzk2svg target";
  for (const std::string& f : files) {
    if (fs::path(f).extension() != ".PZK") continue;
    const auto r = vkstest::run_capture(checker, {f, "OUT.svg"});
    EXPECT_EQ(r.exit_code, 0) << f << "\n" << r.err;
    fs::remove("OUT.svg");
  }
}

// The sample wall with embedment method m and the toe inside the layer that
// holds the virtual seabed, with a ground constant for the curve methods.
Changes method_changes(int m) {
  return {{"swdat, 1 , 1 , 1 ,", "swdat, 1 , " + std::to_string(m) + " , 1 ,"},
          {",-20 ,-20 ,", ",-11.5 ,-20 ,"},
          {"neire, 1 , 10 , 0 , 0 ,", "neire, 2 , 10 , 0 , 2000 ,"}};
}

}  // namespace

// Completed state, both situations: each situation's stress case (…0) and
// displacement case (…1) in the method's file; the displacement sketch;
// the moment figures of the methods that keep a moment diagram; the
// corroded-section chart of the shipped steel pile; the subgrade chart of
// each situation (kh from the layers' Yokoyama code for methods 1 and 2, kc
// for 3 and 4, ks for 5); and the summary.
TEST(StiborProgram, CompletedStateFileSetOfEveryMethod) {
  const char* const endings[6] = {"", "CYN", "MRX", "KKN", "MRX", "KKN"};
  for (int m = 1; m <= 5; ++m) {
    SCOPED_TRACE(m);
    vkstest::ScratchDir dir;
    write_input(kSource / "samples/CAL_FILE.DAT", method_changes(m));
    fs::copy_file(kSource / "samples/CAL_FILE.INF", "CAL_FILE.INF");
    copy_tables();
    run({"GRULEN", "NEMRAT"});
    std::set<std::string> expected = {"JD999MTM.PDT", "HENI_Z.PZK", "FYAITA.PZK", "KHKSKC00.PZK", "KHKSKC01.PZK"};
    for (const char* c : {"JD131", "JD130", "JD231", "JD230"}) expected.insert(std::string(c) + endings[m] + ".PDT");
    if (m == 1 || m == 2 || m == 4) expected.insert({"ZM_JMT00.PZK", "ZM_JMT01.PZK"});
    EXPECT_EQ(stibor_files(), expected);
    expect_figures_drawn(expected);

    // Each case report names its case, and the stress case refers to its
    // moment figure where there is one.
    const std::string stress = platform::cp932_to_utf8(vkstest::read_bytes(std::string("JD230") + endings[m] + ".PDT"));
    EXPECT_EQ(stress.rfind("完成時-変動状態:応力度(", 0), 0u) << stress.substr(0, 60);
    EXPECT_EQ(stress.find("ZM_JMT01.PZK") != std::string::npos, m == 1 || m == 2 || m == 4);
  }
}

// Construction stage with H.H.W.L. and L.W.L. examined (H.W.L. and the
// arbitrary level not): two tide levels, t 0 and t 1, one situation; the
// moment figures take the numbers t + 2. The pile is not yet corroded while
// it is driven, so there is no corroded-section chart.
TEST(StiborProgram, ConstructionStageWithTwoOfFourTideLevelsForEveryMethod) {
  const char* const endings[6] = {"", "CYN", "MRX", "KKN", "MRX", "KKN"};
  for (int m = 1; m <= 5; ++m) {
    SCOPED_TRACE(m);
    vkstest::ScratchDir dir;
    write_input(kSource / "tests/huvrax/fixtures/construction_goda.dat",
                {{"wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 ",
                  "wavsw,\"ETC\", 1 , 2 , 1 , 1 , 2 , 1 , 1 , 1 , 2 , 1 "},
                 {"swdat, 1 , 1 , 1 ,", "swdat, 1 , " + std::to_string(m) + " , 1 ,"},
                 // A given ground constant of the construction stage for the curves.
                 {", 1 , 0 , 1 , 10 , 0 , 0 \n", ", 1 , 0 , 2 , 10 , 0 , 2000 \n"}});
    copy_tables();
    run({"HUVRAX", "NEMRAT"});
    std::set<std::string> expected = {"JW999MTM.PDT", "HENI_Z.PZK", "KHKSKC10.PZK"};
    for (const char* c : {"JW131", "JW130", "JW331", "JW330"}) expected.insert(std::string(c) + endings[m] + ".PDT");
    if (m == 1 || m == 2 || m == 4) expected.insert({"ZM_JMT02.PZK", "ZM_JMT03.PZK"});
    EXPECT_EQ(stibor_files(), expected);
    const std::string second = platform::cp932_to_utf8(vkstest::read_bytes(std::string("JW330") + endings[m] + ".PDT"));
    EXPECT_EQ(second.rfind("施工時-L.W.L.  :根入れ(", 0), 0u) << second.substr(0, 60);
    const std::string summary = platform::cp932_to_utf8(vkstest::read_bytes("JW999MTM.PDT"));
    EXPECT_NE(summary.find("H.H.W.L."), std::string::npos);
    EXPECT_NE(summary.find("L.W.L."), std::string::npos);
    expect_figures_drawn(expected);
  }
}

// A construction stage that also examines the variable situation (program
// switch 1, both situations, two tide levels): eight case reports, and each
// stress case names a moment figure of its own, so no figure a page names
// is overwritten by a later case.
TEST(StiborProgram, ConstructionStageWithBothSituationsGivesEveryCaseItsFigure) {
  vkstest::ScratchDir dir;
  write_input(kSource / "tests/huvrax/fixtures/construction_goda.dat",
              {{"wavsw,\"ETC\", 1 , 2 , 2 , 2 , 1 , 1 , 2 , 2 , 2 , 2 ",
                "wavsw,\"ETC\", 1 , 2 , 1 , 1 , 2 , 1 , 1 , 1 , 2 , 1 "}});
  copy_tables();
  vkstest::write_bytes("PRG_SW.DAT", "1\n");
  run({"HUVRAX", "NEMRAT"});
  const std::set<std::string> written = stibor_files();
  // (tide level t, situation s) -> page JW(s + 2t + 1)30, figure t + 2 + 4s.
  const std::vector<std::tuple<const char*, const char*>> stress_cases = {
      {"JW130CYN.PDT", "ZM_JMT02.PZK"}, {"JW230CYN.PDT", "ZM_JMT06.PZK"},
      {"JW330CYN.PDT", "ZM_JMT03.PZK"}, {"JW430CYN.PDT", "ZM_JMT07.PZK"}};
  std::set<std::string> figures;
  for (const auto& [page, figure] : stress_cases) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(written.count(page));
    const std::string text = platform::cp932_to_utf8(vkstest::read_bytes(page));
    EXPECT_NE(text.find(std::string("$1                  ") + figure), std::string::npos);
    for (const auto& other_case : stress_cases) {
      const std::string other = std::get<1>(other_case);
      if (other != figure) {
        EXPECT_EQ(text.find(other), std::string::npos) << other;
      }
    }
    figures.insert(figure);
  }
  for (const std::string& n : written) {
    if (n.rfind("ZM_JMT", 0) == 0) {
      EXPECT_TRUE(figures.count(n)) << n;
    }
  }
  EXPECT_EQ(figures.size(), 4u);
  for (const char* p : {"JW131CYN.PDT", "JW231CYN.PDT", "JW331CYN.PDT", "JW431CYN.PDT"}) EXPECT_TRUE(written.count(p)) << p;
  expect_figures_drawn(written);
}

// Moments at given depths of 5 m and 15 m below the top of the wall (+2.5).
// The pile's toe lies between them: Chang's method takes the toe of the
// calculated length (-9.5, 12 m down) until the engineer adopts one, the
// transfer matrix the given toe (-11.5, 14 m down). The depth above the toe
// keeps its moment; the one below it has no pile and shows a dash, in the
// stress case of each situation. An adopted toe at -13.0 (15.5 m down)
// brings the pile, and the moment, to 15 m.
TEST(StiborProgram, GivenDepthBelowThePileToeShowsADash) {
  struct Case {
    int method;
    const char* adopted;  // "CAL_NEI.DAT" as the result dialog writes it, or none
    bool dash_at_15;
  };
  const Case cases[] = {{1, nullptr, true}, {2, nullptr, true}, {1, "-13.000\r\n15.000\r\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.method) + (c.adopted ? " adopted" : ""));
    vkstest::ScratchDir dir;
    Changes changes = c.method == 1 ? Changes{} : method_changes(c.method);
    changes.push_back({"kopmd, 1 , 7.5 ", "kopmd, 1 , 15 "});
    write_input(kSource / "samples/CAL_FILE.DAT", changes);
    fs::copy_file(kSource / "samples/CAL_FILE.INF", "CAL_FILE.INF");
    copy_tables();
    run({"GRULEN", "NEMRAT"});
    if (c.adopted) vkstest::write_bytes("CAL_NEI.DAT", c.adopted);
    run({"STIBOR"});
    for (const char* report : {"JD130", "JD230"}) {
      SCOPED_TRACE(report);
      const std::string text =
          platform::cp932_to_utf8(vkstest::read_bytes(std::string(report) + (c.method == 1 ? "CYN" : "MRX") + ".PDT"));
      // The moment field of a depth: a number of 10 columns, or the dash.
      const auto moment_at = [&](const std::string& depth) {
        const std::string head = "$0  OPT_MO.PFM\n00  " + depth + "\n01  ";
        const auto at = text.find(head);
        if (at == std::string::npos) return std::string("(no line)");
        const auto from = at + head.size();
        return text.substr(from, text.find('\n', from) - from);
      };
      const std::string above = moment_at("   5.000");
      EXPECT_EQ(above.size(), 10u) << above;
      EXPECT_NE(above.find('.'), std::string::npos) << above;
      const std::string below = moment_at("  15.000");
      if (c.dash_at_15) {
        EXPECT_EQ(below, "─────");
      } else {
        EXPECT_EQ(below.size(), 10u) << below;
        EXPECT_NE(below.find('.'), std::string::npos) << below;
      }
    }
  }
}

// A missing result file ends the run before any report is written.
TEST(StiborProgram, MissingResultFileIsFatal) {
  vkstest::ScratchDir dir;
  write_input(kSource / "samples/CAL_FILE.DAT", {});
  copy_tables();
  run({"GRULEN", "NEMRAT"});
  fs::remove("NEIRE_TL.PRN");
  const auto r = vkstest::run_capture(kProgramDir / "STIBOR");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("(ERROR)-根入れ部計算結果ファイル(neire_tl.prn)がオープンできません."), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists("JD131CYN.PDT"));
}

namespace {

// The method-1 file set of the sample: both situations' case reports, the
// figures and charts, the summary.
const std::set<std::string> kSampleReport = {
    "JD131CYN.PDT", "JD130CYN.PDT", "JD231CYN.PDT", "JD230CYN.PDT", "JD999MTM.PDT", "HENI_Z.PZK",
    "FYAITA.PZK",   "KHKSKC00.PZK", "KHKSKC01.PZK", "ZM_JMT00.PZK", "ZM_JMT01.PZK"};

// The sample's completed state computed by GRULEN and NEMRAT, with a run
// stamp of its own.
void sample_results(const std::string& stamp) {
  write_input(kSource / "samples/CAL_FILE.DAT", {});
  vkstest::write_bytes("CAL_FILE.INF", "sample01\nquay\n" + stamp);
  copy_tables();
  run({"GRULEN", "NEMRAT"});
}

}  // namespace

// STIBOR stopping on an error late in its run, after the case reports and
// their figures: an adopted length no page can hold (the summary comes
// last), bytes that no case of the input reads at the end of a result file.
// In a fresh folder the run adds no file at all; made sound, the same
// folder gets the whole report; stopping again under a later run stamp, it
// leaves every page and figure of the sound run as it was, so the folder
// never holds a report of two runs.
TEST(StiborProgram, ARunThatStopsLeavesNoPageOrFigureOfItsOwn) {
  struct Case {
    const char* what;
    void (*spoil)();
    void (*mend)();
    const char* message;
  };
  const Case cases[] = {
      {"adopted length no page can hold", [] { vkstest::write_bytes("CAL_NEI.DAT", "-13.000\r\n1e30\r\n"); },
       [] { vkstest::write_bytes("CAL_NEI.DAT", "-13.000\r\n15.000\r\n"); },
       "(ERROR)-印字用ファイル(JD999MTM.PDT)の欄05に収まらない値"},
      {"bytes after the last case",
       [] {
         fs::copy_file("NEIRE.PRN", "NEIRE.KEPT", fs::copy_options::overwrite_existing);
         vkstest::write_bytes("NEIRE.PRN", vkstest::read_bytes("NEIRE.KEPT") + std::string(64, '\x7f'));
       },
       [] { fs::copy_file("NEIRE.KEPT", "NEIRE.PRN", fs::copy_options::overwrite_existing); },
       "(ERROR)-計算結果ファイル(NEIRE.PRN)の内容がこの入力データの計算結果と合いません."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    sample_results("26\n4\n1\n9\n0\n0\n");
    c.spoil();
    const std::set<std::string> before = listing();
    const auto failed = vkstest::run_capture(kProgramDir / "STIBOR");
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_NE(failed.err.find(c.message), std::string::npos) << failed.err;
    EXPECT_EQ(listing(), before);

    c.mend();
    EXPECT_EQ(stibor_files(), kSampleReport);
    const auto sound = vkstest::report_files();

    vkstest::write_bytes("CAL_FILE.INF", "sample01\nquay\n26\n4\n2\n10\n30\n0\n");
    c.spoil();
    const auto again = vkstest::run_capture(kProgramDir / "STIBOR");
    EXPECT_EQ(again.exit_code, 1);
    EXPECT_NE(again.err.find(c.message), std::string::npos) << again.err;
    EXPECT_EQ(vkstest::report_files(), sound);
  }
}

namespace {

// The walls whose results the adopted values are checked against.
enum class Wall {
  // The sample, completed state: the design seabed -2.0 in both situations,
  // the calculation range down to -20.0; its pile passes every check.
  Sample,
  // The same with the variable situation's seabed at -4.0.
  LowerVariableSeabed,
  // The construction-stage fixture: its seabed -5.0, its range down to -20.0.
  Construction,
  // The one-layer wall of the embedment calculator's range test (persistent
  // situation, IIw, Chang's method, no corrosion): its toe worked out by
  // hand at -13.7915 m, the range ending just below it at -13.792. From the
  // pile top 2.0 the length 15.7915 rounds up to 16.0 in units of 0.5 m, so
  // the calculated pile's toe, -14.000, lies below the range by the rounding
  // alone.
  RoundedBelowRange,
};

void compute(Wall wall) {
  copy_tables();
  switch (wall) {
    case Wall::Sample:
      write_input(kSource / "samples/CAL_FILE.DAT", {});
      run({"GRULEN", "NEMRAT"});
      break;
    case Wall::LowerVariableSeabed:
      write_input(kSource / "samples/CAL_FILE.DAT", {{",-2 ,-2 ,-20 ,-20 ,", ",-2 ,-4 ,-20 ,-20 ,"}});
      run({"GRULEN", "NEMRAT"});
      break;
    case Wall::Construction:
      write_input(kSource / "tests/huvrax/fixtures/construction_goda.dat", {});
      run({"HUVRAX", "NEMRAT"});
      break;
    case Wall::RoundedBelowRange: {
      write_input(kSource / "samples/CAL_FILE.DAT",
                  {{"swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 ,", "swdat, 1 , 1 , 1 , 1 , 2 , 1 , 1 , 1 , 0 ,"},
                   {"fsyok, .3 , .1 , .1 , .03 , .1 , .03 , .02 ,", "fsyok, 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"},
                   {"joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-2 ,-2 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 1 ,",
                    "joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-5 ,-5 ,-20 ,-13.792 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 3 ,"},
                   {"gsbbn, 1 , 1 , 1.12 , 1 ", "gsbbn, 1 , 1 , 1.12 , 1 \r\ntyait, 401 "}});
      // The persistent situation's two sections of the hand-written forces.
      const std::string forces = vkstest::read_bytes(kSource / "tests/nemrat/fixtures/gairyok_completed.dat");
      const auto variable = forces.find("\n#", forces.find("\n#", forces.find("\n#") + 1) + 1);
      ASSERT_NE(variable, std::string::npos);
      vkstest::write_bytes("GAIRYOK.DAT", forces.substr(0, variable + 1));
      run({"NEMRAT"});
      break;
    }
  }
}

}  // namespace

// Adopted values no pile can have are refused before any page, with a
// message that names "CAL_NEI.DAT", the value and what it must be: a length
// of 0 or less, a toe at or above the design seabed of a situation examined,
// a toe below the lower limit of the calculation range (deeper than the
// calculated pile reaches). A sound adoption is printed as the pile adopted.
TEST(StiborProgram, AdoptedPileThatCannotBeIsRefused) {
  const std::string length_head = "(ERROR)-採用値ファイル(CAL_NEI.DAT)の矢板長の採用値(";
  const std::string length_tail = "m)が0.0以下になっています. 矢板長は0.0より長くしてください.";
  const std::string toe_head = "(ERROR)-採用値ファイル(CAL_NEI.DAT)の施工根入れ深度の採用値(";
  const std::string toe_tail = "と等しいか高くなっています. 施工根入れ深度は設計海底面高より低くしてください.";
  const std::string deep_tail =
      "m)より低くなっています. 土層と最終土層の下限高を施工根入れ深度より深くまで入力するか、"
      "施工根入れ深度を高くしてください.";
  struct Case {
    Wall wall;
    const char* adopted;
    std::string message;
  };
  const Case cases[] = {
      {Wall::Sample, "-13.000\r\n0.000\r\n", length_head + "0.000" + length_tail},
      {Wall::Sample, "-13.000\r\n-15.000\r\n", length_head + "-15.000" + length_tail},
      {Wall::Sample, "-2.000\r\n15.000\r\n", toe_head + "-2.000m)が設計海底面高[永続状態](-2.00m)" + toe_tail},
      {Wall::Sample, "3.000\r\n15.000\r\n", toe_head + "3.000m)が設計海底面高[永続状態](-2.00m)" + toe_tail},
      {Wall::LowerVariableSeabed, "-3.000\r\n15.000\r\n", toe_head + "-3.000m)が設計海底面高[変動状態](-4.00m)" + toe_tail},
      {Wall::Construction, "-5.000\r\n7.500\r\n", toe_head + "-5.000m)が設計海底面高[施工時](-5.00m)" + toe_tail},
      {Wall::Sample, "-20.500\r\n22.500\r\n", toe_head + "-20.500m)が最終土層の下限高(-20.00" + deep_tail},
      {Wall::Construction, "-20.010\r\n22.510\r\n", toe_head + "-20.010m)が最終土層の下限高(-20.00" + deep_tail},
      {Wall::RoundedBelowRange, "-14.500\r\n16.500\r\n", toe_head + "-14.500m)が最終土層の下限高(-13.79" + deep_tail},
      {Wall::RoundedBelowRange, "-14.001\r\n16.001\r\n", toe_head + "-14.001m)が最終土層の下限高(-13.79" + deep_tail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adopted);
    vkstest::ScratchDir dir;
    compute(c.wall);
    vkstest::write_bytes("CAL_NEI.DAT", c.adopted);
    const std::set<std::string> before = listing();
    const auto r = vkstest::run_capture(kProgramDir / "STIBOR");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "error: " + c.message + "\n");
    EXPECT_EQ(listing(), before);
  }

  // Sound adoptions: a toe below both seabeds, one at the lower limit of the
  // range, the calculated pile whose toe lies below the range by the
  // rounding of its length, and nothing adopted (the calculated pile).
  const struct {
    Wall wall;
    const char* adopted;
    const char* printed;  // rows 05 (length) and 06 (toe) of the summary, when all passed
  } sound[] = {
      {Wall::Sample, "-13.000\r\n15.000\r\n", "\n05   15.000\n06  -13.000\n"},
      {Wall::Sample, "-20.000\r\n22.000\r\n", "\n05   22.000\n06  -20.000\n"},
      // (The construction fixture's pile fails its checks: no length page.)
      {Wall::Construction, "-20.000\r\n22.500\r\n", nullptr},
      {Wall::RoundedBelowRange, "-14.000\r\n16.000\r\n", "\n05   16.000\n06  -14.000\n"},
      {Wall::RoundedBelowRange, "-13.792\r\n15.792\r\n", "\n05   15.792\n06  -13.792\n"},
      {Wall::RoundedBelowRange, "0.000\r\n0.000\r\n", "\n05   16.000\n06  -14.000\n"},
  };
  for (const auto& c : sound) {
    SCOPED_TRACE(c.adopted);
    vkstest::ScratchDir dir;
    compute(c.wall);
    vkstest::write_bytes("CAL_NEI.DAT", c.adopted);
    run({"STIBOR"});
    const std::string summary =
        platform::cp932_to_utf8(vkstest::read_bytes(c.wall == Wall::Construction ? "JW999MTM.PDT" : "JD999MTM.PDT"));
    if (c.printed) {
      EXPECT_NE(summary.find(c.printed), std::string::npos) << summary;
    }
  }
}
