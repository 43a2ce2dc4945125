// The design-condition figure: a whole figure of a simple quay worked out by
// hand from the layout, fit and element rules, and the surcharge arrows of
// an arbitrary ground surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <vector>

#include "daskev/condition_figure.h"
#include "daskev/elements.h"
#include "figure_test_util.h"
#include "grulen/layers.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

std::string cp(const std::string& utf8) { return platform::utf8_to_cp932(utf8); }

englib::LayerRow layer(double top, int kind, double wet, double submerged, double phi, double c0) {
  englib::LayerRow r;
  r.top_level = top;
  r.soil_type = kind;
  r.wet_unit_weight = wet;
  r.submerged_unit_weight = submerged;
  r.friction_angle = phi;
  r.cohesion = c0;
  return r;
}

using daskevtest::water_mark;

// The design-condition figure of state s over a flat ground at +2.00 from
// the wall to 16 m (20 m with the dummy ground) with the given surcharge
// ranges; the wall top at +3.00, DL -8.00. Written and read back as UTF-8.
std::string ranges_figure(int s, const std::vector<englib::JosaiRecord>& ranges) {
  englib::CalInput in;
  in.swdat.ground_shape = 2;
  in.tjkn1.superstructure_top = 3.0;
  in.joken.hwl = 1.5;
  in.joken.residual_water_level = 0.5;
  in.joken.land_layer_top = 2.0;
  in.joken.design_seabed = {-8.0, -8.0};
  in.joken.calculation_lower_limit = -17.0;
  in.tikei.count = 2;
  in.tikei.rows[0] = {0, 2};
  in.tikei.rows[1] = {16, 2};
  in.josai.count = static_cast<int>(ranges.size());
  for (std::size_t j = 0; j < ranges.size(); ++j) in.josai.rows[j] = ranges[j];
  englib::LayerTable land, sea;
  land.count = 1;
  land.rows[0] = layer(2.0, 0, 18, 10, 30, 0);
  sea.count = 1;
  sea.rows[0] = layer(-8.0, 0, 19, 10, 35, 0);
  grulen::SurfaceProfile profile;
  in.cstm1.dummy_ground_length = 4;
  grulen::build_surface_profile(in, profile);
  grulen::extend_surface_profile(in, profile);
  daskev::find_max_surcharge(in);
  daskev::write_condition_figure(s, {in, land, sea, profile});
  return platform::cp932_to_utf8(vkstest::read_bytes(s == 0 ? "JOKEN_Z0.PZK" : "JOKEN_Z1.PZK"));
}

