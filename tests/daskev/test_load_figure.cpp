// The external-force load figure: a small case worked out by hand, the
// figure that cannot be drawn, and the hydrodynamic pressure curve.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "daskev/load_figure.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

using daskev::LoadLevelRow;

TEST(LoadFigure, SmallCaseWorkedOutByHand) {
  vkstest::ScratchDir dir;
  englib::CalInput in;
  in.tjkn1.superstructure_top = 2.0;
  // Load 0 at +2.00 growing to 10 at 0.00, then 10 to 30 at -4.00, the
  // virtual seabed at DL: no passive part, the net load equals the active one.
  const LoadLevelRow rows[] = {{2.0, 0, 10}, {0.0, 10, 30}, {-4.0, 0, 0}};
  const std::array<double, 2> pieces[] = {{2, 1}, {5, -2}};
  daskev::LoadFigureInput data{in, 0, -4.0, rows, {}, rows, pieces, -4.0, -4.0, -4.0, 45.5, 1.25};
  daskev::ReportFile pdt = daskev::open_report_file("JD112DAT.PDT");
  daskev::write_load_figure(pdt, 0, 1, data);
  pdt.close();
  EXPECT_EQ(vkstest::read_bytes("JD112DAT.PDT"), "$1                  MOMNTZ01.PZK\n");

  // By hand. Narrow region x 1600 to 3250, y 500 to 3500. Loads 0 to 30 over
  // 1650: 55 a kN/m2; elevations +2 to -4 over 3000: 500 a metre. Reference
  // (15, -1) on the centre (2425, 2000): x = 55 p + 1600, y = 1500 - 500 level.
  std::string expected =
      "MOMNTZ01.PZK  外力荷重図[永続状態]\n"
      "46 65\n"
      "Q    0   15 3900 5900 0 3\n"
      "L    0  300 3900  300 0 3\n"
      "K  100  225  150  150    0 3\n"
      "（外力荷重図）［永続状態］\n"
      "L 1600  500 1600 3500 0 2\n"
      // the active load nowhere exceeds the net load: only its title, at
      // ((1600 + 3250)/2 - 24*100/4, 3500 + 150): twelve full-width characters
      "K 1825 3650  100  100    0 2\n（主働土圧＋残留水圧図）\n"
      // net load: (1600,500)-(2150,1500) and (2150,1500)-(3250,3500), each with
      // its diagonal to the wall at the lower level in style 1
      "L 1600 1500 2150 1500 0 2\n"
      "L 1600  500 2150 1500 0 2\n"
      "L 1600  500 1600 1500 1 2\n"
      "L 1600 1500 2150 1500 0 2\n"
      "L 1600 3500 3250 3500 0 2\n"
      "L 2150 1500 3250 3500 0 2\n"
      "L 2150 1500 1600 3500 1 2\n"
      // piece numbers at the centroids (1710, 1000) and (1875, 2500), -15 and +30
      "K 1695 1030   60   60    0 2\n1\n"
      "K 1860 2530   60   60    0 2\n2\n"
      // values end at 3900 - 100: n 15, from 3800 - 450 = 3350
      "K 3350 1485   60   60    0 2\n   10.000kN/m\\U2 \n"
      "L 3350 1500 3800 1500 0 2\nL 2180 1500 3320 1500 0 2\nL 3320 1500 3350 1500 0 2\n"
      "K 3350 3485   60   60    0 2\n   30.000kN/m\\U2 \n"
      "L 3350 3500 3800 3500 0 2\nL 3280 3500 3320 3500 0 2\nL 3320 3500 3350 3500 0 2\n"
      // levels beside the wall, 90 to the right, n 9
      "K 1690  485   60   60    0 2\n  +2.000 \n"
      "L 1690  500 1960  500 0 2\nL 1630  500 1660  500 0 2\nL 1660  500 1690  500 0 2\n"
      "K 1690 1485   60   60    0 2\n  +0.000 \n"
      "L 1690 1500 1960 1500 0 2\nL 1630 1500 1660 1500 0 2\nL 1660 1500 1690 1500 0 2\n"
      "K 1690 3485   60   60    0 2\n  -4.000 \n"
      "L 1690 3500 1960 3500 0 2\nL 1630 3500 1660 3500 0 2\nL 1660 3500 1690 3500 0 2\n"
      // the model of the resultant
      "L 2000 5400 3500 5400 0 2\n"
      "L 2500 4100 2500 5400 0 2\n"
      "Y 3000 5400 3000 4500 30 20 2\n"
      "Y 3100 4500 2500 4500 30 20 1\n"
      "K 2500 4485   60   60    0 0\n  P=  45.500kN/m\n"
      "K 3000 5000   60   60    0 2\n  h=  1.250m\n"
      "L 2000 4100 2450 4100 0 2\n"
      "K 2000 4085   60   60    0 0\n     +2.000m\n"
      "L 2000 4500 2450 4500 0 2\n"
      "K 2000 4485   60   60    0 0\n     -2.750m\n"
      "K 2000 5385   60   60    0 0\n     -4.000m\n"
      "K 2450 5600  100  100    0 0\n（モデル図）\n";
  EXPECT_EQ(platform::cp932_to_utf8(vkstest::read_bytes("MOMNTZ01.PZK")), expected);
}

TEST(LoadFigure, NoLoadLeavesNoFigureAndNoReferenceLine) {
  vkstest::ScratchDir dir;
  englib::CalInput in;
  in.tjkn1.superstructure_top = 2.0;
  const LoadLevelRow rows[] = {{2.0, 0, 0}, {-4.0, 0, 0}};
  daskev::LoadFigureInput data{in, 0, -4.0, rows, {}, rows, {}, -4.0, -4.0, -4.0, 0, 0};
  daskev::ReportFile pdt = daskev::open_report_file("JD102DAT.PDT");
  daskev::write_load_figure(pdt, 0, 0, data);
  pdt.close();
  EXPECT_EQ(vkstest::read_bytes("JD102DAT.PDT"), "");
  EXPECT_FALSE(std::filesystem::exists("MOMNTZ00.PZK"));
}

