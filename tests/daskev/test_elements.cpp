// Shared figure elements: the label overlap rule, dimension text rows, the
// symbols, soil constants and the angle printing.
#include <gtest/gtest.h>

#include <cmath>

#include "daskev/elements.h"
#include "daskev/layout.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

constexpr double kPi = 3.141592653589793;

std::string text_of(const daskev::ReportFile& f) { return platform::cp932_to_utf8(f.bytes()); }

class Elements : public testing::Test {
 protected:
  void SetUp() override {
    daskev::set_condition_figure_layout();  // upright; th 75, tw 70
    daskev::clear_label_box();
  }
  vkstest::ScratchDir dir_;
  daskev::ReportFile f_ = daskev::open_report_file("E.PZK");
};

TEST_F(Elements, LabelOverlapRule) {
  // n 10 gives a label 10 * 37.5 = 375 wide; a line is 1.5 * 70 = 105 high.
  struct Case {
    const char* what;
    daskev::LabelBox last;
    double x, y;
    bool two_lines;
    double expected_y;
  };
  const Case cases[] = {
      {"first label of a group stays", {}, 500, 800, false, 800},
      {"first label with a corner at x 0 and y <= 0 moves", {}, 0, -10, false, 105},
      {"overlapping label moves to the lower edge", {400, 775, 1000, 895}, 500, 1050, false, 1105},
      {"two-line label moves the same way", {400, 775, 1000, 895}, 700, 1000, true, 1105},
      {"label whose top is just below the box stays", {400, 775, 1000, 895}, 500, 1105.01, false, 1105.01},
      {"label clear to the right stays", {400, 775, 1000, 895}, 776, 1050, false, 1050},
      {"label whose right end reaches the box moves", {400, 775, 1000, 895}, 25, 1050, false, 1105},
      // The test looks upward only: a label above the last one also moves.
      {"label above the last one moves down", {400, 775, 1000, 895}, 500, 600, false, 1105},
  };
  for (const Case& c : cases) {
    daskev::last_label_box = c.last;
    daskev::PointD p = daskev::avoid_label_overlap(c.x, c.y, 10, c.two_lines);
    EXPECT_EQ(p.x, c.x) << c.what;
    EXPECT_DOUBLE_EQ(p.y, c.expected_y) << c.what;
    // The label as placed becomes the last box.
    EXPECT_DOUBLE_EQ(daskev::last_label_box.x_from, c.x) << c.what;
    EXPECT_DOUBLE_EQ(daskev::last_label_box.x_to, c.x + 375) << c.what;
    EXPECT_DOUBLE_EQ(daskev::last_label_box.y_from, c.two_lines ? p.y + 105 : p.y) << c.what;
    EXPECT_DOUBLE_EQ(daskev::last_label_box.y_to, p.y - 105) << c.what;
  }
}

TEST_F(Elements, LabelOnTheLeftSideAndLengthWithoutMarkup) {
  EXPECT_EQ(daskev::label_text_length(" pp=   3.000kN/m\\U2 "), 18);
  EXPECT_EQ(daskev::label_text_length(" 動水圧=   1.000kN/m\\U2 "), 22);  // 動水圧 counts 6
  EXPECT_EQ(daskev::label_text_length(" %+7.3lf "), 9);
  // Side 1, n 4: x 1000 - 112.5 - 150 = 737.5; the underline runs from the
  // far end back to the near end, the leader from 1000 - 37.5 to 887.5 + 37.5.
  daskev::place_value_label(f_, "abcd", "abcd", 1000, 2000, 1000, 2000, 4, 1);
  EXPECT_EQ(text_of(f_),
            "K  737 1982   70   75    0 2\n"
            "abcd\n"
            "L  887 2000  737 2000 0 2\n"
            "L  962 2000  925 2000 0 2\n"
            "L  925 2000  887 2000 0 2\n");
}

TEST_F(Elements, DimensionTextsTakeTheFirstFreeRow) {
  daskev::figure_layout.scale_x = 100;
  daskev::DimensionTextSlots slots;
  // n 6: a text 225 wide, centred on a dimension of 2 m (200 units).
  struct Case {
    double start;
    int row;
    double x, y;
  };
  const Case cases[] = {
      {1000, 1, 987.5, 582.5},  // 600 - 70/4
      {1100, 2, 1087.5, 495},   // row 1 reaches 987 + 225 = 1212 >= 1087.5
      {1150, 3, 1137.5, 407.5},
      {1160, 4, 1147.5, 320},   // all three rows taken
      {3000, 1, 2987.5, 582.5}, // nothing reaches this far
  };
  int index = 0;
  for (const Case& c : cases) {
    daskev::PointD p = daskev::place_dimension_text(index, slots, 6, 2.0, c.start, 600);
    EXPECT_DOUBLE_EQ(p.x, c.x) << index;
    EXPECT_DOUBLE_EQ(p.y, c.y) << index;
    EXPECT_EQ(slots.row[index], c.row) << index;
    EXPECT_EQ(slots.length[index], 6);
    ++index;
  }
}

