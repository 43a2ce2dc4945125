// The figures of the stability report: the corroded-section chart, the
// moment figures and the displacement sketch, on hand-made records whose
// page coordinates are worked out by hand below, and on the results of the
// sample input made by GRULEN then NEMRAT.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "daskev/elements.h"
#include "daskev/figure.h"
#include "englib/calinput.h"
#include "englib/frame.h"
#include "nemrat/checks.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "stibor/figures.h"
#include "stibor/stibor.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
const fs::path kProgramDir = VKS_PROGRAM_DIR;

std::vector<std::string> figure_lines(const fs::path& p) {
  std::vector<std::string> lines;
  EXPECT_TRUE(platform::read_text_lines(p, lines)) << p;
  return lines;
}

std::string cp932_lines(const std::vector<std::string>& utf8) {
  std::string text;
  for (const auto& l : utf8) text += platform::utf8_to_cp932(l) + "\n";
  return text;
}

// True when `expected` appears in `lines` in this order (other lines may
// stand between them).
::testing::AssertionResult in_order(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
  std::size_t at = 0;
  for (const auto& e : expected) {
    while (at < lines.size() && lines[at] != e) ++at;
    if (at == lines.size()) return ::testing::AssertionFailure() << "missing or out of order: \"" << e << "\"";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

int count_prefix(const std::vector<std::string>& lines, const std::string& prefix, const std::string& suffix = "") {
  int n = 0;
  for (const auto& l : lines)
    if (l.rfind(prefix, 0) == 0 && l.size() >= suffix.size() && l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0)
      ++n;
  return n;
}

std::vector<long> numbers_of(const std::string& line) {
  std::istringstream in(line.substr(1));
  std::vector<long> v;
  long x;
  while (in >> x) v.push_back(x);
  return v;
}

// Every command of a figure inside its page: the points of L, Q and Y, and
// the box of each text (a byte is half the text width wide, turned by its
// angle). The P command of the displacement sketch is the viewer's own and
// not a set of points, so it is not looked at.
::testing::AssertionResult inside_page(const std::vector<std::string>& lines, double width, double height) {
  auto inside = [&](double x, double y) { return x >= 0 && x <= width && y >= 0 && y <= height; };
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.empty() || l[0] == '#' || l[0] == 'P') continue;
    const auto v = numbers_of(l);
    if (l[0] == 'L' || l[0] == 'Q' || l[0] == 'Y') {
      if (v.size() < 4 || !inside(v[0], v[1]) || !inside(v[2], v[3]))
        return ::testing::AssertionFailure() << "line " << i + 1 << ": " << l;
    } else if (l[0] == 'K') {
      if (i + 1 >= lines.size() || v.size() < 5) return ::testing::AssertionFailure() << "text " << l;
      const std::string& text = lines[++i];
      std::string plain;
      for (std::size_t k = 0; k < text.size(); ++k)
        if (text[k] == '\\' && k + 1 < text.size() && (text[k + 1] == 'U' || text[k + 1] == 'D'))
          ++k;
        else
          plain += text[k];
      const double length = platform::cp932_size(plain) * v[2] / 2.0;
      const double a = v[4] * 3.141592653589793 / 180, c = std::cos(a), s = std::sin(a);
      for (auto [along, up] : {std::pair{0.0, 0.0}, {length, 0.0}, {length, double(v[3])}, {0.0, double(v[3])}})
        if (!inside(v[0] + along * c - up * s, v[1] - along * s - up * c))
          return ::testing::AssertionFailure() << "text " << i << ": " << l << " " << text;
    } else {
      return ::testing::AssertionFailure() << "unknown line " << i + 1 << ": " << l;
    }
  }
  return ::testing::AssertionSuccess();
}

int fatal_exit_code(void (*call)()) {
  try {
    call();
  } catch (const englib::BatchExit& e) {
    return e.code;
  }
  return 0;
}

void reset_records() {
  englib::cal_input = englib::CalInput{};
  nemrat::stage = 0;
  nemrat::adopted_pile = {};
  nemrat::corrosion = {};
  daskev::set_page_rotation(daskev::figure_layout, 0.0);
}

// ------------------------------------------------------- corroded section

