// The surcharge figures: the figure of one layer worked out by hand, the
// files of a state, and the choice of an upright or a turned page.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "daskev/surcharge_figure.h"
#include "figure_test_util.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

constexpr double kQuarterPi = 3.141592653589793 / 4;

using daskevtest::water_mark;

// A flat ground at +2.00 with 10 kN/m2 from the wall to 6 m; layer rows at
// +2.00, +0.50 (R.W.L.), -8.00 (DL) and the closing row at -12.00. Every
// wedge face rises at 45 degrees; the faces of the layers meet the ground at
// 1.5, 10 and 14 m.
struct Quay {
  englib::CalInput in;
  std::unique_ptr<grulen::CaseTables> t = std::make_unique<grulen::CaseTables>();
  Quay(double far_x = 20) {
    in.swdat.ground_shape = 2;
    in.swdat.surcharge_method = 2;
    in.tjkn1.superstructure_top = 3.0;
    in.joken.residual_water_level = 0.5;
    in.joken.land_layer_top = 2.0;
    in.joken.design_seabed = {-8.0, -8.0};
    in.josai.count = 1;
    in.josai.rows[0] = {0, 6, {10, 10}};
    in.tikei.count = 2;
    in.tikei.rows[0] = {0, 2};
    in.tikei.rows[1] = {far_x, 2};
    grulen::SurfaceProfile& p = t->surface_profile;
    p.count = 4;
    p.points[0] = {0, 2, {10, 10}};
    p.points[1] = {6, 2, {0, 0}};
    p.points[2] = {far_x, 2, {0, 0}};
    p.points[3] = {far_x + 10, 2, {0, 0}};
    auto& rows = t->active_layer_rows;
    rows.count = 4;
    const double levels[] = {2.0, 0.5, -8.0, -12.0};
    const double hits[] = {1.5, 10, 14, 0};
    for (int i = 0; i < 4; ++i) {
      rows.rows[i].level = levels[i];
      rows.rows[i].thickness = i < 3 ? levels[i] - levels[i + 1] : 0;
      for (int r = 0; r < 3; ++r) rows.rows[i].wedge_angle[r] = kQuarterPi;
      rows.rows[i].surface_hit_x[1] = hits[i];
      rows.rows[i].surface_hit_level[1] = 2.0;
    }
    rows.rows[1].wedge_width[1] = 10;
    t->rows.ground_top_row = 0;
    t->rows.active_dl_row = 2;
    daskev::find_max_surcharge(in);  // 10
  }
  daskev::SurchargeFigureInput data() const { return {in, *t}; }
};

