// NEMRAT as the front end starts it, on the sample input and hand-written
// "GAIRYOK.DAT" files (the completed-state form as the earth-pressure
// calculator writes it).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "nemrat/results.h"
#include "nemrat_test_util.h"
#include "platform/text.h"

namespace {

const std::filesystem::path kNemrat = std::filesystem::path(VKS_PROGRAM_DIR) / "NEMRAT";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string file_text(const char* name) {
  std::string bytes;
  EXPECT_TRUE(platform::read_file_bytes(name, bytes)) << name;
  return platform::cp932_to_utf8(bytes);
}

std::uintmax_t size_of(const char* name) { return std::filesystem::file_size(name); }

// The sample input with some records replaced (UTF-8 lines, by tag).
void write_input(std::initializer_list<std::string> replaced) {
  std::string bytes;
  ASSERT_TRUE(platform::read_file_bytes(std::filesystem::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.DAT", bytes));
  std::string out;
  std::vector<std::string> unused(replaced);
  for (const std::string& line : lines_of(platform::cp932_to_utf8(bytes))) {
    std::string l = line;
    for (const std::string& r : replaced)
      if (l.compare(0, 6, r.substr(0, 6)) == 0) {
        l = r;
        std::erase(unused, r);
      }
    out += l + "\n";
  }
  for (const std::string& r : unused) out += r + "\n";
  vkstest::write_cp932("CAL_FILE.DAT", out);
}

// The completed-state fixture holds four sections: persistent
// (characteristic, design), variable (characteristic, design).
void write_gairyok(bool persistent, bool variable) {
  std::string bytes;
  ASSERT_TRUE(platform::read_file_bytes(nemrat_test::fixture("gairyok_completed.dat"), bytes));
  std::vector<std::string> sections;
  std::string head;
  for (const std::string& l : lines_of(bytes)) {
    if (head.empty()) {
      head = l + "\n";
      continue;
    }
    if (!l.empty() && l[0] == '#') sections.emplace_back();
    sections.back() += l + "\n";
  }
  ASSERT_EQ(sections.size(), 4u);
  std::string out = head;
  if (persistent) out += sections[0] + sections[1];
  if (variable) out += sections[2] + sections[3];
  vkstest::write_bytes("GAIRYOK.DAT", out);
}

void run_folder() {
  std::filesystem::copy_file(std::filesystem::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  nemrat_test::copy_shipped({"KOKENSW.DAT", "YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05"});
}

// swdat with situations `s` (slot 6) and check digits `checks` (slot 9).
std::string swdat(int method, int situations, int checks) {
  return "swdat, 1 , " + std::to_string(method) + " , 1 , 1 , 2 , " + std::to_string(situations) +
         " , 1 , 1 , " + std::to_string(checks) + " , 1 , 1 , 2 , 1 , 1 , 1 , 0 ";
}
const std::string kNoCorrosion = "fsyok, 0 , 0 , 0 , 0 , 0 , 0 , 0 , 1 , 1 , 50 , 100 , 100 , 0 ";

// NEMRAT in the current (scratch) folder on the sample input with the
// records given and the sections of the situations given.
vkstest::RunResult run_nemrat(std::initializer_list<std::string> input, bool persistent = true,
                              bool variable = true) {
  run_folder();
  write_input(input);
  write_gairyok(persistent, variable);
  return vkstest::run_capture(kNemrat);
}

// Size of one case of "NEIRE.PRN" with n deflection terms (Chang's method).
std::uintmax_t case_size(int terms) {
  return 4 + 24u * terms + 160 + 4 + 2 * nemrat::kMomentCurveSize + nemrat::kLoadDiagramSize +
         nemrat::kOtherForceListSize;
}

// Every line of a trial page file is one of the page-data forms.
void expect_page_lines(const std::string& page) {
  const std::regex command(R"(^(\$N0 .*|\$R  \d+|\$[012]  \S+|\d\d  .*)$)");
  const auto lines = lines_of(page);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "   0   0   0   0   0   0        sample01");
  for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_TRUE(std::regex_match(lines[i], command)) << lines[i];
}

TEST(NemratProgram, BothSituationsWithCorrosion) {
  vkstest::ScratchDir dir;
  const auto r = run_nemrat({swdat(1, 3, 111)});
  ASSERT_EQ(r.exit_code, 0) << r.err;

  EXPECT_EQ(size_of("NEIRE_CM.PRN"), 2440u);
  EXPECT_EQ(size_of("NEIRE_TL.PRN"), 512u);  // one tide level
  // Persistent: 1 other force + 2 segments; variable: the section lists no
  // other force, 2 dynamic-water + 2 segments. The design cases have none.
  EXPECT_EQ(size_of("NEIRE.PRN"), case_size(3) + case_size(0) + case_size(4) + case_size(0));
  std::string bytes;
  ASSERT_TRUE(platform::read_file_bytes("NEIRE.PRN", bytes));
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x03\0\0\0", 4));

  const auto kekka1 = lines_of(file_text("KEKKA1.DAT"));
  ASSERT_EQ(kekka1.size(), 15u);
  EXPECT_TRUE(std::regex_match(kekka1[0], std::regex(R"(^-99999\.900000,-?\d+\.\d{6},-99999\.900000,-?\d+\.\d{6}$)")))
      << kekka1[0];
  EXPECT_TRUE(std::regex_match(kekka1[8], std::regex(R"(^-1,[01],-1,[01]$)"))) << kekka1[8];
  EXPECT_EQ(kekka1[12], "-1,-1,-1,-1");  // reaction check off ("0111")
  const auto kekka2 = file_text("KEKKA2.DAT");
  EXPECT_TRUE(std::regex_match(kekka2, std::regex("^\"完成時\",\"[^\"]+\",[ \\-\\d]{3}\\d\\.\\d{3},[ \\d]{3}\\d\\.\\d{3}\n$")))
      << kekka2;
  EXPECT_EQ(file_text("CAL_NEI.DAT"), "0.000\n0.000\n");
  const auto ok = lines_of(file_text("OK_YAITA.DAT"));
  ASSERT_EQ(ok.size(), 10u);
  EXPECT_TRUE(std::regex_match(ok[1], std::regex("^\"[^\"]+\"$")));
  EXPECT_EQ(lines_of(file_text("SJOKEN.DAT")).size(), 4u);
  EXPECT_EQ(lines_of(file_text("SJOKEN.DAT"))[3], "5.000000,1.500000,1.500000,1.000000");

  const std::string page = file_text("CTRAIAL0.PDT");
  expect_page_lines(page);
  EXPECT_EQ(lines_of(page)[0], "完成時         :計算ﾄﾗｲｱﾙ結果表");
  EXPECT_NE(page.find("01  完成時 [変動状態]"), std::string::npos);
  // Field widths in CP932 bytes of the section page: "%12.0lf", "%12.1lf",
  // "%12.3lf" after "NN  ", the moments "%9.3lf".
  std::string cp932;
  ASSERT_TRUE(platform::read_file_bytes("CTRAIAL0.PDT", cp932));
  bool in_section = false;
  int checked = 0;
  for (const std::string& l : lines_of(cp932)) {
    if (l.rfind("$", 0) == 0) {
      in_section = l == "$0  TRAIAL1.PFM";
      continue;
    }
    if (!in_section || l.find('.') == std::string::npos) continue;
    const int field = std::stoi(l.substr(0, 2));
    if (field == 99) continue;
    EXPECT_EQ(l.size(), field >= 15 && field <= 17 ? 13u : 16u) << l;
    ++checked;
  }
  // 12 such lines a page (Z and I have no decimals), two pages a candidate.
  EXPECT_GT(checked, 0);
  EXPECT_EQ(checked % 24, 0);
}

TEST(NemratProgram, PersistentOnlyWithoutCorrosionAndChosenPiles) {
  vkstest::ScratchDir dir;
  // Steel piles chosen from the tables (kind 3): listed in ascending Z.
  const auto r = run_nemrat({swdat(1, 1, 1111), kNoCorrosion,
                             "joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 3 , 3 , 1 , 5 , 5 ",
                             "tyait, 403 , 401 "}, true, false);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto kekka1 = lines_of(file_text("KEKKA1.DAT"));
  ASSERT_EQ(kekka1.size(), 15u);
  // No corroded case, no variable situation: only column 1 is filled.
  for (std::size_t line = 0; line < 8; ++line) {
    const auto cols = lines_of(std::regex_replace(kekka1[line], std::regex(","), "\n"));
    EXPECT_EQ(cols[1], "-99999.900000") << line;
    EXPECT_EQ(cols[2], "-99999.900000") << line;
  }
  EXPECT_EQ(size_of("NEIRE.PRN"), case_size(3) + case_size(0));
  // The first candidate tried is the smaller section.
  EXPECT_NE(file_text("CTRAIAL0.PDT").find("00  [IIw型]"), std::string::npos);
  EXPECT_EQ(file_text("CTRAIAL0.PDT").find("[変動状態]"), std::string::npos);
  expect_page_lines(file_text("CTRAIAL0.PDT"));
  EXPECT_EQ(lines_of(file_text("SJOKEN.DAT"))[2], "-1,0");
}

TEST(NemratProgram, NoCandidatePassesEndsNormallyWithTheLastOne) {
  vkstest::ScratchDir dir;
  // A head displacement of 1 mm allowed: every section fails.
  const auto r = run_nemrat({swdat(1, 3, 100),
                             "joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , .1 , .1 , 1 , 3 , 1 , 5 , 5 "});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto kekka1 = lines_of(file_text("KEKKA1.DAT"));
  ASSERT_EQ(kekka1.size(), 15u);
  EXPECT_EQ(kekka1[10], "1,1,1,1");  // head displacement OUT in every column
  EXPECT_NE(file_text("KEKKA2.DAT").find("\"IVw型\""), std::string::npos);  // the last of the table
  EXPECT_NE(file_text("OK_YAITA.DAT").find("\"IVw型\""), std::string::npos);
  const std::string page = file_text("CTRAIAL0.PDT");
  for (const char* name : {"[IIw型]", "[IIIw型]", "[IVw型]"}) EXPECT_NE(page.find(name), std::string::npos) << name;
  EXPECT_NE(page.find("03  OUT"), std::string::npos);
}

// The toe worked out must lie within the ground described, down to the
// lower limit of the calculation range (joken slot 9). By hand: IIw, I =
// 13000 cm4/m, EI = 200 x 1e6 x 13000 x 1e-8 = 26000 kN m2/m; the layer at
// the virtual seabed -8.0 has kh 7500 (three quarters taken) and is the last
// one, so Chang's layered rule reaches m = 3 in it: beta = (7500 / 4 /
// 26000)^0.25 = 0.518, depth 3 / 0.518 = 5.7915 m, toe -13.7915 m (-13.792).
// Before, any lower limit ran to the adopted pile. The refusal comes after
// the candidates were computed: the results of an earlier run stay byte for
// byte (before, the refused run's NEIRE.PRN, NEIRE_TL.PRN and OK_YAITA.DAT
// replaced them).
TEST(NemratProgram, AToeBelowTheLowerLimitOfTheRangeIsRefused) {
  const auto prepare_with_lower_limit = [](const std::string& limit) {
    run_folder();
    write_input({swdat(1, 1, 0), kNoCorrosion, "tyait, 401 ",
                 "joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-5 ,-5 ,-20 ," + limit +
                     " , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 3 , 3 , 1 , 5 , 5 "});
    write_gairyok(true, false);
  };
  const struct {
    const char* limit;
    const char* shown;
  } refused[] = {{"-13.5", "-13.50"}, {"-13.79", "-13.79"}};
  for (const auto& c : refused) {
    SCOPED_TRACE(c.limit);
    vkstest::ScratchDir dir;
    for (const char* f : {"NEIRE.PRN", "NEIRE_TL.PRN", "NEIRE_CM.PRN", "OK_YAITA.DAT", "KEKKA1.DAT", "KEKKA2.DAT",
                          "CAL_NEI.DAT", "SJOKEN.DAT", "CTRAIAL0.PDT"})
      vkstest::write_bytes(f, std::string("earlier ") + f);
    prepare_with_lower_limit(c.limit);
    const auto earlier = vkstest::folder_files();
    const auto r = vkstest::run_capture(kNemrat);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, std::string("error: (ERROR)-計算した矢板下端高(-13.792m)が最終土層の下限高(") + c.shown +
                         "m)より低くなっています.土層と最終土層の下限高を矢板下端高より深くまで入力してください.\n");
    EXPECT_EQ(vkstest::folder_files(), earlier);
  }
  for (const char* limit : {"-13.792", "-14"}) {
    SCOPED_TRACE(limit);
    vkstest::ScratchDir dir;
    prepare_with_lower_limit(limit);
    const auto r = vkstest::run_capture(kNemrat);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(lines_of(file_text("KEKKA1.DAT"))[7].substr(0, 11), "-13.791506,");
  }
}

// A user section is its I and Z: one of 0 or below is said as that value of
// that section. Before, Z = 0 was said as corrosion too large and I = 0 as a
// beta that is no number.
TEST(NemratProgram, AUserSectionWithoutStiffnessOrStrengthIsRefused) {
  const auto run_with_section = [](const std::string& i_and_z) {
    vkstest::write_cp932("KOUYAITA.APD", "KOUYAITA 1\n1\n9001,\"追加IIw\"," + i_and_z + ",0,600,131.2\n");
    return run_nemrat({swdat(1, 1, 111), kNoCorrosion, "apdyt, 9001 ",
                       "joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 3 , 3 , "
                       "1 , 5 , 5 "},
                      true, false);
  };
  const struct {
    const char* i_and_z;
    const char* message;
  } refused[] = {
      {"0,1000", "(ERROR)-追加矢板(No.9001 追加IIw)の断面二次ﾓｰﾒﾝﾄ(0cm4/m)が0.0以下です."},
      {"-13000,1000", "(ERROR)-追加矢板(No.9001 追加IIw)の断面二次ﾓｰﾒﾝﾄ(-13000cm4/m)が0.0以下です."},
      {"13000,0", "(ERROR)-追加矢板(No.9001 追加IIw)の断面係数(0cm3/m)が0.0以下です."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.i_and_z);
    vkstest::ScratchDir dir;
    const auto r = run_with_section(c.i_and_z);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, std::string("error: ") + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists("NEIRE.PRN"));
  }
  vkstest::ScratchDir dir;
  const auto r = run_with_section("13000,1000");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(file_text("KEKKA2.DAT").find("\"追加IIw\""), std::string::npos);
}

TEST(NemratProgram, ConstructionStageExaminesTheAdoptedPile) {
  vkstest::ScratchDir dir;
  // Both stages; H.H.W.L. examined only, at the pile top (2.0), with its
  // wave; hydrostatic pressure considered.
  const std::string swdat_both = "swdat, 1 , 1 , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 3 , 1 , 1 , 0 ";
  auto r = run_nemrat({swdat_both, "wavsw,\"任意潮位\", 1 , 2 , 1 , 1 , 2 , 2 , 2 , 2 , 2 , 2 ", "wav_t, 1 ",
                       "tjkn1, 2 , 0 , 2.5 , 2 , 0 , 0 , 0 , 0 , 0 ,-2 , 0 , 0 , 0 ",
                       "hhwl_, 1 , 2 , 3.6 , 2 , 8 , 60 , 0 , 0 , 1 , 1 "});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string adopted = lines_of(file_text("OK_YAITA.DAT"))[1];

  // The wave form, with the seabed at row 0 of the land layers.
  std::string wave;
  ASSERT_TRUE(platform::read_file_bytes(nemrat_test::fixture("gairyok_wave.dat"), wave));
  wave = std::regex_replace(wave, std::regex("\n1,2,3\n"), "\n0,2,3\n");
  vkstest::write_bytes("GAIRYOK.DAT", wave);
  r = vkstest::run_capture(kNemrat);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(lines_of(file_text("OK_YAITA.DAT"))[1], adopted);
  const std::string page = file_text("CTRAIAL1.PDT");
  expect_page_lines(page);
  EXPECT_EQ(lines_of(page)[0], "施工時         :計算ﾄﾗｲｱﾙ結果表");
  EXPECT_NE(page.find("01  施工時 <H.H.W.L.>"), std::string::npos) << page;
  EXPECT_NE(page.find("$0  TRAIAL3.PFM"), std::string::npos);  // no corroded case
  EXPECT_EQ(page.find("T-HANR"), std::string::npos);            // no reaction check
  EXPECT_EQ(lines_of(file_text("KEKKA3.DAT")).size(), 15u);
  EXPECT_EQ(lines_of(file_text("KEKKA4.DAT"))[0].rfind("\"施工時\",\"" + adopted.substr(1, adopted.size() - 2) + "\",", 0), 0u);
  // One tide level; two cases of one term each (the hydrostatic pair and
  // three segments for the characteristic values).
  EXPECT_EQ(size_of("NEIRE_TL.PRN"), 512u);
  EXPECT_EQ(size_of("NEIRE.PRN"), case_size(4) + case_size(0));
  // The layer rows of the last section follow the four design-value lines.
  const auto sjoken = lines_of(file_text("SJOKEN.DAT"));
  ASSERT_EQ(sjoken.size(), 5u + 3u * 2u);
  EXPECT_EQ(sjoken[4], "0,2");
  EXPECT_EQ(sjoken[5], "-10.000000,5.000000,0,0.523599,1");
}

TEST(NemratProgram, PipeSheetPileWithTheJointCheck) {
  vkstest::ScratchDir dir;
  // One steel pipe sheet pile, D 600 mm, t 9 mm; joint check with given
  // net pressures 50 (sound) and 60 kN/m2 (corroded), alpha 0.2; no other check.
  const auto r = run_nemrat({swdat(1, 3, 0),
                             "joken, 1.8 , 0 , 1 , 1.2 , 2.5 ,-5 ,-5 ,-20 ,-20 , 0 , 0 , 10.1 , 10 , 5 , 15 , 15 , 4 , 3 , 1 , 5 , 5 ",
                             "nir_t, 1 , 1 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , .2 , 1 , 50 , 60 ",
                             "kokan, 600 , 9 , 2 , 0 , 0 , 0 "});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto kekka1 = lines_of(file_text("KEKKA1.DAT"));
  ASSERT_EQ(kekka1.size(), 15u);
  // Sound: 50 x 0.2 x 0.001 x (600/9)^2 = 44.44. Corroded 1.5 mm in front
  // (zone B, 0.03 x 50) and 1.0 mm behind: front governs, (597/7.5)^2 =
  // 6336.16; 60 x 0.2 x 0.001 x 6336.16 = 76.03. The persistent situation only.
  EXPECT_EQ(kekka1[5], "44.400000,76.000000,-99999.900000,-99999.900000");
  EXPECT_EQ(kekka1[13], "0,0,-1,-1");
  // The combined stress of both situations against 235 / 1.0.
  EXPECT_TRUE(std::regex_match(kekka1[6], std::regex(R"(^(\d+\.\d00000,){3}\d+\.\d00000$)"))) << kekka1[6];
  const std::string page = file_text("CTRAIAL0.PDT");
  EXPECT_NE(page.find("$0  T-SIGMF1.PFM\n00      235.0\n"), std::string::npos) << page;
  EXPECT_NE(page.find("00  [φ 600.0 x t 9.0 (P-T)型]"), std::string::npos) << page;
}

TEST(NemratProgram, DumpsReadBackInTheirLoopOrder) {
  vkstest::ScratchDir dir;
  const auto r = run_nemrat({swdat(1, 3, 111)});
  ASSERT_EQ(r.exit_code, 0) << r.err;

  // As the stability report builder reads them.
  nemrat_test::reset_run(1);
  // The readers check the given-depth moments against the input's list.
  englib::load_calculation_input();
  englib::cal_input.swdat.embedment_method = 1;
  nemrat::read_neire_cm();
  const nemrat::CheckTable table = nemrat::check_table;
  nemrat::BinaryInput tl(nemrat::kNeireTideFile, 72);
  nemrat::read_neire_tl(tl);
  EXPECT_TRUE(tl.at_end());
  EXPECT_EQ(nemrat::tide_record.displacements.embedment_depth[1][0], table.embedment_value[0][1][0]);

  nemrat::BinaryInput neire(nemrat::kNeireFile, 2);
  const int terms[4] = {3, 0, 4, 0};
  for (int c = 0; c < 4; ++c) {
    nemrat::read_neire_record(neire, c / 2);
    EXPECT_EQ(static_cast<int>(nemrat::deflection_terms.size()), terms[c]) << c;
    // Design values always; characteristic values here neither (flag 0 in
    // the sections, ground-constant factors 1.0).
    EXPECT_EQ(nemrat::factored_case_flag, c % 2) << c;
    nemrat::MomentCurve curve;
    nemrat::LoadDiagram diagram;
    nemrat::OtherForceList forces;
    nemrat::MomentCurve at_depths;
    nemrat::read_diagram_part(neire, curve, diagram, forces, at_depths);
    if (c == 0) {
      // The persistent section's force at +1.0 m below the top at +3.0 m.
      ASSERT_EQ(forces.count, 1);
      EXPECT_DOUBLE_EQ(forces.reference_level, 3.0);
      EXPECT_DOUBLE_EQ(forces.level[0], 2.0);
    }
  }
  EXPECT_TRUE(neire.at_end());
}

TEST(NemratProgram, AnUnknownMethodEndsBeforeAnyFile) {
  vkstest::ScratchDir dir;
  const auto r = run_nemrat({swdat(6, 3, 111)});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-根入れ部の計算方法(6)が1～5の範囲にありません.\n");
  for (const char* f : {"CTRAIAL0.PDT", "NEIRE.PRN", "KEKKA1.DAT", "OK_YAITA.DAT"})
    EXPECT_FALSE(std::filesystem::exists(f)) << f;
}

TEST(NemratProgram, SectionsOutOfStepWithTheCases) {
  vkstest::ScratchDir dir;
  // The variable situation's sections are missing: the file ends after the
  // 57 lines of the stage line and the two persistent sections.
  const auto r = run_nemrat({swdat(1, 3, 111)}, true, false);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-外力計算結果ファイル(GAIRYOK.DAT)が途中で終わっています(58行目).\n");
}

// Values no wall has in "GAIRYOK.DAT": each is refused where it is read,
// naming the line and the value as the file holds it, whatever the method.
// Before, a level of 1e30 or 2147483647 went on into the step counts of the
// embedment methods (a conversion to int of a number beyond any int), a
// resultant of 99999999999 kN/m was taken, and a row written as "1e30" was
// read as row 1. The file as written runs to the end (Chang's method; the
// transfer-matrix methods need deeper layers than the fixture has).
TEST(NemratProgram, ExternalForcesNoWallHasAreRefusedWhereTheyAreRead) {
  const struct {
    int line;
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {6, "-8.000000,", "1e30,", "6行目の値(1e30)が範囲を超えています(±200000以内)."},
      {13, "-8.000000,", "2147483647,", "13行目の値(2147483647)が範囲を超えています(±200000以内)."},
      {24, ",-8.000000,", ",-2147483647,", "24行目の値(-2147483647)が範囲を超えています(±200000以内)."},
      {12, "120.000000,", "99999999999,", "12行目の値(99999999999)が範囲を超えています(±1000000000以内)."},
      {3, "1,3,2", "1e30,3,2", "3行目の値(1e30)が正しくありません(-1～2の整数)."},
  };
  for (int method : {1, 2, 4}) {
    SCOPED_TRACE(method);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.line);
      vkstest::ScratchDir dir;
      run_folder();
      write_input({swdat(method, 1, 111)});
      write_gairyok(true, false);
      std::vector<std::string> lines = lines_of(vkstest::read_bytes("GAIRYOK.DAT"));
      std::string& l = lines.at(static_cast<std::size_t>(c.line - 1));
      ASSERT_NE(l.find(c.from), std::string::npos) << l;
      l.replace(l.find(c.from), std::string(c.from).size(), c.to);
      std::string bytes;
      for (const std::string& x : lines) bytes += x + "\n";
      vkstest::write_bytes("GAIRYOK.DAT", bytes);
      const auto r = vkstest::run_capture(kNemrat);
      EXPECT_EQ(r.exit_code, 1);
      EXPECT_EQ(r.err, std::string("error: (ERROR)-外力計算結果ファイル(GAIRYOK.DAT)の") + c.message + "\n");
      EXPECT_FALSE(std::filesystem::exists("NEIRE.PRN"));
    }
  }
  vkstest::ScratchDir dir;
  const auto r = run_nemrat({swdat(1, 1, 111)}, true, false);
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

