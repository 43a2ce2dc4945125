// Figure files: command forms, the two transforms, the page turn, the frame,
// a whole small figure worked out by hand, layouts and scales.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "daskev/elements.h"
#include "daskev/figure.h"
#include "daskev/layout.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
const fs::path kProbe = fs::path(VKS_TEST_BIN) / "report_probe";

std::string cp(const std::string& utf8) { return platform::utf8_to_cp932(utf8); }

// The figure's bytes so far, as UTF-8.
std::string text_of(const daskev::ReportFile& f) { return platform::cp932_to_utf8(f.bytes()); }

TEST(FigureCommands, FourColumnIntegersTruncatedTowardZero) {
  vkstest::ScratchDir dir;
  daskev::ReportFile f = daskev::open_report_file("T.PZK");
  daskev::put_line(f, -12.7, 5899.9, 12345, -1234, 0, 2);  // five digits widen; -1234 takes five
  daskev::put_line(f, 0.99, -0.99, 3900, 0, 1, 1);
  daskev::put_rectangle(f, 0, 15, 3900, 5900);
  daskev::put_text(f, 100, 225, 150, 150, 0, 3, "");  // an empty text still has its line
  daskev::put_arrow(f, 3000, 5400, 3000, 4500, 2);
  daskev::put_triangle(f, 212.5, 600, 100, 600, 156.25, 502.6);
  EXPECT_EQ(text_of(f),
            "L  -12 5899 12345 -1234 0 2\n"
            "L    0    0 3900    0 1 1\n"
            "Q    0   15 3900 5900 0 3\n"
            "K  100  225  150  150    0 3\n"
            "\n"
            "Y 3000 5400 3000 4500 30 20 2\n"
            "P  212  600  100  600  156  502 1\n");
  f.close();
}

TEST(Transform, RotationScaleAndShiftWorkedByHand) {
  // (3, 4) about (1, 1) with cos 0.6, sin 0.8, scale 2, shift (10, 20):
  // dx 2, dy 3; X = (2*0.6 + 3*0.8)*2 + 10 = 17.2; Y = 2*(3*0.6 - 2*0.8) + 20 = 20.4.
  daskev::PointD p = daskev::transform_point(3, 4, 1, 1, 0.6, 0.8, 2, 10, 20);
  EXPECT_NEAR(p.x, 17.2, 1e-12);
  EXPECT_NEAR(p.y, 20.4, 1e-12);
  // Separate scales 2 across and 3 down: Y = (3*0.6 - 2*0.8)*3 + 20 = 20.6.
  p = daskev::transform_point_xy(3, 4, 1, 1, 0.6, 0.8, 2, 3, 10, 20);
  EXPECT_NEAR(p.x, 17.2, 1e-12);
  EXPECT_NEAR(p.y, 20.6, 1e-12);
}

TEST(PageTurn, TurnedPagePutsWorkingPointsOnTheLongSide) {
  vkstest::ScratchDir dir;
  daskev::set_pressure_figure_layout();
  daskev::ReportFile f = daskev::open_report_file("DOATUZ00.PZK");
  // (100, 900) lands on (900, 5900 - 100); a text carries the angle 90.
  daskev::draw_line(f, 100, 900, 200, 1000);
  daskev::draw_text(f, 100, 900, "（土圧・残留水圧図）");
  EXPECT_EQ(text_of(f),
            "L  900 5800 1000 5700 0 2\n"
            "K  900 5800   60   60   90 2\n"
            "（土圧・残留水圧図）\n");
  f.close();
}

TEST(FigureFrame, UprightAndTurnedFullPage) {
  vkstest::ScratchDir dir;
  daskev::ReportFile f = daskev::open_report_file("F.PZK");
  daskev::figure_frame = daskev::kUprightFullPage;
  daskev::write_figure_frame(f, "（設計条件図）［永続状態］", false);
  daskev::figure_frame = daskev::kTurnedFullPage;
  daskev::write_figure_frame(f, "（土圧・残留水圧図）［変動状態］", true);
  EXPECT_EQ(text_of(f),
            "Q    0   15 3900 5900 0 3\n"
            "L    0  300 3900  300 0 3\n"
            "K  100  225  150  150    0 3\n"
            "（設計条件図）［永続状態］\n"
            "Q    0 5900 3900   15 0 3\n"
            "L  300 5900  300   15 0 3\n"
            "K  225 5800  150  150   90 3\n"
            "（土圧・残留水圧図）［変動状態］\n");
  f.close();
}