TEST(SurchargeFigure, FigureOfOneLayerWorkedOutByHand) {
  vkstest::ScratchDir dir;
  Quay q;
  daskev::write_surcharge_figures(0, q.data());
  // One figure per layer row from the ground top to the last but one.
  EXPECT_TRUE(std::filesystem::exists("JKJUZ000.PZK"));
  EXPECT_TRUE(std::filesystem::exists("JKJUZ002.PZK"));
  EXPECT_FALSE(std::filesystem::exists("JKJUZ003.PZK"));

  // By hand. Ground points 0, 1.5 (face of row 0, surcharge of the point
  // before it), 6, 10, 14 (faces of rows 1 and 2), 20. Extent x 0 to 20,
  // elevations -12 to +3 (15 m). Upright: min(3700 / 20, 4600 / 15) = 185;
  // turned: min(5700 / 20, 2700 / 15) = 180: upright, scale 185. Reference
  // (10, -4.5) on (1950, 3300): page x = 185 x + 100, page y = 2467.5 - 185 level.
  // Levels: 3 -> 1912, 2 -> 2097, 0.5 -> 2375, -8 -> 3947, -12 -> 4687.
  // Distances: 1.5 -> 377, 6 -> 1210, 10 -> 1950, 14 -> 2690, 20 -> 3800.
  std::string expected =
      "JKJUZ001.PZK  上載荷重図[永続状態]\n"
      "46 65\n"
      "Q    0   15 3900 5900 0 3\n"
      "L    0  300 3900  300 0 3\n"
      "K  100  225  150  150    0 3\n"
      "（上載荷重図）［永続状態］\n"
      "L  100 1912  100 4687 0 2\n"
      "L  100 2097  377 2097 0 2\n"
      "L  377 2097 1210 2097 0 2\n"
      "L 1210 2097 1950 2097 0 2\n"
      "L 1950 2097 2690 2097 0 2\n"
      "L 2690 2097 3800 2097 0 2\n"
      // layer levels but R.W.L., texts ending at 3800 - 150 - n*75/2
      "L  100 2097 3800 2097 0 2\nK 3463 2097   70   75    0 2\n+2.00\n"
      "L  100 3947 3800 3947 0 2\nK 3463 3947   70   75    0 2\n-8.00\n"
      "L  100 4687 3800 4687 0 2\nK 3425 4687   70   75    0 2\n-12.00\n"
      "L  100 2375 3800 2375 0 2\nK 3200 2375   70   75    0 2\nR.W.L. +0.50\n" +
      water_mark(3087, 2375) +
      // 10 kN/m2 at 200 / 10 = 20 units each: outline 200 above the ground.
      // Segment 0-1.5 (277): arrows at 200, 300, 77 carried; segment 1.5-6
      // (833): arrows from 377 - 77 + 100 = 400 to 1200, nine of them.
      "L  100 2097  100 1897 0 1\n"
      "L  100 1897  377 1897 0 1\n"
      "Y  200 1897  200 2097 30 20 1\n"
      "Y  300 1897  300 2097 30 20 1\n"
      "L  377 1897 1210 1897 0 1\n"
      "L 1210 1897 1210 2097 0 1\n";
  for (int x = 400; x <= 1200; x += 100) expected += daskev::report_format("Y %4d 1897 %4d 2097 30 20 1\n", x, x);
  expected +=
      // text of 21 bytes, n 19, centred on 3 m (655): 655 - 19*75/4, 1897 - 17.5
      "K  298 1879   70   75    0 2\nｗ\\D1 = 10.00 kN/m\\U2\n"
      // collapse plane of layer 1 from (100, 3947): 8.5 m at 45 degrees is
      // 1572.5 up and across, then 1.5 m (277.5); markers 112.5 long, their
      // third corner 79.55 across and up; the face ends at (10, 2).
      "L  100 3947 1672 2374 0 1\n"
      "P  212 3947  100 3947  179 3867 1\n"
      "K  212 3947   70   75    0 2\nζ= 45° 0′ 0″\n"
      "L 1672 2374 1950 2097 0 1\n"
      "P 1785 2374 1672 2374 1752 2294 1\n"
      "K 1785 2374   70   75    0 2\nζ= 45° 0′ 0″\n"
      "L 1950 2097 1950 2097 0 1\n"
      // load width: 0 to min(6, 10) m at y 600; text n 7 centred:
      // 100 + 555 - 131.25, 600 - 17.5
      "Y  100  600 1210  600 30 20 2\n"
      "L  100  580  100  620 0 1\n"
      "L 1210  580 1210  620 0 1\n"
      "K  523  582   70   75    0 2\n6.0000m\n"
      // wedge width 10 m from the first ground point, 35 above it; text n 8
      // at 100 + 925 - 150, 2062 + 105
      "Y  100 2062 1950 2062 30 20 2\n"
      "L  100 2042  100 2082 0 1\n"
      "L 1950 2042 1950 2082 0 1\n"
      "K  875 2167   70   75    0 2\n10.0000m\n";
  EXPECT_EQ(platform::cp932_to_utf8(vkstest::read_bytes("JKJUZ001.PZK")), expected);
}

TEST(SurchargeFigure, PageTurnedOnlyForALargerScale) {
  // Extent x 0 to 60: upright min(3700 / 60, 4600 / 15) = 61.7, turned
  // min(5700 / 60, 2700 / 15) = 95: the turned page gives the larger scale.
  Quay q(60);
  daskev::collect_surcharge_ground_points(2, q.data());
  EXPECT_TRUE(daskev::choose_surcharge_orientation(q.data()));
  EXPECT_DOUBLE_EQ(daskev::figure_layout.scale_x, 95);
  EXPECT_EQ(daskev::figure_layout.page_angle, 90);
  // The 20 m ground stays upright (185 against 180).
  Quay narrow;
  daskev::collect_surcharge_ground_points(2, narrow.data());
  EXPECT_FALSE(daskev::choose_surcharge_orientation(narrow.data()));
  EXPECT_DOUBLE_EQ(daskev::figure_layout.scale_x, 185);
  // Ground to 37 m and elevations +15 to -12 (27 m): upright min(3700 / 37,
  // 4600 / 27) = 100, turned min(5700 / 37, 2700 / 27) = 100: equal, upright.
  Quay equal(37);
  equal.in.tjkn1.superstructure_top = 15.0;
  daskev::collect_surcharge_ground_points(2, equal.data());
  EXPECT_FALSE(daskev::choose_surcharge_orientation(equal.data()));
  EXPECT_DOUBLE_EQ(daskev::figure_layout.scale_x, 100);
  EXPECT_EQ(daskev::figure_layout.page_angle, 0);
}