// Pile 7, "ABC": Z0 = 2270, the corroded cases Z = 1870 (sea water, t1 =
// 2.0 mm, 1870.4 on the chart) and 1670 (seabed mud, t1 = 3.0, 1670.2);
// the loss of Z per mm 200, 250, 300, 350, 400 for alpha 0 .. 1.
// The table row: Z 500 .. 2500 in steps of 500 (5 grid lines a step), t1
// 0 .. 10 in steps of 2 (4 a step), lines ending at 5.0, 4.0, 3.5, 3.0,
// 2.5 mm. Another row for 7 follows; only the first counts.
//
// Placement: sx = 3300 / 10 = 330, sy = -2200 / 2000 = -1.1; a point goes to
// (500 + 330 t1, 2500 - 1.1 (Z - 500)).
class CorrodedChart : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_records();
    auto& p = nemrat::adopted_pile;
    p.number = 7;
    const char name[] = "ABC";
    std::copy(std::begin(name), std::end(name), p.name.begin());
    p.section_modulus = {2270, 1870, 1670};
    p.z_raw = {0, 1870.4, 1670.2};
    p.corrosion_coefficients = {200, 250, 300, 350, 400};
    nemrat::corrosion.corrosion_case_count = 0;
    nemrat::corrosion.allowance = {2.0, 3.0, 0.5, 0.6};
  }

  // A remark and a row of another pile before the row, a second row of
  // the same pile after it.
  static void write_table(const std::string& row) {
    vkstest::write_cp932("YAITA.FDM", "# 鋼矢板の腐食後断面表\n5,\"XYZ\",100,200,50,1,0,4,1,1,1,1,1,1,1\n" + row +
                                          "\n7,\"DEF\",0,100,50,1,0,4,1,1,1,1,1,1,1\n");
  }

  static std::vector<std::string> chart() {
    EXPECT_EQ(stibor::write_corroded_section_chart(), 0);
    return figure_lines("FYAITA.PZK");
  }

  vkstest::ScratchDir dir_;
};

const std::string kRow7 = "7,\"ABC\",500,2500,500,5,0,10,2,4,5.0,4.0,3.5,3.0,2.5";

TEST_F(CorrodedChart, AppliesToShippedSteelPilesExaminedAfterCorrosion) {
  // number, user pile, corrosion mode, applies
  const std::vector<std::tuple<int, int, int, bool>> cases = {
      {7, 0, 0, true}, {7, 0, 1, true}, {0, 0, 0, true}, {-1, 0, 0, false}, {7, 1, 0, false}, {7, 0, -1, false}};
  for (const auto& [number, user, mode, applies] : cases) {
    SCOPED_TRACE(::testing::Message() << number << " " << user << " " << mode);
    nemrat::adopted_pile.number = number;
    nemrat::adopted_pile.user_section = user;
    nemrat::corrosion.corrosion_case_count = mode;
    EXPECT_EQ(stibor::corroded_chart_applies(), applies);
    if (applies) continue;
    // Nothing is read or written: there is no table here either.
    EXPECT_EQ(stibor::write_corroded_section_chart(), 0);
    EXPECT_FALSE(fs::exists("FYAITA.PZK"));
  }
}

TEST_F(CorrodedChart, MissingTableIsFatalAndLeavesNoChart) {
  EXPECT_EQ(fatal_exit_code([] { stibor::write_corroded_section_chart(); }), 1);
  EXPECT_FALSE(fs::exists("FYAITA.PZK"));
}