TEST(ConditionFigure, StraightGroundQuayWorkedOutByHand) {
  vkstest::ScratchDir dir;
  englib::CalInput in;
  in.swdat.ground_shape = 1;
  in.tjkn1.superstructure_top = 3.0;
  in.joken.hwl = 1.5;
  in.joken.lwl = 0.0;
  in.joken.residual_water_level = 0.5;
  in.joken.land_layer_top = 2.0;
  in.joken.design_seabed = {-8.0, -8.0};
  in.joken.calculation_lower_limit = -17.0;
  in.joken.land_surcharge = {10, 5};
  englib::LayerTable land, sea;
  land.count = 2;
  land.rows[0] = layer(2.0, 0, 18, 10, 30, 0);
  land.rows[1] = layer(-5.0, 1, 17, 7, 0, 50);
  sea.count = 1;
  sea.rows[0] = layer(-8.0, 0, 19, 10, 35, 0);
  grulen::SurfaceProfile profile;
  daskev::find_max_surcharge(in);  // 10
  daskev::write_condition_figure(0, {in, land, sea, profile});

  // By hand. Elevations 3 to -17 (20 m); straight ground: t = 5000 / 20 = 250,
  // line length 3700 * 0.5 / 250 = 7.4 m; x 0 to 7.4. Scale min(2000 / 7.4,
  // 5000 / 20) = 250. Extent centre (3.7, -7) to (2800, 3200): reference
  // (3.7 - 850/250, -7 + 100/250) = (0.3, -6.6) on (1950, 3100), so
  // page x = 250 x + 1875 and page y = 1450 - 250 level.
  // Levels: 3 -> 700, 2 -> 950, 1.5 -> 1075, 0.5 -> 1325, 0 -> 1450,
  // -5 -> 2700, -8 -> 3450, -17 -> 5700; the ground line ends at x 3725.
  // th 75, tw 70. Land level texts end at 3800 - 150 - n*75/2 (integer).
  std::string expected =
      "JOKEN_Z0.PZK  設計条件図[永続状態]\n"
      "46 65\n"
      "Q    0   15 3900 5900 0 3\n"
      "L    0  300 3900  300 0 3\n"
      "K  100  225  150  150    0 3\n"
      "（設計条件図）［永続状態］\n"
      // wall, ground
      "L 1875  700 1875 5700 0 2\n"
      "L 1875  950 3725  950 0 2\n"
      // land layers: boundary at -5, "-5.00" at 3800 - 150 - 187; bottom,
      // "-17.00" at 3800 - 150 - 225
      "L 1875 2700 3800 2700 0 2\n"
      "K 3463 2700   70   75    0 2\n-5.00\n"
      "L 1875 5700 3800 5700 0 2\n"
      "K 3425 5700   70   75    0 2\n-17.00\n"
      // soil constants at x 1875 + 2.5*75; sand: (950 + 2700)/2 + 35;
      // clay: (2700 + 5700)/2 - 17.5 and + 87.5
      "K 2062 1860   70   75    0 2\nγ =  18.000,γ'=  10.000,φ =30.0ﾟ\n"
      "K 2062 4182   70   75    0 2\nγ =  17.000,γ'=   7.000\n"
      "K 2062 4287   70   75    0 2\nｃ =   0.000・Ｚ+  50.000\n"
      // sea side: only the bottom line (the first line lies on DL), its
      // text at 100 + 150; constants at 100 + 5*75, (3450 + 5700)/2 + 35
      "L 1875 5700  100 5700 0 2\n"
      "K  250 5700   70   75    0 2\n-17.00\n"
      "K  475 4610   70   75    0 2\nγ =  19.000,γ'=  10.000,φ =35.0ﾟ\n"
      // R.W.L.: text of 12 bytes at 3800 - 150 - 450 = 3200, mark at 3087
      "L 1875 1325 3800 1325 0 2\n"
      "K 3200 1325   70   75    0 2\nR.W.L. +0.50\n" +
      water_mark(3087, 1325) +
      // D.L.: flat seabed, hatch at (100 + 150, 3450), text at 100 + 37.5
      "L 1875 3450  100 3450 0 2\n"
      "L  250 3450  230 3500 0 2\nL  270 3450  250 3500 0 2\nL  290 3450  270 3500 0 2\n"
      "L  350 3450  330 3500 0 2\nL  370 3450  350 3500 0 2\nL  390 3450  370 3500 0 2\n"
      "L  450 3450  430 3500 0 2\nL  470 3450  450 3500 0 2\nL  490 3450  470 3500 0 2\n"
      // long strokes: sin a 0.371391, cos a 0.928477, m 22.2834:
      // k 0 (290, 3450)-(341.72, 3470.69); k 1 (286.29, 3459.28)-(338.01, 3479.97);
      // k 2 (282.57, 3468.57)-(334.30, 3489.26); then 100 further right
      "L  290 3450  341 3470 0 2\nL  286 3459  338 3479 0 2\nL  282 3468  334 3489 0 2\n"
      "L  390 3450  441 3470 0 2\nL  386 3459  438 3479 0 2\nL  382 3468  434 3489 0 2\n"
      "K  137 3450   70   75    0 2\nD.L. -8.00\n"
      // H.W.L. and L.W.L.: mark at 100 + 150, text at 100 + 262.5
      "L 1875 1075  100 1075 0 2\n" +
      water_mark(250, 1075) + "K  362 1075   70   75    0 2\nH.W.L. +1.50\n" +
      "L 1875 1450  100 1450 0 2\n" + water_mark(250, 1450) +
      "K  362 1450   70   75    0 2\nL.W.L. +0.00\n"
      // surcharge 10 kN/m2 drawn 200 high (scale 200 / 10 = 20)
      "L 1875  950 1875  750 0 1\n"
      "L 1875  750 3725  750 0 1\n";
  // 1850 page units of ground: 18 arrows, from 1975 every 100.
  for (int x = 1975; x <= 3675; x += 100) expected += daskev::report_format("Y %4d  750 %4d  950 30 20 1\n", x, x);
  expected +=
      // text of n 18 centred on (2800, 750): 2800 - 18*75/4, 750 - 70/4
      "K 2462  732   70   75    0 2\nｗ =   10.00 kN/m\\U2\n"
      // level labels: lines (5 + 2) * 37.5 = 262.5 long, texts at 1612 + 37.5
      "L 1875  700 1612  700 0 2\n"
      "K 1649  700   70   75    0 2\n+3.00\n"
      "L 1875  950 1612  950 0 2\n"
      "K 1649  950   70   75    0 2\n+2.00\n";
  EXPECT_EQ(platform::cp932_to_utf8(vkstest::read_bytes("JOKEN_Z0.PZK")), expected);
  EXPECT_EQ(vkstest::read_bytes("JOKEN_Z0.PZK"), cp(expected));
}

