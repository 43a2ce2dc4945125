// The view: fitting to a sketch, zooming to a box, panning, marker ends and
// where the labels go.
#include <gtest/gtest.h>

#include <memory>

#include "schematic/schematic_view.h"

using namespace vorenta;

namespace {

// A sketch spanning elevations +3 to -17 with its farthest land point at x.
std::unique_ptr<SchematicLists> sketch(double max_x) {
  auto l = std::make_unique<SchematicLists>();
  l->add_Mse({0, 3, 0, -17, kWhite, kSolidLine});
  l->add_Mse({0, 3, max_x, 3, kGreen, kSolidLine});
  l->add_Mse({kLeftEdge, 1.5, kRightEdge, 1.5, kCyan, kDottedLine});  // markers never widen the view
  return l;
}

void expect_view(const SchematicView& v, double left, double top, double width, double height) {
  EXPECT_NEAR(v.left, left, 1e-9);
  EXPECT_NEAR(v.top, top, 1e-9);
  EXPECT_NEAR(v.width, width, 1e-9);
  EXPECT_NEAR(v.height, height, 1e-9);
}

}  // namespace

TEST(SchematicView, FitByGroundShape) {
  const struct {
    const char* what;
    Integer shape;
    double max_x;
    double left, top, size;
  } cases[] = {
      // V = 20: a square of 24 with 2 m above the top, the wall in the middle.
      {"straight", 0, 30, -12, 5, 24},
      {"points near the wall", 1, 10, -12, 5, 24},  // 2·10 <= 20
      // 2·12 > 20 and V >= U = 16: the same square, the wall a third from the left.
      {"points, sketch taller than wide", 1, 12, -8, 5, 24},
      // U = 40 > V: a square of 48, top 0.9 × (48 - 17) = 27.9.
      {"points far to the land side", 1, 30, -16, 27.9, 48},
      // An unknown shape is fitted as a straight one.
      {"unknown shape", 5, 30, -12, 5, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expect_view(fit_view(*sketch(c.max_x), c.shape), c.left, c.top, c.size, -c.size);
  }
}

TEST(SchematicView, FitTakesTheHeightOfMarkerLinesButNotTheirEnds) {
  auto l = std::make_unique<SchematicLists>();
  l->add_Mse({kLeftEdge, 2.0, 0, 2.0, kCyan, kDottedLine});
  l->add_Mse({kLeftEdge, -8.0, kRightEdge, -8.0, kRed, kSolidLine});
  // V = 10, maxX 0: 12 × 12, top 3, left -6.
  expect_view(fit_view(*l, 0), -6, 3, 12, -12);
  // A sketch without height still gets a view of 1 × 1 (placed before it
  // was widened: its left edge on the wall).
  auto flat = std::make_unique<SchematicLists>();
  flat->add_Mse({kLeftEdge, 2.0, 0, 2.0, kCyan, kDottedLine});
  expect_view(fit_view(*flat, 0), 0, 2, 1, -1);
}

TEST(SchematicView, ZoomToAPickedBox) {
  const SchematicView v{-12, 5, 24, -24};
  // A box 4 wide and 1.4 high from (-9, 2) to (-5, 0.6): centre (-7, 1.3).
  auto in = zoom_view(v, -9, 2, -5, 0.6, true);
  ASSERT_TRUE(in);
  expect_view(*in, -9, 3.3, 4, -4);
  auto out = zoom_view(v, -9, 2, -5, 0.6, false);
  ASSERT_TRUE(out);
  expect_view(*out, -7 - 72, 1.3 + 72, 144, -144);
  // A box taller than wide: its height decides (6 of 24 → a quarter).
  auto tall = zoom_view(v, 1, -10, 2, -4, true);
  ASSERT_TRUE(tall);
  expect_view(*tall, 1.5 - 3, -7 + 3, 6, -6);
  // Two clicks on one point change nothing; a line-thin box still zooms.
  EXPECT_FALSE(zoom_view(v, 1, 1, 1, 1, true));
  EXPECT_FALSE(zoom_view(v, 1, 1, 1, 1, false));
  auto thin = zoom_view(v, 0, 0.2, 0, 0.4, true);
  ASSERT_TRUE(thin);
  EXPECT_NEAR(thin->width, 0.2, 1e-12);
}

TEST(SchematicView, MarkerEndsOnTheEdgesOfTheView) {
  const SchematicView v{-12, 5, 24, -24};
  EXPECT_EQ(drawn_x(kLeftEdge, v), -12);
  EXPECT_EQ(drawn_x(kRightEdge, v), 12);
  EXPECT_EQ(drawn_x(1500, v), 12);   // any x beyond 999 reaches the edge
  EXPECT_EQ(drawn_x(-1000, v), -12);
  EXPECT_EQ(drawn_x(999, v), 999);
  // Panned right by 2 % of the width: the left edge is at -11.52.
  const SchematicView panned = centred_view(v, 0 + 0.02 * 24, -7);
  expect_view(panned, -11.52, 5, 24, -24);
  EXPECT_NEAR(drawn_x(kLeftEdge, panned), -11.52, 1e-12);
}

TEST(SchematicView, LabelPlacesByKind) {
  const SchematicView v{-12, 5, 24, -24};
  const struct {
    Integer kind;
    double x, y;
  } cases[] = {
      {0, -1.68, 2.0 + 0.72},  // left of the wall, 7 % of the width
      {999, 7.2, 2.72},        // 80 % across
      {-999, -12, 2.72},       // the left edge
      {1, 6, 2.0 + 0.84},      // three quarters across, lines 2.5 % apart
      {2, 6, 2.0 + 0.24},
      {3, 6, 2.0 - 0.36},
      {4, 6, 2.0 - 0.96},
      {5, 6, 2.0 - 1.56},
      {-1, -9.6, 2.84},  // one tenth across
      {-4, -9.6, 2.0 - 0.96},
  };
  for (const auto& c : cases) {
    const auto p = label_place(c.kind, 2.0, v);
    ASSERT_TRUE(p) << c.kind;
    EXPECT_NEAR(p->x, c.x, 1e-9) << c.kind;
    EXPECT_NEAR(p->y, c.y, 1e-9) << c.kind;
  }
  EXPECT_FALSE(label_place(-5, 2.0, v));
  EXPECT_FALSE(label_place(6, 2.0, v));
}

TEST(SchematicView, TextsOfASideShowOnlyWhileThatSideIsInView) {
  const struct {
    const char* what;
    double left;
    bool land_level, land_layer, sea_level, sea_layer;
  } cases[] = {
      {"wall in the middle", -12, true, true, true, true},
      {"zoomed into the land side", 1, true, true, false, false},
      {"wall 20 % from the left edge", -4.8, true, true, true, false},
      {"wall 80 % from the left edge", -19.2, true, false, true, true},
      {"wall beyond the right edge", -24.1, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SchematicView v{c.left, 5, 24, -24};
    EXPECT_EQ(label_place(999, 0, v).has_value(), c.land_level);
    EXPECT_EQ(label_place(1, 0, v).has_value(), c.land_layer);
    EXPECT_EQ(label_place(-999, 0, v).has_value(), c.sea_level);
    EXPECT_EQ(label_place(-1, 0, v).has_value(), c.sea_layer);
    EXPECT_TRUE(label_place(0, 0, v).has_value());  // the wall top, wherever it is
  }
}
