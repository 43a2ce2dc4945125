// The earth and residual water pressure figure of a small case worked out by
// hand, on its turned page, with its reference line.
#include <gtest/gtest.h>

#include <memory>

#include "daskev/pressure_figure.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

TEST(PressureFigure, SmallCaseWorkedOutByHand) {
  vkstest::ScratchDir dir;
  englib::CalInput in;
  in.tjkn1.superstructure_top = 2.5;
  in.joken.lwl = 0.0;
  auto t = std::make_unique<grulen::CaseTables>();
  // Land rows +2.0 (ground top), +0.5 (R.W.L.), -8.0, closing row -12.0;
  // sea rows -8.0 (DL) and the closing row -12.0.
  auto& a = t->active_layer_rows;
  a.count = 4;
  const double levels[] = {2.0, 0.5, -8.0, -12.0};
  for (int i = 0; i < 4; ++i) {
    a.rows[i].level = levels[i];
    a.rows[i].thickness = i < 3 ? levels[i] - levels[i + 1] : 0;
  }
  t->active_layer_pressures[0] = {0, 0, 0, 0, 0, 0, 0.0, 5.0, 0, 0, 0, 0.0, 0.0};
  t->active_layer_pressures[1] = {0, 0, 0, 0, 0, 0, 8.0, 40.0, 0, 0, 0, 0.0, 5.0};
  t->active_layer_pressures[2] = {0, 0, 0, 0, 0, 0, 40.0, 51.0, 0, 0, 0, 5.0, 5.0};
  auto& p = t->passive_layer_rows;
  p.count = 2;
  p.rows[0].level = -8.0;
  p.rows[0].thickness = 4.0;
  p.rows[1].level = -12.0;
  t->passive_layer_pressures[0] = {0, 0, 0.0, 60.0};
  t->rows.ground_top_row = 0;
  t->rows.residual_water_row = 1;
  t->rows.superstructure_top_row = -1;
  t->rows.passive_dl_row = 0;
  const double table_levels[] = {2.0, 0.5, 0.0, -0.25, -8.0, -12.0};
  daskev::PressureFigureInput data{in, *t, 5.0, table_levels};

  daskev::ReportFile pdt = daskev::open_report_file("JD102DAT.PDT");
  daskev::write_pressure_figure(pdt, 0, 0, data);
  pdt.close();
  EXPECT_EQ(vkstest::read_bytes("JD102DAT.PDT"), "$1                  DOATUZ00.PZK\n");

  // By hand. Total range: sea -60 to 0, land earth + water up to 51 + 5 = 56:
  // 116 kN/m2 over 3480 units, 30 a kN/m2. Elevations +2.5 to -12 (14.5 m) over
  // 2900 units, 200 a metre. Earth diagram: reference (-4.5, -4.75) at
  // (100 + 630 + (116 - 5)*30/2, 2050) = (2395, 2050): x = 30 p + 2530.
  // Water diagram: reference (2.5, -4.75) at 730 + 3330 + 660 + 75 = 4795:
  // x = 30 p + 4720. Both: y = 1100 - 200 level. The page is turned: page
  // (y, 5900 - x). Text 60 by 60; labels: 1.5 th = 90 beside, n 18 -> 540 wide.
  std::string expected =
      "DOATUZ00.PZK  土圧・残留水圧図[永続状態]\n"
      "46 65\n"
      "Q    0 5900 3900   15 0 3\n"
      "L  300 5900  300   15 0 3\n"
      "K  225 5800  150  150   90 3\n"
      "（土圧・残留水圧図）［永続状態］\n"
      // wall (2530, 600)-(2530, 3500)
      "L  600 3370 3500 3370 0 2\n"
      // active: points (2530,700) (2680,1000) | (2770,1000) (3730,2700) | (3730,2700) (4060,3500)
      "L 1000 3370 1000 3220 0 2\n"
      "L  700 3370 1000 3220 0 2\n"
      "L 1000 3370 1000 3130 0 2\n"
      "L 2700 3370 2700 2170 0 2\n"
      "L 1000 3130 2700 2170 0 2\n"
      "L 2700 3370 2700 2170 0 2\n"
      "L 3500 3370 3500 1840 0 2\n"
      "L 2700 2170 3500 1840 0 2\n"
      // title at ((2530 + 4060)/2 - 350, 3500 + 150)
      "K 3650 2955  100  100   90 2\n（主働土圧図）\n"
      // passive: (2530,2700) (730,3500)
      "L 3500 3370 3500 5170 0 2\n"
      "L 2700 3370 3500 5170 0 2\n"
      "K 3650 4620  100  100   90 2\n（受働土圧図）\n"
      // active labels: 0 at (2530,700); 5 over 8 at the point of 8 (2770,1000);
      // 40 at (3730,2700); the last 51 at (4060,3500). None overlaps.
      "K  685 3280   60   60   90 2\n pa=   0.000kN/m\\U2 \n"
      "L  700 3280  700 2740 0 2\nL  700 3340  700 3310 0 2\nL  700 3310  700 3280 0 2\n"
      "K  985 3040   60   60   90 2\n pa=   5.000kN/m\\U2 \n"
      "L 1000 3040 1000 2500 0 2\nL 1000 3100 1000 3070 0 2\nL 1000 3070 1000 3040 0 2\n"
      "K 1075 3040   60   60   90 2\n pa=   8.000kN/m\\U2 \n"
      "K 2685 2080   60   60   90 2\n pa=  40.000kN/m\\U2 \n"
      "L 2700 2080 2700 1540 0 2\nL 2700 2140 2700 2110 0 2\nL 2700 2110 2700 2080 0 2\n"
      "K 3485 1750   60   60   90 2\n pa=  51.000kN/m\\U2 \n"
      "L 3500 1750 3500 1210 0 2\nL 3500 1810 3500 1780 0 2\nL 3500 1780 3500 1750 0 2\n"
      // passive labels on the left: x 2530 - 90 - 540 = 1900, and 730 - 630 = 100
      "K 2685 4000   60   60   90 2\n pp=   0.000kN/m\\U2 \n"
      "L 2700 3460 2700 4000 0 2\nL 2700 3400 2700 3430 0 2\nL 2700 3430 2700 3460 0 2\n"
      "K 3485 5800   60   60   90 2\n pp=  60.000kN/m\\U2 \n"
      "L 3500 5260 3500 5800 0 2\nL 3500 5200 3500 5230 0 2\nL 3500 5230 3500 5260 0 2\n"
      // water: (4720,1000) twice, L.W.L. (4720,1100) (4870,1100), bottom (4720,3500) (4870,3500)
      "L 1100 1180 1100 1030 0 2\n"
      "L 1000 1180 1100 1030 0 2\n"
      "L 3500 1180 3500 1030 0 2\n"
      "L 1100 1030 3500 1030 0 2\n"
      "L 1000 1180 3500 1180 0 2\n"
      "K 3650 1455  100  100   90 2\n（残留水圧図）\n"
      // water labels, n 16 -> 480 wide
      "K  985 1090   60   60   90 2\n pw= 0.000kN/m\\U2 \n"
      "L 1000 1090 1000  610 0 2\nL 1000 1150 1000 1120 0 2\nL 1000 1120 1000 1090 0 2\n"
      "K 1085  940   60   60   90 2\n pw= 5.000kN/m\\U2 \n"
      "L 1100  940 1100  460 0 2\nL 1100 1000 1100  970 0 2\nL 1100  970 1100  940 0 2\n"
      "K 3485  940   60   60   90 2\n pw= 5.000kN/m\\U2 \n"
      "L 3500  940 3500  460 0 2\nL 3500 1000 3500  970 0 2\nL 3500  970 3500  940 0 2\n";
  // Levels at x 5900 - 460 = 5440, labels at 5530 (page y 370), n 9 -> 270
  // wide. The label of -0.25 (y 1150) reaches up to 1060, above the lower
  // edge 1100 of the label of 0.00: it moves down to 1190.
  struct Level {
    const char* text;
    int y;
    int point_y;
  };
  const Level marks[] = {{"  +2.000 ", 700, 700},   {"  +0.500 ", 1000, 1000}, {"  +0.000 ", 1100, 1100},
                         {"  -0.250 ", 1190, 1150}, {"  -8.000 ", 2700, 2700}, {" -12.000 ", 3500, 3500}};
  for (const Level& m : marks)
    expected += daskev::report_format(
        "K %4d  370   60   60   90 2\n%s\nL %4d  370 %4d  100 0 2\nL %4d  430 %4d  400 0 2\nL %4d  400 %4d  370 0 2\n",
        m.y - 15, m.text, m.y, m.y, m.point_y, m.y, m.y, m.y);
  EXPECT_EQ(platform::cp932_to_utf8(vkstest::read_bytes("DOATUZ00.PZK")), expected);
}

}  // namespace