TEST_F(Elements, GroundHatchStrokes) {
  daskev::draw_ground_hatch(f_, 1000, 2000, 0);
  std::string t = text_of(f_);
  // 9 short strokes and 6 long ones.
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 15);
  // By hand: sin(atan 0.4) = 0.4 / sqrt(1.16) = 0.371391, cos = 0.928477,
  // m = 60 * 0.371391 = 22.2834. Stroke (g 0, k 1) of the long strokes:
  // (1040 - 3.714, 2000 + 9.285) to (1100 - 32.283*0.371391, 2000 + 32.283*0.928477)
  // = (1036.29, 2009.28) to (1088.01, 2029.97).
  EXPECT_EQ(t.substr(0, 26), "L 1000 2000  980 2050 0 2\n");
  EXPECT_NE(t.find("L 1200 2000 1180 2050 0 2\n"), std::string::npos);  // g 2, k 0
  // Stroke (g 0, k 0): (1040, 2000) to (1100 - 8.276, 2000 + 20.690).
  EXPECT_NE(t.find("L 1040 2000 1091 2020 0 2\n"), std::string::npos);
  EXPECT_NE(t.find("L 1036 2009 1088 2029 0 2\n"), std::string::npos);

  // Turned by 0.1 rad about (1000, 2000): the end (-20, +50) of the first
  // stroke goes to (1000 - 20*0.995004 + 50*0.0998334, 2000 + 50*0.995004 + 20*0.0998334)
  // = (985.09, 2051.75).
  daskev::ReportFile g = daskev::open_report_file("G.PZK");
  daskev::draw_ground_hatch(g, 1000, 2000, 0.1);
  EXPECT_EQ(text_of(g).substr(0, 26), "L 1000 2000  985 2051 0 2\n");
  g.close();
}

TEST_F(Elements, SoilConstantsByKindOfSoil) {
  englib::LayerRow clay;
  clay.soil_type = 1;
  clay.wet_unit_weight = 18;
  clay.submerged_unit_weight = 8;
  clay.cohesion_increase = 2.5;
  clay.cohesion = 30;
  // Land side: x 1950 + 2.5 * 75 = 2137.5, anchor y (2000 + 2400) / 2 = 2200;
  // lines at 2200 - 17.5 and 2200 + 87.5.
  daskev::draw_soil_layer_labels(f_, 1, clay, 1950, 2000, 1950, 2400);
  englib::LayerRow sand = clay;
  sand.soil_type = 0;
  sand.friction_angle = 30;
  // Sea side: x 100 + 5 * 75 = 475; one line at 2200 + 35.
  daskev::draw_soil_layer_labels(f_, 2, sand, 120, 2000, 100, 2400);
  englib::LayerRow mixed = sand;
  mixed.soil_type = 2;
  daskev::draw_soil_layer_labels(f_, 2, mixed, 100, 2000, 100, 2400);
  EXPECT_EQ(text_of(f_),
            "K 2137 2182   70   75    0 2\n"
            "γ =  18.000,γ'=   8.000\n"
            "K 2137 2287   70   75    0 2\n"
            "ｃ =   2.500・Ｚ+  30.000\n"
            "K  475 2235   70   75    0 2\n"
            "γ =  18.000,γ'=   8.000,φ =30.0ﾟ\n"
            "K  475 2182   70   75    0 2\n"
            "γ =  18.000,γ'=   8.000,φ =30.0ﾟ\n"
            "K  475 2287   70   75    0 2\n"
            "ｃ =   2.500・Ｚ+  30.000\n");
}

TEST_F(Elements, CollapseAngleMarkerAndLabel) {
  // 60 degrees, 1.5 th = 112.5: the third corner is
  // (1000 + 0.5*112.5, 2000 - 0.866025*112.5) = (1056.25, 1902.57).
  daskev::draw_angle_marker(f_, 1000, 2000, kPi / 3);
  daskev::draw_collapse_angle_label(f_, 1000, 2000, 30 * kPi / 180);
  EXPECT_EQ(text_of(f_),
            "P 1112 2000 1000 2000 1056 1902 1\n"
            "K 1112 2000   70   75    0 2\n"
            "ζ= 30° 0′ 0″\n");
}

TEST(RadiansToDms, SecondsCutAfterATolerance) {
  struct Case {
    double degrees;
    int d, m, s;
  };
  const Case cases[] = {
      {30.0, 30, 0, 0},                          // not 29°59′59″
      {30.0 + 59.9 / 3600, 30, 0, 59},           // the fraction of a second is dropped
      {45.5, 45, 30, 0},
      {33.0 + 41.0 / 60 + 24.0 / 3600, 33, 41, 24},
      {0.0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    daskev::Dms a = daskev::radians_to_dms(c.degrees * kPi / 180);
    EXPECT_EQ(a.degrees, c.d) << c.degrees;
    EXPECT_EQ(a.minutes, c.m) << c.degrees;
    EXPECT_EQ(a.seconds, c.s) << c.degrees;
  }
}

}  // namespace
