// The steel-pipe-pile grid: the joint list in its own order, default joint
// type 1, the spacing open only for the entered spacing.
#include <gtest/gtest.h>

#include <QWidget>

#include "fixture_models.h"
#include "grids/pipe_pile_grid.h"

namespace {

using namespace vorenta;
using vorenta::grids::Grid;

const char* const kJointTexts[] = {"継手有効間隔入力",       "二港湾型(L-T型) [L-65×65×8]",
                                   "パイプ型(P-T型)",        "パイプ型(P-P型)",
                                   "二港湾型(L-T型) [L-75×75×9]", "二港湾型(L-T型) [L-100×75×10]"};

struct PileGrid {
  QWidget parent;
  Grid grid{&parent};
  std::array<PipePileRecord, 11> piles{};
  void Load() { Form1::SetupKokanYaitaGrid(grid, piles); }
  void Store() { Form1::ReadKokanYaitaGrid(grid, piles); }
};

TEST(PipePileGrid, Layout) {
  PileGrid g;
  g.piles = fixtures::port_model().PipePiles;
  g.Load();
  Grid& grid = g.grid;
  EXPECT_EQ(grid.GridKey(), "KokanYaita");
  EXPECT_EQ(grid.Rows(), 11);
  EXPECT_EQ(grid.Cols(), 8);
  EXPECT_EQ(grid.RowHeight(0), 800);
  EXPECT_EQ(grid.RowText(0),
            "No\t外径 (mm)\t厚さ (mm)\t矢板の継手\t継手の有効間隔 (mm)\t断面二次ﾓｰﾒﾝﾄ(cm4/m)\t断面係数(cm3/m)\t断面積(cm2/m)");
  const int widths[] = {500, 900, 900, 3000, 900, 1400, 1400, 1400};
  const char* masks[] = {"", "#0.0", "#0.0", "", "#0.0", "#0", "#0", "#0.0"};
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(grid.ColWidth(c), widths[c]);
    EXPECT_EQ(grid.ColFormat(c), masks[c]);
  }
  EXPECT_EQ(grid.ColAlign(0), 4);
  EXPECT_EQ(grid.ColAlign(3), 4);
  EXPECT_EQ(grid.ColEditKind(3), 1);
  EXPECT_EQ(grid.ColList(3),
            "二港湾型(L-T型) [L-65×65×8]|二港湾型(L-T型) [L-75×75×9]|二港湾型(L-T型) [L-100×75×10]|"
            "パイプ型(P-T型)|パイプ型(P-P型)|継手有効間隔入力");
  EXPECT_TRUE(grid.ColFlag(0));
  EXPECT_EQ(grid.RowText(1), "1\t1000.0\t12.0\t継手有効間隔入力\t150.0\t345000\t6900\t380.0");
}

TEST(PipePileGrid, JointTypesAndTheSpacingLock) {
  for (Integer code = 0; code <= 5; ++code) {
    SCOPED_TRACE(code);
    PileGrid g;
    g.piles[0] = {800, 10, code, 120, 1, 2, 3};
    g.Load();
    EXPECT_EQ(g.grid.CellText(1, 3), kJointTexts[code]);
    EXPECT_EQ(g.grid.CellTakesInput(1, 4), code == 0);
    for (int c : {1, 2, 3, 5, 6, 7}) EXPECT_TRUE(g.grid.CellTakesInput(1, c)) << c;
    g.Store();
    EXPECT_EQ(g.piles[0].JointType, code);
    EXPECT_EQ(g.piles[0].JointSpacing, 120);  // kept also where the cell is locked
  }
  // Choosing list entries by their place in the list.
  const std::pair<int, Integer> choices[] = {{0, 1}, {1, 4}, {2, 5}, {3, 2}, {4, 3}, {5, 0}};
  for (const auto& [position, code] : choices) {
    PileGrid g;
    g.piles[0] = {800, 10, 1, 0, 0, 0, 0};
    g.Load();
    const std::string list = g.grid.ColList(3);
    std::vector<std::string> entries;
    for (std::size_t start = 0, bar;; start = bar + 1) {
      bar = list.find('|', start);
      entries.push_back(list.substr(start, bar - start));
      if (bar == std::string::npos) break;
    }
    ASSERT_TRUE(g.grid.TypeCell(1, 3, entries[position]));
    g.Store();
    EXPECT_EQ(g.piles[0].JointType, code) << "entry " << position + 1;
  }
}

