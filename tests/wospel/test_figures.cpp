// The two figures of the wave report on small cases worked out by hand:
// page points from the fits of the layouts, the element order, the labels
// and their leaders, the symbols; and the still-water layout's spacing.
#include <gtest/gtest.h>

#include <filesystem>

#include "daskev/report.h"
#include "englib/runinfo.h"
#include "figure_check.h"
#include "wospel_test_util.h"

namespace {

using daskev::report_format;
using wospeltest::fresh_run;
using wospeltest::joined;
using wospeltest::text_of;

std::string l(int x1, int y1, int x2, int y2, int style = 0) {
  return report_format("L %4d %4d %4d %4d %d 2\n", x1, y1, x2, y2, style);
}
std::string k(int x, int y, int w, int h, int pen, const std::string& text) {
  return report_format("K %4d %4d %4d %4d    0 %d\n", x, y, w, h, pen) + text + "\n";
}

// The water-level mark with its apex at (x, y).
std::string water_mark(int x, int y) {
  return l(x, y, x - 25, y - 50) + l(x - 25, y - 50, x + 25, y - 50) + l(x + 25, y - 50, x, y) +
         l(x - 75, y + 10, x + 75, y + 10) + l(x - 50, y + 20, x + 50, y + 20) + l(x - 25, y + 30, x + 25, y + 30);
}

// The ground hatch at (x, y): three groups of three strokes 50 deep, then
// two groups of three strokes at the slope 0.4 (offsets worked out with
// sin = 0.3714, cos = 0.9285 and cut to whole units).
std::string hatch(int x, int y) {
  std::string s;
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 3; ++i) s += l(x + 100 * g + 20 * i, y, x + 100 * g + 20 * i - 20, y + 50);
  const int from[3][2] = {{40, 0}, {36, 9}, {32, 18}};
  const int to[3][2] = {{91, 20}, {88, 29}, {84, 39}};
  for (int g = 0; g < 2; ++g)
    for (int i = 0; i < 3; ++i)
      s += l(x + 100 * g + from[i][0], y + from[i][1], x + 100 * g + to[i][0], y + to[i][1]);
  return s;
}

// A value label of n characters with its leader: side 0 to the right of
// the point (px, py), side 1 to the left; the label stands at (lx, ly).
std::string label(const std::string& text, int px, int py, int lx, int ly, int n, int side) {
  const int w = n * 30;
  std::string s = k(lx, ly - 15, 60, 60, 2, text);
  if (side == 0) return s + l(lx, ly, lx + w, ly) + l(px + 30, py, lx - 30, ly) + l(lx - 30, ly, lx, ly);
  return s + l(lx + w, ly, lx, ly) + l(px - 30, py, lx + w + 30, ly) + l(lx + w + 30, ly, lx + w, ly);
}

// Wave diagram from the pile top 2.0 down to the ground -4.0: pressure 0
// at the top, 20 at the still water level 0.0, 10 at the ground.
void small_wave_case() {
  auto& in = fresh_run(0);
  in.tjkn1.pile_top = 2.0;
  in.tjkn1.construction_seabed = -4.0;
  in.joken.hwl = 0.0;
  wospel::wave_top_level = 2.0;
  auto& c = wospel::wave_case;
  c.common.tide_level = 0.0;
  c.pressure_row_count = 2;
  c.rows[0] = {1, 2.0, 2.0, 0, 20, 0, 20};
  c.rows[1] = {0, 0.0, 4.0, 20, 10, 20, 10};
  c.rows[2] = {-1, -4.0, 0.0, 10, 10, 10, 10};
  c.crest_row = 0;
  c.lower_row = 2;
  c.first_pressure_row = 0;
  c.force_count = 1;
  c.forces[0] = {0, 10.0, 1.0, 5.0, 20, 20, 2.0, 20.0, 100.0};
  c.resultant = {60.0, 120.0, 75.0, 150.0, 2.0};
}