TEST(ConditionFigure, GroundSurchargeArrowsCarryOverAndSkipSegmentEnds) {
  vkstest::ScratchDir dir;
  daskev::set_condition_figure_layout();
  daskev::FigureLayout& l = daskev::figure_layout;
  l.surcharge_scale = 1;  // 10 kN/m2 drawn 10 high
  l.scale_x = 100;
  l.reference_x = 0;
  l.centre_x = 1000;
  englib::CalInput in;
  in.tikei.count = 1;
  in.tikei.rows[0].x = 6;
  in.josai.count = 1;
  in.josai.rows[0] = {0, 3, {10, 10}};
  // Ground points at 0, 3, 4.5 and 6 m (page x 1000, 1300, 1450, 1600), all at
  // page y 1000; surcharge 10 on the first two segments.
  daskev::figure_ground_points.count = 4;
  const double xs[] = {0, 3, 4.5, 6};
  const double qs[] = {10, 10, 0, 0};
  daskev::ConditionFigureArea area;
  area.surcharge_ground_count = 4;
  for (int i = 0; i < 4; ++i) {
    daskev::figure_ground_points.points[i] = {xs[i], 0, {qs[i], qs[i]}};
    area.surcharge_ground[i] = {static_cast<int>(1000 + 100 * xs[i]), 1000};
  }
  daskev::ReportFile f = daskev::open_report_file("S.PZK");
  daskev::draw_ground_surcharges(f, area.surcharge_ground.data(), 4, 0, in, 8);
  // Segment 1 is 300 long with nothing carried: arrows at 1100 and 1200, none
  // on its end; 100 is carried. Segment 2 (150) starts its arrows at
  // 1300 - 100 + 100 = 1300: 1300 and 1400. The run ends at the change of
  // surcharge: the text "ｗ\D1 =   10.00 kN/m\U2" (23 bytes, n 21) centred on
  // the range's middle 1.5 m (1150) would start at 1150 - 21*75/4 = 756.25,
  // left of the wall (0 m, 1000): it starts at the wall; 990 - 17.5.
  EXPECT_EQ(platform::cp932_to_utf8(f.bytes()),
            "L 1000 1000 1000  990 0 1\n"
            "L 1000  990 1300  990 0 1\n"
            "Y 1100  990 1100 1000 30 20 1\n"
            "Y 1200  990 1200 1000 30 20 1\n"
            "L 1300  990 1450  990 0 1\n"
            "L 1450  990 1450 1000 0 1\n"
            "Y 1300  990 1300 1000 30 20 1\n"
            "Y 1400  990 1400 1000 30 20 1\n"
            "K 1000  972   70   75    0 2\n"
            "ｗ\\D1 =   10.00 kN/m\\U2\n");
  f.close();
}

// Two surcharge ranges side by side, each wider on the page than its text,
// given near the wall first and far from it first: each range's text names
// the range as it was given (ｗ1 the first row, as the condition list counts
// them) and stands within that range's own outline, whatever the order.
TEST(ConditionFigure, EachSurchargeTextSitsOnItsOwnRangeWhateverTheOrder) {
  const englib::JosaiRecord near_range{0, 8, {10, 10}};
  const englib::JosaiRecord far_range{8, 16, {20, 20}};
  for (bool near_first : {true, false}) {
    SCOPED_TRACE(near_first ? "near range first" : "far range first");
    vkstest::ScratchDir dir;
    const std::string figure = ranges_figure(0, {near_first ? near_range : far_range, near_first ? far_range : near_range});

    // The outline's upright strokes (the thin lines) mark the ends of the
    // ranges on the page: the wall, the common end, the far end.
    std::istringstream lines(figure);
    std::string line;
    std::set<int> ends;
    struct Text {
      double left, right;
      std::string text;
    };
    std::vector<Text> texts;
    while (std::getline(lines, line)) {
      std::istringstream w(line);
      std::string kind;
      w >> kind;
      if (kind == "L") {
        int x1, y1, x2, y2, style, pen;
        w >> x1 >> y1 >> x2 >> y2 >> style >> pen;
        if (x1 == x2 && pen == 1) ends.insert(x1);
      } else if (kind == "K") {
        int x, y, width, height;
        w >> x >> y >> width >> height;
        std::string text;
        std::getline(lines, text);
        if (text.rfind("ｗ\\D", 0) == 0)
          texts.push_back({double(x), x + daskev::label_text_length(platform::utf8_to_cp932(text)) * height / 2.0, text});
      }
    }
    ASSERT_EQ(ends.size(), 3u) << figure;
    const std::vector<int> x(ends.begin(), ends.end());
    ASSERT_EQ(texts.size(), 2u) << figure;
    const std::string near_text = near_first ? "ｗ\\D1 =   10.00 kN/m\\U2" : "ｗ\\D2 =   10.00 kN/m\\U2";
    const std::string far_text = near_first ? "ｗ\\D2 =   20.00 kN/m\\U2" : "ｗ\\D1 =   20.00 kN/m\\U2";
    for (const auto& [left, right, text] : texts) {
      ASSERT_TRUE(text == near_text || text == far_text) << text;
      const bool near = text == near_text;
      EXPECT_GE(left, near ? x[0] : x[1]) << text;
      EXPECT_LE(right, near ? x[1] : x[2]) << text;
    }
  }
}