// The level lists and force tables hold more rows than the 35 and 50 the
// dumps once carried; the figure takes every one of them.
TEST(LoadFigure, EveryRowAndPieceOfTheListsFits) {
  vkstest::ScratchDir dir;
  englib::CalInput in;
  in.tjkn1.superstructure_top = 2.0;
  // 60 segments of 0.2 m from +2 down to the virtual seabed -10, the load
  // growing by 1 in each; two pieces per segment.
  std::vector<LoadLevelRow> rows;
  std::vector<std::array<double, 2>> pieces;
  for (int i = 0; i <= 60; ++i) {
    rows.push_back({2.0 - 0.2 * i, 1.0 * i, 1.0 * i + 1});
    if (i < 60) {
      pieces.push_back({0.3 * i, 1.9 - 0.2 * i});
      pieces.push_back({0.6 * i, 1.95 - 0.2 * i});
    }
  }
  daskev::LoadFigureInput data{in, 0, -10.0, rows, {}, rows, pieces, -10.0, -10.0, -10.0, 1000, 4};
  daskev::ReportFile pdt = daskev::open_report_file("JD112DAT.PDT");
  daskev::write_load_figure(pdt, 0, 1, data);
  pdt.close();
  EXPECT_EQ(vkstest::read_bytes("JD112DAT.PDT"), "$1                  MOMNTZ01.PZK\n");
  EXPECT_TRUE(std::filesystem::exists("MOMNTZ01.PZK"));
}

struct Line {
  int x1, y1, x2, y2;
};

TEST(LoadFigure, HydrodynamicPressureCurveIsContinuous) {
  vkstest::ScratchDir dir;
  englib::CalInput in;
  in.tjkn1.superstructure_top = 2.0;
  in.joken.lwl = 0.0;
  in.joken.water_unit_weight = 10;
  in.neire.design_seismic_coefficient = 0.1;
  in.nirt.hydrodynamic_pressure = 1;
  // p(y) = 0.875 * 0.1 * 10 * sqrt(4 y) = 1.75 sqrt(y) below L.W.L. 0 down
  // to DL -4 (3.5 at DL); virtual seabed -6.
  const LoadLevelRow active[] = {{2.0, 0, 10}, {0.0, 10, 30}, {-6.0, 0, 0}};
  const LoadLevelRow passive[] = {{-4.0, 0, 20}, {-6.0, 0, 0}};
  daskev::LoadFigureInput data{in, 1, -4.0, active, passive, active, {}, -6.0, -6.0, -6.0, 0, 1};
  data.dynamic_seabed_pressure = 3.5;
  daskev::ReportFile pdt = daskev::open_report_file("JD212DAT.PDT");
  daskev::write_load_figure(pdt, 1, 1, data);
  pdt.close();

  // Range -20 to 30 over 3150: 63 a kN/m2; +2 to -6 over 3000: 375 a metre;
  // reference (5, -2) on (1675, 2000): x = 63 p + 1360, y = 1250 - 375 level.
  // First step: (0, 0) to (-0.175, -0.01) -> (1360, 1250) to (1348.98, 1253.75).
  // Last step: y 3.99, p 3.49562 -> (1139.78, 2746.25) to p 3.5 at -4 -> (1139.5, 2750).
  std::istringstream in_lines(platform::cp932_to_utf8(vkstest::read_bytes("MOMNTZ11.PZK")));
  std::vector<Line> lines;
  std::vector<std::string> texts;
  std::string l;
  while (std::getline(in_lines, l)) {
    texts.push_back(l);
    Line v{};
    if (std::sscanf(l.c_str(), "L %d %d %d %d 0 2", &v.x1, &v.y1, &v.x2, &v.y2) == 4) lines.push_back(v);
  }
  std::size_t first = 0;
  while (first < lines.size() && !(lines[first].x1 == 1360 && lines[first].y1 == 1250 && lines[first].x2 == 1348 &&
                                   lines[first].y2 == 1253))
    ++first;
  ASSERT_LT(first + 399, lines.size());
  // 400 steps of 0.01 m (y from 0 while y < 4 - 0.001), each starting where
  // the one before ended.
  for (std::size_t i = first; i < first + 399; ++i) {
    EXPECT_EQ(lines[i].x2, lines[i + 1].x1) << i - first;
    EXPECT_EQ(lines[i].y2, lines[i + 1].y1) << i - first;
  }
  const Line& last = lines[first + 399];
  EXPECT_EQ(last.x1, 1139);
  EXPECT_EQ(last.y1, 2746);
  EXPECT_EQ(last.x2, 1139);
  EXPECT_EQ(last.y2, 2750);
  // Then the pressure at DL to the wall, its label on the left (n 22, at
  // 1139 - 90 - 660 = 389) and the two short lines at (389 + 30, 2750 - 90).
  const Line& to_wall = lines[first + 400];
  EXPECT_EQ(to_wall.x1, 1139);
  EXPECT_EQ(to_wall.x2, 1360);
  EXPECT_EQ(to_wall.y1, 2750);
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has(" 動水圧=   3.500kN/m\\U2 "));
  EXPECT_TRUE(has("L  419 2660  599 2660 0 2"));
  EXPECT_TRUE(has("L  419 2660  444 2645 0 2"));
}

}  // namespace