TEST_F(CorrodedChart, ChartOfBothCorrodedCases) {
  write_table(kRow7);
  const auto lines = chart();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "FYAITA.PZK  腐食後矢板の断面表");
  EXPECT_EQ(lines[1], "46 29");
  EXPECT_EQ(lines[2], "Q  500 2500 3800  300 0 3");
  // t1 grid: (10 / 2) x 4 = 20 steps of 0.5 mm (165 page units), 21 lines,
  // labels every 4th: "0" at 500 - 15, "10" at 3800 - 30, 75 below the frame.
  // Z grid: (2000 / 500) x 5 = 20 steps of 100 (110 page units), labels
  // every 5th at 500 - 30 x bytes - 15, 30 below the line.
  EXPECT_EQ(count_prefix(lines, "L ", " 0 2"), 42);
  EXPECT_TRUE(in_order(lines, {"L  500 2500  500  300 0 2", "K  485 2575   60   60    0 2", "0",
                               "L  665 2500  665  300 0 2", "L 3800 2500 3800  300 0 2",
                               "K 3770 2575   60   60    0 2", "10", "L  500 2500 3800 2500 0 2",
                               "K  395 2530   60   60    0 2", "500", "L  500 2390 3800 2390 0 2",
                               "L  500  300 3800  300 0 2", "K  365  330   60   60    0 2", "2500"}));
  // Title: pile 7 shows the designation four times, 30 bytes, from
  // x = 2150 - 80 x 30 / 4 = 1550.
  // Z/Z0 scale: Z0 at y = 2500 - 1.1 x 1770 = 553; 30 % = 681 at
  // 2500 - 1.1 x 181 = 2300.9; 20 % = 454 lies below Z 500.
  // Line alpha 0 from (0, 2270) = (500, 553) to (5, 2270 - 200 x 5 = 1270) =
  // (2150, 1653); theta = atan(1100 / 1650) = 33.69 deg, cos 0.83205,
  // sin 0.55470; "α=0.0" is 6 bytes: x = 2150 - 0.83205 x 180 + 0.5547 x 15
  // = 2008.55, y = 1653 - 0.5547 x 180 - 0.83205 x 15 = 1540.67.
  // Line alpha 0.25 ends at (4, 2270 - 250 x 4) = (1820, 1653).
  // Sea water: (2.0, 1870.4) -> (1160, 2500 - 1.1 x 1370.4 = 992.56);
  // seabed mud: (3.0, 1670.2) -> (1490, 2500 - 1.1 x 1170.2 = 1212.78).
  EXPECT_TRUE(in_order(
      lines, {"K 1550  220   80   80    0 2", "ＦABC  ＮＫABC  ＫABC  ＳＫABC", "K 1940 2670   70   70    0 2",
              "ｔ\\D1( mm )", "K  300  200   70   70    0 2", "Ｚ(cm\\U3/m)", "L  250  553  250 2500 0 3",
              "L  200  553  250  553 0 3", "K   95  583   60   60    0 2", "100", "K  100  413   70   70    0 2",
              "Ｚ/Ｚ\\D0", "K  100  518   70   70    0 2", "(％)", "L  200 2300  250 2300 0 3",
              "K  125 2330   60   60    0 2", "30", "L  500  553 2150 1653 0 3", "K 2008 1540   60   60  -33 2",
              "α=0.0", "L  500  553 1820 1653 0 3", "α=0.25", "α=0.5", "α=0.75", "α=1.0",
              "L 1160 2500 1160  992 0 3", "L  500  992 1160  992 0 3", "K 1160  992   60   60    0 2",
              "(2.0,1870)", "L 1490 2500 1490 1212 0 3", "L  500 1212 1490 1212 0 3",
              "K 1490 1212   60   60    0 2", "(3.0,1670)"}));
  EXPECT_EQ(count_prefix(lines, "L  200 "), 8) << "ticks 100 % down to 30 %";
  EXPECT_TRUE(inside_page(lines, 3900, 2900));
}

TEST_F(CorrodedChart, SeabedMudOnlyAndAShortLastGridLine) {
  nemrat::corrosion.corrosion_case_count = 1;
  // t1 to 9 mm in steps of 2: (9 / 2) x 4 = 16 grid steps of 0.5 mm, the
  // last at 8 mm = 500 + 8 x 3300 / 9 = 3433.3, short of the frame at 3800.
  // The table has CR LF line ends.
  vkstest::write_cp932("YAITA.FDM", "# 鋼矢板の腐食後断面表\r\n7,\"ABC\",500,2500,500,5,0,9,2,4,5.0,4.0,3.5,3.0,2.5\r\n");
  const auto lines = chart();
  EXPECT_EQ(count_prefix(lines, "L ", " 0 2"), 17 + 21);
  EXPECT_TRUE(in_order(lines, {"L 3433 2500 3433  300 0 2", "K 3418 2575   60   60    0 2", "8"}));
  EXPECT_EQ(count_prefix(lines, "L 3800 2500"), 0);
  EXPECT_EQ(count_prefix(lines, "(2.0,"), 0);
  EXPECT_EQ(count_prefix(lines, "(3.0,1670)"), 1);
}

// A row that cannot be drawn, or none for the pile: the frame and the
// title only, never a division by zero or an endless grid.
TEST_F(CorrodedChart, RowWithoutUsableAxesGivesFrameAndTitleOnly) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"Z step 0", "7,\"ABC\",500,2500,0,5,0,10,2,4,5,4,3.5,3,2.5"},
      {"t1 grid count 0", "7,\"ABC\",500,2500,500,5,0,10,2,0,5,4,3.5,3,2.5"},
      {"equal Z limits", "7,\"ABC\",500,500,500,5,0,10,2,4,5,4,3.5,3,2.5"},
  };
  for (const auto& [what, row] : cases) {
    SCOPED_TRACE(what);
    write_table(row);
    EXPECT_EQ(stibor::write_corroded_section_chart(), 0);
    EXPECT_EQ(vkstest::read_bytes("FYAITA.PZK"),
              cp932_lines({"FYAITA.PZK  腐食後矢板の断面表", "46 29", "Q  500 2500 3800  300 0 3",
                           "K 1550  220   80   80    0 2", "ＦABC  ＮＫABC  ＫABC  ＳＫABC"}));
  }
  {
    SCOPED_TRACE("no row for the pile");
    vkstest::write_cp932("YAITA.FDM", "# 鋼矢板の腐食後断面表\n8,\"XYZ\",500,2500,500,5,0,10,2,4,5,4,3.5,3,2.5\n");
    EXPECT_EQ(stibor::write_corroded_section_chart(), 0);
    // Without a row the title is the adopted pile's own name.
    EXPECT_EQ(vkstest::read_bytes("FYAITA.PZK"),
              cp932_lines({"FYAITA.PZK  腐食後矢板の断面表", "46 29", "Q  500 2500 3800  300 0 3",
                           "K 1550  220   80   80    0 2", "ＦABC  ＮＫABC  ＫABC  ＳＫABC"}));
  }
}