// Surcharge ranges narrower on the page than their texts (0-3 m and 3-6 m
// at 100 page units a metre, a text 787.5 wide) and ranges wider than them
// (0-8 m and 8-16 m, given near the wall first and far first), the variable
// loads half the persistent ones (10/5 and 20/10 kN/m2; 20 is drawn 200
// high, so the variable outlines stand 50 and 100 above the ground). In both
// situations each surcharge text meets no other text of the figure (the
// level texts beside the wall among them), is crossed by no line of the
// wall, stands above every outline it spans and, where its range is wide
// enough, wholly within its own range's ends.
TEST(ConditionFigure, EachSurchargeTextStandsClearInBothSituations) {
  struct Case {
    const char* what;
    std::vector<englib::JosaiRecord> ranges;
    bool within_own_range;
  };
  const std::vector<Case> cases = {
      {"narrow ranges beside the wall", {{0, 3, {10, 5}}, {3, 6, {20, 10}}}, false},
      {"wide ranges near first", {{0, 8, {10, 5}}, {8, 16, {20, 10}}}, true},
      {"wide ranges far first", {{8, 16, {20, 10}}, {0, 8, {10, 5}}}, true},
  };
  for (const Case& c : cases) {
    for (int s : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + (s == 0 ? ", persistent" : ", variable"));
      vkstest::ScratchDir dir;
      const std::string figure = ranges_figure(s, c.ranges);
      struct Line {
        int x1, y1, x2, y2, pen;
      };
      struct Text {
        double left, right, top, base;
        std::string text;
      };
      std::vector<Line> lines;
      std::vector<Text> texts;
      std::istringstream in(figure);
      for (std::string line; std::getline(in, line);) {
        std::istringstream w(line);
        std::string kind;
        w >> kind;
        if (kind == "L") {
          int x1, y1, x2, y2, style, pen;
          w >> x1 >> y1 >> x2 >> y2 >> style >> pen;
          lines.push_back({x1, y1, x2, y2, pen});
        } else if (kind == "K") {
          int x, y, width, height;
          w >> x >> y >> width >> height;
          std::string text;
          std::getline(in, text);
          const double length = daskev::label_text_length(platform::utf8_to_cp932(text)) * height / 2.0;
          if (height < 100) texts.push_back({double(x), x + length, double(y - height), double(y), text});
        }
      }
      // The wall is the first line after the frame; the outlines are the
      // thin level lines; the ends of the ranges their thin upright strokes.
      ASSERT_GE(lines.size(), 2u);
      const Line wall = lines[1];
      ASSERT_EQ(wall.x1, wall.x2);
      std::vector<Line> outlines;
      std::set<int> ends;
      for (const Line& l : lines) {
        if (l.pen != 1) continue;
        if (l.y1 == l.y2) outlines.push_back(l);
        if (l.x1 == l.x2) ends.insert(l.x1);
      }
      ASSERT_EQ(outlines.size(), 2u) << figure;
      int surcharge_texts = 0;
      for (const Text& t : texts) {
        if (t.text.rfind("ｗ\\D", 0) != 0) continue;
        ++surcharge_texts;
        SCOPED_TRACE(t.text);
        for (const Text& other : texts) {
          if (&other == &t) continue;
          const bool meet = t.left < other.right && other.left < t.right && t.top < other.base && other.top < t.base;
          EXPECT_FALSE(meet) << other.text;
        }
        const bool wall_between = t.left < wall.x1 && wall.x1 < t.right;
        EXPECT_FALSE(wall_between && t.base > std::min(wall.y1, wall.y2));
        for (const Line& o : outlines) {
          const bool spanned = std::min(o.x1, o.x2) < t.right && t.left < std::max(o.x1, o.x2);
          EXPECT_TRUE(!spanned || t.base <= o.y1) << "outline at " << o.y1;
        }
        if (c.within_own_range) {
          // ｗ1 belongs to the first range given.
          const englib::JosaiRecord& own = c.ranges[t.text.rfind("ｗ\\D1", 0) == 0 ? 0 : 1];
          const std::vector<int> x(ends.begin(), ends.end());
          ASSERT_EQ(x.size(), 3u);
          EXPECT_GE(t.left, own.start_x == 0 ? x[0] : x[1]);
          EXPECT_LE(t.right, own.start_x == 0 ? x[1] : x[2]);
        }
      }
      EXPECT_EQ(surcharge_texts, 2);
    }
  }
}

}  // namespace