TEST(FigureFile, SmallFigureEqualsTheFileWorkedOutByHand) {
  vkstest::ScratchDir dir;
  daskev::set_condition_figure_layout();  // upright, text 70 wide, 75 high
  daskev::ReportFile f = daskev::open_report_file("JOKEN_Z0.PZK");
  daskev::write_figure_head(f, "設計条件図[永続状態]");
  daskev::write_figure_frame(f, "（設計条件図）［永続状態］", false);
  daskev::draw_wall_line(f, 1950, 1950, 1000.6, 4000);
  daskev::draw_line(f, 1950, 2000, 3800, 2000);
  daskev::draw_line(f, 100, -12.7, 200, 5899.9, 1, 1);
  daskev::draw_water_level_mark(f, 3000, 2000);
  // " pa=  12.500kN/m\U2 " is 20 bytes, 18 once the markup is taken off.
  std::string a = daskev::report_format(" pa=%8.3lfkN/m\\U2 ", 12.5);
  std::string b = daskev::report_format(" pa=%8.3lfkN/m\\U2 ", 20.0);
  int n = daskev::label_text_length(a);
  ASSERT_EQ(n, 18);
  daskev::clear_label_box();
  daskev::place_value_label(f, a, a, 1950, 3000, 1950, 3000, n, 0);
  daskev::place_value_label(f, a, b, 1950, 3050, 1950, 3050, n, 0);
  f.close();

  // By hand, th 75 and tw 70, a character 37.5 wide, n 18 so a label 675 wide.
  // Label 1 beside (1950, 3000): x 1950 + 1.5*75 = 2062.5, y 3000; the box is
  // clear; text at y - 70/4 = 2982.5; underline to 2737.5; leader from
  // 1950 + 37.5 = 1987.5 to 2062.5 - 37.5 = 2025. Its box: y 2895 to 3000.
  // Label 2 beside (1950, 3050), two lines: its top 3050 - 105 = 2945 lies
  // above 3000 and its x within the box: it moves to y 3000 + 105 = 3105;
  // texts at 3105 - 17.5 = 3087.5 and 3105 + 17.5 + 70 = 3192.5.
  std::string expected =
      "JOKEN_Z0.PZK  設計条件図[永続状態]\n"
      "46 65\n"
      "Q    0   15 3900 5900 0 3\n"
      "L    0  300 3900  300 0 3\n"
      "K  100  225  150  150    0 3\n"
      "（設計条件図）［永続状態］\n"
      "L 1950 1000 1950 4000 0 2\n"
      "L 1950 2000 3800 2000 0 2\n"
      "L  100  -12  200 5899 1 1\n"
      "L 3000 2000 2975 1950 0 2\n"
      "L 2975 1950 3025 1950 0 2\n"
      "L 3025 1950 3000 2000 0 2\n"
      "L 2925 2010 3075 2010 0 2\n"
      "L 2950 2020 3050 2020 0 2\n"
      "L 2975 2030 3025 2030 0 2\n"
      "K 2062 2982   70   75    0 2\n"
      " pa=  12.500kN/m\\U2 \n"
      "L 2062 3000 2737 3000 0 2\n"
      "L 1987 3000 2025 3000 0 2\n"
      "L 2025 3000 2062 3000 0 2\n"
      "K 2062 3087   70   75    0 2\n"
      " pa=  12.500kN/m\\U2 \n"
      "L 2062 3105 2737 3105 0 2\n"
      "L 1987 3050 2025 3105 0 2\n"
      "L 2025 3105 2062 3105 0 2\n"
      "K 2062 3192   70   75    0 2\n"
      " pa=  20.000kN/m\\U2 \n";
  EXPECT_EQ(vkstest::read_bytes("JOKEN_Z0.PZK"), cp(expected));
}

TEST(Layouts, FramesRegionsAndTextSizes) {
  daskev::set_condition_figure_layout();
  const daskev::FigureLayout& l = daskev::figure_layout;
  EXPECT_EQ(l.fit_width, 2000);
  EXPECT_EQ(l.fit_height, 5200);
  EXPECT_EQ(l.second_target_x, 2800);
  EXPECT_EQ(l.second_target_y, 3100);
  EXPECT_EQ(l.surcharge_scale, 0.005);
  EXPECT_EQ(daskev::figure_frame.y_strip, 300);

  // The pressure figure's region comes from the turned frame: x 100 to
  // 5900 - 2320, y 0 + 600 to 3900 - 400.
  daskev::set_pressure_figure_layout();
  EXPECT_EQ(l.region_x_min, 100);
  EXPECT_EQ(l.region_x_max, 3580);
  EXPECT_EQ(l.region_y_min, 600);
  EXPECT_EQ(l.region_y_max, 3500);
  EXPECT_EQ(l.page_offset_y, 5900);
  EXPECT_EQ(l.text_width, 60);

  // Without a passive part the load figure takes the narrow region.
  daskev::set_load_figure_layout(-10.00005, -10.0);
  EXPECT_EQ(l.region_x_min, 1600);
  daskev::set_load_figure_layout(-12.0, -10.0);
  EXPECT_EQ(l.region_x_min, 100);
  EXPECT_EQ(l.page_angle, 0);

  daskev::set_turned_surcharge_layout();
  EXPECT_EQ(l.centre_x, 2950);
  EXPECT_EQ(l.page_angle, 90);
  EXPECT_EQ(daskev::figure_frame.y_start, 5900);
}