// A design that went on past the table's limits: its point stays on the
// frame and its label on the page, with its own values.
TEST_F(CorrodedChart, CaseBeyondTheChartStaysOnThePage) {
  nemrat::adopted_pile.number = 101;
  nemrat::corrosion.allowance = {12.0, 3.0, 0, 0};
  nemrat::adopted_pile.z_raw[1] = 300.0;
  nemrat::adopted_pile.section_modulus[1] = 300;
  vkstest::write_cp932("YAITA.FDM", "101,\"II型\",500,2500,500,5,0,10,2,4,5.0,4.0,3.5,3.0,2.5\n");
  const auto lines = chart();
  // (10, 500) is the frame's corner (3800, 2500); "(12.0,300)" is 10 bytes
  // and ends at the page's edge 3900.
  EXPECT_TRUE(in_order(lines, {"L 3800 2500 3800 2500 0 3", "L  500 2500 3800 2500 0 3",
                               "K 3600 2500   60   60    0 2", "(12.0,300)"}));
  EXPECT_TRUE(inside_page(lines, 3900, 2900));
}

// --------------------------------------------------------- moment figure

nemrat::MomentCurve curve_of(const std::vector<std::pair<double, double>>& points) {
  nemrat::MomentCurve c;
  c.count = static_cast<int>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    c.depth[i] = points[i].first;
    c.moment[i] = points[i].second;
  }
  c.count_copy = -1;  // no mark unless a test sets one
  return c;
}

TEST(MomentScale, StepAndStepsFromTheLargestMoment) {
  // largest |M|, step, steps: 0 -> 0.1 x 3; 150: step 50 gives (3 + 1) x 50
  // = 200 > 150, 4 steps (steps 25 and below would need more than 5);
  // 149: (2 + 1) x 50 = 150, 3 steps; 20: step 5, (4 + 1) x 5 = 25, 5 steps
  // (2.5 needs 9); 1000: step 200 needs 6, 250 gives (4 + 1), 5 steps.
  const std::vector<std::tuple<double, double, int>> cases = {
      {0.0, 0.1, 3}, {150.0, 50, 4}, {-150.0, 50, 4}, {149.0, 50, 3}, {20.0, 5, 5}, {1000.0, 250, 5}};
  for (const auto& [largest, step, steps] : cases) {
    SCOPED_TRACE(largest);
    const auto s = stibor::compute_moment_scale(curve_of({{0.0, 0.0}, {4.0, largest}, {10.0, 0.0}}));
    EXPECT_NEAR(s.step, step, 1e-12);
    EXPECT_EQ(s.steps, steps);
    EXPECT_NEAR(s.scale_x, 3600 / (2 * steps * step), 1e-9);
    EXPECT_NEAR(s.scale_y, 500.0, 1e-9);
  }
}

TEST(MomentScale, CurveWithoutDepthRangeHasNoDepthScale) {
  EXPECT_EQ(stibor::compute_moment_scale(curve_of({{2.0, 5.0}})).scale_y, 0.0);
  EXPECT_EQ(stibor::compute_moment_scale(curve_of({{2.0, 5.0}, {2.0, 7.0}})).scale_y, 0.0);
  const auto empty = stibor::compute_moment_scale(curve_of({}));
  EXPECT_EQ(empty.steps, 3);
  EXPECT_EQ(empty.scale_y, 0.0);
}

TEST(MomentCurve, LagrangeCubicIsExactForACubic) {
  // y = x^3 - 2x through x = 0, 1, 2, 4: at 1.5, 3.375 - 3 = 0.375; at 3,
  // 27 - 6 = 21.
  const std::array<double, 4> xs{0, 1, 2, 4}, ys{0, -1, 4, 56};
  EXPECT_NEAR(stibor::interpolate_cubic(xs, ys, 1.5), 0.375, 1e-12);
  EXPECT_NEAR(stibor::interpolate_cubic(xs, ys, 3.0), 21.0, 1e-12);
}

