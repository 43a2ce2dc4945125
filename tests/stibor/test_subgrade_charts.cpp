// The subgrade-reaction charts "KHKSKC%d%d.PZK": grids, labels, titles and
// the points of the case on logarithmic axes. Page points are worked out by
// hand from X = X0 + (log v - log vmin) sx, Y = Y0 + (log k - log kmin) sy.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "englib/calinput.h"
#include "englib/frame.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/runstate.h"
#include "platform/text.h"
#include "stibor/section_pages.h"
#include "stibor/stibor.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// The page the charts are laid out on.
constexpr int kPageWidth = 4100;
constexpr int kPageHeight = 2900;

struct Command {
  char type = 0;
  std::vector<int> n;
  std::string text;  // of a text command
  std::string line;
};

// The drawing commands of a figure (lines 3 on), each text with its command.
std::vector<Command> commands(const std::string& file) {
  std::istringstream in(platform::cp932_to_utf8(vkstest::read_bytes(file)));
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::vector<Command> out;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    Command c;
    c.line = lines[i];
    std::istringstream fields(lines[i]);
    fields >> c.type;
    for (int v; fields >> v;) c.n.push_back(v);
    if (c.type == 'K' && i + 1 < lines.size()) c.text = lines[++i];
    out.push_back(c);
  }
  return out;
}

std::vector<std::string> tail(const std::string& file, std::size_t count) {
  std::istringstream in(platform::cp932_to_utf8(vkstest::read_bytes(file)));
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  if (lines.size() < count) return lines;
  return {lines.end() - static_cast<std::ptrdiff_t>(count), lines.end()};
}

const fs::path kPzk2svg = fs::path(VKS_TEST_BIN).parent_path().parent_path() / "tools/bin/pzk2svg";

// Every command of a chart on the chart's page, and the figure viewer
// draws it with no complaint but its notes on the shared head line.
void expect_on_page_and_drawn(const std::string& name) {
  for (const Command& k : commands(name)) {
    const std::size_t coordinates = k.type == 'L' ? 4 : k.type == 'K' ? 2 : 0;
    ASSERT_GE(k.n.size(), coordinates) << name << ": " << k.line;
    for (std::size_t i = 0; i < coordinates; ++i) {
      const int limit = i % 2 == 0 ? kPageWidth : kPageHeight;
      EXPECT_TRUE(k.n[i] >= 0 && k.n[i] <= limit) << name << ": " << k.line;
    }
  }
  ASSERT_TRUE(fs::exists(kPzk2svg)) << "build the pzk2svg target";
  const auto r = vkstest::run_capture(kPzk2svg, {"--page", "4100x2900", name, "OUT.svg"});
  std::istringstream err(r.err);
  for (std::string l; std::getline(err, l);)
    EXPECT_NE(l.find(": note: the head line"), std::string::npos) << l;
  EXPECT_EQ(r.exit_code, 0) << name << "\n" << r.err;
  EXPECT_TRUE(fs::exists("OUT.svg")) << name;
  fs::remove("OUT.svg");
}

class SubgradeChart : public ::testing::Test {
 protected:
  void SetUp() override {
    englib::cal_input = englib::CalInput{};
    nemrat::stage = 0;
    nemrat::design_values = {};
    nemrat::gairyok_work = {};
  }

  // Listed rows (N, k, Kh method) of situation s, then the closing row.
  static void rows(int s, const std::vector<std::tuple<double, double, int>>& listed) {
    auto& w = nemrat::gairyok_work;
    w.seabed_layer_row = 0;
    w.work_layer_count = static_cast<int>(listed.size()) + 1;
    for (std::size_t i = 0; i < listed.size(); ++i) {
      auto& r = w.work_layers[i];
      r.level = -2.0 - static_cast<double>(i);
      r.thickness = 1.0;
      r.kh_input[static_cast<std::size_t>(s)] = std::get<0>(listed[i]);
      r.kh_raw[static_cast<std::size_t>(s)] = std::get<1>(listed[i]);
      r.kh_method = std::get<2>(listed[i]);
    }
  }

  vkstest::ScratchDir dir_;
};