TEST(WaveLoadFigure, SmallCaseWorkedOutByHand) {
  vkstest::ScratchDir dir;
  small_wave_case();
  // pmax 20, elevations 2.0 .. -4.0: sx = 1300 / 20 = 65, sy = 2700 / 6 =
  // 450, reference (-10, -1.0) at (2650, 1550): X = 3300 - 65 p,
  // Y = 1100 - 450 z. The resultant stands at -4.0 + 2.0 = -2.0, Y 2000.
  auto doc = daskev::open_report_file("DOC.PDT");
  wospel::write_wave_load_figure(doc, 1, 1, 0, 0);
  doc.close();
  EXPECT_EQ(text_of("DOC.PDT"), "$0                  HMMNTZ20.PZK\n");
  const std::string expected =
      "HMMNTZ20.PZK  波圧荷重図\n46 31\n" +
      // Piece 0 (2.0 .. 0.0): no line at the top (pressure 0), diagonal
      // from the top pressure point to the wall's foot.
      l(3300, 1100, 2000, 1100) + l(3300, 200, 3300, 1100) + l(3300, 200, 2000, 1100) +
      l(3300, 200, 3300, 1100, 1) +
      // Piece 1 (0.0 .. -4.0): diagonal from the wall's top to the bottom point.
      l(3300, 1100, 2000, 1100) + l(3300, 2900, 2650, 2900) + l(3300, 1100, 3300, 2900) +
      l(2000, 1100, 2650, 2900) + l(3300, 1100, 2650, 2900, 1) +
      // Caption: 11 bytes with its line end, half width 165 about X 2650.
      "Y 2485 2930 2815 2930 30 20 1\n" + k(2485, 3000, 60, 60, 2, " ＷＡＶＥ \n") +
      // Force number at (2650, 650) moved by (-15, +30).
      k(2635, 680, 60, 60, 2, "1") +
      // Levels to the right of the wall.
      label("  +2.000 ", 3300, 200, 3390, 200, 9, 0) + label("  +0.000 ", 3300, 1100, 3390, 1100, 9, 0) +
      label("  -4.000 ", 3300, 2900, 3390, 2900, 9, 0) +
      // Pressures left of the leftmost point 2000: X = 2000 - 90 - 60 x 15 / 2.
      label("    0.000kN/m\\U2 ", 3300, 200, 1460, 200, 15, 1) +
      label("   20.000kN/m\\U2 ", 2000, 1100, 1460, 1100, 15, 1) +
      label("   10.000kN/m\\U2 ", 2650, 2900, 1460, 2900, 15, 1) +
      // Resultant model.
      l(950, 2900, 1400, 2900) + hatch(1040, 2900) + "Y 1040 2900 1040 2000 30 20 2\n" +
      "Y  950 2000 1400 2000 30 20 1\n" + k(950, 1985, 60, 60, 0, " P=  75.000kN/m") +
      k(1040, 2480, 60, 60, 2, "  h= 2.000m") + l(620, 2000, 920, 2000) + k(620, 1985, 60, 60, 0, "  -2.000m") +
      l(620, 2900, 920, 2900) + k(620, 2885, 60, 60, 0, "  -4.000m") + l(190, 1100, 920, 1100) +
      k(410, 1085, 60, 60, 0, "H.W.L.   +0.000m") + water_mark(295, 1100);
  EXPECT_EQ(text_of("HMMNTZ20.PZK"), expected);
  EXPECT_EQ(wospeltest::figure_checker_report("HMMNTZ20.PZK"), "");
}

TEST(WaveLoadFigure, StillWaterDiagramStandsLeftOfTheWaveDiagram) {
  vkstest::ScratchDir dir;
  small_wave_case();
  englib::cal_input.wavt.still_water_pressure = 1;
  englib::cal_input.wlvl.pressure_lower_limit = -4.0;
  auto& c = wospel::wave_case;
  c.hydrostatic.factored_pressure = 20.0;
  c.hydrostatic.centroid_x = 5.0;
  c.hydrostatic.centroid_level = -2.0;
  // pst + pmax = 40: sx = 1460 / 40 = 36.5. Still water from X 1470
  // (570 from the region's edge 900) to its wall at 1470 + 730 = 2200; the
  // wave diagram from 2200 + 570 = 2770 to its wall at 3500.
  auto doc = daskev::open_report_file("DOC.PDT");
  wospel::write_wave_load_figure(doc, 0, 1, 0, 1);
  doc.close();
  const std::string fig = text_of("HMMNTZ01.PZK");
  // Wave piece 0: wall to the pressure 20 at the tide level.
  EXPECT_NE(fig.find(l(3500, 1100, 2770, 1100)), std::string::npos) << fig;
  // Still-water triangle: bottom, wall, slope (the last piece is solid).
  EXPECT_NE(fig.find(l(2200, 2900, 1470, 2900) + l(2200, 1100, 2200, 2900) + l(2200, 1100, 1470, 2900)),
            std::string::npos)
      << fig;
  // Its force number and its pressure label, left of the point 1470.
  EXPECT_NE(fig.find(k(2002, 2030, 60, 60, 2, "1")), std::string::npos) << fig;  // 2200 - 182.5 cut, then - 15
  EXPECT_NE(fig.find(k(930, 2885, 60, 60, 2, "   20.000kN/m\\U2 ")), std::string::npos) << fig;
  // Resultant model at the left positions.
  EXPECT_NE(fig.find(l(330, 2900, 780, 2900)), std::string::npos);
  EXPECT_NE(fig.find(k(220, 1085, 60, 60, 0, "H.W.L.   +0.000m")), std::string::npos);
  EXPECT_EQ(wospeltest::figure_checker_report("HMMNTZ01.PZK"), "");
}

