// The moment-depth lists: no key test and no packing, every row up to the
// last one holding data is a depth.
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <cstdio>

#include "grids/moment_depth_grid.h"

namespace {

using namespace vorenta;
using vorenta::grids::Grid;

struct DepthGrid {
  QWidget parent;
  Grid grid{&parent};
  Integer count = 0;
  std::array<double, 101> depths{};

  void Load(const std::vector<double>& list, Integer stored_count) {
    count = stored_count;
    for (std::size_t i = 0; i < list.size(); ++i) depths[i] = list[i];
    Form1::SetupOptPosMGrid(grid, count, depths);
  }
  void Store() { Form1::ReadOptPosMGrid(grid, count, depths); }
};

TEST(MomentDepthGrid, Layout) {
  DepthGrid g;
  g.Load({1.5}, 1);
  EXPECT_EQ(g.grid.Rows(), 50);
  EXPECT_EQ(g.grid.Cols(), 2);
  EXPECT_EQ(g.grid.RowHeight(0), 250);
  EXPECT_EQ(g.grid.ColWidth(0), 500);
  EXPECT_EQ(g.grid.ColWidth(1), 1100);
  EXPECT_EQ(g.grid.RowText(0), "No\t深度 (m)");
  EXPECT_EQ(g.grid.ColFormat(1), "#0.000");
  EXPECT_EQ(g.grid.ColAlign(0), 4);
  EXPECT_TRUE(g.grid.ColFlag(0));
  EXPECT_EQ(g.grid.ColEditKind(1), 0);
  EXPECT_EQ(g.grid.GridKey(), "OptPosM");
  EXPECT_EQ(g.grid.RowText(1), "1\t1.500");
}

struct DepthCase {
  const char* what;
  std::vector<double> loaded;                    // the list filled in first
  Integer loaded_count;
  std::vector<std::pair<int, std::string>> typed;  // (data row from 1, cell text)
  Integer count;                                 // count after the read
  std::vector<double> depths;                    // depths 0 .. count-1 after the read
  std::vector<std::string> shown;                // column 1 after the next load, row 1 on
  int grid_rows;                                 // data rows of the grid at the next load
};

std::vector<double> Sequence(int n, double first, double step) {
  std::vector<double> v;
  // Depths of three decimals, as a file holds them.
  for (int i = 0; i < n; ++i) v.push_back(std::round((first + step * i) * 1000) / 1000);
  return v;
}

std::vector<std::string> Shown(const std::vector<double>& v) {
  std::vector<std::string> s;
  char buf[32];
  for (double d : v) {
    std::snprintf(buf, sizeof buf, "%.3f", d);
    s.emplace_back(buf);
  }
  return s;
}

TEST(MomentDepthGrid, ReadAndReload) {
  const auto forty_nine = Sequence(49, 0.5, 0.5);
  const auto sixty = Sequence(60, 1.0, 0.25);
  const auto full = Sequence(101, 0.1, 0.1);
  const DepthCase cases[] = {
      {"an empty grid reads count 0", {}, 0, {}, 0, {}, {}, 49},
      {"rows 1, 2 and 5 typed: the rows left empty are no depths", {}, 0, {{1, "2.5"}, {2, "4"}, {5, "7.25"}}, 3,
       {2.5, 4, 7.25}, {"2.500", "4.000", "7.250"}, 49},
      {"a depth of 0 alone", {}, 0, {{1, "0"}}, 1, {0}, {"0.000"}, 49},
      {"decreasing depths keep their order", {}, 0, {{1, "9"}, {2, "3"}, {3, "3"}, {4, "1"}}, 4, {9, 3, 3, 1},
       {"9.000", "3.000", "3.000", "1.000"}, 49},
      {"a non-numeric depth reads as 0, so does one beyond a Double", {}, 0,
       {{1, "abc"}, {2, "1.5m"}, {3, "1e400"}}, 3, {0, 1.5, 0}, {"0.000", "1.500", "0.000"}, 49},
      {"a loaded depth of 0 is shown and kept", {0, 2.5}, 2, {}, 2, {0, 2.5}, {"0.000", "2.500"}, 49},
      {"49 depths fill every data row", forty_nine, 49, {}, 49, forty_nine, Shown(forty_nine), 49},
      {"60 depths from a file: the grid grows and keeps them", sixty, 60, {}, 60, sixty, Shown(sixty), 60},
      {"a count beyond the list shows its 101 depths", full, 120, {}, 101, full, Shown(full), 101},
      {"a negative count shows nothing", {4.0}, -3, {}, 0, {}, {}, 49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DepthGrid g;
    g.depths.fill(-99);  // what the read must not touch
    g.Load(c.loaded, c.loaded_count);
    for (const auto& [row, text] : c.typed) g.grid.SetCellText(row, 1, text);
    g.Store();
    ASSERT_EQ(g.count, c.count);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(g.depths[i], c.depths[i]) << "depth " << i;
    for (int i = c.count; i < 101 && i >= static_cast<int>(c.loaded.size()); ++i)
      EXPECT_EQ(g.depths[i], -99) << "depth " << i << " beyond the count";

    Form1::SetupOptPosMGrid(g.grid, g.count, g.depths);
    EXPECT_EQ(g.grid.Rows() - 1, c.grid_rows);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      EXPECT_EQ(g.grid.CellText(static_cast<int>(i) + 1, 0), std::to_string(i + 1));
      EXPECT_EQ(g.grid.CellText(static_cast<int>(i) + 1, 1), c.shown[i]);
    }
    if (static_cast<int>(c.shown.size()) < g.grid.Rows() - 1) {
      EXPECT_EQ(g.grid.RowText(static_cast<int>(c.shown.size()) + 1), "\t");
    }
  }
}

TEST(MomentDepthGrid, TypedDepthGoesThroughTheColumnMask) {
  DepthGrid g;
  g.Load({}, 0);
  ASSERT_TRUE(g.grid.TypeCell(1, 1, "3.14159"));
  g.Store();
  ASSERT_EQ(g.count, 1);
  EXPECT_EQ(g.depths[0], 3.142);
}

}  // namespace