// A construction-stage "GAIRYOK.DAT" for an input that examines no tide
// level has no case: refused, and the folder stays as it was (the front end
// removes the KEKKA files before a run; a run that ends well with no KEKKA
// file to write takes an earlier run's away).
TEST(NemratProgram, AConstructionStageWithoutACaseIsRefused) {
  vkstest::ScratchDir dir;
  run_folder();
  write_input({swdat(1, 1, 111), "wavsw,\"ETC\", 1 , 2 , 2 , 2 , 2 , 2 , 2 , 2 , 2 , 2 "});
  vkstest::write_bytes("GAIRYOK.DAT", "1\n");
  for (const char* f : {"KEKKA1.DAT", "KEKKA2.DAT", "KEKKA3.DAT", "KEKKA4.DAT"}) vkstest::write_bytes(f, "earlier\n");
  const auto earlier = vkstest::folder_files();
  const auto r = vkstest::run_capture(kNemrat);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-どこか１潮位Levelは、「検討する」を指定してください.\n");
  EXPECT_EQ(vkstest::folder_files(), earlier);
}

TEST(NemratProgram, AResultFileThatCannotBeWrittenEndsTheRun) {
  // A folder in the place of the file: the open or the final write fails.
  struct Row {
    const char* file;
    const char* message;
  };
  for (const Row& row : {Row{"NEIRE.PRN", "(ERROR)-根入れ部計算結果ファイル(neire.prn)がオープンできません."},
                         Row{"NEIRE_TL.PRN", "(ERROR)-根入れ部計算結果ファイル(neire_tl.prn)がオープンできません."},
                         Row{"NEIRE_CM.PRN", "(ERROR)-根入れ部計算結果ファイル(neire_cm.prn)がオープンできません."},
                         Row{"OK_YAITA.DAT", "(ERROR)-計算結果ファイル(OK_YAITA.DAT)に書き込めません."},
                         Row{"KEKKA1.DAT", "(ERROR)-計算結果ファイル(KEKKA1.DAT)に書き込めません."},
                         Row{"SJOKEN.DAT", "(ERROR)-計算結果ファイル(SJOKEN.DAT)に書き込めません."},
                         Row{"CTRAIAL0.PDT", "印字用ファイル(CTRAIAL0.PDT)がオープンできません."}}) {
    vkstest::ScratchDir dir;
    run_folder();
    write_input({swdat(1, 3, 111)});
    write_gairyok(true, true);
    std::filesystem::create_directory(row.file);
    const auto r = vkstest::run_capture(kNemrat);
    EXPECT_EQ(r.exit_code, 1) << row.file;
    EXPECT_EQ(r.err, std::string("error: ") + row.message + "\n");
  }
}

