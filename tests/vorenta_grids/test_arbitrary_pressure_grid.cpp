// The arbitrary earth-pressure grids: one row per depth range, the levels
// shared by the permanent and the variable table of a case.
#include <gtest/gtest.h>

#include <QWidget>

#include "fixture_models.h"
#include "grids/arbitrary_pressure_grid.h"

namespace {

using namespace vorenta;
using vorenta::grids::Grid;

struct PressureGrid {
  QWidget parent;
  Grid grid{&parent};
  ArbitraryPressureTable permanent, variable;

  void Setup() { Form1::SetupInpDatGrid(grid, permanent, variable); }
  Integer Read() {
    Integer count = grids::RowsToRead(grid);
    Form1::ReadInpDatGrid(grid, permanent, variable, count);
    return count;
  }
};

TEST(ArbitraryPressureGrid, Layout) {
  PressureGrid g;
  g.permanent.Count = 1;
  g.permanent.Level[0] = {3, 0, 0};
  g.permanent.Strength[0] = {0, 20.5, 0};
  g.variable.Strength[0] = {1.25, 30, 0};
  g.Setup();
  Grid& grid = g.grid;
  EXPECT_EQ(grid.GridKey(), "InpDat");
  EXPECT_EQ(grid.Rows(), 16);
  EXPECT_EQ(grid.Cols(), 7);
  EXPECT_EQ(grid.RowHeight(0), 800);
  EXPECT_EQ(grid.RowText(0),
            "No\t層上限の標高(m)\t層下限の標高(m)\t  [永続状態]  層上限の土圧強度(kN/m2)\t"
            "  [永続状態]  層下限の土圧強度(kN/m2)\t  [変動状態]  層上限の土圧強度(kN/m2)\t"
            "  [変動状態]  層下限の土圧強度(kN/m2)");
  const int widths[] = {500, 900, 900, 1200, 1200, 1200, 1200};
  const char* masks[] = {"", "#0.00", "#0.00", "#0.000", "#0.000", "#0.000", "#0.000"};
  for (int c = 0; c < 7; ++c) {
    EXPECT_EQ(grid.ColWidth(c), widths[c]);
    EXPECT_EQ(grid.ColFormat(c), masks[c]);
    EXPECT_EQ(grid.ColEditKind(c), 0);
  }
  EXPECT_EQ(grid.ColAlign(0), 4);
  EXPECT_TRUE(grid.ColFlag(0));
  EXPECT_EQ(grid.RowText(1), "1\t3.00\t0.00\t0.000\t20.500\t1.250\t30.000");
}

TEST(ArbitraryPressureGrid, SetupShowsRowsUpToTheCountAsStored) {
  struct Case {
    const char* what;
    Integer count;
    int grid_rows;
    int shown;
  };
  const Case cases[] = {{"count 0: an empty grid", 0, 15, 0},
                        {"rows beyond the count are not shown", 2, 15, 2},
                        {"a table of 16 rows from a file: the grid grows", 16, 16, 16},
                        {"a count beyond the table", 40, 16, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PressureGrid g;
    for (int i = 0; i < 16; ++i) {
      g.permanent.Level[i] = {-1.0 * i, -1.0 * i, 0};  // no thickness: shown all the same
      g.permanent.Strength[i] = {1, 2, 0};
    }
    g.permanent.Count = c.count;
    g.variable.Count = 0;  // not consulted
    g.Setup();
    EXPECT_EQ(g.grid.Rows() - 1, c.grid_rows);
    EXPECT_EQ(grids::RowsToRead(g.grid), c.shown);
    if (c.shown > 0) {
      EXPECT_EQ(g.grid.CellText(c.shown, 0), std::to_string(c.shown));
    }
  }
}

TEST(ArbitraryPressureGrid, ReadKeepsRangesWithAThickness) {
  struct Row {
    const char* top;
    const char* bottom;
  };
  PressureGrid g;
  g.permanent.Level[15] = {7, 7, 7};
  g.variable.Level[3] = {9, 9, 9};  // the variable table's own levels give way
  g.Setup();
  const Row rows[] = {{"1.001", "1"},  // kept: a difference of 0.001
                      {"1.0009", "1"},  // dropped
                      {"", ""},         // empty: dropped
                      {"-5", "-2"},     // top below bottom: kept
                      {"0", "-3"}};     // kept with all strengths 0
  for (int i = 0; i < 5; ++i) {
    g.grid.SetCellText(i + 1, 1, rows[i].top);
    g.grid.SetCellText(i + 1, 2, rows[i].bottom);
  }
  for (int c = 3; c <= 6; ++c) {
    g.grid.SetCellText(1, c, std::to_string(c));
    g.grid.SetCellText(4, c, std::to_string(10 * c));
  }
  ASSERT_EQ(g.Read(), 3);
  const double levels[3][2] = {{1.001, 1}, {-5, -2}, {0, -3}};
  for (int k = 0; k < 3; ++k)
    for (const ArbitraryPressureTable* t : {&g.permanent, &g.variable}) {
      EXPECT_EQ(t->Level[k][0], levels[k][0]) << k;
      EXPECT_EQ(t->Level[k][1], levels[k][1]) << k;
    }
  EXPECT_EQ(g.permanent.Strength[0][0], 3);
  EXPECT_EQ(g.permanent.Strength[0][1], 4);
  EXPECT_EQ(g.variable.Strength[0][0], 5);
  EXPECT_EQ(g.variable.Strength[0][1], 6);
  EXPECT_EQ(g.variable.Strength[1][1], 60);
  EXPECT_EQ(g.permanent.Strength[2][0], 0);
  for (int i = 3; i < 16; ++i) {
    EXPECT_EQ(g.permanent.Level[i][0], 0) << i;
    EXPECT_EQ(g.variable.Level[i][1], 0) << i;
  }
  // The third element of a row is not the grid's.
  EXPECT_EQ(g.permanent.Level[15][2], 7);
  EXPECT_EQ(g.variable.Level[3][2], 9);
  // The caller sets the tables' counts.
  EXPECT_EQ(g.permanent.Count, 0);

  g.permanent.Count = 3;
  g.Setup();
  EXPECT_EQ(g.grid.RowText(2), "2\t-5.00\t-2.00\t30.000\t40.000\t50.000\t60.000");
}

TEST(ArbitraryPressureGrid, FixtureTablesSurviveAStoreAndLoad) {
  DesignData d = fixtures::river_model();
  for (int side = 0; side < 2; ++side)
    for (int c = 0; c < 2; ++c) {
      auto& tables = side == 0 ? d.LandArbitraryPressure : d.SeaArbitraryPressure;
      SCOPED_TRACE(testing::Message() << "side " << side << " case " << c);
      PressureGrid g;
      g.permanent = tables[0][c];
      g.variable = tables[1][c];
      g.Setup();
      const Integer kept = g.Read();
      EXPECT_EQ(kept, tables[0][c].Count);
      for (int i = 0; i < kept; ++i) {
        EXPECT_EQ(g.permanent.Level[i], tables[0][c].Level[i]);
        EXPECT_EQ(g.permanent.Strength[i], tables[0][c].Strength[i]);
        EXPECT_EQ(g.variable.Strength[i], tables[1][c].Strength[i]);
      }
    }
}

TEST(ArbitraryPressureGrid, LockedVariableColumnsReadBackTheirValues) {
  // With chk_ndat ticked the soil screen makes columns 5 and 6 of the
  // design-value grid take no input.
  PressureGrid g;
  g.permanent.Count = 1;
  g.permanent.Level[0] = {0, -4, 0};
  g.variable.Strength[0] = {12, 34, 0};
  g.Setup();
  g.grid.SetColEditable(5, false);
  g.grid.SetColEditable(6, false);
  EXPECT_FALSE(g.grid.TypeCell(1, 5, "99"));
  EXPECT_TRUE(g.grid.TypeCell(1, 3, "7"));
  ASSERT_EQ(g.Read(), 1);
  EXPECT_EQ(g.variable.Strength[0][0], 12);
  EXPECT_EQ(g.variable.Strength[0][1], 34);
  EXPECT_EQ(g.permanent.Strength[0][0], 7);
}

}  // namespace