TEST_F(SubgradeChart, KhPointsOfTheYokoyamaChart) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  rows(0, {{10.0, 20000.0, 3},
           {0.3, 5000.0, 3},        // on the left frame
           {50.0001, 20000.0, 3},   // right of the range
           {5.0, 10000.0, 1},       // a given constant has no N
           {5.0, 0.0, 3},           // no logarithm
           {5.0, nan, 3},
           {5.0, 500.0, 3}});       // below the page
  ASSERT_EQ(stibor::write_kh_chart(0, 0), 0);
  const std::string text = platform::cp932_to_utf8(vkstest::read_bytes("KHKSKC00.PZK"));
  EXPECT_EQ(text.rfind("KHKSKC.PZK  横抵抗定数表\n46 29\nL  500 2700  500  200 0 3\n", 0), 0u);
  // Y of k 5000: 2700 - log10(5) x 2500 / log10(200) = 1940.6.
  EXPECT_EQ(tail("KHKSKC00.PZK", 8),
            (std::vector<std::string>{"L 2213 2700 2213 1286 0 3", "L  500 1286 2213 1286 0 3",
                                      "K 2213 1286   60   60    0 2", "(10.0,20000.0)", "L  500 2700  500 1940 0 3",
                                      "L  500 1940  500 1940 0 3", "K  500 1940   60   60    0 2", "(0.3,5000.0)"}));
  int points = 0;
  for (const Command& c : commands("KHKSKC00.PZK"))
    if (c.type == 'K' && c.text.rfind("(", 0) == 0) ++points;
  EXPECT_EQ(points, 2);
  // The frame rows and the labels of the k axis: "10\U3" is centred on its
  // digits, 500 - 60 x 3 / 2 - 15.
  EXPECT_NE(text.find("L  500 2700 3000 2700 0 3\nK  395 2730   60   60    0 2\n10\\U3\n"), std::string::npos);
  EXPECT_NE(text.find("L  500  200 3000  200 0 3\n"), std::string::npos);
  EXPECT_NE(text.find("K 1575  150   70   70    0 2\n横山の提案\n"), std::string::npos);
  EXPECT_NE(text.find("K  300 1380   70   70   90 2\nｋ\\Dh(kN/m\\U3)\n"), std::string::npos);
  // The three lines of Yokoyama's proposal: 2000 N solid, 4000 N and 1000 N
  // dashed; N 0.5 lies at 500 + log10(0.5 / 0.3) x 2500 / log10(50 / 0.3).
  EXPECT_NE(text.find("(kN/m\\U3)\nK 1575  150   70   70    0 2\n横山の提案\nL  749 2700 3000  527 0 3\n"
                      "L  749 2372 3000  200 2 3\nL 1088 2700 3000  854 2 3\n"),
            std::string::npos)
      << text;
}

TEST_F(SubgradeChart, FukuokaUtoGridCountsAndLabels) {
  ASSERT_EQ(stibor::write_kh_chart(1, 1), 0);
  std::vector<std::string> v_labels, k_labels;
  int v_lines = 0, k_lines = 0, v_pen3 = 0;
  for (const Command& c : commands("KHKSKC01.PZK")) {
    if (c.type == 'L' && c.n[0] == c.n[2] && c.n[1] == 2700 && c.n[3] == 200) {
      ++v_lines;
      if (c.n[5] == 3) ++v_pen3;
    }
    if (c.type == 'L' && c.n[1] == c.n[3] && c.n[0] == 500 && c.n[2] == 4000) ++k_lines;
    if (c.type == 'K' && c.n[1] == 2775) v_labels.push_back(c.text);
    if (c.type == 'K' && c.n[0] < 500 && c.n[2] == 60 && c.n[1] != 2775) k_labels.push_back(c.text);
  }
  EXPECT_EQ(v_lines, 28);
  EXPECT_EQ(v_pen3, 2);
  EXPECT_EQ(v_labels, (std::vector<std::string>{"0.1", "0.2", "0.3", "0.4", "0.5", "0.7", "1", "2", "3", "4", "5",
                                                "6", "8", "10", "20", "30", "40", "50", "70", "100"}));
  EXPECT_EQ(k_lines, 19);
  EXPECT_EQ(k_labels, (std::vector<std::string>{"0.2", "0.3", "0.4", "0.5", "0.6", "0.8", "1", "2", "3", "4", "5",
                                                "6", "8", "10"}));
  const std::string text = platform::cp932_to_utf8(vkstest::read_bytes("KHKSKC01.PZK"));
  // k 2000: 2700 - log10(2) x 1250 = 2323.7, the label 30 below; "100" at
  // 4000 - 60 x 3 / 4.
  EXPECT_NE(text.find("K  395 2353   60   60    0 2\n0.2\n"), std::string::npos);
  EXPECT_NE(text.find("L 4000 2700 4000  200 0 3\nK 3955 2775   60   60    0 2\n100\n"), std::string::npos);
  EXPECT_NE(text.find("K  200  270   70   70    0 2\n×10\\U4\n"), std::string::npos);
}