class MomentFigure : public ::testing::Test {
 protected:
  void SetUp() override { reset_records(); }

  static std::vector<std::string> axes(const nemrat::MomentCurve& c) {
    daskev::ReportFile f("AXES.PZK");
    stibor::draw_moment_axes(f, stibor::compute_moment_scale(c), 1);
    f.close();
    return figure_lines("AXES.PZK");
  }

  static std::vector<std::string> curve(const nemrat::MomentCurve& c, const nemrat::OtherForceList& levels,
                                        const nemrat::LoadDiagram& load) {
    daskev::ReportFile f("CURVE.PZK");
    stibor::draw_moment_curve(f, stibor::compute_moment_scale(c), c, levels, load);
    f.close();
    return figure_lines("CURVE.PZK");
  }

  // Page points of the curve lines, in order, after the comment line.
  static std::vector<std::pair<long, long>> curve_points(const std::vector<std::string>& lines) {
    std::vector<std::pair<long, long>> pts;
    for (const auto& l : lines) {
      if (l.rfind("L ", 0) != 0 || l.substr(l.size() - 4) != " 0 3") continue;
      const auto v = numbers_of(l);
      if (pts.empty()) pts.push_back({v[0], v[1]});
      pts.push_back({v[2], v[3]});
    }
    return pts;
  }

  vkstest::ScratchDir dir_;
};

TEST_F(MomentFigure, MomentAxisLabels) {
  // Largest 150: 4 steps of 50, 200.00 .. -200.00 in 9 labels, sx = 9, the
  // ticks 450 apart from 250; "200.00" (6 bytes) at 250 - 90, "-200.00" (7)
  // at 3850 - 105, all at y 818.
  const auto lines = axes(curve_of({{0.0, 0.0}, {10.0, 150.0}}));
  EXPECT_EQ(count_prefix(lines, "L ", "  830 0 2"), 9);
  EXPECT_TRUE(in_order(lines, {"L  250  850  250  830 0 2", "K  160  818   60   60    0 2", "200.00",
                               "L  700  850  700  830 0 2", "150.00", "0.00", "L 3850  850 3850  830 0 2",
                               "K 3745  818   60   60    0 2", "-200.00"}));
  // Largest 0: three steps of 0.1.
  EXPECT_TRUE(in_order(axes(curve_of({{0.0, 0.0}, {10.0, 0.0}})), {"0.30", "0.20", "0.10", "0.00", "-0.10", "-0.20", "-0.30"}));
}

TEST_F(MomentFigure, DepthLabelsEveryHalfMetreAndOneAtTheEnd) {
  // 10.0 m: 21 labels 0.000 .. 10.000 below the first depth 2.0 (sy = 500);
  // "2.000" (5 bytes) at 2050 - 150 - 60, underlined from 2050 - 150 - 90.
  auto lines = axes(curve_of({{2.0, 1.0}, {12.0, 1.0}}));
  int labels = 0;
  for (const auto& l : lines)
    if (l.rfind("L ", 0) == 0 && numbers_of(l)[2] == 2020) ++labels;
  EXPECT_EQ(labels, 21);
  EXPECT_TRUE(in_order(lines, {"K 1840 1000   60   60    0 2", "2.000", "L 1810 1000 2020 1000 0 2",
                               "K 1840 1250   60   60    0 2", "2.500", "K 1810 6000   60   60    0 2", "12.000",
                               "L 1780 6000 2020 6000 0 2"}));
  // 10.2 m: sy = 5000 / 10.2 = 490.196; 21 labels to 10.0 m, the last at
  // 1000 + trunc(4901.96) = 5901, and one more for 10.2 m at 6000.
  lines = axes(curve_of({{0.0, 1.0}, {10.2, 1.0}}));
  labels = 0;
  for (const auto& l : lines)
    if (l.rfind("L ", 0) == 0 && numbers_of(l)[2] == 2020) ++labels;
  EXPECT_EQ(labels, 22);
  EXPECT_TRUE(in_order(lines, {"K 1810 5901   60   60    0 2", "10.000", "K 1810 6000   60   60    0 2", "10.200"}));
}

TEST_F(MomentFigure, FrameTitleByFigureNumber) {
  const std::vector<std::tuple<int, int, const char*, const char*>> cases = {
      {0, -1, "", "(モーメント図) [常  時]"},
      {0, 0, "", "(モーメント図) [常  時]-腐食後"},
      {1, 1, "", "(モーメント図) [地震時]-腐食後"},
      {1, -1, "", "(モーメント図) [地震時]"},
      {3, 0, "H.W.L.", "(モーメント図) [施工時]-H.W.L."},
      {9, -1, "ETC", "(モーメント図) [施工時]-ETC"},  // the variable situation's last tide level
  };
  for (const auto& [number, mode, label, title] : cases) {
    daskev::ReportFile f("FRAME.PZK");
    stibor::write_moment_frame(f, number, label, mode);
    f.close();
    EXPECT_EQ(vkstest::read_bytes("FRAME.PZK"),
              cp932_lines({"L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3", "L 4000 6200  100 6200 0 3",
                           "L  100 6200  100  300 0 3", "L  100  500 4000  500 0 3", "K  200  460  120  120    0 2",
                           title, "L  250  850 3850  850 0 3", "L 2050 1000 2050 6000 0 3"}));
  }
}

