// Limits of the figure tables: the largest ground profile the calculator
// keeps, with a collapse-plane point of every layer between its points,
// fits the ground-point list of the surcharge figures.
#include <gtest/gtest.h>

#include <memory>

#include "daskev/surcharge_figure.h"

namespace {

TEST(FigureLimits, LargestProfileWithEveryCollapsePlanePoint) {
  englib::CalInput in;
  in.swdat.ground_shape = 2;
  auto t = std::make_unique<grulen::CaseTables>();
  auto& profile = t->surface_profile;
  profile.count = grulen::kMaxProfilePoints;
  for (int i = 0; i < profile.count; ++i) {
    profile.points[static_cast<std::size_t>(i)].x = i;
    profile.points[static_cast<std::size_t>(i)].level = 3.0;
  }
  // The face of row i meets the ground half way from point i to point i + 1.
  t->rows.ground_top_row = 0;
  t->active_layer_rows.count = grulen::kMaxRows;
  for (int i = 0; i < grulen::kMaxRows; ++i) {
    auto& row = t->active_layer_rows.rows[static_cast<std::size_t>(i)];
    row.level = 3.0 - i;
    row.surface_hit_x = {0, i + 0.5};
    row.surface_hit_level = {0, 3.0};
  }
  daskev::collect_surcharge_ground_points(2, {in, *t});
  // Every point but the last, and the 25 face points among them.
  const auto& g = daskev::figure_ground_points;
  ASSERT_EQ(g.count, grulen::kMaxProfilePoints - 1 + grulen::kMaxRows);
  EXPECT_EQ(g.points[1].x, 0.5);
  EXPECT_EQ(g.points[2].x, 1.0);
  EXPECT_EQ(g.points[2 * grulen::kMaxRows - 1].x, grulen::kMaxRows - 0.5);
  EXPECT_EQ(g.points[static_cast<std::size_t>(g.count - 1)].x, grulen::kMaxProfilePoints - 2);
}

}  // namespace