TEST_F(SubgradeChart, NoChartVariantWritesNoFile) {
  vkstest::write_bytes("KHKSKC00.PZK", "earlier\n");
  EXPECT_EQ(stibor::write_kh_chart(0, -1), 0);
  EXPECT_EQ(vkstest::read_bytes("KHKSKC00.PZK"), "earlier\n");
}

TEST_F(SubgradeChart, KsChartWithAndWithoutItsPoint) {
  englib::cal_input.swdat.embedment_method = 5;
  englib::cal_input.neire.sea_ground_constant = 1500.0;
  nemrat::design_values.curve_second_source = {2.5, 1.0};
  nemrat::design_values.curve_constant_mode = 0;
  ASSERT_EQ(stibor::write_ks_chart(0), 0);
  int lines = 0, texts = 0;
  for (const Command& c : commands("KHKSKC00.PZK")) {
    lines += c.type == 'L';
    texts += c.type == 'K';
  }
  EXPECT_EQ(lines, 26 + 21 + 2 + 1);  // grids, the two bars, the relation
  EXPECT_EQ(texts, 3 + 3 + 3);
  const std::string text = platform::cp932_to_utf8(vkstest::read_bytes("KHKSKC00.PZK"));
  EXPECT_NE(text.find("L 1680 2786 1750 2786 0 1\nK 1680 2870   70   70    0 2\nＮ  値\n"), std::string::npos);
  EXPECT_NE(text.find("相関式：ks=592N\\U0\\U.\\U6\\U5\\U4\nL 1890   66 1925   66 0 1\n"), std::string::npos);
  EXPECT_NE(text.find("K  335 2730   60   60    0 2\n10\\U2\n"), std::string::npos);

  // X = 500 + log10(2.5 / 0.3) x 2500 / log10(100 / 0.3) = 1412.5,
  // Y = 2700 - log10(15) x 2500 / log10(300) = 1513.0.
  nemrat::design_values.curve_constant_mode = 1;
  stibor::write_ks_chart(0);
  EXPECT_EQ(tail("KHKSKC00.PZK", 4),
            (std::vector<std::string>{"L 1412 2700 1412 1513 0 3", "L  500 1513 1412 1513 0 3",
                                      "K 1412 1513   60   60    0 2", "(2.50,1500.0)"}));
}

TEST_F(SubgradeChart, KcPointTakesTheConstantOfItsStageAndCase) {
  englib::cal_input.swdat.embedment_method = 3;
  nemrat::design_values.curve_constant_mode = 1;
  nemrat::design_values.curve_first_source = {10.0, 10.0};
  englib::cal_input.neire.sea_ground_constant = 999.0;
  englib::cal_input.neire.land_ground_constant = 3000.0;
  // X = 500 + log10(20) x 2500 / log10(200) = 1913.5,
  // Y = 2700 - log10(30) x 2500 / log10(200) = 1095.2.
  const std::vector<std::string> point = {"L 1913 2700 1913 1095 0 3", "L  500 1095 1913 1095 0 3",
                                          "K 1913 1095   60   60    0 2", "(10.0,3000.0)"};
  nemrat::stage = 1;
  stibor::write_kc_chart(0);
  EXPECT_EQ(tail("KHKSKC10.PZK", 4), point);

  nemrat::stage = 0;
  englib::cal_input.add3.liquefaction = 1;
  englib::cal_input.ekine.sea_ground_constant = 3000.0;
  stibor::write_kc_chart(1);
  EXPECT_EQ(tail("KHKSKC01.PZK", 4), point);

  // The non-linear transfer matrix draws its rows instead.
  englib::cal_input.swdat.embedment_method = 4;
  rows(0, {{10.0, 3000.0, 3}, {4.0, 8000.0, 1}});
  stibor::write_kc_chart(0);
  EXPECT_EQ(tail("KHKSKC00.PZK", 4), point);
}

