// DASKEV as a program: after GRULEN (and NEMRAT) on fixture inputs it
// writes exactly the documents the input calls for, and every file it
// cannot read or write ends the run with exit code 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
const fs::path kProgramDir = VKS_PROGRAM_DIR;
const fs::path kSource = VKS_SOURCE_DIR;

// A fixture input written as "CAL_FILE.DAT" with whole record lines
// replaced (tag, new line) or added in front of a tag ("+tag", lines).
void write_input(const fs::path& fixture, const std::vector<std::pair<std::string, std::string>>& edits = {}) {
  std::string text = vkstest::read_bytes(fixture);
  for (const auto& [tag, line] : edits) {
    const bool add = tag[0] == '+';
    const std::string key = (add ? tag.substr(1) : tag) + ",";
    std::size_t at = text.rfind(key, 0) == 0 ? 0 : text.find("\n" + key);
    if (at != 0 && at != std::string::npos) ++at;
    ASSERT_NE(at, std::string::npos) << key;
    if (add) {
      text.insert(at, line);
    } else {
      const std::size_t end = text.find('\n', at);
      text.replace(at, end - at, line);
    }
  }
  vkstest::write_bytes("CAL_FILE.DAT", text);
  vkstest::write_bytes("CAL_FILE.INF", "quay\nQuay\n0\n0\n0\n0\n0\n0\n");
}

const fs::path kQuaySand = kSource / "tests/englib/fixtures/quay_sand.dat";
const fs::path kQuayClay = kSource / "tests/grulen/fixtures/quay_clay.dat";
const fs::path kEmbankment = kSource / "tests/grulen/fixtures/embankment_strip.dat";

// The design values of an embedment run, written by hand.
void write_sjoken() {
  vkstest::write_bytes("SJOKEN.DAT",
                       "295.000000,295.000000,15.000000,15.000000,5.000000,5.000000\n"
                       "0,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000\n"
                       "0,0\n"
                       "1.000000,1.000000,1.000000,1.000000\n");
}

vkstest::RunResult run(const char* program) { return vkstest::run_capture(kProgramDir / program); }

std::set<std::string> files_with(const std::string& extension) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator("."))
    if (e.path().extension() == extension) names.insert(e.path().filename().string());
  return names;
}