TEST(WaveLoadFigure, CaseWithoutWavePressureLeavesNoFigureAndGoesOn) {
  vkstest::ScratchDir dir;
  small_wave_case();
  auto& c = wospel::wave_case;
  for (int r = 0; r <= c.pressure_row_count; ++r) c.rows[r].fp_top = c.rows[r].fp_bottom = 0;
  c.first_pressure_row = -1;
  auto doc = daskev::open_report_file("DOC.PDT");
  wospel::write_wave_load_figure(doc, 0, 1, 0, 0);
  doc.close();
  EXPECT_EQ(text_of("DOC.PDT"), "");
  EXPECT_FALSE(std::filesystem::exists("HMMNTZ00.PZK"));
}

TEST(WaveConditionFigure, SmallCaseWorkedOutByHand) {
  vkstest::ScratchDir dir;
  auto& in = fresh_run(0);
  in.tjkn1.pile_top = 2.0;
  in.tjkn1.construction_seabed = -4.0;
  in.joken.hwl = 1.0;
  in.joken.calculation_lower_limit = -8.0;
  in.wavsw.draw = {2, 1, 2, 2, 2};
  englib::land_layers.count = 1;
  auto& layer = englib::land_layers.rows[0];
  layer.top_level = 2.0;
  layer.wet_unit_weight = 18.0;
  layer.submerged_unit_weight = 10.0;
  layer.friction_angle = 30.0;
  wospel::wave_top_level = 2.0;
  // Elevations 2.0 .. -8.0: s = 5100 / 10 = 510 about the middle -3.0 at
  // (1950, 3150): Y = 1620 - 510 z.
  wospel::write_wave_condition_figure();
  auto k75 = [](int x, int y, const std::string& t) { return k(x, y, 70, 75, 2, t); };
  const std::string expected =
      std::string("W_JOKENZ.PZK  設計条件図\n46 65\n") + "Q    0   15 3900 5900 0 3\n" +
      "L    0  300 3900  300 0 3\n" + "K  100  225  150  150    0 3\n（設計条件図）\n" +
      l(1950, 600, 1950, 5700) +
      // Ground at -4.0 (Y 3660) on both sides; the land-side text of 10
      // bytes ends two heights before the edge: 3800 - 150 - 375.
      l(1950, 3660, 100, 3660) + k75(250, 3660, "D.L. -4.00") + hatch(250, 3660) + l(1950, 3660, 3800, 3660) +
      k75(3275, 3660, "D.L. -4.00") + hatch(3410, 3660) +
      // Top: 14 bytes, a line 14 x 37.5 + 75 long from 2025.
      l(2025, 600, 2625, 600) + k75(2062, 600, "矢板天端 +2.00") +
      // H.W.L. +1.00 at Y 1110.
      l(3800, 1110, 100, 1110) + water_mark(250, 1110) + k75(362, 1110, "H.W.L. +1.00") +
      // The layer's bottom at the lower limit -8.0 (Y 5700), its constants
      // between the ground and the bottom: X 1950 + 2.5 x 75, Y 4680 + 35.
      l(100, 5700, 3800, 5700) + k75(250, 5700, "-8.00") + k75(3462, 5700, "-8.00") +
      k75(2137, 4715, "γ =  18.000,γ'=  10.000,φ =30.0ﾟ");
  EXPECT_EQ(text_of("W_JOKENZ.PZK"), expected);
  EXPECT_EQ(wospeltest::figure_checker_report("W_JOKENZ.PZK"), "");
}

}  // namespace