TEST(NemratProgram, CorrosionBeyondEverySectionEndsTheRun) {
  vkstest::ScratchDir dir;
  // 0.4 mm a year over 50 years: 20 mm takes every wide U-type section below
  // Z = 0, so each candidate is skipped and nothing is adopted.
  const auto r = run_nemrat({swdat(1, 3, 111), "fsyok, .4 , .4 , .4 , .4 , .1 , .1 , .1 , 1 , 1 , 50 , 100 , 100 , 0 "});
  EXPECT_EQ(r.exit_code, 1);
  // The message names what the corrosion came from: 0.4 x 50 = 20 mm on the
  // water side, 0.1 x 50 = 5 mm on the land side, in both zones.
  EXPECT_EQ(r.err,
            "error: (ERROR)-腐食が大きすぎて腐食後の矢板の断面性能が計算できません.耐用年数(50年)と腐食速度から求めた"
            "腐食しろ(海中部 水側20.00mm・陸側5.00mm、海底泥層中 水側20.00mm・陸側5.00mm)の後に断面の残る矢板がありません.\n");
  EXPECT_FALSE(std::filesystem::exists("KEKKA1.DAT"));
}

TEST(NemratProgram, MissingFilesEndTheRun) {
  vkstest::ScratchDir dir;
  auto r = vkstest::run_capture(kNemrat);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-KOKENSW.DATが検索できません.\n");

  run_folder();
  write_input({});
  r = vkstest::run_capture(kNemrat);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-外力計算結果ファイル(GAIRYOK.DAT)がオープンできません.\n");

  // The sample's wide U-type table is missing.
  vkstest::write_bytes("GAIRYOK.DAT", "0\n");
  std::filesystem::remove("YAITA.D04");
  r = vkstest::run_capture(kNemrat);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: 矢板データファイル(YAITA.D04)がオープンできません.\n");
}

TEST(CurveSwitch, DecimalsFromKokensw) {
  vkstest::ScratchDir dir;
  for (const auto& [text, decimals] : std::initializer_list<std::pair<const char*, int>>{
           {"$ remark\n$ another\n0\n", 3}, {"$ remark\n1\n", 4}, {"7\n", 4}}) {
    vkstest::write_bytes("KOKENSW.DAT", text);
    nemrat::read_curve_switch();
    EXPECT_EQ(nemrat::curve_decimals, decimals) << text;
  }
}

}  // namespace