std::vector<std::string> lines_of(const fs::path& p) {
  std::vector<std::string> lines;
  platform::read_text_lines(p, lines);
  return lines;
}
bool has_line(const fs::path& p, const std::string& line) {
  auto lines = lines_of(p);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(DaskevProgram, AfterTheCalculatorsItWritesTheCompletedStateReport) {
  vkstest::ScratchDir dir;
  for (const auto& e : fs::directory_iterator(kSource / "shipped"))
    if (e.path().filename().string().rfind("README", 0) != 0) fs::copy_file(e.path(), e.path().filename());
  write_input(kQuaySand);
  for (const char* program : {"GRULEN", "NEMRAT", "DASKEV"}) {
    const auto r = run(program);
    ASSERT_EQ(r.exit_code, 0) << program << ": " << r.err;
  }
  // Straight ground: no surcharge documents; the variable state has every
  // factor 1.0, so only its design-value document.
  EXPECT_EQ(files_with(".PDT"), (std::set<std::string>{"CTRAIAL0.PDT", "JD000JKN.PDT", "JD100FOR.PDT", "JD102DAT.PDT",
                                                       "JD112DAT.PDT", "JD200FOR.PDT", "JD212DAT.PDT"}));
  for (const char* name : {"JD000JKN.PDT", "JD100FOR.PDT", "JD102DAT.PDT", "JD112DAT.PDT", "JD200FOR.PDT", "JD212DAT.PDT"})
    EXPECT_EQ(lines_of(name).at(1), "   0   0   0   0   0   0        quay") << name;
  EXPECT_EQ(lines_of("JD102DAT.PDT").at(0), "完成時-永続状態:土圧及び残留水圧(特性値)");
  EXPECT_EQ(lines_of("JD212DAT.PDT").at(0), "完成時-変動状態:土圧及び残留水圧(設計用値)");
  // Each section of the list has its page, placed once.
  const auto doc = lines_of("JD000JKN.PDT");
  int sections = 0;
  for (const auto& l : doc)
    if (l.rfind("$0  DSKLST", 0) == 0) ++sections;
  EXPECT_GE(sections, 9);
  EXPECT_TRUE(fs::exists("DSKLST" + std::to_string(sections - 1) + ".PFM"));
  EXPECT_FALSE(fs::exists("DSKLST" + std::to_string(sections) + ".PFM"));
  EXPECT_EQ(doc.back(), "$1                  JOKEN_Z1.PZK");
  for (const char* figure : {"JOKEN_Z0.PZK", "JOKEN_Z1.PZK", "DOATUZ01.PZK", "MOMNTZ11.PZK"})
    EXPECT_TRUE(fs::exists(figure)) << figure;
}

TEST(DaskevProgram, DocumentsFollowTheStatesModesAndFactors) {
  const std::string factored_variable = "kbbn1, 1 , 1 , 1 , 1 , 1.1 , 1 , 1 , 1 , 1 , 1 , 1 ";
  // Given earth pressures whose sides cross once below DL.
  std::string tables;
  for (const char* land : {"ndat1", "ndat2", "ndat5", "ndat6"}) tables += std::string(land) + ", 3 ,-20 , 0 , 46 \n";
  for (const char* sea : {"ndat3", "ndat4", "ndat7", "ndat8"})
    tables += std::string(sea) + ",-5 ,-20 , 0 , 300 \n";
  struct Case {
    const char* what;
    fs::path fixture;
    std::vector<std::pair<std::string, std::string>> edits;
    std::set<std::string> documents;
  };
  const std::vector<Case> cases = {
      {"arbitrary ground, both states factored", kEmbankment, {{"kbbn1", factored_variable}},
       {"JD000JKN.PDT", "JD100FOR.PDT", "JD101KJU.PDT", "JD102DAT.PDT", "JD112DAT.PDT", "JD200FOR.PDT",
        "JD201KJU.PDT", "JD202DAT.PDT", "JD212DAT.PDT"}},
      {"variable state only", kEmbankment,
       {{"kbbn1", factored_variable}, {"swdat", "swdat, 1 , 1 , 1 , 1 , 2 , 2 , 2 , 2 , 111 , 1 , 3 , 1 , 1 , 1 , 1 , 0 "}},
       {"JD000JKN.PDT", "JD200FOR.PDT", "JD201KJU.PDT", "JD202DAT.PDT", "JD212DAT.PDT"}},
      {"straight ground", kQuaySand, {},
       {"JD000JKN.PDT", "JD100FOR.PDT", "JD102DAT.PDT", "JD112DAT.PDT", "JD200FOR.PDT", "JD212DAT.PDT"}},
      {"every factor 1.0", kQuaySand, {{"kbbn0", "kbbn0, 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 , 1 "}},
       {"JD000JKN.PDT", "JD100FOR.PDT", "JD112DAT.PDT", "JD200FOR.PDT", "JD212DAT.PDT"}},
      {"earth pressures given", kQuayClay,
       {{"add_3", "add_3, 0 , 0 , 0 , 0 , 0 , 1 , 0 , 2 , 0 "}, {"+cstm1", tables}},
       {"JD000JKN.PDT", "JD102DAT.PDT", "JD112DAT.PDT", "JD202DAT.PDT", "JD212DAT.PDT"}},
  };
  for (const auto& c : cases) {
    vkstest::ScratchDir dir;
    write_input(c.fixture, c.edits);
    write_sjoken();
    const auto g = run("GRULEN");
    ASSERT_EQ(g.exit_code, 0) << c.what << ": " << g.err;
    const auto d = run("DASKEV");
    ASSERT_EQ(d.exit_code, 0) << c.what << ": " << d.err;
    EXPECT_EQ(files_with(".PDT"), c.documents) << c.what;
    if (c.documents.count("JD101KJU.PDT")) {
      EXPECT_TRUE(fs::exists("JKJUZ000.PZK")) << c.what;
      EXPECT_TRUE(has_line("JD101KJU.PDT", "$1                  JKJUZ000.PZK")) << c.what;
    }
    if (!c.documents.count("JD101KJU.PDT") && !c.documents.count("JD201KJU.PDT")) {
      EXPECT_FALSE(fs::exists("JKJUZ000.PZK")) << c.what;
      EXPECT_FALSE(fs::exists("JKJUZ100.PZK")) << c.what;
    }
    // How the characteristic-value document opens: after the surcharge
    // document it goes straight on; otherwise it opens its chapter, with the
    // state heading first when the pressures are given.
    const std::string first = c.documents.count("JD102DAT.PDT") ? "JD102DAT.PDT" : "JD202DAT.PDT";
    if (!c.documents.count(first)) continue;
    const auto doc = lines_of(first);
    const bool given = c.documents.count("JD100FOR.PDT") == 0 && c.documents.count("JD200FOR.PDT") == 0;
    if (given) {
      EXPECT_EQ(std::vector<std::string>(doc.begin() + 2, doc.begin() + 6),
                (std::vector<std::string>{first[2] == '1' ? "$M0 永続状態" : "$M0 レベル１地震動に関する変動状態",
                                          "$0  1行.PFM", "$M1 外力の算出(特性値)", "$0  1行.PFM"}))
          << c.what;
    } else if (c.documents.count("JD101KJU.PDT") || c.documents.count("JD201KJU.PDT")) {
      EXPECT_EQ(doc.at(2).rfind("$R  ", 0), 0u) << c.what;
      EXPECT_EQ(doc.at(3), first[2] == '1' ? "$M2 主働土圧の算定" : "$M2 各層毎の震度及び、地震合成角") << c.what;
    } else {
      EXPECT_EQ(doc.at(2), "$M1 外力の算出(特性値)") << c.what;
    }
  }
}

TEST(DaskevProgram, LiquefiedLayersAndRiverWording) {
  vkstest::ScratchDir dir;
  write_input(kQuayClay, {{"add_3", "add_3, 1 , .5 , .5 , 0 , 0 , 0 , 0 , 2 , 0 "},
                          {"swdat", "swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 1 , 1 , 1 , 1 , 1 "}});
  // Liquefied layers on both sides.
  std::string text = vkstest::read_bytes("CAL_FILE.DAT");
  text.replace(text.find("ekisd, 0 , 0 , 0 , 0 , 0 "), 25, "ekisd, 1 , 18 , 0 , 0 , 0 ");
  text.replace(text.find("ekijd, 0 , 0 , 0 , 0 , 0 "), 25, "ekijd, 1 , 18 , 10 , 20000 , 0 ");
  vkstest::write_bytes("CAL_FILE.DAT", text);
  write_sjoken();
  ASSERT_EQ(run("GRULEN").exit_code, 0);
  const auto d = run("DASKEV");
  ASSERT_EQ(d.exit_code, 0) << d.err;
  const fs::path doc = "JD212DAT.PDT";
  EXPECT_TRUE(has_line(doc, "$M2 液状化層の流動土圧の算定"));
  EXPECT_TRUE(has_line(doc, "$M3 主働側"));
  EXPECT_TRUE(has_line(doc, "$M2 通常土圧と流動土圧との比較"));
  EXPECT_TRUE(has_line(doc, "$M2 土圧強度・残留水圧強度のまとめ"));
  EXPECT_FALSE(has_line(doc, "$M2 主働・受働土圧の突き合わせ"));
  EXPECT_TRUE(has_line(doc, "$M2 仮想地盤面より上の水平力とそのモーメントの算定"));
  EXPECT_TRUE(has_line("JD112DAT.PDT", "$M2 主働・受働土圧の突き合わせ"));
  EXPECT_TRUE(has_line("JD000JKN.PDT", "$M1 設計水位"));
  EXPECT_TRUE(has_line("JD000JKN.PDT", "$M1 仮想地盤面許容変位量"));
}

// The largest input the front end writes (15 layers a side at staggered
// levels, liquefaction on, both situations): the dumps carry every row of
// the tables and the report takes them all, the pressure figure marking
// each level of the table.
TEST(DaskevProgram, FifteenLayersASide) {
  vkstest::ScratchDir dir;
  write_input(kSource / "tests/grulen/fixtures/layers_15_15.dat");
  write_sjoken();
  const auto g = run("GRULEN");
  ASSERT_EQ(g.exit_code, 0) << g.err;
  const auto d = run("DASKEV");
  ASSERT_EQ(d.exit_code, 0) << d.err;
  EXPECT_EQ(d.err, "");
  for (const char* name : {"JD102DAT.PDT", "JD112DAT.PDT", "JD212DAT.PDT", "DOATUZ00.PZK", "DOATUZ01.PZK"})
    EXPECT_TRUE(fs::exists(name)) << name;
  EXPECT_TRUE(has_line("JD212DAT.PDT", "$M2 通常土圧と流動土圧との比較"));
}

TEST(DaskevProgram, FilesThatCannotBeHadEndTheRun) {
  struct Case {
    const char* what;
    void (*spoil)();
    const char* message;
  };
  const std::vector<Case> cases = {
      {"design values missing", [] { fs::remove("SJOKEN.DAT"); }, "印字用ファイル(SJOKEN.DAT)がオープンできません."},
      {"print data missing", [] { fs::remove("DAT_GNM01.PRN"); }, "(ERROR)-部分係数印刷用ファイルがオープンできません."},
      // A file that is there says what is wrong with it, and names itself.
      {"print data cut short",
       [] {
         const std::string b = vkstest::read_bytes("DAT_GNM01.PRN");
         std::size_t end = 0;
         for (int i = 0; i < 3; ++i) end = b.find('\n', end) + 1;
         vkstest::write_bytes("DAT_GNM01.PRN", b.substr(0, end));
       },
       "(ERROR)-部分係数印刷用ファイル(DAT_GNM01.PRN)が途中で終わっています(4行目)."},
      {"print data line short of values",
       [] {
         const std::string b = vkstest::read_bytes("DAT_GNM01.PRN");
         vkstest::write_bytes("DAT_GNM01.PRN", "1.000000 1.000000\n" + b.substr(b.find('\n') + 1));
       },
       "(ERROR)-部分係数印刷用ファイル(DAT_GNM01.PRN)の1行目が計算のケースと合いません."},
      {"dump missing", [] { fs::remove("GAI_JIS1.PRN"); }, "GAI_JIS1.PRN"},
      {"dump cut short",
       [] {
         std::string b = vkstest::read_bytes("GAI_JYO0.PRN");
         vkstest::write_bytes("GAI_JYO0.PRN", b.substr(0, b.size() - 8));
       },
       "GAI_JYO0.PRN"},
      {"report file cannot be created", [] { fs::create_directory("JD102DAT.PDT"); }, "JD102DAT.PDT"},
  };
  for (const auto& c : cases) {
    vkstest::ScratchDir dir;
    write_input(kQuaySand);
    write_sjoken();
    ASSERT_EQ(run("GRULEN").exit_code, 0);
    c.spoil();
    const auto r = run("DASKEV");
    EXPECT_EQ(r.exit_code, 1) << c.what;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
  }
}

// DASKEV stopping in the variable state, after the persistent state's
// documents and figures: its dump missing, its print data cut short. In a
// fresh folder the run leaves no page, figure or generated page; made
// sound, the same folder gets the whole report; stopping again under a
// later run stamp, it leaves the sound run's report as it was, so no
// document of the stopped run stands beside those of another.
TEST(DaskevProgram, ARunThatStopsLeavesNoPageOrFigureOfItsOwn) {
  struct Case {
    const char* what;
    const char* file;
    void (*spoil)(const char* file);
    const char* message;
  };
  const Case cases[] = {
      {"dump missing", "GAI_JIS1.PRN", [](const char* file) { fs::remove(file); }, "GAI_JIS1.PRN"},
      {"print data cut short", "DAT_GNM11.PRN",
       [](const char* file) {
         const std::string b = vkstest::read_bytes(file);
         vkstest::write_bytes(file, b.substr(0, b.find('\n') + 1));
       },
       "(ERROR)-部分係数印刷用ファイル(DAT_GNM11.PRN)が途中で終わっています(2行目)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    write_input(kQuaySand);
    write_sjoken();
    ASSERT_EQ(run("GRULEN").exit_code, 0);
    const std::string kept = vkstest::read_bytes(c.file);
    c.spoil(c.file);
    const auto failed = run("DASKEV");
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_NE(failed.err.find(c.message), std::string::npos) << failed.err;
    EXPECT_EQ(vkstest::report_files(), (std::map<std::string, std::string>{}));

    vkstest::write_bytes(c.file, kept);
    const auto sound = run("DASKEV");
    ASSERT_EQ(sound.exit_code, 0) << sound.err;
    const auto report = vkstest::report_files();
    for (const char* name : {"JD000JKN.PDT", "JD100FOR.PDT", "JD102DAT.PDT", "JD112DAT.PDT", "JD200FOR.PDT",
                             "JD212DAT.PDT", "JOKEN_Z0.PZK", "JOKEN_Z1.PZK", "DOATUZ01.PZK", "DOATUZ11.PZK",
                             "DSKLST0.PFM"})
      EXPECT_TRUE(report.count(name)) << name;

    vkstest::write_bytes("CAL_FILE.INF", "quay\nQuay\n26\n4\n2\n10\n30\n0\n");
    c.spoil(c.file);
    const auto again = run("DASKEV");
    EXPECT_EQ(again.exit_code, 1);
    EXPECT_NE(again.err.find(c.message), std::string::npos) << again.err;
    EXPECT_EQ(vkstest::report_files(), report);
  }
}

}  // namespace