// A uniform pressure of 10 kN/m2 from the head down: M(z) = -10 z^2 / 2 =
// -5 z^2 (the load diagram's sign rule).
nemrat::LoadDiagram uniform_load() {
  nemrat::LoadDiagram d;
  d.segment_count = 2;
  d.depth[1] = {0.0, 10.0};
  d.pressure[1] = {10.0, 10.0};
  return d;
}

TEST_F(MomentFigure, StretchOfThreePointsIsDrawnFromTheLoad) {
  // Points at 0, 1, 2 m; the middle moment is off (-6 instead of -5) and is
  // not used: four quarters of 0.5 m take their moments from the load.
  // Largest 20: step 5, 5 steps, sx = 3600 / 50 = 72; sy = 5000 / 2 = 2500.
  // At z = 1: X = 250 + (25 + 5) x 72 = 2410, Y = 1000 + 2500 = 3500; at
  // z = 0.5 (-1.25): 250 + 26.25 x 72 = 2140, Y 2250; at z = 2 (-20):
  // 250 + 45 x 72 = 3490, Y 6000. 40 sub-steps of 0.05 m.
  const auto lines = curve(curve_of({{0.0, 0.0}, {1.0, -6.0}, {2.0, -20.0}}), {}, uniform_load());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "#   ﾓｰﾒﾝﾄ Ｍ");
  const auto pts = curve_points(lines);
  ASSERT_EQ(pts.size(), 41u);
  EXPECT_EQ(pts[0], std::make_pair(2050L, 1000L));
  EXPECT_EQ(pts[10], std::make_pair(2140L, 2250L));
  EXPECT_EQ(pts[20], std::make_pair(2410L, 3500L));
  EXPECT_EQ(pts[40], std::make_pair(3490L, 6000L));
}

TEST_F(MomentFigure, StretchesSplitAtTheLevelsAndTheLargestMomentMarked) {
  // M = -5 z^2 at 0, 0.5, 1, 1.5, 2, 3 m; a boundary at 1.0 m splits off the
  // first three points (drawn from quarters of 0.25 m with the moments of
  // the load) from the four of 1 .. 3 m, drawn through their own cubic.
  // Largest 45: step 10 (step 5 would need 10 steps), 5 steps, sx = 3600 /
  // 100 = 36; sy = 5000 / 3.
  // z = 0.25: -0.3125 -> X = 250 + 50.3125 x 36 = 2061.25, Y = 1000 + 416.67;
  // z = 1: -5 -> X = 250 + 55 x 36 = 2230, Y = 2666.67;
  // z = 2.5: -31.25 -> X = 250 + 81.25 x 36 = 3175, Y = 5166.67;
  // z = 3: -45 -> X = 250 + 95 x 36 = 3670, Y = 6000.
  // Sub-steps: 4 x 5 in the first stretch, 10 + 10 + 20 in the second.
  // The marked point (index 6, after the curve's 6): the leader runs 690 to
  // the left of (3670, 6000) and the text starts 660 left, 12 up.
  auto c = curve_of({{0.0, 0.0}, {0.5, -1.25}, {1.0, -5.0}, {1.5, -11.25}, {2.0, -20.0}, {3.0, -45.0}, {3.0, -45.0}});
  c.count = 6;
  c.count_copy = 6;
  nemrat::OtherForceList levels;
  levels.count = 1;
  levels.level[0] = 1.0;
  const auto lines = curve(c, levels, uniform_load());
  const auto pts = curve_points(lines);
  ASSERT_EQ(pts.size(), 61u);
  EXPECT_EQ(pts[5], std::make_pair(2061L, 1416L));
  EXPECT_EQ(pts[20], std::make_pair(2230L, 2666L));
  EXPECT_EQ(pts[50], std::make_pair(3175L, 5166L));
  EXPECT_EQ(pts[60], std::make_pair(3670L, 6000L));
  EXPECT_TRUE(in_order(lines, {"L 3670 6000 2980 6000 0 2", "K 3010 5988   60   60    0 2", "Mmax=   -45.000(kN･m)"}));

  // A positive largest moment is marked to the right of its point:
  // X = 250 + (50 - 45) x 36 = 430.
  c.moment[6] = 45.0;
  EXPECT_TRUE(in_order(curve(c, levels, uniform_load()),
                       {"L  430 6000 1120 6000 0 2", "K  490 5988   60   60    0 2", "Mmax=    45.000(kN･m)"}));
}