TEST(PipePileGrid, ReadEdgeCases) {
  struct Case {
    const char* what;
    std::vector<std::string> row;  // columns 1..7
    bool kept;
    Integer joint;
  };
  const Case cases[] = {
      {"no thickness", {"800", "0", "パイプ型(P-T型)", "", "1", "1", "1"}, false, 1},
      {"thickness 0.0005", {"800", "0.0005", "パイプ型(P-T型)", "", "1", "1", "1"}, false, 1},
      {"no diameter", {"", "12", "パイプ型(P-T型)", "", "1", "1", "1"}, false, 1},
      {"an empty joint cell reads as 1", {"800", "12", "", "150", "1", "1", "1"}, true, 1},
      {"a joint text outside the list reads as 1", {"800", "12", "パイプ型", "150", "1", "1", "1"}, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PileGrid g;
    g.piles[0] = {500, 9, 3, 0, 0, 0, 0};
    g.Load();
    for (int col = 1; col <= 7; ++col) g.grid.SetCellText(1, col, c.row[col - 1]);
    g.Store();
    EXPECT_EQ(g.piles[0].OuterDiameter, c.kept ? 800 : 0);
    EXPECT_EQ(g.piles[0].JointType, c.joint);
  }
  // An empty joint cell leaves the spacing open; the next load shows type 1 with it locked.
  PileGrid g;
  g.Load();
  g.grid.SetCellText(1, 1, "800");
  g.grid.SetCellText(1, 2, "12");
  EXPECT_TRUE(g.grid.CellTakesInput(1, 4));
  g.Store();
  g.Load();
  EXPECT_EQ(g.grid.CellText(1, 3), "二港湾型(L-T型) [L-65×65×8]");
  EXPECT_FALSE(g.grid.CellTakesInput(1, 4));
}

TEST(PipePileGrid, SpacingTypedBeforeAFixedJointIsStored) {
  PileGrid g;
  g.piles[0] = {800, 12, 0, 0, 0, 0, 0};
  g.Load();
  ASSERT_TRUE(g.grid.TypeCell(1, 4, "175"));
  ASSERT_TRUE(g.grid.TypeCell(1, 3, "パイプ型(P-T型)"));
  EXPECT_FALSE(g.grid.CellTakesInput(1, 4));
  g.Store();
  EXPECT_EQ(g.piles[0].JointType, 2);
  EXPECT_EQ(g.piles[0].JointSpacing, 175);
}

TEST(PipePileGrid, PackingSectionValuesAndCapacity) {
  PileGrid g;
  for (int i = 0; i < 10; ++i) g.piles[i] = {600.0 + i, 10, 1, 0, 1000.0 * i, 100.0 * i, 10.0 * i};
  g.piles[10] = {999, 9, 2, 9, 9, 9, 9};
  g.piles[3].Thickness = 0;  // not shown
  g.Load();
  EXPECT_EQ(grids::RowsToRead(g.grid), 9);
  EXPECT_EQ(g.grid.CellText(4, 1), "604.0");
  g.grid.SetCellText(10, 1, "1200");  // a tenth pile
  g.grid.SetCellText(10, 2, "14");
  g.grid.SetCellText(1, 5, "345000.7");  // I and Z stored as typed, shown without decimals
  g.grid.SetCellText(1, 6, "6900.4");
  g.Store();
  EXPECT_EQ(g.piles[0].I, 345000.7);
  EXPECT_EQ(g.piles[0].Z, 6900.4);
  EXPECT_EQ(g.piles[3].OuterDiameter, 604);
  EXPECT_EQ(g.piles[9].OuterDiameter, 1200);
  EXPECT_EQ(g.piles[9].JointType, 1);
  EXPECT_EQ(g.piles[10].OuterDiameter, 999);
  g.Load();
  EXPECT_EQ(g.grid.CellText(1, 5), "345001");
  EXPECT_EQ(g.grid.CellText(1, 6), "6900");
  EXPECT_EQ(grids::RowsToRead(g.grid), 10);
}

TEST(PipePileGrid, JointTypeWithoutAText) {
  PileGrid g;
  g.piles[0] = {800, 12, 9, 150, 0, 0, 0};
  g.Load();
  EXPECT_EQ(g.grid.CellText(1, 3), "");
  EXPECT_TRUE(g.grid.CellTakesInput(1, 4));
  g.Store();
  EXPECT_EQ(g.piles[0].JointType, 1);
}

}  // namespace