TEST(SurchargeFigure, StraightGroundWritesNoFigureAndOneLayerModeOne) {
  vkstest::ScratchDir dir;
  Quay q;
  q.in.swdat.ground_shape = 1;
  daskev::write_surcharge_figures(1, q.data());
  EXPECT_FALSE(std::filesystem::exists("JKJUZ100.PZK"));
  // Surcharge taken at the seabed: one figure, for the layer above DL.
  Quay one;
  one.in.swdat.surcharge_method = 1;
  daskev::write_surcharge_figures(1, one.data());
  EXPECT_TRUE(std::filesystem::exists("JKJUZ100.PZK"));
  EXPECT_FALSE(std::filesystem::exists("JKJUZ101.PZK"));
  std::string head = platform::cp932_to_utf8(vkstest::read_bytes("JKJUZ100.PZK"));
  EXPECT_EQ(head.substr(0, head.find('\n')), "JKJUZ100.PZK  上載荷重図[変動状態]");
}

// Load ranges 0-4 m, 4-8 m and 12-16 m, given from the wall outward and from
// the far end inward. The face of layer 1 meets the ground at 10 m: the two
// near ranges get their dimensions of 4 m, the far one, beyond the face,
// none; the face of layer 2 at 14 m takes the far range's first 2 m as
// well. Page x = 185 x + 100: 0 -> 100, 4 -> 840, 8 -> 1580, 12 -> 2320,
// 14 -> 2690. The texts (n 7, 262.5 wide) centred on their dimensions at
// 338, 1078 and 2373 do not reach each other: all stand in row 1, 600 - 17.5.
TEST(SurchargeFigure, EveryRangeWithinTheWedgeHasItsDimensionWhateverTheOrder) {
  const englib::JosaiRecord ranges[3] = {{0, 4, {10, 10}}, {4, 8, {5, 5}}, {12, 16, {8, 8}}};
  struct Dimension {
    int x1, x2;
    std::string text;
    bool operator==(const Dimension&) const = default;
  };
  const std::vector<Dimension> layer1 = {{100, 840, "K  338  582   70   75    0 2\n4.0000m"},
                                         {840, 1580, "K 1078  582   70   75    0 2\n4.0000m"}};
  std::vector<Dimension> layer2 = layer1;
  layer2.push_back({2320, 2690, "K 2373  582   70   75    0 2\n2.0000m"});
  for (bool outward : {true, false}) {
    SCOPED_TRACE(outward ? "given from the wall outward" : "given from the far end inward");
    vkstest::ScratchDir dir;
    Quay q;
    q.in.josai.count = 3;
    for (int j = 0; j < 3; ++j) q.in.josai.rows[j] = ranges[outward ? j : 2 - j];
    daskev::find_max_surcharge(q.in);
    daskev::write_surcharge_figures(0, q.data());
    for (const auto& [name, expected] : {std::pair{"JKJUZ001.PZK", layer1}, std::pair{"JKJUZ002.PZK", layer2}}) {
      SCOPED_TRACE(name);
      const std::string figure = platform::cp932_to_utf8(vkstest::read_bytes(name));
      // A dimension: its arrow at y 600, its two ticks, its text.
      std::vector<Dimension> found;
      std::istringstream lines(figure);
      for (std::string line; std::getline(lines, line);) {
        int x1, y1, x2, y2;
        if (std::sscanf(line.c_str(), "Y %d %d %d %d 30 20 2", &x1, &y1, &x2, &y2) != 4 || y1 != 600) continue;
        std::string tick1, tick2, command, text;
        std::getline(lines, tick1);
        std::getline(lines, tick2);
        std::getline(lines, command);
        std::getline(lines, text);
        EXPECT_EQ(tick1, daskev::report_format("L %4d  580 %4d  620 0 1", x1, x1));
        EXPECT_EQ(tick2, daskev::report_format("L %4d  580 %4d  620 0 1", x2, x2));
        found.push_back({x1, x2, command + "\n" + text});
      }
      EXPECT_EQ(found, expected);
    }
  }
}

}  // namespace