// Curves that would divide by zero: one point, one depth throughout, a
// depth given twice inside a stretch. They draw what they can, and every
// number written is a finite page coordinate.
TEST_F(MomentFigure, DegenerateCurvesDrawWithoutDividingByZero) {
  const std::vector<std::pair<const char*, nemrat::MomentCurve>> cases = {
      {"one point", curve_of({{1.0, 5.0}})},
      {"one depth", curve_of({{1.0, 5.0}, {1.0, 6.0}, {1.0, 7.0}})},
      {"a depth twice", curve_of({{0.0, 0.0}, {1.0, 2.0}, {1.0, 3.0}, {2.0, 4.0}, {3.0, 1.0}})},
      {"no points", curve_of({})},
  };
  for (const auto& [what, c] : cases) {
    SCOPED_TRACE(what);
    daskev::ReportFile doc("DOC.PDT");
    EXPECT_EQ(stibor::write_moment_figure(doc, 0, c, {}, uniform_load(), "", -1), 0);
    doc.close();
    EXPECT_TRUE(inside_page(figure_lines("ZM_JMT00.PZK"), 4100, 6300));
  }
  // The doubled depth is a step in the curve: a straight line from 2 to 3 at
  // 1 m (largest 4: step 1, 5 steps, sx = 360; X = 250 + (5 - M) x 360).
  const auto pts = curve_points(curve(cases[2].second, {}, {}));
  bool step = false;
  for (std::size_t i = 1; i < pts.size(); ++i)
    if (pts[i - 1] == std::make_pair(1330L, 2666L) && pts[i] == std::make_pair(970L, 2666L)) step = true;
  EXPECT_TRUE(step);
}

TEST_F(MomentFigure, FigureFileAndItsReferenceLine) {
  daskev::ReportFile doc("DOC.PDT");
  doc.line("before");
  EXPECT_EQ(stibor::write_moment_figure(doc, 3, curve_of({{0.0, 0.0}, {1.0, -5.0}, {2.0, -20.0}, {3.0, -45.0}}), {},
                                        uniform_load(), "H.W.L.", 0),
            0);
  doc.close();
  EXPECT_EQ(vkstest::read_bytes("DOC.PDT"), cp932_lines({"before", "$1                  ZM_JMT03.PZK"}));
  const auto lines = figure_lines("ZM_JMT03.PZK");
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "ZM_JMT03.PZK    モーメント図");
  EXPECT_EQ(lines[1], "46  64");
  EXPECT_EQ(lines[8], "(モーメント図) [施工時]-H.W.L.");
  EXPECT_TRUE(in_order(lines, {"L 2050 1000 2050 6000 0 3", "L  250  850  250  830 0 2", "#   ﾓｰﾒﾝﾄ Ｍ"}));
  EXPECT_TRUE(inside_page(lines, 4100, 6300));
}

// ----------------------------------------------------- displacement figure

std::vector<std::string> hatch_lines() {
  daskev::ReportFile f("HATCH.PZK");
  daskev::set_page_rotation(daskev::figure_layout, 0.0);
  daskev::draw_ground_hatch(f, 2260, 1800, 0.0);
  f.close();
  return figure_lines("HATCH.PZK");
}

