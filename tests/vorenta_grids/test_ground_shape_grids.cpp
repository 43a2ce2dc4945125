// The arbitrary ground shape: embankment layers and surcharge ranges kept by
// their key test and packed, ground points kept as a list by count.
#include <gtest/gtest.h>

#include <QWidget>

#include "fixture_models.h"
#include "grids/ground_shape_grids.h"

namespace {

using namespace vorenta;
using vorenta::grids::Grid;

struct GroundGrids {
  QWidget parent;
  Grid dso{&parent}, w{&parent}, zahyo{&parent};
  ArbitraryGroundRecord a;

  void Load() {
    Form1::SetupNiniDosouGrid(dso, a);
    Form1::SetupNiniWGrid(w, a);
    Form1::SetupNiniZahyoGrid(zahyo, a);
  }
  // As the ground-surface screen stores: each count from its grid, then the read.
  void Store() {
    a.EmbankmentCount = grids::RowsToRead(dso);
    Form1::ReadNiniDosouGrid(dso, a);
    a.SurchargeRangeCount = grids::RowsToRead(w);
    Form1::ReadNiniWGrid(w, a);
    a.PointCount = grids::RowsToRead(zahyo);
    Form1::ReadNiniZahyoGrid(zahyo, a);
  }
};

void TypeRow(Grid& grid, int row, const std::vector<std::string>& cells) {
  for (std::size_t c = 0; c < cells.size(); ++c) grid.SetCellText(row, static_cast<int>(c) + 1, cells[c]);
}

TEST(GroundShapeGrids, Layouts) {
  GroundGrids g;
  g.Load();
  struct Expect {
    Grid* grid;
    const char* key;
    int rows, cols;
    const char* header;
    std::vector<int> widths;
    std::vector<std::string> masks;
  };
  const Expect cases[] = {
      {&g.dso, "NiniDosou", 4, 4, "No\t層上限の標高(m)\t湿潤(kN/m3)\t飽和(kN/m3)", {500, 900, 1200, 1200},
       {"", "#0.00", "#0.000", "#0.000"}},
      {&g.w, "NiniW", 6, 5, "No\t作用範囲 Xmin (m)\t作用範囲 Xmax (m)\t永続状態 (kN/m2)\t変動状態 (kN/m2)",
       {500, 1200, 1200, 1700, 1700}, {"", "#0.000", "#0.000", "#0.00", "#0.00"}},
      {&g.zahyo, "NiniZahyo", 81, 3, "No\tX座標(m)\tY座標(m)", {500, 1200, 1200}, {"", "#0.000", "#0.000"}},
  };
  for (const auto& e : cases) {
    SCOPED_TRACE(e.key);
    EXPECT_EQ(e.grid->GridKey(), e.key);
    EXPECT_EQ(e.grid->Rows(), e.rows);
    EXPECT_EQ(e.grid->Cols(), e.cols);
    EXPECT_EQ(e.grid->RowHeight(0), 500);
    EXPECT_EQ(e.grid->RowText(0), e.header);
    EXPECT_EQ(e.grid->ColAlign(0), 4);
    EXPECT_TRUE(e.grid->ColFlag(0));
    EXPECT_EQ(e.grid->GridStyle(), 4);
    for (int c = 0; c < e.cols; ++c) {
      EXPECT_EQ(e.grid->ColWidth(c), e.widths[c]);
      EXPECT_EQ(e.grid->ColFormat(c), e.masks[c]);
      EXPECT_EQ(e.grid->ColEditKind(c), 0);
    }
  }
}

TEST(GroundShapeGrids, EmbankmentLayers) {
  GroundGrids g;
  g.a.EmbankmentTop[3] = g.a.EmbankmentWetWeight[3] = 99;  // beyond the grid
  g.Load();
  TypeRow(g.dso, 1, {"3", "18", "20"});
  TypeRow(g.dso, 3, {"1.5", "17.5", "19"});
  g.Store();
  EXPECT_EQ(g.a.EmbankmentCount, 2);
  EXPECT_EQ(g.a.EmbankmentTop[1], 1.5);
  EXPECT_EQ(g.a.EmbankmentSatWeight[1], 19);
  EXPECT_EQ(g.a.EmbankmentWetWeight[2], 0);
  EXPECT_EQ(g.a.EmbankmentWetWeight[3], 99);
  g.Load();
  EXPECT_EQ(g.dso.RowText(1), "1\t3.00\t18.000\t20.000");
  EXPECT_EQ(g.dso.RowText(2), "2\t1.50\t17.500\t19.000");
  EXPECT_EQ(g.dso.RowText(3), "\t\t\t");

  // A layer with a top and a saturated weight but no wet weight is dropped;
  // one of 0.00005 is neither shown nor kept.
  g.a.EmbankmentWetWeight[2] = 0.00005;
  g.a.EmbankmentTop[2] = 1;
  g.Load();
  EXPECT_EQ(grids::RowsToRead(g.dso), 2);
  TypeRow(g.dso, 1, {"3", "0", "20"});
  TypeRow(g.dso, 3, {"0", "0.00005", "0"});
  g.Store();
  EXPECT_EQ(g.a.EmbankmentCount, 1);
  EXPECT_EQ(g.a.EmbankmentTop[0], 1.5);
}

TEST(GroundShapeGrids, SaturatedWeightTakesNoInputInRiverMode) {
  GroundGrids g;
  g.a.EmbankmentTop[0] = 2;
  g.a.EmbankmentWetWeight[0] = 18;
  g.a.EmbankmentSatWeight[0] = 20;
  Module1::CalMode = 1;
  g.Load();
  EXPECT_FALSE(g.dso.ColEditable(3));
  EXPECT_FALSE(g.dso.TypeCell(1, 3, "21"));
  EXPECT_TRUE(g.dso.TypeCell(1, 2, "17"));
  EXPECT_EQ(g.dso.CellText(1, 3), "20.000");
  g.Store();
  EXPECT_EQ(g.a.EmbankmentSatWeight[0], 20);
  EXPECT_EQ(g.a.EmbankmentWetWeight[0], 17);
  Module1::CalMode = 0;
  g.Load();
  EXPECT_TRUE(g.dso.ColEditable(3));
  EXPECT_TRUE(g.dso.TypeCell(1, 3, "21"));
}

TEST(GroundShapeGrids, SurchargeRanges) {
  struct Case {
    const char* what;
    std::vector<std::string> row;  // Xmin, Xmax, permanent, variable
    bool kept;
  };
  const Case cases[] = {
      {"a range with loads", {"0", "10", "10", "5"}, true},
      {"Xmax equal to Xmin", {"5", "5", "10", "5"}, false},
      {"Xmax below Xmin", {"6", "5", "10", "5"}, false},
      {"a width of 0.0001", {"5", "5.0001", "10", "0"}, true},
      {"both loads 0", {"0", "10", "0", "0"}, false},
      {"both loads negative", {"0", "10", "-1", "-2"}, false},
      {"permanent 0, variable 10", {"0", "10", "0", "10"}, true},
      {"loads of 0.0009", {"0", "10", "0.0009", "0.0009"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GroundGrids g;
    g.a.SurchargeXmax[5] = 77;  // beyond the grid
    g.Load();
    TypeRow(g.w, 2, c.row);
    g.Store();
    EXPECT_EQ(g.a.SurchargeRangeCount, c.kept ? 1 : 0);
    EXPECT_EQ(g.a.SurchargeXmax[0], c.kept ? grids::NumberOfText(c.row[1]) : 0);
    EXPECT_EQ(g.a.SurchargeVariable[0], c.kept ? grids::NumberOfText(c.row[3]) : 0);
    EXPECT_EQ(g.a.SurchargeXmax[5], 77);
  }
}

TEST(GroundShapeGrids, GroundPointsAreAListByCount) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> typed;  // rows 1, 2, ...
    Integer count;
    std::vector<std::pair<double, double>> points;
  };
  const Case cases[] = {
      {"an empty grid", {}, 0, {}},
      {"the wall top at (0, 0) between two points is a point",
       {{"-5", "0"}, {"0", "0"}, {"10", "1.5"}}, 3, {{-5, 0}, {0, 0}, {10, 1.5}}},
      {"a point with X 0 is kept", {{"0", "2.5"}}, 1, {{0, 2.5}}},
      {"an emptied row inside the list is no point: the points after it move up",
       {{"1", "1"}, {"", ""}, {"3", "3"}}, 2, {{1, 1}, {3, 3}}},
      {"points at (0, 0) after the last one are points too (a line ending at the wall face)",
       {{"1", "1"}, {"0", "0"}, {"0.00005", "0"}}, 3, {{1, 1}, {0, 0}, {0.00005, 0}}},
      {"only (0, 0)", {{"0", "0"}}, 1, {{0, 0}}},
      {"letters read as 0", {{"abc", "2"}, {"4m", "x"}}, 2, {{0, 2}, {4, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GroundGrids g;
    g.a.PointX[80] = g.a.PointY[80] = 55;  // beyond the grid
    g.Load();
    for (std::size_t i = 0; i < c.typed.size(); ++i)
      TypeRow(g.zahyo, static_cast<int>(i) + 1, {c.typed[i].first, c.typed[i].second});
    g.Store();
    ASSERT_EQ(g.a.PointCount, c.count);
    for (int i = 0; i < 80; ++i) {
      const auto expect = i < c.count ? c.points[i] : std::pair<double, double>{0, 0};
      EXPECT_EQ(g.a.PointX[i], expect.first) << i;
      EXPECT_EQ(g.a.PointY[i], expect.second) << i;
    }
    EXPECT_EQ(g.a.PointX[80], 55);
    g.Load();
    EXPECT_EQ(grids::RowsToRead(g.zahyo), c.count);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(g.zahyo.CellText(i + 1, 0), std::to_string(i + 1));
  }
}

TEST(GroundShapeGrids, GroundPointsShownByCountAndByValue) {
  GroundGrids g;
  // A count from the project file's rule: the point at the origin inside counts.
  g.a.PointX = {0, 10, 15, 40};
  g.a.PointY = {0, 3, 0, 4};
  g.a.PointCount = 4;
  g.Load();
  EXPECT_EQ(g.zahyo.RowText(1), "1\t0.000\t0.000");
  EXPECT_EQ(g.zahyo.RowText(3), "3\t15.000\t0.000");
  EXPECT_EQ(grids::RowsToRead(g.zahyo), 4);
  // A count that lags behind the points (before any store) loses none.
  g.a.PointCount = 0;
  g.Load();
  EXPECT_EQ(grids::RowsToRead(g.zahyo), 4);
  // A count that reaches beyond the points shows its trailing origins, and
  // the next store keeps them: they are rows entered.
  g.a.PointCount = 6;
  g.Load();
  EXPECT_EQ(grids::RowsToRead(g.zahyo), 6);
  g.Store();
  EXPECT_EQ(g.a.PointCount, 6);
}

TEST(GroundShapeGrids, EightyPoints) {
  GroundGrids g;
  for (int i = 0; i < 80; ++i) {
    g.a.PointX[i] = i + 1;
    g.a.PointY[i] = -0.5 * i;
  }
  g.a.PointX[80] = 123;
  g.Load();
  g.Store();
  EXPECT_EQ(g.a.PointCount, 80);
  EXPECT_EQ(g.a.PointX[79], 80);
  EXPECT_EQ(g.a.PointY[79], -39.5);
  EXPECT_EQ(g.a.PointX[80], 123);
}

TEST(GroundShapeGrids, FixtureShapeSurvivesAStoreAndLoad) {
  GroundGrids g;
  g.a = fixtures::port_model().GroundSurface.Arbitrary;
  const ArbitraryGroundRecord before = g.a;
  g.Load();
  g.Store();
  EXPECT_EQ(g.a.EmbankmentCount, 1);
  EXPECT_EQ(g.a.SurchargeRangeCount, 2);
  EXPECT_EQ(g.a.PointCount, 4);
  EXPECT_EQ(g.a.EmbankmentSatWeight, before.EmbankmentSatWeight);
  EXPECT_EQ(g.a.SurchargeVariable, before.SurchargeVariable);
  EXPECT_EQ(g.a.PointX, before.PointX);
  EXPECT_EQ(g.a.PointY, before.PointY);
}

}  // namespace