TEST(Scales, ConditionFigureFitWorkedByHand) {
  daskev::set_condition_figure_layout();
  daskev::FigureLayout& l = daskev::figure_layout;
  // Model: distances 0 to 20 m, elevations -15 to +5 m.
  daskev::ModelExtent e;
  e.add(0, 5);
  e.add(20, -15);
  // min(2000 / 20, (5200 - 200) / 20) = min(100, 250) = 100.
  double k = daskev::fit_one_scale(e, l.fit_width, l.fit_height - 200);
  EXPECT_DOUBLE_EQ(k, 100);
  // The extent's centre (10, -5) goes to (2800, 3200); the reference becomes
  // (10 - 850/100, -5 + 100/100) = (1.5, -4), mapped onto the centre (1950, 3100).
  daskev::centre_condition_reference(l, e, k);
  EXPECT_NEAR(l.reference_x, 1.5, 1e-9);
  EXPECT_NEAR(l.reference_y, -4.0, 1e-9);
  daskev::PageInt c = daskev::place_model_point(l, 10, -5);
  EXPECT_EQ(c.x, 2800);
  EXPECT_EQ(c.y, 3200);
  // The wall top (0, +5): x (0 - 1.5)*100 + 1950 = 1800; y (-5 - 4)*100 + 3100 = 2200.
  daskev::PageInt top = daskev::place_model_point(l, 0, 5);
  EXPECT_EQ(top.x, 1800);
  EXPECT_EQ(top.y, 2200);

  // Straight ground: t = 5000 / 20 = 250 page units a metre; the line fills
  // half the region width: 3700 * 0.5 / 250 = 7.4 m.
  EXPECT_NEAR(daskev::straight_ground_line_length(l, e), 7.4, 1e-12);
}

TEST(Scales, PressureDiagramPointWithTwoScales) {
  daskev::FigureLayout l;
  l.scale_x = 200;  // elevation: page units a metre
  l.scale_y = 10;   // pressure: page units a kN/m2
  // Pressure 30 at level -6 about the reference (20, -4) drawn at (1500, 2000):
  // x (30 - 20)*10 + 1500 = 1600; y (6 - 4)*200 + 2000 = 2400.
  daskev::PageInt p = daskev::place_diagram_point(l, 30, -6, 20, -4, 1500, 2000);
  EXPECT_EQ(p.x, 1600);
  EXPECT_EQ(p.y, 2400);
}

TEST(Scales, SurchargeScaleAndLargestSurcharge) {
  EXPECT_DOUBLE_EQ(daskev::surcharge_scale_for(50), 4.0);       // 200 / 50
  EXPECT_DOUBLE_EQ(daskev::surcharge_scale_for(0.0005), 1.0);   // too small to scale by
  EXPECT_DOUBLE_EQ(daskev::surcharge_scale_for(0.0005, 20), 10.0);  // the sea side sets it

  englib::CalInput in;
  in.swdat.ground_shape = 1;
  in.joken.land_surcharge = {10, 25};
  EXPECT_DOUBLE_EQ(daskev::find_max_surcharge(in), 25);
  in.joken.land_surcharge = {-5, -3};
  EXPECT_DOUBLE_EQ(daskev::find_max_surcharge(in), -3);  // no floor with straight ground
  in.swdat.ground_shape = 2;
  in.josai.count = 2;
  in.josai.rows[0].surcharge = {-5, -3};
  in.josai.rows[1].surcharge = {-1, -2};
  EXPECT_DOUBLE_EQ(daskev::find_max_surcharge(in), 0);  // raised to 0
  in.josai.rows[1].surcharge = {12.5, 7};
  EXPECT_DOUBLE_EQ(daskev::find_max_surcharge(in), 12.5);
  EXPECT_DOUBLE_EQ(daskev::max_surcharge, 12.5);
}

TEST(Scales, ZeroOrNonFiniteExtentsEndTheRunWithMessages57And63) {
  vkstest::ScratchDir dir;
  auto x = vkstest::run_capture(kProbe, {"scale57"});
  EXPECT_EQ(x.exit_code, 1);
  EXPECT_EQ(x.err, "error: (ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました.\n");
  auto y = vkstest::run_capture(kProbe, {"scale63"});
  EXPECT_EQ(y.exit_code, 1);
  EXPECT_EQ(y.err, "error: (ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました.\n");
  // A coordinate that is not a number never reaches the file.
  auto nan = vkstest::run_capture(kProbe, {"nan"});
  EXPECT_EQ(nan.exit_code, 1);
  EXPECT_EQ(nan.err, "error: (ERROR)-図(JOKEN_Z0.PZK)の座標値が不正な値になりました.\n");
  EXPECT_FALSE(fs::exists("JOKEN_Z0.PZK"));
}

}  // namespace