TEST(DisplacementFigure, PortRiverAndFishingPortWording) {
  // mode, standard, design seabed, virtual seabed, labels at 2470 and 2920
  const std::vector<std::tuple<int, int, const char*, const char*, const char*, const char*>> cases = {
      {0, 1, "設計海底面", "仮想海底面", "δ\\D2", "δ\\D3"},
      {1, 1, "設計河床面", "仮想地盤面", "δ\\D2", "δ\\D3"},
      {0, 2, "設計海底面", "仮想海底面", "δ\\D3", "δ\\D2"},
  };
  for (const auto& [mode, standard, seabed, virtual_seabed, first, second] : cases) {
    SCOPED_TRACE(::testing::Message() << mode << " " << standard);
    vkstest::ScratchDir dir;
    reset_records();
    // A turned page left by an earlier figure must not turn the hatch.
    daskev::set_page_rotation(daskev::figure_layout, 90.0);
    englib::cal_input.swdat.mode = mode;
    englib::cal_input.swdat.design_standard = standard;
    EXPECT_EQ(stibor::write_displacement_figure(), 0);
    std::vector<std::string> expected = {"HENI_Z.PZK  変位図",         "46 30",
                                         "L 2200 1500 3700 1500 0 3", "K 2260 1485   60   60    0 2",
                                         seabed,                       "L 2200 1800 3700 1800 0 3",
                                         "K 2260 1785   60   60    0 2", virtual_seabed};
    const auto hatch = hatch_lines();
    expected.insert(expected.end(), hatch.begin(), hatch.end());
    for (const char* l : {"L 3300  300 3300 2400 0 3", "L 3200  300 3200 1800 0 2", "L 2700  300 3200 1800 0 2",
                          "P 3300 2200  -80 2800 2300  300 2", "L 2300  225 2300  175 0 3", "L 2700  225 2700  175 0 3",
                          "L 3200  225 3200  175 0 3", "L 3300  225 3300  175 0 3", "Y 2300  200 2700  200 30 20 2",
                          "Y 2700  200 3200  200 30 20 2", "L 3200  200 3300  200 0 1", "Y 3400  200 3300  200 30 20 1",
                          "K 2470  170   78   60    0 2"})
      expected.push_back(l);
    expected.push_back(first);
    expected.push_back("K 2920  170   78   60    0 2");
    expected.push_back(second);
    expected.push_back("K 3210  170   78   60    0 2");
    expected.push_back("δ\\D1");
    EXPECT_EQ(figure_lines("HENI_Z.PZK"), expected);
    EXPECT_EQ(hatch.size(), 15u);
    EXPECT_TRUE(inside_page(expected, 3900, 3000));
  }
}

// ------------------------------------------------------- sample result set

// GRULEN then NEMRAT on the sample input (Chang's method, completed state,
// both situations); the figures written from its results, case by case in
// the driver's order, stay on their pages.
TEST(FiguresOfTheSampleRun, StayOnTheirPages) {
  vkstest::ScratchDir dir;
  vkstest::write_bytes("CAL_FILE.DAT", vkstest::read_bytes(fs::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.DAT"));
  vkstest::copy_program_tables(kProgramDir);
  for (const char* program : {"GRULEN", "NEMRAT"}) {
    const auto r = vkstest::run_capture(kProgramDir / program);
    ASSERT_EQ(r.exit_code, 0) << program << ": " << r.err;
  }
  reset_records();
  nemrat::reset_run_counters();
  nemrat::clear_results();
  englib::load_calculation_input();
  nemrat::read_neire_cm();
  nemrat::adjust_inputs();
  ASSERT_TRUE(stibor::corroded_chart_applies()) << "the sample adopts a shipped steel pile with corrosion";
  EXPECT_EQ(stibor::write_corroded_section_chart(), 0);
  const auto chart = figure_lines("FYAITA.PZK");
  EXPECT_GT(chart.size(), 100u);
  EXPECT_TRUE(inside_page(chart, 3900, 2900));

  nemrat::stage = nemrat::read_gairyok_stage();
  ASSERT_EQ(nemrat::stage, 0);
  nemrat::GairyokFile gairyok;
  nemrat::skip_gairyok_stage_line(gairyok);
  nemrat::BinaryInput neire(nemrat::kNeireFile, 2);
  nemrat::BinaryInput neire_tl(nemrat::kNeireTideFile, 72);
  auto areas = std::make_unique<stibor::DiagramAreas>();
  auto forces = std::make_unique<std::array<nemrat::LoadDiagram, 2>>();
  nemrat::read_neire_tl(neire_tl);
  const nemrat::LoopRange situations = nemrat::get_situation_range();
  int figures = 0;
  for (int s = situations.first; s < situations.end; ++s)
    for (int p = 0; p < 2; ++p) {
      nemrat::read_gairyok_section(gairyok, (*forces)[0], (*forces)[1], s, p);
      nemrat::read_neire_record(neire, s);
      nemrat::read_diagram_part(neire, areas->curve, areas->load, areas->levels, areas->depth_moments);
      if (p == 0) continue;
      daskev::ReportFile doc("DOC.PDT");
      stibor::write_moment_figure(doc, s, areas->curve, areas->levels, areas->load, "", stibor::corrosion_mode());
      doc.close();
      const auto lines = figure_lines(platform::cformat("ZM_JMT%02d.PZK", s));
      EXPECT_GT(lines.size(), 100u);
      EXPECT_TRUE(inside_page(lines, 4100, 6300)) << s;
      ++figures;
    }
  EXPECT_EQ(figures, situations.end - situations.first);
  EXPECT_EQ(stibor::write_displacement_figure(), 0);
  EXPECT_TRUE(inside_page(figure_lines("HENI_Z.PZK"), 3900, 3000));
}

}  // namespace