// Every chart with points near its edges: the file keeps every command on
// the page, and the figure viewer draws it without a complaint.
TEST_F(SubgradeChart, EveryChartStaysOnItsPageAndRenders) {
  rows(1, {{0.3, 1200.0, 3},
           {2.5, 8000.0, 7},
           {8.0, 250000.0, 3},   // above the frame, still on the page
           {12.345, 30000.0, 8},
           {49.9, 900.0, 3},     // just below the frame
           {90.0, 50000.0, 7},   // the text of the last would pass the right edge
           {30.0, 400.0, 3}});   // far below: off the page, left out
  nemrat::gairyok_work.work_layers[3].soil_type = 1;
  nemrat::gairyok_work.work_layers[3].n_from_cohesion[1] = 1;
  auto& d = nemrat::design_values;
  d.curve_constant_mode = 1;
  d.curve_first_source = {12.0, 0.5};
  d.curve_second_source = {3.5, 100.0};
  englib::cal_input.neire.sea_ground_constant = 19000.0;

  struct Chart {
    const char* name;
    void (*write)();
  };
  const std::vector<Chart> charts = {
      {"KH0.PZK", [] { stibor::write_kh_chart(1, 0); }},
      {"KH1.PZK", [] { stibor::write_kh_chart(1, 1); }},
      {"KH2.PZK", [] { stibor::write_kh_chart(1, 2); }},
      {"KC3.PZK", [] { englib::cal_input.swdat.embedment_method = 3; stibor::write_kc_chart(1); }},
      {"KC4.PZK", [] { englib::cal_input.swdat.embedment_method = 4; stibor::write_kc_chart(1); }},
      {"KS.PZK", [] { englib::cal_input.swdat.embedment_method = 5; stibor::write_ks_chart(1); }},
  };
  for (const Chart& c : charts) {
    c.write();
    fs::rename("KHKSKC01.PZK", c.name);
    expect_on_page_and_drawn(c.name);
  }
  // The right-hand text ends at its point: X = 500 + log10(900) x 3500 / 3
  // = 3946.6, less 14 bytes of 30.
  const std::vector<std::string> last = tail("KH1.PZK", 4);
  EXPECT_EQ(last[2], "K 3526  576   60   60    0 2");
  EXPECT_EQ(last[3], "(90.0,50000.0)");
  const std::string kh0 = platform::cp932_to_utf8(vkstest::read_bytes("KH0.PZK"));
  EXPECT_NE(kh0.find("(8.0,250000.0)"), std::string::npos);
  EXPECT_NE(kh0.find("(49.9,900.0)"), std::string::npos);
  EXPECT_EQ(kh0.find("(30.0,400.0)"), std::string::npos);
  EXPECT_NE(platform::cp932_to_utf8(vkstest::read_bytes("KH2.PZK")).find("(12.345,30000.0)"), std::string::npos);
}

// The sample wall through GRULEN, NEMRAT and the report builder with each
// embedment method; its sea-side constant is given from N 10 (rate 2.5,
// K 2000). The charts of both situations stay on their pages.
TEST(SubgradeChartRun, ChartsOfTheSampleWallWithEveryMethod) {
  const fs::path program_dir = VKS_PROGRAM_DIR;
  struct Case {
    int method;
    const char* point;  // a point text the persistent chart shows
  };
  for (const Case& c : {Case{1, "(10.0,20000.0)"}, Case{2, "(20.0,40000.0)"}, Case{3, "(10.0,2000.0)"},
                        Case{4, "(10.0,20000.0)"}, Case{5, "(2.50,2000.0)"}}) {
    vkstest::ScratchDir dir;
    std::istringstream in(platform::cp932_to_utf8(vkstest::read_bytes(fs::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.DAT")));
    std::string input;
    for (std::string l; std::getline(in, l);) {
      if (l.rfind("swdat,", 0) == 0)
        l = "swdat, 1 , " + std::to_string(c.method) + " , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 1 , 1 , 1 , 0 ";
      if (l.rfind("neire, 1 , 10 , 0 , 0 ,", 0) == 0) l.replace(0, 23, "neire, 1 , 10 , 2.5 , 2000 ,");
      input += l + "\n";
    }
    vkstest::write_cp932("CAL_FILE.DAT", input);
    vkstest::copy_program_tables(program_dir);
    for (const char* program : {"GRULEN", "NEMRAT"}) {
      const auto r = vkstest::run_capture(program_dir / program);
      ASSERT_EQ(r.exit_code, 0) << program << " with method " << c.method << ": " << r.err;
    }
    int code = 0;
    try {
      stibor::run_stability_report();
    } catch (const englib::BatchExit& e) {
      code = e.code;
    }
    ASSERT_EQ(code, 0) << "method " << c.method;
    for (const char* chart : {"KHKSKC00.PZK", "KHKSKC01.PZK"}) {
      ASSERT_TRUE(fs::exists(chart)) << chart << " of method " << c.method;
      expect_on_page_and_drawn(chart);
    }
    EXPECT_NE(platform::cp932_to_utf8(vkstest::read_bytes("KHKSKC00.PZK")).find(c.point), std::string::npos)
        << "method " << c.method;
  }
}

}  // namespace
